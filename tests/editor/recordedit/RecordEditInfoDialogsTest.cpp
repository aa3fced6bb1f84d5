/*
 * Drives the record editor's dialog commands in GoogleTest cases against a one-game fixture and a
 * second collection on disk. Run starts the editor at a given key, hooks the expected dialog,
 * issues the command, and returns an Outcome with what the editor and the record look like
 * afterwards. Two table-driven tests feed Run a row per command, one closing with Cancel and one
 * with OK, while the remaining tests cover single behaviours in depth. Hooks and queued answers
 * have to be set before the command that consumes them, because the dialog opens and closes inside
 * that command.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "app/OptionsDialog.h"
#include "app/collection/AddToCollectionDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "app/recordinfo/DataInfoDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "app/recordinfo/HandicapDialog.h"
#include "app/recordinfo/PositionInfoDialog.h"
#include "app/recordinfo/PositionInfoListDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "foundation/FileTestHelpers.h"
#include "model/record/EvalList.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/board/render/BoardRenderer.h"

using commandtest::Command;
using commandtest::GoToKey;
using commandtest::kFirstNode;
using commandtest::RunOn;
using commandtest::StonesText;
using C = RecordEditCommandSet;

namespace {

using filetest::ReadBytes;

// Counts newline characters, so a last line without one is not counted. That is enough here,
// because the counts are compared as a difference before and after a record is added.
int LineCount(const std::string& bytes)
{
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// What a dialog command left behind in the editor.
struct Outcome {
    // Copied once the editor has ended, whereas the other fields are read while it still exists.
    GameRecord record;
    bool modified = false;
    // The key and the move number differ inside a variation: at the node kFirstNode the key is
    // kFirstNode while the move is 16, since that variation branches off after move 15.
    int key = 0;
    int move = 0;
    // One character per point, beginning at the top left, with '1' for black and '1' or '2'
    // counted as a stone.
    std::string stones;
    int positionLabels = 0;
};

// The fixture record as record 1 of a collection that lives in a temporary folder, with a
// second collection beside it as the target of "add to another collection".
class RecordInfoDialogs : public commandtest::FixtureRecordTest {
protected:
    void SetUp() override
    {
        commandtest::FixtureRecordTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here or the rest of the setup would still run.
        if (IsSkipped()) {
            return;
        }
        // The target file sits in the same temporary folder under another name, so adding a record
        // cannot land in the open collection.
        world.document.path = folder.Path() + "/open.ki5";
        targetPath = folder.Path() + "/target.ki5";
        CollectionDocument target;
        target.path = targetPath;
        // The target starts with exactly one record holding one move, which makes the record added
        // later number 2.
        GameRecord first;
        first.header.dataKind = 9;
        first.mainLine.Append(4, 4);
        first.modified = true;
        target.records.records = {first};
        ASSERT_TRUE(target.Save());
        // The add dialog is confirmed without a file being chosen in it, so this configured path
        // decides where the new record goes.
        world.config.addTargetPath = targetPath;
    }

    // Runs the command at the key; `script` acts in the dialog it opens, which must be
    // `dialogId`. The outcome is read before the editor ends.
    // With `picture`, the editor is drawn into that file of the test pictures afterwards.
    Outcome Run(int startKey, int command, int dialogId,
                const std::function<void(Dialog&, RecordEditDialog&)>& script,
                const std::string& picture = {})
    {
        commandtest::StartTest();
        Outcome out;
        bool opened = false;
        RunOn(world, 1, [&](RecordEditDialog& e) {
            GoToKey(e, startKey);
            // The hook must be in place before the command is issued. The dialog runs to its end
            // within that command, which is why the fields read below already show its result.
            TestHooks::OnDialogOpen(dialogId, [&](Dialog& d) {
                opened = true;
                script(d, e);
            });
            Command(e, command);
            // Drawn after the dialog has closed, so the picture shows the board as the command
            // left it.
            if (!picture.empty()) {
                TestHooks::RenderToPng(e, testsupport::PicturePath(picture));
            }
            out.modified = e.modified != 0;
            out.key = e.model.currentKey;
            out.move = e.model.Cursor();
            out.stones = StonesText(e.model.position);
            out.positionLabels = e.boardView.scene.labels->positionEvaluations.Count();
        });
        // Without this check a command that opened nothing would pass the Cancel test, since the
        // record would be unchanged there too.
        EXPECT_TRUE(opened) << "dialog " << dialogId;
        out.record = Record();
        return out;
    }

    // Owns the folder for both collection paths and the saved picture, so each test writes to its
    // own place.
    testsupport::TempFolder folder;
    std::string targetPath;
};

// One dialog command: where it starts, what it opens and what the dialog must have been
// given (checked while it is open).
struct OpenCase {
    // Used in the failure trace to tell the rows apart, as several rows share a command or a
    // dialog.
    const char* name;
    int startKey;
    int command;
    int dialog;
    // Receives the base Dialog and casts it down without a check. The cast is sound because the
    // hook fires for this row's dialog id, so the id and the type in the callback must be changed
    // together.
    std::function<void(Dialog&, RecordEditDialog&)> given;
};

// Every dialog command opens its dialog on the record and the position; closed without OK
// it leaves the record byte for byte, the flag unset and the board where it was.
TEST_F(RecordInfoDialogs, EachOpensOnTheRecordAndCancelLeavesIt)
{
    const std::vector<OpenCase> cases = {
        {"add to another collection", 20, C::kAddToCollection, AddToCollectionDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog& e) {
             auto& a = static_cast<AddToCollectionDialog&>(d);
             // Compares addresses, not contents: the dialog has to work on the editor's own model.
             EXPECT_EQ(a.model, &e.model);
             EXPECT_EQ(a.appConfig, &world.config);
             EXPECT_EQ(a.openPath, world.document.path);
         }},
        {"data information", 20, C::kDataInfo, DataInfoDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog&) {
             auto& g = static_cast<DataInfoDialog&>(d);
             EXPECT_EQ(g.record, &Record());
             EXPECT_EQ(g.document, &world.document);
         }},
        {"game information (menu)", 20, C::kGameInfo, GameInfoDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog&) {
             auto& g = static_cast<GameInfoDialog&>(d);
             EXPECT_EQ(g.source, &Record().game);
             // Records are numbered from 1, matching the record number that Run passes to RunOn.
             EXPECT_EQ(g.recordPosition, 1);
             EXPECT_EQ(g.document, &world.document);
         }},
        {"game information (button)", 20, C::kGameInfoButton, GameInfoDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog&) {
             EXPECT_EQ(static_cast<GameInfoDialog&>(d).source, &Record().game);
         }},
        {"annotation list", 12, C::kAnnotationList, PositionInfoListDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog&) {
             auto& l = static_cast<PositionInfoListDialog&>(d);
             EXPECT_EQ(l.source, &Record().annotations);
             // The list opens with the annotation of the shown move preselected. The count of 2
             // below covers the notes of moves 5 and 12.
             EXPECT_EQ(l.selectKey, 12);
             EXPECT_EQ(l.list.GetCount(), 2);
         }},
        {"evaluate an annotated move", 12, C::kEvaluateButton, PositionInfoDialog::kResourceId,
         [](Dialog& d, RecordEditDialog&) {
             auto& p = static_cast<PositionInfoDialog&>(d);
             EXPECT_EQ(p.positionKey, 12);
             EXPECT_EQ(p.dataKind, 9);
             EXPECT_EQ(p.node.comment, "十二手目の解説");
         }},
        {"evaluate a bare move", 20, C::kEvaluateButton, PositionInfoDialog::kResourceId,
         [](Dialog& d, RecordEditDialog&) {
             auto& p = static_cast<PositionInfoDialog&>(d);
             // Move 20 has no annotation yet, so the dialog is handed a new node carrying the key,
             // move evaluation 3 and no comment. The matching OK row picks code 1 so that its
             // result differs from this default.
             EXPECT_EQ(p.node.key, 20);
             EXPECT_EQ(p.node.moveEvaluation, 3);
             EXPECT_TRUE(p.node.comment.empty());
         }},
        {"evaluate a variation node", kFirstNode, C::kEvaluateButton,
         PositionInfoDialog::kResourceId,
         [](Dialog& d, RecordEditDialog&) {
             auto& p = static_cast<PositionInfoDialog&>(d);
             // A variation node brings its own comment, which is stored with the node and not in
             // the annotation list.
             EXPECT_EQ(p.positionKey, kFirstNode);
             EXPECT_EQ(p.node.comment, "十五手目からの変化");
         }},
        {"setup stones", 0, C::kHandicapButton, HandicapDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog&) {
             EXPECT_EQ(static_cast<HandicapDialog&>(d).rules, &Record().game.rules);
         }},
        {"settings", 20, C::kOptions, OptionsDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog&) {
             auto& o = static_cast<OptionsDialog&>(d);
             EXPECT_EQ(o.boardSettings, &world.board);
             EXPECT_EQ(o.playSettings, &world.play);
         }},
        {"sticky note", 20, C::kStickyNoteButton, NoteTextDialog::kResourceId,
         [this](Dialog& d, RecordEditDialog&) {
             auto& n = static_cast<NoteTextDialog&>(d);
             EXPECT_EQ(n.notes, &world.document.notes.notes);
             // The note is tied to the position by the first 20 moves of the main line, and to the
             // game by its date and players text.
             EXPECT_EQ(n.note.t, Record().mainLine.Left(20).Text());
             EXPECT_EQ(n.note.recordKey, Record().game.DatePlayersText());
         }},
    };
    // Taken once before the loop, and the world is shared by the rows. A change leaked by one row
    // therefore also fails the rows after it.
    const std::string before = Record().Save();
    const std::string target = ReadBytes(targetPath);
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out =
            Run(c.startKey, c.command, c.dialog, [&](Dialog& d, RecordEditDialog& e) {
                c.given(d, e);
                TestHooks::ClickItem(d, DialogResult::Cancel);
            });
        EXPECT_EQ(out.record.Save(), before);
        EXPECT_FALSE(out.modified);
        EXPECT_EQ(out.key, c.startKey);
    }
    // Checked once after the loop, which suffices because a write by any row would still be
    // visible in the file and in the notes.
    EXPECT_EQ(ReadBytes(targetPath), target);
    EXPECT_EQ(world.document.notes.notes.GetCount(), 0);
    EXPECT_FALSE(world.document.notes.modified);
}

// OK with a change: the record takes it, the flag is set and the board shows what the
// command says (the start after a change of the rules, the same position otherwise).
TEST_F(RecordInfoDialogs, OkWithAChangeMarksTheRecordAndMovesTheBoardAsItShould)
{
    // Each row edits an open dialog; the loop supplies the OK click unless the edit has already
    // closed the dialog. A null picture means none is drawn.
    struct OkCase {
        const char* name;
        int startKey;
        int command;
        int dialog;
        std::function<void(Dialog&)> edit;
        // A picture of the editor afterwards, when named.
        const char* picture;
        // The move the board shows afterwards.
        int shownMove;
        std::function<void(const GameRecord& before, const Outcome& after)> check;
    };
    const std::vector<OkCase> cases = {
        {"game information: title", 20, C::kGameInfo, GameInfoDialog::kResourceId,
         [](Dialog& d) {
             d.SetItemText(GameInfoDialog::kTitle, "新しい棋戦");
             d.SetItemText(GameInfoDialog::kBlack, "新しい黒番");
         },
         "editor-game-info.png", 20,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.game.title, "新しい棋戦");
             EXPECT_EQ(a.record.game.black.name, "新しい黒番");
             EXPECT_EQ(a.record.mainLine, b.mainLine);
         }},
        {"game information: first player", 20, C::kGameInfoButton, GameInfoDialog::kResourceId,
         [](Dialog& d) { TestHooks::ClickItem(d, GameInfoDialog::kFirstWhite); }, nullptr, 0,
         [](const GameRecord&, const Outcome& a) {
             EXPECT_EQ(a.record.game.rules.firstPlayer, StoneColor::kWhite);
         }},
        {"data information: kind", 20, C::kDataInfo, DataInfoDialog::kResourceId,
         [](Dialog& d) {
             // Unlocking the kind brings up a message box, so its answer must be queued before the
             // click that raises it.
             TestHooks::AnswerMessageBoxes({DialogResult::Ok});
             TestHooks::ClickItem(d, DataInfoDialog::kUnlockKind);
             // 死活(白が包囲された形)
             TestHooks::ClickItem(d, DataInfoDialog::kFirstKindButton + 6);
         },
         nullptr, 0,
         [](const GameRecord&, const Outcome& a) {
             // The button at offset 6 stands for kind 62, so the stored kind is not the offset of
             // the button.
             EXPECT_EQ(a.record.header.dataKind, 62);
             EvalList labels;
             // The expected count is built from the same kind, which shows that the board's
             // position labels were refilled for 62 and not kept from the former kind.
             labels.FillPositionEvaluations(62);
             EXPECT_EQ(a.positionLabels, labels.Count());
         }},
        {"annotation list: delete all", 20, C::kAnnotationList, PositionInfoListDialog::kResourceId,
         [](Dialog& d) { TestHooks::ClickItem(d, PositionInfoListDialog::kDeleteAll); }, nullptr,
         20,
         [](const GameRecord&, const Outcome& a) {
             EXPECT_EQ(a.record.annotations.GetCount(), 0);
         }},
        {"evaluate a bare move", 20, C::kEvaluateButton, PositionInfoDialog::kResourceId,
         [](Dialog& d) {
             TestHooks::ClickItem(d, PositionInfoDialog::kFirstMoveButton + 1);
             d.SetItemText(PositionInfoDialog::kComment, "二十手目の解説");
         },
         nullptr, 20,
         [](const GameRecord& b, const Outcome& a) {
             // Fatal on a mismatch, because the code below reads entry 3. The two existing notes
             // plus the new one make 3, and the list counts from 1.
             ASSERT_EQ(a.record.annotations.GetCount(), b.annotations.GetCount() + 1);
             // Inserted in key order, after the notes of moves 5 and 12.
             const VariationNode& note = a.record.annotations[3];
             EXPECT_EQ(note.key, 20);
             EXPECT_EQ(note.moveEvaluation, 1);
             EXPECT_EQ(note.comment, "二十手目の解説");
         }},
        {"evaluate an annotated move", 12, C::kEvaluateButton, PositionInfoDialog::kResourceId,
         [](Dialog& d) { d.SetItemText(PositionInfoDialog::kComment, "書き直した解説"); }, nullptr,
         12,
         [](const GameRecord& b, const Outcome& a) {
             // An unchanged count shows that the existing note was rewritten in place, not joined
             // by a second one for move 12. Its marks must survive although only the comment was
             // edited.
             ASSERT_EQ(a.record.annotations.GetCount(), b.annotations.GetCount());
             EXPECT_EQ(a.record.annotations[2].comment, "書き直した解説");
             EXPECT_TRUE(a.record.annotations[2].marks.Equals(b.annotations[2].marks));
         }},
        {"evaluate a variation node", kFirstNode, C::kEvaluateButton,
         PositionInfoDialog::kResourceId,
         [](Dialog& d) { d.SetItemText(PositionInfoDialog::kComment, "変化の解説"); }, nullptr, 16,
         [](const GameRecord& b, const Outcome& a) {
             // The comment goes into the variation node itself. The node keeps its move, the
             // annotation list does not grow, and the editor stays on the same node.
             EXPECT_EQ(a.record.variations[1].comment, "変化の解説");
             EXPECT_EQ(a.record.variations[1].move, b.variations[1].move);
             EXPECT_EQ(a.record.annotations.GetCount(), b.annotations.GetCount());
             EXPECT_EQ(a.key, kFirstNode);
         }},
        {"setup stones", 0, C::kHandicapButton, HandicapDialog::kResourceId,
         [](Dialog& d) {
             // Clicking the empty corner adds one stone to the setup. This edit presses OK itself,
             // so the dialog is no longer running when the loop looks.
             editortest::ClickPoint(static_cast<HandicapDialog&>(d).board, 1, 1);
             TestHooks::ClickItem(d, DialogResult::Ok);
         },
         nullptr, 0,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.game.rules.setup.Count(), b.game.rules.setup.Count() + 1);
             EXPECT_EQ(a.stones.front(), '1');  // the new black stone at the top left
         }},
    };
    // A full copy, used both to restore the record before each row and as the "before" side of
    // each check.
    const GameRecord original = Record();
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous row, including its modified state, so that the flag seen afterwards
        // was set by this row alone.
        Record() = original;
        // A null picture is turned into an empty string, which Run reads as "no picture"; a
        // std::string must not be built from a null pointer.
        const Outcome out = Run(
            c.startKey, c.command, c.dialog,
            [&](Dialog& d, RecordEditDialog&) {
                c.edit(d);
                // Some edits end the dialog on their own, as the setup stones row does, and a
                // second OK must not be sent to a closed dialog.
                if (d.IsRunning()) {
                    TestHooks::ClickItem(d, DialogResult::Ok);
                }
            },
            c.picture != nullptr ? c.picture : "");
        EXPECT_TRUE(out.modified);
        EXPECT_NE(out.record.Save(), original.Save());
        EXPECT_EQ(out.move, c.shownMove);
        c.check(original, out);
    }
}

// A move evaluation the six radios cannot show (kind 6 uses codes of 10 and above) survives
// an OK that only changed the comment.
TEST_F(RecordInfoDialogs, EvaluationKeepsAMoveCodeTheRadiosCannotShow)
{
    // Changed directly in the record before the editor starts, so the dialog meets code 80 as
    // stored data. Entry 2 is the note of move 12, the key the run starts at.
    Record().header.dataKind = 6;
    Record().annotations[2].moveEvaluation = 80;
    const Outcome out = Run(12, C::kEvaluateButton, PositionInfoDialog::kResourceId,
                            [](Dialog& d, RecordEditDialog&) {
                                d.SetItemText(PositionInfoDialog::kComment, "コメントだけ");
                                TestHooks::ClickItem(d, DialogResult::Ok);
                            });
    EXPECT_EQ(out.record.annotations[2].moveEvaluation, 80);
    EXPECT_EQ(out.record.annotations[2].comment, "コメントだけ");
}

// An evaluation with a comment: the board writes the position's label, the comment and the
// move's label beside it, on screen and in the picture saved of it.
TEST_F(RecordInfoDialogs, AnEvaluationsCommentIsWrittenOnTheBoardAndInItsPicture)
{
    // Run is not used here because the side texts and the board geometry have to be read while the
    // editor is alive, and a second command has to follow in the same session.
    commandtest::StartTest();
    const std::string path = folder.Path() + "/評価.bmp";
    // Answers the file dialog of the save command at the end of the session with the path that is
    // loaded again below.
    TestHooks::AnswerFileDialogs({{path}});
    // These outlive the editor, whose scene and geometry are gone once RunOn returns.
    std::vector<std::string> lines;
    int rows = 0;
    Rect band;
    Color colour;
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 20);
        TestHooks::OnDialogOpen(PositionInfoDialog::kResourceId, [](Dialog& d) {
            TestHooks::ClickItem(d, PositionInfoDialog::kFirstMoveButton + 1);
            // Both a move and a position evaluation are chosen, because each contributes a line of
            // its own around the comment.
            TestHooks::ClickItem(d, PositionInfoDialog::kFirstPositionButton + 1);
            d.SetItemText(PositionInfoDialog::kComment, "二十手目の解説");
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        Command(e, C::kEvaluateButton);
        // A separate renderer borrows the editor's scene and builds the side texts from it, which
        // gives access to the lines as text without reading pixels.
        BoardRenderer renderer{CellPainter()};
        renderer.scene = &e.boardView.scene;
        renderer.BuildSideTexts();
        for (const std::string& line : *renderer.lines) {
            lines.push_back(testsupport::Readable(line));
        }
        rows = e.boardView.geometry.sideTextRows;
        band = e.boardView.geometry.sideTextArea;
        colour = e.boardView.scene.Settings().explanationColour;
        TestHooks::RenderToPng(e, testsupport::PicturePath("editor-evaluation-comment.png"));
        Command(e, C::kSavePicture);
    });
    // Fatal, since the three entries are indexed right after it.
    ASSERT_EQ(lines.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The label text after the symbol is left open.
    EXPECT_EQ(lines[0].rfind(testsupport::Readable("■"), 0), 0u);
    EXPECT_EQ(lines[1], testsupport::Readable("※二十手目の解説"));
    EXPECT_EQ(lines[2].rfind(testsupport::Readable("★"), 0), 0u);
    // The band is split into three below, which is valid only if the layout reserved exactly three
    // rows.
    ASSERT_EQ(rows, 3);
    // Every row of the saved picture holds its line.
    BmpFile file;
    file.path = path;
    ASSERT_TRUE(file.Load());
    // The bottom edge belongs to the band, hence the + 1. A band from 100 to 159 is 60 pixels high
    // and gives rows of 20: 100 to 119, 120 to 139 and 140 to 159.
    const int h = (band.bottom - band.top + 1) / 3;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(lines[static_cast<size_t>(row)]);
        const Rect rowArea{band.left, band.top + row * h, band.right, band.top + (row + 1) * h - 1};
        // Counts pixels close to the explanation colour instead of comparing images. More than 40
        // in a row means that text was drawn there, whatever the exact glyph shapes.
        const int written = testsupport::PixelsNear(
            rowArea, colour, [&file](int x, int y) { return file.dib.ColorAt(x, y); });
        EXPECT_GT(written, 40);
    }
}

// The settings, the sticky note and adding the position elsewhere never touch the record.
TEST_F(RecordInfoDialogs, SettingsNotesAndAddingLeaveTheRecord)
{
    const std::string before = Record().Save();
    // Kept because the click toggles the setting; the test asks only that the value differs
    // afterwards, whichever way it started.
    const uint8_t coordinates = world.board.showCoordinates;
    Outcome out =
        Run(20, C::kOptions, OptionsDialog::kResourceId, [](Dialog& d, RecordEditDialog&) {
            TestHooks::ClickItem(d, OptionsDialog::kCoordinates);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
    EXPECT_NE(world.board.showCoordinates, coordinates);
    EXPECT_EQ(out.record.Save(), before);
    EXPECT_FALSE(out.modified);
    EXPECT_EQ(out.move, 20);

    // Gives the record a recognisable code for the note to pick up. It changes the saved text, so
    // a new baseline is taken on the next line for the remaining comparisons.
    Record().header.autoCode = 321;
    const std::string coded = Record().Save();
    out = Run(20, C::kStickyNoteButton, NoteTextDialog::kResourceId,
              [](Dialog& d, RecordEditDialog&) {
                  d.SetItemText(NoteTextDialog::kText, "ここが急所");
                  TestHooks::ClickItem(d, DialogResult::Ok);
              });
    ASSERT_EQ(world.document.notes.notes.GetCount(), 1);
    const StickyNote& note = world.document.notes.notes[1];
    EXPECT_EQ(note.text, "ここが急所");
    EXPECT_EQ(note.recordCode, 321);
    // Parses the note's text back into moves, so the comparison is between move lists and not
    // between spellings.
    EXPECT_EQ(MoveList(note.t), Record().mainLine.Left(20));
    EXPECT_EQ(note.recordKey, Record().game.DatePlayersText());
    // The new note marks the notes as modified while the record's own flag stays unset: the two
    // are tracked separately.
    EXPECT_TRUE(world.document.notes.modified);
    EXPECT_EQ(out.record.Save(), coded);
    EXPECT_FALSE(out.modified);

    const std::string target = ReadBytes(targetPath);
    out = Run(20, C::kAddToCollection, AddToCollectionDialog::kResourceId,
              [](Dialog& d, RecordEditDialog&) { TestHooks::ClickItem(d, DialogResult::Ok); });
    const std::string grown = ReadBytes(targetPath);
    // The old content must be an unchanged prefix of the new file, so the record was appended. One
    // extra newline then shows that a single line was added.
    EXPECT_EQ(grown.substr(0, target.size()), target);
    EXPECT_EQ(LineCount(grown), LineCount(target) + 1);
    // Reads the file into a fresh document, so the checks see what was written to disk and not
    // anything held in memory.
    CollectionDocument read;
    read.path = targetPath;
    ASSERT_TRUE(read.Open());
    ASSERT_EQ(read.records.GetCount(), 2);
    // The record was added at move 20, so its main line begins with move 21 of the original.
    EXPECT_EQ(read.records[2].mainLine, Record().mainLine.From(21));
    // The shown stones became the setup of the new record.
    int shownStones = 0;
    for (char c : out.stones) {
        // Counted from the board as it was shown, not assumed to be 20, because the setup must
        // match the stones actually standing there.
        shownStones += c == '1' || c == '2' ? 1 : 0;
    }
    EXPECT_EQ(read.records[2].game.rules.setup.Count(), shownStones);
    EXPECT_EQ(out.record.Save(), coded);
    EXPECT_FALSE(out.modified);
}

}  // namespace
