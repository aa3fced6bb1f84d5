// Texts far longer than any window shows, met through the dialogs a user opens on them: five
// shapes of text (argument 0) — 100,000 short lines, one line of a megabyte in Japanese and one
// in ASCII (no line break in either), 10,000 paragraphs of 200 characters, a megabyte of words
// and tabs — each as a move's comment or as the game's note (備考) (argument 1), on a made
// 40-move game. "The move" is move 20, which holds the comment; with the note it is the last
// move, where the panes show the note, and it holds a short comment of its own.
//
// Each benchmark opens its dialog once and times what the user waits for, from the command to
// the window painted: the record editor, the replay and the record game opened on the record
// and stepped onto the move; the print preview opened from the editor at the move, 縮小, 拡大
// and a resize; the variation editor opened at the move, stepped onto it, a key typed into its
// comment box; the database window opened on a collection of the record, whose list shows
// the note; and, as the floor under the variation editor's box, a bare box given the comment
// and typed into. Each wait is a counter in milliseconds; the benchmark's own time is the longest
// of them. A step or a key is timed a few times (the way back untimed) unless it takes a
// second. The counters `board_counts` and `page_counts` are 1 where the rows the board or the
// page counts as left out ("…（あと N行）") are those that breaking every row gives, 0 where
// not; `pane_left_out` is the count of rows of the note the information pane writes.
//
// The slowest cases take minutes on a program that lays the whole text out: pick them with
// --benchmark_filter, e.g. 'BM_RecordEditor/shape:0/note:1' (100,000 lines as the note).
#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>

#include "app/shell/PrintSettings.h"
#include "app/shell/ProgramFolder.h"
#include "bench/support/BenchMemory.h"
#include "database/DatabaseDialog.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "editor/tools/PrintPreviewDialog.h"
#include "formats/collection/CollectionFile.h"
#include "foundation/text/StrUtil.h"
#include "games/recordgame/GameModeDialog.h"
#include "platform/Platform.h"
#include "platform/system/Printing.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "support/BenchBoardDialogs.h"
#include "support/BenchGames.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/paper/PageTextLayout.h"
#include "ui/board/render/BoardSideTexts.h"

namespace {

enum Shape { kShortLines, kJapaneseLine, kAsciiLine, kParagraphs, kWordsAndTabs };
enum Placement { kComment, kNote };

constexpr int kMoves = 40;
constexpr int kCommentMove = 20;
constexpr int kBytes = 1000000;
// A step or a key is timed at most this often, and no more once the times add up to a second.
constexpr int kMostRuns = 5;
constexpr double kEnoughSeconds = 1.0;

// The first `count` characters of a Shift-JIS text.
std::string FirstCharacters(const std::string& text, int count)
{
    size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) {
        at += StrUtil::IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
    }
    return text.substr(0, std::min(at, text.size()));
}

std::string Repeated(const std::string& unit, size_t bytes)
{
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes) {
        text += unit;
    }
    return text;
}

std::string MakeText(int shape)
{
    std::string text;
    switch (shape) {
        case kShortLines:
            for (int i = 1; i <= 100000; ++i) {
                text += "行 " + std::to_string(i) + ": 短い行です\r\n";
            }
            return text;
        case kJapaneseLine:
            return Repeated("黒の打ち込みABC白の応手xyz123形勢判断", kBytes);
        case kAsciiLine:
            // Moves pasted as their SGF coordinates: no blank, no place to break.
            return Repeated("qdppdpecdccedfceeecgjcncqjqgfqhqfodnipiqjphphojqkqkplpgogpgnfnfm",
                            kBytes);
        case kParagraphs:
            for (int i = 1; i <= 10000; ++i) {
                std::string paragraph = "段落" + std::to_string(i) + ": ";
                for (int k = 0; k < 8; ++k) {
                    paragraph += "この局面では白が厚く、黒は左辺の模様を広げるべきです。";
                }
                text += FirstCharacters(paragraph, 200) + "\r\n";
            }
            return text;
        default:
            // A pasted table: columns parted by tabs, a line break after every eighth entry.
            for (int i = 1; text.size() < kBytes; ++i) {
                text += std::to_string(i) + "\tQ16\t黒\t0:41\tplayed after a long think\t";
                if (i % 8 == 0) {
                    text += "\r\n";
                }
            }
            return text;
    }
}

const std::string& Text(int shape)
{
    static std::vector<std::string> texts(5);
    if (texts[static_cast<size_t>(shape)].empty()) {
        texts[static_cast<size_t>(shape)] = MakeText(shape);
    }
    return texts[static_cast<size_t>(shape)];
}

int TheMove(int placement)
{
    return placement == kNote ? kMoves : kCommentMove;
}

GameRecord LongTextGame(int shape, int placement)
{
    GameRecord record;
    record.header.dataKind = 9;
    GameInfo& game = record.game;
    game.black.name = "本因坊秀策";
    game.white.name = "井上幻庵因碩";
    game.event.name = "御城碁";
    game.result.remarks = "黒2目勝";
    // Along the fourth, tenth and sixteenth lines: every move legal, none taken.
    for (int i = 0; i < kMoves; ++i) {
        record.mainLine.AppendMove(Move::At(i % 19 + 1, i / 19 * 6 + 4));
    }
    VariationNode note;
    note.key = TheMove(placement);
    if (placement == kNote) {
        game.note = Text(shape);
        note.comment = "四十手目の短いコメント";
    } else {
        note.comment = Text(shape);
    }
    record.annotations.InsertOrdered(note);
    return record;
}

// The mean time of `act`, run until it has run kMostRuns times or taken kEnoughSeconds;
// `reset` (untimed) runs before each.
double MeanSeconds(const std::function<void()>& reset, const std::function<void()>& act)
{
    double total = 0;
    int runs = 0;
    while (runs < kMostRuns && total < kEnoughSeconds) {
        reset();
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        act();
        total += bench::ClockSeconds(CLOCK_MONOTONIC) - start;
        ++runs;
    }
    return total / runs;
}

// The waits of one dialog, as counters in milliseconds; the benchmark's time is the longest.
struct Waits {
    std::vector<std::pair<const char*, double>> seconds;

    void Add(const char* name, double s) { seconds.emplace_back(name, s); }
    void Report(benchmark::State& state) const
    {
        double longest = 0;
        for (const auto& [name, s] : seconds) {
            state.counters[name] = s * 1000;
            longest = std::max(longest, s);
        }
        state.SetIterationTime(longest);
    }
};

void Label(benchmark::State& state)
{
    static const char* const shapes[] = {"100,000 lines", "1 MB Japanese line", "1 MB ASCII line",
                                         "10,000 paragraphs", "1 MB words and tabs"};
    state.SetLabel(std::string(shapes[state.range(0)]) +
                   (state.range(1) == kNote ? " as the note" : " as the comment"));
}

// Whether the rows the board counts as left out are those that breaking every row gives: the
// rows of its explanation lines as its layout counted them against every row broken.
double BoardCountsRight(const BoardView& view)
{
    StringArray built;
    BoardSideTexts::Build(view.scene, built);
    const Orientation& orientation = view.scene.Settings().userOrientation;
    const int counted = view.geometry.WrittenSideTexts(built, orientation).GetCount();
    const int broken =
        BoardSideTexts::Written(built, orientation, view.geometry.sideTextWidth, INT_MAX)
            .GetCount();
    return counted == broken ? 1 : 0;
}

// Whether the page's text half, as the preview lays it out, writes the lines (the count of the
// rows left out among them) that cutting every row of the comment gives at the same size.
double PageCountsRight(PrintPage& preview)
{
    PixelSize size;
    if (!Printers::DefaultPageSize(size)) {
        size = Printers::PdfPageSize();
    }
    const Rect paper = PageRenderer::PaperPage(Point{size.cx, size.cy}, preview.scene.scalePercent);
    const PageRenderer page(CellPainter(nullptr, paper), &preview.scene, paper);
    const PageTextLayout fitted = page.LayOutTextHalf();
    const Rect half = PageRenderer::TextHalfOf(paper);
    const Rect area = PageRenderer::TextArea(CellPainter(nullptr, half)).rect;
    const PageTextLayout every = PageTextLayout::At(
        preview.scene, paper.MinSide(), Point{area.Width(), half.Height()}, fitted.percent, true);
    if (fitted.lines.size() != every.lines.size()) {
        return 0;
    }
    for (size_t i = 0; i < fitted.lines.size(); ++i) {
        if (fitted.lines[i].text != every.lines[i].text) {
            return 0;
        }
    }
    return 1;
}

// The world of one benchmark: the record in the collection, the shared settings, the printer
// replaced by a PDF file in a folder of its own.
struct World {
    bench::BoardDialogWorld dialogs;
    PrintSettings print;
    std::string folder = bench::MakeTempFolder("kiyorin-long-text");
    GameRecord* record = nullptr;

    World(int shape, int placement)
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::SetPdfFolder(folder);
        TestHooks::SimulateNoPrinter(true);
        record = &dialogs.document.records.records.emplace_back(LongTextGame(shape, placement));
    }
    ~World()
    {
        TestHooks::SimulateNoPrinter(false);
        TestHooks::SetPdfFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Fill(DialogContext& context)
    {
        dialogs.Fill(context, record);
        context.printSettings = &print;
    }
};

// Opens a board dialog on the world's record, timing it into `waits`, and runs `body` in it.
template <class Board>
void WithDialog(World& world, Waits& waits, Board& dialog, const std::function<void()>& body)
{
    world.Fill(dialog.context);
    dialog.environment = &world.dialogs.environment;
    const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
    TestHooks::OnDialogOpen(Board::kResourceId, [&](Dialog&) {
        TestHooks::PumpEvents();
        dialog.UpdateWindow();
        waits.Add("open_ms", bench::ClockSeconds(CLOCK_MONOTONIC) - start);
        body();
        dialog.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
}

// Opens the record editor, timing it into `waits`, and runs `body` in it.
void WithEditor(World& world, Waits& waits, const std::function<void(RecordEditDialog&)>& body)
{
    RecordEditDialog editor;
    WithDialog(world, waits, editor, [&] { body(editor); });
}

// Times the step onto the move in a board dialog open before it (`back`, untimed, goes to the
// move before; `forward` is the step), and tells whether the board counted its rows left out
// right and how many rows of the note the information pane left out.
template <class Board>
void TimeStep(benchmark::State& state, Waits& waits, Board& dialog,
              const std::function<void()>& back, const std::function<void()>& forward)
{
    waits.Add("step_ms", MeanSeconds(
                             [&] {
                                 back();
                                 dialog.Refresh();
                                 dialog.UpdateWindow();
                             },
                             [&] {
                                 forward();
                                 dialog.UpdateWindow();
                             }));
    state.counters["board_counts"] = BoardCountsRight(dialog.boardView);
    state.counters["pane_left_out"] = dialog.infoPane.RowsLeftOut();
}

void BM_RecordEditor(benchmark::State& state)
{
    Label(state);
    const int move = TheMove(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        Waits waits;
        WithEditor(world, waits, [&](RecordEditDialog& editor) {
            TimeStep(
                state, waits, editor, [&] { editor.model.ReplaySequence(move - 1); },
                [&] { editor.OnNavigate(RecordViewModel::kForwardOne); });
        });
        waits.Report(state);
    }
}

void BM_Replay(benchmark::State& state)
{
    Label(state);
    const int move = TheMove(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        Waits waits;
        ReplayDialog replay;
        WithDialog(world, waits, replay, [&] {
            TimeStep(
                state, waits, replay, [&] { replay.model.GoTo(move - 1); },
                [&] {
                    replay.PostMessage(ReplayDialog::kNavigationId, NavigationBar::kForward, 0);
                    TestHooks::PumpEvents();
                });
        });
        waits.Report(state);
    }
}

void BM_RecordGame(benchmark::State& state)
{
    Label(state);
    const int move = TheMove(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        Waits waits;
        GameModeDialog game;
        game.rankingPath = world.folder + "/bench_gkifu.kg5";
        WithDialog(world, waits, game, [&] {
            game.engine.sounds.enabled = 0;
            TimeStep(
                state, waits, game, [&] { game.engine.GoTo(move - 1); },
                [&] { game.OnNavigate(NavigationBar::kForward); });
        });
        waits.Report(state);
    }
}

// "印刷" in the record editor at the move; 縮小 and 拡大 in turn; the window made smaller and
// larger in turn.
void BM_PrintPreview(benchmark::State& state)
{
    Label(state);
    const int move = TheMove(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        Waits waits;
        WithEditor(world, waits, [&](RecordEditDialog& editor) {
            waits.seconds.clear();
            editor.model.ReplaySequence(move);
            editor.Refresh();
            editor.UpdateWindow();
            const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
            TestHooks::OnDialogOpen(PrintPreviewDialog::kResourceId, [&](Dialog& d) {
                d.UpdateWindow();
                waits.Add("open_ms", bench::ClockSeconds(CLOCK_MONOTONIC) - start);
                auto& preview = static_cast<PrintPreviewDialog&>(d);
                const auto click = [&d](int id) {
                    TestHooks::ClickItem(d, id);
                    d.UpdateWindow();
                };
                waits.Add("shrink_ms", MeanSeconds([&] { click(PrintPreviewDialog::kEnlargeId); },
                                                   [&] { click(PrintPreviewDialog::kShrinkId); }));
                waits.Add("enlarge_ms",
                          MeanSeconds([&] { click(PrintPreviewDialog::kShrinkId); },
                                      [&] { click(PrintPreviewDialog::kEnlargeId); }));
                // The children are laid out again on the next tick of the dialog's timer once
                // the size has stopped changing: the tick is given at once, not waited for.
                preview.relayoutDelay = 0;
                TestHooks::HoldTimers(d, true);
                const PixelRect frame = d.WindowRect();
                bool smaller = true;
                waits.Add("resize_ms",
                          MeanSeconds([] {},
                                      [&] {
                                          const int less = smaller ? 60 : 0;
                                          smaller = !smaller;
                                          TestHooks::ResizeFromOutside(d, frame.Width() - less,
                                                                       frame.Height() - less);
                                          TestHooks::PumpEvents();
                                          TestHooks::AdvanceTimers(d, SkinDialog::kTimerInterval);
                                          TestHooks::PumpEvents();
                                          d.UpdateWindow();
                                      }));
                state.counters["page_counts"] = PageCountsRight(preview.preview);
                d.EndDialog(DialogResult::Ok);
            });
            TestHooks::ChooseMenuItem(editor, RecordEditCommandSet::kPrint);
            TestHooks::PumpEvents();
        });
        waits.Report(state);
    }
}

// The variation editor at the move, as the record editor opens it; a step onto the move from
// the one before; "a" typed at the end of its comment box.
void BM_VariationEditor(benchmark::State& state)
{
    Label(state);
    const int move = TheMove(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        Waits waits;
        GameRecord& record = *world.record;
        RecordEditModel source;
        source.BindRecord(&record);
        source.ResetFromRecord();
        source.ReplaySequence(move);
        VariationEditDialog dialog;
        dialog.environment = &world.dialogs.environment;
        dialog.appConfig = &world.dialogs.config;
        dialog.boardSettings = &world.dialogs.board;
        dialog.record = &record;
        dialog.sourceModel = &source;
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        TestHooks::OnDialogOpen(VariationEditDialog::kResourceId, [&](Dialog&) {
            dialog.UpdateWindow();
            waits.Add("open_ms", bench::ClockSeconds(CLOCK_MONOTONIC) - start);
            const auto step = [&dialog](int code) {
                dialog.PostMessage(VariationEditDialog::kNavigationId, static_cast<uintptr_t>(code),
                                   0);
                TestHooks::PumpEvents();
                dialog.UpdateWindow();
            };
            waits.Add("step_ms", MeanSeconds([&] { step(NavigationBar::kBack); },
                                             [&] { step(NavigationBar::kForward); }));
            TestHooks::PumpEventsUntil(
                [&] { return !TestHooks::TextStillComing(dialog.commentEdit); });
            waits.Add("key_ms",
                      MeanSeconds([&] { TestHooks::PressKey(dialog.commentEdit, 0x23); },  // End
                                  [&] {
                                      TestHooks::TypeText(dialog.commentEdit, "a");
                                      TestHooks::PumpEvents();
                                      dialog.commentEdit.UpdateWindow();
                                  }));
            dialog.EndDialog(DialogResult::Cancel);
        });
        dialog.DoModal();
        waits.Report(state);
    }
}

// The database window opened on a collection of the one record, in a program folder of its
// own, until its list is painted: the list shows the note in its 備考 column.
void BM_DatabaseWindow(benchmark::State& state)
{
    Label(state);
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        Waits waits;
        std::filesystem::create_directories(world.folder + "/Data");
        ProgramFolder::SetForTests(world.folder + "/");
        CollectionHeader header;
        header.recordCount = 1;
        header.lastRecordCode = 1;
        world.record->header.autoCode = 1;
        CollectionFile file;
        file.path = world.folder + "/Data/long.ki5";
        file.header = &header;
        file.collection = &world.dialogs.document.records;
        file.Write();
        DatabaseDialog window;
        window.document.path = file.path;
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog&) {
            TestHooks::PumpEvents();
            window.UpdateWindow();
            waits.Add("open_ms", bench::ClockSeconds(CLOCK_MONOTONIC) - start);
            window.EndDialog(DialogResult::Cancel);
        });
        window.DoModal();
        ProgramFolder::SetForTests("");
        waits.Report(state);
    }
}

// The floor under the variation editor's box: a bare dialog holding nothing but a multi-line box
// of the same size and style, given the text (timed until the box is painted, then until it has
// taken all of it), and "a" typed at its end: what the toolkit's own layout of the text costs.
void BM_BareBoxFloor(benchmark::State& state)
{
    Label(state);
    constexpr int kDialogId = 953;
    constexpr int kBoxId = 1026;
    DialogDefinition definition;
    definition.resourceId = kDialogId;
    definition.caption = "コメント";
    definition.cx = 290;
    definition.cy = 100;
    definition.controls = {
        {ControlKind::Edit, kBoxId, "", 10, 10, 270, 80,
         Style::Child | Style::Visible | Style::TabStop | Style::Border | Style::EdMultiLine |
             Style::EdAutoVScroll | Style::EdWantReturn | Style::VScroll},
    };
    const std::string& text = state.range(1) == kNote ? std::string() : Text(state.range(0));
    for (auto _ : state) {
        Platform::EnsureApplication();
        TestHooks::Reset();
        Waits waits;
        Dialog dialog(kDialogId);
        dialog.SetDefinition(definition);
        TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
            Window& box = *d.Item(kBoxId);
            // The box has its size and is painted before it takes the text, as in a dialog
            // that is open: a box not yet laid out takes a text and a key at a width of its own.
            d.UpdateWindow();
            double start = bench::ClockSeconds(CLOCK_MONOTONIC);
            d.SetItemText(kBoxId, text);
            d.UpdateWindow();
            waits.Add("fill_ms", bench::ClockSeconds(CLOCK_MONOTONIC) - start);
            start = bench::ClockSeconds(CLOCK_MONOTONIC);
            TestHooks::PumpEventsUntil([&box] { return !TestHooks::TextStillComing(box); });
            waits.Add("whole_ms", bench::ClockSeconds(CLOCK_MONOTONIC) - start);
            waits.Add("key_ms", MeanSeconds([&] { TestHooks::PressKey(box, 0x23); },  // End
                                            [&] {
                                                TestHooks::TypeText(box, "a");
                                                TestHooks::PumpEvents();
                                                box.UpdateWindow();
                                            }));
            d.EndDialog(DialogResult::Cancel);
        });
        dialog.DoModal();
        waits.Report(state);
    }
}

void Cases(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct(
         {{kShortLines, kJapaneseLine, kAsciiLine, kParagraphs, kWordsAndTabs}, {kComment, kNote}})
        ->ArgNames({"shape", "note"})
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_RecordEditor)->Apply(Cases);
BENCHMARK(BM_Replay)->Apply(Cases);
BENCHMARK(BM_RecordGame)->Apply(Cases);
BENCHMARK(BM_PrintPreview)->Apply(Cases);
BENCHMARK(BM_VariationEditor)->Apply(Cases);
BENCHMARK(BM_DatabaseWindow)->Apply(Cases);
BENCHMARK(BM_BareBoxFloor)->Apply(Cases);

BENCHMARK_MAIN();
