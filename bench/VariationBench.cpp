// Moving through variations in the record editor, each with the editor's refresh and paint:
// "→ 変化図" (the next main-line move with a variation), "→ 分岐" (the next branch point),
// "次変化" (the next node below the branch root), "本譜 ←" and "KV" (the best result, shown
// on the caption); and the variation editor's refresh at a node. On
// long-games/two-variations-1394-moves.sgf and on a generated record of 20,000 variation nodes
// over a 300-move main line. Then one step onto a comment of many lines in the record editor
// and in the variation editor.
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "editor/RecordBrowseCommands.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/BenchBoardDialogs.h"
#include "support/BenchGames.h"
#include "support/Xorshift.h"

namespace {

constexpr const char* kGame = "long-games/two-variations-1394-moves.sgf";
constexpr int kGeneratedNodes = 20000;
constexpr int kGeneratedMoves = 300;

Move RandomPoint(Xorshift& random)
{
    return Move::At(random.Below(19) + 1, random.Below(19) + 1);
}

// Nodes hang from random main-line moves or from random earlier nodes.
GameRecord GeneratedTree()
{
    Xorshift random(2026);
    GameRecord record;
    record.header.dataKind = 9;
    for (int i = 0; i < kGeneratedMoves; ++i) {
        record.mainLine.AppendMove(RandomPoint(random));
    }
    for (int i = 1; i <= kGeneratedNodes; ++i) {
        VariationNode node;
        const bool fromMainLine = i < 50 || random.Below(8) == 0;
        node.key =
            fromMainLine ? random.Below(kGeneratedMoves) + 1 : 1000 + random.Below(i - 1) + 1;
        node.move = RandomPoint(random);
        node.moveEvaluation = 3;
        record.variations.Add(node);
    }
    return record;
}

bool LoadRecord(benchmark::State& state, bool generated, GameRecord& record)
{
    if (generated) {
        record = GeneratedTree();
        return true;
    }
    const std::string path = bench::SgfPath(kGame);
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no long-games/two-variations-1394-moves.sgf");
        return false;
    }
    record = bench::ReadGame(path);
    return true;
}

void WithEditor(benchmark::State& state, bool generated,
                const std::function<void(RecordEditDialog&)>& body)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    bench::BoardDialogWorld world;
    GameRecord& record = world.document.records.records.emplace_back();
    if (!LoadRecord(state, generated, record)) {
        return;
    }
    RecordEditDialog editor;
    world.Fill(editor.context, &record);
    editor.environment = &world.environment;
    TestHooks::OnDialogOpen(RecordEditDialog::kResourceId, [&](Dialog&) {
        TestHooks::PumpEvents();
        body(editor);
        editor.EndDialog(DialogResult::Ok);
    });
    editor.DoModal();
}

// One command after another from the start; back to the start when it stops moving.
void Moving(benchmark::State& state, bool generated, int command)
{
    WithEditor(state, generated, [&](RecordEditDialog& editor) {
        for (auto _ : state) {
            const int before = editor.model.currentKey;
            RecordBrowseCommands browse(editor.model, editor.diagramModel, editor.diagramIndex,
                                        editor.context, &editor.boardView);
            browse.Run(command);
            editor.Refresh();
            editor.UpdateWindow();
            if (editor.model.currentKey == before) {
                state.PauseTiming();
                editor.model.ReplaySequence(0);
                state.ResumeTiming();
            }
        }
    });
}

void BM_NextVariationJump(benchmark::State& state)
{
    Moving(state, state.range(0) != 0, RecordBrowseCommands::kToVariationButton);
}

void BM_NextBranch(benchmark::State& state)
{
    Moving(state, state.range(0) != 0, RecordBrowseCommands::kNextBranchButton);
}

// "次変化" from a main-line move with variations, cycling through all nodes below it.
void BM_NextVariationCycle(benchmark::State& state)
{
    WithEditor(state, state.range(0) != 0, [&](RecordEditDialog& editor) {
        const GameRecord& record = *editor.context.record;
        editor.model.ReplaySequence(record.variations[1].key > 1000 ? 0 : record.variations[1].key);
        for (auto _ : state) {
            RecordBrowseCommands browse(editor.model, editor.diagramModel, editor.diagramIndex,
                                        editor.context, &editor.boardView);
            browse.Run(RecordBrowseCommands::kNextVariationButton);
            editor.Refresh();
            editor.UpdateWindow();
        }
    });
}

// "本譜 ←" from the deepest-numbered node back to the main line, and again.
void BM_BackToMainLine(benchmark::State& state)
{
    WithEditor(state, state.range(0) != 0, [&](RecordEditDialog& editor) {
        const int last = 1000 + editor.context.record->variations.GetCount();
        for (auto _ : state) {
            state.PauseTiming();
            editor.model.ReplaySequence(last);
            state.ResumeTiming();
            RecordBrowseCommands browse(editor.model, editor.diagramModel, editor.diagramIndex,
                                        editor.context, &editor.boardView);
            browse.Run(RecordBrowseCommands::kMainLineButton);
            editor.Refresh();
            editor.UpdateWindow();
        }
    });
}

// "KV": the best result from the start of the record, with the caption message and refresh.
void BM_BestResultKV(benchmark::State& state)
{
    WithEditor(state, state.range(0) != 0, [&](RecordEditDialog& editor) {
        for (auto _ : state) {
            TestHooks::ClickItem(editor, RecordEditCommandSet::kBestResultButton);
            TestHooks::PumpEvents();
            editor.UpdateWindow();
        }
    });
}

// Runs `body` inside the variation editor opened on the record at the key, as the record
// editor opens it.
void WithVariationEditor(bench::BoardDialogWorld& world, GameRecord& record, int key,
                         const std::function<void(VariationEditDialog&)>& body)
{
    RecordEditModel source;
    source.BindRecord(&record);
    source.ResetFromRecord();
    source.ReplaySequence(key);
    VariationEditDialog dialog;
    dialog.environment = &world.environment;
    dialog.appConfig = &world.config;
    dialog.boardSettings = &world.board;
    dialog.record = &record;
    dialog.sourceModel = &source;
    TestHooks::OnDialogOpen(VariationEditDialog::kResourceId, [&](Dialog&) {
        TestHooks::PumpEvents();
        body(dialog);
        dialog.EndDialog(DialogResult::Cancel);
    });
    dialog.DoModal();
}

// The variation editor's refresh at the last node, with its paint.
void BM_VariationEditorRefresh(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    bench::BoardDialogWorld world;
    GameRecord record;
    if (!LoadRecord(state, state.range(0) != 0, record)) {
        return;
    }
    WithVariationEditor(world, record, 1000 + record.variations.GetCount(),
                        [&](VariationEditDialog& dialog) {
                            for (auto _ : state) {
                                dialog.Refresh(true);
                                dialog.UpdateWindow();
                            }
                        });
}

// A made 40-move game whose move 20 carries a comment of state.range(1) short lines, each
// "行 N: 短い行です" (a pasted list): one step forward from move 19 onto it, with the refresh
// and the paint, in the record editor (state.range(0) 0) and in the variation editor (1), whose
// comment box shows the comment whole. The steps back are not timed.
GameRecord ManyLineCommentGame(int64_t lines)
{
    GameRecord record;
    record.header.dataKind = 9;
    for (int i = 0; i < 40; ++i) {
        record.mainLine.AppendMove(Move::At(i % 19 + 1, (i * 7) % 19 + 1));
    }
    VariationNode note;
    note.key = 20;
    for (int64_t i = 1; i <= lines; ++i) {
        note.comment += "行 " + std::to_string(i) + ": 短い行です\r\n";
    }
    record.annotations.InsertOrdered(note);
    return record;
}

void StepOntoTheComment(benchmark::State& state, const std::function<void()>& forward,
                        const std::function<void()>& back)
{
    for (auto _ : state) {
        forward();
        state.PauseTiming();
        back();
        state.ResumeTiming();
    }
}

void BM_StepOntoManyLineComment(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    bench::BoardDialogWorld world;
    GameRecord& record = world.document.records.records.emplace_back();
    record = ManyLineCommentGame(state.range(1));
    if (state.range(0) == 0) {
        RecordEditDialog editor;
        world.Fill(editor.context, &record);
        editor.environment = &world.environment;
        TestHooks::OnDialogOpen(RecordEditDialog::kResourceId, [&](Dialog&) {
            editor.model.ReplaySequence(19);
            editor.Refresh();
            TestHooks::PumpEvents();
            const auto step = [&](int code) {
                editor.OnNavigate(code);
                editor.UpdateWindow();
            };
            StepOntoTheComment(
                state, [&] { step(RecordViewModel::kForwardOne); },
                [&] { step(RecordViewModel::kBackOne); });
            editor.EndDialog(DialogResult::Ok);
        });
        editor.DoModal();
        return;
    }
    WithVariationEditor(world, record, 19, [&](VariationEditDialog& dialog) {
        const auto step = [&](int code) {
            dialog.PostMessage(VariationEditDialog::kNavigationId, static_cast<uintptr_t>(code), 0);
            TestHooks::PumpEvents();
            dialog.UpdateWindow();
        };
        StepOntoTheComment(
            state, [&] { step(NavigationBar::kForward); }, [&] { step(NavigationBar::kBack); });
    });
}

BENCHMARK(BM_NextVariationJump)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextBranch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextVariationCycle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackToMainLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestResultKV)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariationEditorRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepOntoManyLineComment)
    ->ArgsProduct({{0, 1}, {0, 100000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
