// Moving through variations in the record editor, each with the editor's refresh and paint:
// "→ 変化図" (the next main-line move with a variation), "→ 分岐" (the next branch point),
// "次変化" (the next node below the branch root), "本譜 ←" and "KV" (the best result, shown
// on the caption); and the variation editor's refresh at a node. On
// long-games/two-variations-1394-moves.sgf and on a generated record of 20,000 variation nodes
// over a 300-move main line. Then one step onto a comment of many lines in the record editor
// and in the variation editor, and the variation editor with long comments: opened at one,
// stepped onto it, a key typed, the comment stored, Ctrl+A, and its comment box alone.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "editor/RecordBrowseCommands.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "platform/Platform.h"
#include "platform/system/System.h"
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
                         const std::function<void(VariationEditDialog&)>& body, bool settle = true)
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
        if (settle) {
            TestHooks::PumpEvents();
        }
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

// The long comments a person may paste at move 20 of the made game (state.range(0)): one line
// of 1 MB in UTF-8 of Japanese with ASCII (725 KB here, 451,000 characters), one line of 1 MB of
// ASCII words, 100,000 short lines, 10,000 paragraphs of 200 characters, one line of 1 MB of
// words parted by tabs, and one line of 1 MB of letters without a blank (a pasted log).
std::string LongComment(int64_t kind)
{
    std::string text;
    switch (kind) {
        case 0:
            for (int i = 0; i < 19608; ++i) {
                text += "黒の打ち込みABC白の応手xyz123形勢判断";
            }
            break;
        case 1:
            while (text.size() < 1000000) {
                text += "Black invades at the three-three point and white answers ";
            }
            text.resize(1000000);
            break;
        case 2:
            for (int i = 1; i <= 100000; ++i) {
                text += "行 " + std::to_string(i) + ": 短い行です\r\n";
            }
            break;
        case 3:
            for (int p = 1; p <= 10000; ++p) {
                std::string paragraph = "段落" + std::to_string(p) + ": ";
                while (paragraph.size() < 400) {
                    paragraph += "この局面では白が厚く、黒は左辺の模様を広げるべきです。";
                }
                // 200 characters: the number's digits count one byte each, the rest two.
                size_t chars = 0, at = 0;
                while (chars < 200) {
                    at += static_cast<unsigned char>(paragraph[at]) >= 0x80 ? 2 : 1;
                    ++chars;
                }
                text += paragraph.substr(0, at) + "\r\n";
            }
            break;
        case 4:
            for (int i = 1; text.size() < 1000000; ++i) {
                text += "r\t次の手\t候補" + std::to_string(i) + "\t";
            }
            break;
        default:
            text.assign(1000000, 'a');
            break;
    }
    return text;
}

GameRecord LongCommentGame(int64_t kind)
{
    GameRecord record = ManyLineCommentGame(0);
    record.annotations.Clear();
    VariationNode note;
    note.key = 20;
    note.comment = LongComment(kind);
    record.annotations.InsertOrdered(note);
    return record;
}

// What is timed on the variation editor's comment box, each action made ready and taken back
// untimed.
class CommentBoxActions {
public:
    struct Action {
        std::function<void()> ready;
        std::function<void()> act;
        std::function<void()> back;
    };

    CommentBoxActions(VariationEditDialog& dialog, std::string comment)
        : dialog_(dialog), box_(dialog.commentEdit), comment_(std::move(comment))
    {
    }

    // The longest round of events while the box took in the parts of its text.
    uint32_t longest = 0;

    // The action `kind` of BM_LongCommentInVariationEditor (1 and up).
    Action For(int64_t kind)
    {
        const auto none = [] {};
        const auto forward = [this] { Step(NavigationBar::kForward); };
        const auto back = [this] { Step(NavigationBar::kBack); };
        const auto selectAll = [this] { Press('A', true); };
        const auto home = [this] { Press(Vk::Home, true); };
        const auto typeKey = [this] { TestHooks::TypeText(box_, "x"); };
        const auto takeKeyOut = [this] { Press(Vk::Back, false); };
        const auto empty = [this] { box_.SetText(""); };
        switch (kind) {
            case 1:
                return {none, forward, back};
            case 2:
                return {none, [this] { Step(NavigationBar::kForward), Whole(); }, back};
            case 3:
                return {home, typeKey, takeKeyOut};
            case 4:
                return {typeKey, [this] { Tick(); }, takeKeyOut};
            case 5:
                return {none, selectAll, home};
            case 6:
                return {none, [this] { Give(); }, empty};
            case 7:
                return {none, [this] { Give(), TakeInParts(); }, empty};
            default:
                return {forward, selectAll, back};
        }
    }

    // Runs events until the box holds its whole text.
    void Whole()
    {
        TestHooks::PumpEventsUntil([&] { return !TestHooks::TextStillComing(box_); });
        dialog_.UpdateWindow();
    }

private:
    // A click on the navigation bar, to the frame that shows it: the events after it (the parts
    // of the comment still to come) are not run.
    void Step(int code)
    {
        dialog_.SendMessage(VariationEditDialog::kNavigationId, static_cast<uintptr_t>(code), 0);
        dialog_.UpdateWindow();
    }
    void Press(int key, bool ctrl)
    {
        TestHooks::PressKey(box_, key, false, ctrl);
        dialog_.UpdateWindow();
    }
    void Tick()
    {
        TestHooks::AdvanceTimers(dialog_, VariationEditDialog::kStoreTimerInterval);
        dialog_.UpdateWindow();
    }
    // The box given the comment as the dialog gives it a node's comment.
    void Give()
    {
        dialog_.loadingComment = 1;
        box_.SetText(comment_);
        dialog_.loadingComment = 0;
        box_.UpdateWindow();
    }
    void TakeInParts()
    {
        while (TestHooks::TextStillComing(box_)) {
            const uint32_t start = System::TickCount();
            TestHooks::PumpEvents();
            box_.UpdateWindow();
            longest = std::max(longest, System::TickCount() - start);
        }
    }

    VariationEditDialog& dialog_;
    EditBox& box_;
    std::string comment_;
};

// The variation editor with a long comment (state.range(0), see LongComment) at move 20, each
// action (state.range(1)) with the paint that shows it:
// 0 the dialog opened at the move, to its first paint and the first round of events after it
//   (in which the box takes the part of the comment that follows what it showed first);
// 1 one step forward from move 19 onto it, to the frame that shows it;
// 2 the same step and every part of the comment taken in, until the box is whole;
// 3 one key typed at the start of the box's whole text (the store timer held);
// 4 the store timer's tick after a key (the one reading of the box that stores the comment);
// 5 Ctrl+A in the box;
// 6 the box's share of a step: the comment given to the box alone, to the box's first paint;
// 7 the same until every part is in and painted, the longest round of events meanwhile
//   counted as "hold_ms" (what a click on the dialog would wait for at most);
// 8 Ctrl+A in the box at once after the step onto the move, the comment's parts still coming.
void BM_LongCommentInVariationEditor(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    bench::BoardDialogWorld world;
    GameRecord& record = world.document.records.records.emplace_back();
    record = LongCommentGame(state.range(0));
    const int64_t kind = state.range(1);
    if (kind == 0) {
        for (auto _ : state) {
            const auto firstPaint = [&](VariationEditDialog& dialog) {
                dialog.UpdateWindow();
                state.PauseTiming();
            };
            WithVariationEditor(world, record, 20, firstPaint, false);
            state.ResumeTiming();
        }
        return;
    }
    const bool stepping = kind == 1 || kind == 2 || kind == 8;
    WithVariationEditor(world, record, stepping ? 19 : 20, [&](VariationEditDialog& dialog) {
        CommentBoxActions actions(dialog, record.annotations[1].comment);
        const CommentBoxActions::Action action = actions.For(kind);
        TestHooks::HoldTimers(dialog, true);
        actions.Whole();
        for (auto _ : state) {
            state.PauseTiming();
            action.ready();
            state.ResumeTiming();
            action.act();
            state.PauseTiming();
            action.back();
            actions.Whole();
            state.ResumeTiming();
        }
        if (kind == 7) {
            state.counters["hold_ms"] = actions.longest;
        }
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
BENCHMARK(BM_LongCommentInVariationEditor)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
