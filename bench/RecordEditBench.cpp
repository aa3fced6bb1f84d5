// The record editor at its dialog's size on a 411-move game (long-games/oteai-1950-411-moves):
// a click at the end of the main line that appends a move and refreshes the editor (board,
// caption, pane, bar, commands) and paints it, and one navigation step back or forward with
// its paint; each also with a two-line caption message on the board.
//
// The list selection dialog on a 20,000-row player table: FillGrid against the floor of
// formatting the same rows' texts in the same run, and the search, a kana jump and "↓", each
// with the grid's refresh and paint.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/pickers/ListSelectDialog.h"
#include "app/shell/SoundBank.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/BenchBoardDialogs.h"
#include "support/BenchGames.h"

namespace {

constexpr const char* kGame = "long-games/oteai-1950-411-moves.sgf";
constexpr int kPlayers = 20000;

std::string GamePath()
{
    return bench::SgfPath(kGame);
}

// The first legal point that is no candidate, from the centre on.
Move FreePoint(const RecordEditDialog& editor)
{
    for (int i = 0; i < 361; ++i) {
        const Move m = Move::At((9 + i) % 19 + 1, (9 + i / 19) % 19 + 1);
        if (editor.model.IsLegal(m) &&
            !editor.model.position.points.CellAt(m).annotation.IsCandidate()) {
            return m;
        }
    }
    return Move{};
}

// Runs `body` inside the editor opened at the end of the game.
void WithEditor(benchmark::State& state, const std::function<void(RecordEditDialog&)>& body)
{
    if (!std::filesystem::exists(GamePath())) {
        state.SkipWithError("no long-games/oteai-1950-411-moves.sgf among the SGF files");
        return;
    }
    Platform::EnsureApplication();
    TestHooks::Reset();
    bench::BoardDialogWorld world;
    GameRecord& record = world.document.records.records.emplace_back();
    record = bench::ReadGame(GamePath());
    RecordEditDialog editor;
    world.Fill(editor.context, &record);
    editor.environment = &world.environment;
    TestHooks::OnDialogOpen(RecordEditDialog::kResourceId, [&](Dialog&) {
        editor.model.ReplaySequence(record.MainLineCount());
        editor.Refresh();
        TestHooks::PumpEvents();
        body(editor);
        editor.EndDialog(DialogResult::Ok);
    });
    editor.DoModal();
}

void AppendAndRefresh(benchmark::State& state, bool caption)
{
    WithEditor(state, [&](RecordEditDialog& editor) {
        GameRecord& record = *editor.context.record;
        const int n = record.MainLineCount();
        for (auto _ : state) {
            state.PauseTiming();
            const Move move = FreePoint(editor);
            state.ResumeTiming();
            if (caption) {
                editor.messageText = RecordEditDialog::kVariationMessage;
            }
            editor.HandleClick(ControlEvent::kLeftDown, move);
            editor.UpdateWindow();
            state.PauseTiming();
            record.mainLine.Truncate(n);
            editor.model.BackOne();
            editor.Refresh();
            state.ResumeTiming();
        }
        state.counters["moves"] = n;
    });
}

void NavigationStep(benchmark::State& state, bool caption)
{
    WithEditor(state, [&](RecordEditDialog& editor) {
        int code = RecordViewModel::kBackOne;
        for (auto _ : state) {
            if (caption) {
                editor.messageText = RecordEditDialog::kVariationMessage;
            }
            editor.OnNavigate(code);
            editor.UpdateWindow();
            code = code == RecordViewModel::kBackOne ? RecordViewModel::kForwardOne
                                                     : RecordViewModel::kBackOne;
        }
    });
}

void BM_EditorAppendClick(benchmark::State& state)
{
    AppendAndRefresh(state, false);
}
void BM_EditorAppendClickWithCaption(benchmark::State& state)
{
    AppendAndRefresh(state, true);
}
void BM_EditorNavigationStep(benchmark::State& state)
{
    NavigationStep(state, false);
}
void BM_EditorNavigationStepWithCaption(benchmark::State& state)
{
    NavigationStep(state, true);
}

// A player table of 20,000 rows: codes, half-width readings in kana order, names and counts.
const CodeTable& PlayerTable()
{
    static CodeTable table = [] {
        CodeTable t;
        const char* initials[] = {"ｱ", "ｲ", "ｶ", "ｻ", "ﾀ", "ﾅ", "ﾊ", "ﾏ", "ﾔ", "ﾗ", "ﾜ"};
        for (int i = 0; i < kPlayers; ++i) {
            CodeRow& row = t.AppendRow();
            const int group = i * 11 / kPlayers;
            row.code = "P" + std::to_string(10000 + i);
            row.reading = std::string(initials[group]) + "ｷｼ" + std::to_string(i);
            row.name = "棋士" + std::to_string(i) + "号";
            row.count = i % 37;
        }
        return t;
    }();
    return table;
}

// The floor: the texts FillGrid puts into the cells, formatted into a plain array.
void BM_ListTextsFloor(benchmark::State& state)
{
    const CodeTable& table = PlayerTable();
    std::vector<std::string> cells(static_cast<size_t>(kPlayers) * 3);
    for (auto _ : state) {
        for (int i = 1; i <= table.GetCount(); ++i) {
            const CodeRow& row = table.RowAt(i);
            const size_t at = static_cast<size_t>(i - 1) * 3;
            cells[at] = row.code;
            cells[at + 1] = row.name;
            cells[at + 2] = std::to_string(row.count);
        }
        benchmark::DoNotOptimize(cells.data());
    }
}

void WithList(benchmark::State& state, const std::function<void(ListSelectDialog&)>& body)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    ListSelectDialog dialog;
    dialog.ownTable = PlayerTable();
    dialog.kanaJump = 1;
    TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [&](Dialog&) {
        TestHooks::PumpEvents();
        body(dialog);
        dialog.EndDialog(DialogResult::Cancel);
    });
    dialog.DoModal();
    (void)state;
}

void BM_ListFillGrid(benchmark::State& state)
{
    WithList(state, [&](ListSelectDialog& dialog) {
        for (auto _ : state) {
            dialog.FillGrid();
        }
    });
}

// One command of the dialog with the grid's paint, as the user sees it.
void ListCommand(benchmark::State& state, const std::function<void(ListSelectDialog&, int)>& act)
{
    WithList(state, [&](ListSelectDialog& dialog) {
        int i = 0;
        for (auto _ : state) {
            act(dialog, i++);
            dialog.grid.UpdateWindow();
        }
    });
}

void BM_ListSearch(benchmark::State& state)
{
    ListCommand(state, [](ListSelectDialog& dialog, int) {
        dialog.Item(ListSelectDialog::kSearchEditId)->SetText("ｷｼ1999");
        TestHooks::ClickItem(dialog, ListSelectDialog::kSearchId);
    });
}

void BM_ListKanaJump(benchmark::State& state)
{
    ListCommand(state, [](ListSelectDialog& dialog, int i) {
        TestHooks::ClickItem(dialog, ListSelectDialog::kFirstKanaId + i % 10);
    });
}

void BM_ListNextGroup(benchmark::State& state)
{
    ListCommand(state, [](ListSelectDialog& dialog, int i) {
        if (i % 10 == 0) {
            dialog.grid.SelectCell(1, 1, true);
        }
        TestHooks::ClickItem(dialog, ListSelectDialog::kNextGroupId);
    });
}

}  // namespace

BENCHMARK(BM_EditorAppendClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorAppendClickWithCaption)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorNavigationStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorNavigationStepWithCaption)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListTextsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFillGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListKanaJump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListNextGroup)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
