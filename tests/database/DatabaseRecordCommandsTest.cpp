/*
 * Drives the database window as a user would, through row clicks, buttons, menu choices and typed
 * commands, and then checks the stored records, the list cursor, the modified marks and the saved
 * file. A window test writes a small collection to disk, opens the window modally on it and does
 * its checks in a callback that runs while the window is open. Record i starts out titled "R" plus
 * its number, so a title found at a position tells which record has moved there. Answers to
 * message boxes are queued before the command that asks for them. The last test calls the
 * conversion of old remarks directly, without a window.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseIds.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/StickyNoteFile.h"
#include "foundation/text/StrUtil.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;

class RecordCommands : public WindowTest {
protected:
    // Reads the document and not the grid, so the result does not depend on which page is shown.
    // Positions count from 1.
    static std::string TitleAt(DatabaseDialog& w, int position)
    {
        return w.document.records[position].game.title;
    }
    static void TypeCommand(DatabaseDialog& w, const std::string& text)
    {
        // The text only takes effect once the run button is clicked; Click also pumps events
        // before the caller goes on to check.
        w.commandBox.SetText(text);
        Click(w, kRunButton);
    }
};

}  // namespace

TEST_F(RecordCommands, InsertTakesKindBoardKomiAndFirstPlayerFromTheRecordAbove)
{
    DatabaseDialog window;
    const std::string path =
        dbtest::WriteCollection(Data("insert.ki5"), 10, [](GameRecord& r, int i) {
            // Only record 4 gets values that differ from those expected of a record with nothing
            // above it, so the two inserts below cannot be confused.
            if (i == 4) {
                r.header.dataKind = 21;
                r.header.mainLineEditable = false;
                r.game.rules.boardSize.SetSquare(13);
                r.game.rules.komi = 6.5;
                r.game.rules.firstPlayer = 2;
            }
        });
    Run(window, path, [](DatabaseDialog& w) {
        // With the cursor on row 5 the new record takes position 5, the record above it is number
        // 4, and the old R5 moves down to 6. The cursor stays on 5, now the new record.
        ClickRow(w, 5);
        Click(w, kInsertButton);
        ASSERT_EQ(w.document.records.GetCount(), 11);
        const GameRecord& copied = w.document.records[5];
        EXPECT_EQ(copied.game.title, "");
        EXPECT_EQ(copied.header.dataKind, 21);
        EXPECT_FALSE(copied.header.mainLineEditable);
        EXPECT_EQ(copied.game.rules.boardSize.x, 13);
        EXPECT_EQ(copied.game.rules.komi, 6.5);
        EXPECT_EQ(copied.game.rules.firstPlayer, 2);
        EXPECT_GT(copied.header.autoCode, 0);
        EXPECT_EQ(TitleAt(w, 6), "R5");
        EXPECT_EQ(w.listModel.pager.cursor, 5);
        EXPECT_EQ(w.modified, 1);

        // Nothing lies above row 1, so the kind comes from the configuration and the rules are the
        // plain ones: board 19, komi 0, first player 1.
        ClickRow(w, 1);
        Click(w, kInsertButton);
        const GameRecord& first = w.document.records[1];
        EXPECT_EQ(first.header.dataKind, w.appConfig->newRecordKind);
        EXPECT_EQ(first.game.rules.boardSize.x, 19);
        EXPECT_EQ(first.game.rules.komi, 0.0);
        EXPECT_EQ(first.game.rules.firstPlayer, 1);
        EXPECT_EQ(TitleAt(w, 2), "R1");
    });
}

TEST_F(RecordCommands, AppendToAnEmptyCollectionMakesRecordOne)
{
    RunOn(0, [](DatabaseDialog& w) {
        // An insert needs a record to stand before, which an empty collection lacks; an append
        // does not.
        EXPECT_TRUE(w.Item(kAppendButton)->IsEnabled());
        EXPECT_FALSE(w.Item(kInsertButton)->IsEnabled());
        Click(w, kAppendButton);
        EXPECT_EQ(w.document.records.GetCount(), 1);
        EXPECT_EQ(w.listModel.pager.cursor, 1);
        EXPECT_TRUE(w.listModel.HasCurrentRecord());
    });
}

TEST_F(RecordCommands, CutRowsInsertBeforeTheCursorAndStaySelected)
{
    RunOn(25, [](DatabaseDialog& w) {
        ClickRow(w, 10);
        ClickRow(w, 12, true);
        Choose(w, kCut);
        EXPECT_EQ(w.cutRange.min, 10);
        EXPECT_EQ(w.cutRange.max, 12);
        // Row 11 lies inside the cut range 10 to 12, so its fill must show the cut mark.
        EXPECT_EQ(w.grid.sheet->EffectiveFormat(11, 1).fill.color.Red(), 240);
        ClickRow(w, 11);
        EXPECT_FALSE(w.GetMenu()->IsItemEnabled(kInsertCut));  // the cursor is among them
        ClickRow(w, 20);
        EXPECT_TRUE(w.GetMenu()->IsItemEnabled(kInsertCut));
        // Taking out rows 10 to 12 brings R13 up to 10 and R20 from 20 to 17. The block goes in
        // before R20, so it fills 17 to 19 and R20 is back at 20.
        Choose(w, kInsertCut);
        EXPECT_EQ(TitleAt(w, 17), "R10");
        EXPECT_EQ(TitleAt(w, 18), "R11");
        EXPECT_EQ(TitleAt(w, 19), "R12");
        EXPECT_EQ(TitleAt(w, 20), "R20");
        EXPECT_EQ(TitleAt(w, 10), "R13");
        EXPECT_EQ(w.listModel.pager.cursor, 17);
        // The moved block is still the selection: three rows from the cursor at 17.
        EXPECT_EQ(w.listModel.pager.extent, 3);
        // A minimum of 0 means that no rows are cut, since rows count from 1.
        EXPECT_EQ(w.cutRange.min, 0);
        EXPECT_EQ(w.modified, 1);
    });
}

TEST_F(RecordCommands, CopyCutAndPasteWithTheInternalClipboard)
{
    RunOn(10, [](DatabaseDialog& w) {
        ClickRow(w, 3);
        Choose(w, kCut);
        EXPECT_EQ(w.cutRange.min, 3);
        ClickRow(w, 2);
        Choose(w, kCopy);  // copying clears the cut marks
        EXPECT_EQ(w.cutRange.min, 0);
        EXPECT_EQ(w.clipboard.hasRecord, 1);
        // Kept from the source record so that the pasted one can be shown to have a code of its
        // own.
        const int copiedCode = w.document.records[2].header.autoCode;
        ClickRow(w, 5);
        EXPECT_TRUE(w.GetMenu()->IsItemEnabled(kPaste));
        // The answers are used in order: the first paste is cancelled and must leave R5 alone, the
        // second goes through.
        TestHooks::AnswerMessageBoxes({DialogResult::Cancel, DialogResult::Ok});
        Choose(w, kPaste);
        EXPECT_EQ(TitleAt(w, 5), "R5");
        Choose(w, kPaste);
        // The paste overwrites the record at the cursor: the contents come from R2, while the
        // position stays 5.
        const GameRecord& pasted = w.document.records[5];
        EXPECT_EQ(pasted.game.title, "R2");
        EXPECT_EQ(pasted.position, 5);
        EXPECT_NE(pasted.header.autoCode, copiedCode);
        EXPECT_GT(pasted.header.autoCode, 0);
        EXPECT_TRUE(pasted.modified);
        EXPECT_TRUE(dbtest::BoxShown("データを上書きします"));
        ClickRow(w, 7);
        Choose(w, kCut);  // a cut empties the clipboard
        EXPECT_EQ(w.clipboard.hasRecord, 0);
        EXPECT_FALSE(w.GetMenu()->IsItemEnabled(kPaste));
    });
}

TEST_F(RecordCommands, DeleteAsksThenRestoreBringsTheRecordsBack)
{
    RunOn(10, [](DatabaseDialog& w) {
        ClickRow(w, 4);
        ClickRow(w, 5, true);
        // The first delete is refused and all 10 records stay; the second is accepted and takes
        // the two selected rows, leaving 8.
        TestHooks::AnswerMessageBoxes({DialogResult::Cancel, DialogResult::Ok});
        Click(w, kDeleteButton);
        EXPECT_EQ(w.document.records.GetCount(), 10);
        Click(w, kDeleteButton);
        EXPECT_EQ(w.document.records.GetCount(), 8);
        EXPECT_TRUE(dbtest::BoxShown("データを削除します"));
        EXPECT_TRUE(w.GetMenu()->IsItemEnabled(kUndelete));
        // Without this the flag would still be set from the delete, and the check at the end would
        // prove nothing about the restore.
        w.modified = 0;  // as after a save
        Choose(w, kUndelete);
        EXPECT_EQ(w.document.records.GetCount(), 10);
        EXPECT_EQ(TitleAt(w, 4), "R4");
        EXPECT_EQ(w.modified, 1);
    });
}

TEST_F(RecordCommands, MovesShiftTheSelectedBlockAndThePage)
{
    RunOn(30, [](DatabaseDialog& w) {
        ClickRow(w, 1);
        ClickRow(w, 3, true);
        // A block that begins at the first record has nowhere to go, so the button is disabled and
        // clicking it must change nothing.
        EXPECT_FALSE(w.Item(kUpButton)->IsEnabled());
        Click(w, kUpButton);
        EXPECT_EQ(TitleAt(w, 1), "R1");
        // Selected from row 3 up to row 1: the block still may not move up.
        ClickRow(w, 3);
        ClickRow(w, 1, true);
        EXPECT_FALSE(w.Item(kUpButton)->IsEnabled());
        // The menu command is tried as well as the button, because it too must leave the order
        // alone.
        Choose(w, kMoveEntryUp);
        EXPECT_EQ(TitleAt(w, 1), "R1");
        EXPECT_EQ(TitleAt(w, 3), "R3");

        // Row 25 is the last on the page. Moving R24 and R25 down puts them at 25 and 26 and R26
        // at 24, and the page top goes from 1 to 2 so that the whole block stays in view.
        ClickRow(w, 24);
        ClickRow(w, 25, true);
        Click(w, kDownButton);
        EXPECT_EQ(TitleAt(w, 25), "R24");
        EXPECT_EQ(TitleAt(w, 26), "R25");
        EXPECT_EQ(TitleAt(w, 24), "R26");
        EXPECT_EQ(w.listModel.pager.top, 2);
        EXPECT_EQ(w.listModel.pager.cursor, 25);
        EXPECT_EQ(w.listModel.pager.extent, 2);
    });
}

TEST_F(RecordCommands, CandidateCheckMarksAndUnmarksKh)
{
    DatabaseDialog window;
    const std::string path =
        dbtest::WriteCollection(Data("check.ki5"), 3, [](GameRecord& r, int i) {
            // The moves that the helper filled in are dropped, so each case decides for itself
            // whether the record has a move.
            r.mainLine = MoveList();
            if (i == 1) {
                r.header.codes.Edit().errorCode = "AKhB";  // no move: nothing contradicts
            } else if (i == 2) {
                r.header.codes.Edit().errorCode = "X";
                r.mainLine.Append(4, 4);  // an unevaluated final position
            } else {
                // Already marked, and its one move bears the mark out, so the check must neither
                // add a second mark nor set the record's modified flag.
                r.header.codes.Edit().errorCode = "Kh";
                r.mainLine.Append(4, 4);
            }
        });
    Run(window, path, [](DatabaseDialog& w) {
        // The first run is answered with No and must leave the codes as they are; the second does
        // the work.
        TestHooks::AnswerMessageBoxes({DialogResult::No, DialogResult::Yes});
        Choose(w, kCheckCandidates);
        EXPECT_EQ(w.document.records[1].header.codes->errorCode, "AKhB");
        Choose(w, kCheckCandidates);
        // Only the two letters of the mark go, and the codes around it close up. A new mark is put
        // at the end, so "X" becomes "XKh".
        EXPECT_EQ(w.document.records[1].header.codes->errorCode, "AB");
        EXPECT_EQ(w.document.records[2].header.codes->errorCode, "XKh");
        EXPECT_EQ(w.document.records[3].header.codes->errorCode, "Kh");
        EXPECT_TRUE(w.document.records[1].modified);
        EXPECT_FALSE(w.document.records[3].modified);
        EXPECT_SJIS_EQ("2件エラー", w.commandBox.GetText());
        EXPECT_EQ(w.progressShown, 0);
    });
}

// The notes follow their records to the new codes; a note whose record is gone gets 0.
TEST_F(RecordCommands, NewRecordCodesCarryTheStickyNotesAlong)
{
    DatabaseDialog window;
    const int codes[] = {5, 9, 12};
    const std::string path = dbtest::WriteCollection(
        Data("codes.ki5"), 3, [&](GameRecord& r, int i) { r.header.autoCode = codes[i - 1]; });
    StickyNoteFile notes;
    notes.fileName = StickyNoteFile::PathFor(path);
    // Codes 9 and 12 belong to records 2 and 3, while no record has code 7. After renumbering, the
    // three notes must therefore hold 2, 0 and 3, in the order they were added.
    for (int code : {9, 7, 12}) {
        StickyNote note;
        note.recordCode = code;
        note.text = "note" + std::to_string(code);
        notes.notes.Add(note);
    }
    // The note file has to be on disk before the window opens the collection.
    ASSERT_TRUE(notes.Save(false));
    Run(window, path, [](DatabaseDialog& w) {
        // Opening keeps the stored codes, so the change to 1, 2, 3 is the work of the command.
        EXPECT_EQ(w.document.records[2].header.autoCode, 9);
        Choose(w, kReassignACode);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(w.document.records[i].header.autoCode, i);
            EXPECT_TRUE(w.document.records[i].modified);
        }
        const StickyNoteList& list = w.document.notes.notes;
        EXPECT_EQ(list[1].recordCode, 2);
        EXPECT_EQ(list[2].recordCode, 0);
        EXPECT_EQ(list[3].recordCode, 3);
        EXPECT_TRUE(w.document.notes.modified);
        Click(w, kNoteListButton);
        // Notes 1 and 3 find their records again and show the name of Black; the note with code 0
        // is listed as having no data.
        EXPECT_EQ(Cell(w, 1, 4), "B2");
        EXPECT_EQ(Cell(w, 2, 1), "データなし");
        EXPECT_EQ(Cell(w, 3, 4), "B3");
    });
}

// Commands that change many records in place mark each changed record, so a save writes it
// anew; the records they leave alone keep their lines.
TEST_F(RecordCommands, BulkChangesAreSavedAndUnchangedLinesKept)
{
    DatabaseDialog window;
    // Each of the first three records is set up for one of the three commands below, and record 4
    // for none, so it shows that an untouched line survives the save.
    const std::string path = dbtest::WriteCollection(Data("bulk.ki5"), 4, [](GameRecord& r, int i) {
        if (i == 1) {
            r.header.dataKind = 21;
        } else if (i == 2) {
            r.header.sourceFile = "old.sgf";
            r.header.errorGroup = 4;
        } else if (i == 3) {
            r.game.result.manner = GameResult::kOtherManner;
            r.game.result.remarks = "１２３手完";
        }
    });
    const std::vector<std::string> before = dbtest::FileLines(path);
    Run(window, path, [](DatabaseDialog& w) {
        // Record 1 goes from kind 21 to 9. The others are 9 already, so this command has nothing
        // to change in them.
        TypeCommand(w, "/DTypeKifu");
        Choose(w, kDeleteDataInfo);
        Choose(w, kConvertOldClassicInfo);
        EXPECT_EQ(w.document.records[3].game.result.moves, 123);
        EXPECT_EQ(w.document.records[3].game.result.winner, GameResult::kOtherWinner);
        EXPECT_FALSE(w.document.records[4].modified);
        Choose(w, kSave);
        EXPECT_EQ(w.modified, 0);
    });
    const std::vector<std::string> after = dbtest::FileLines(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after[1], before[1]);
    EXPECT_NE(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
    EXPECT_EQ(after[4], before[4]);
    // Reads the file afresh, which shows that the new values were written and not just held by the
    // window.
    CollectionDocument saved;
    saved.path = path;
    ASSERT_TRUE(saved.Open());
    EXPECT_EQ(saved.records[1].header.dataKind, 9);
    EXPECT_EQ(saved.records[2].header.sourceFile, "");
    EXPECT_EQ(saved.records[2].header.errorGroup, 0);
    EXPECT_EQ(saved.records[3].game.result.moves, 123);
    EXPECT_EQ(saved.records[3].game.result.remarks, "");
}

TEST(OldClassicRemarks, BecomeMarginOrMoveCount)
{
    struct Case {
        const char* remarks;
        int manner;
        double margin;
        int moves;
        const char* left;
    };
    // A margin converts with one or two digits and a move count with three or four: "12目" gives a
    // margin of 12, but "12手完" stays as text. What does not convert keeps its remarks and its
    // manner.
    const Case cases[] = {
        {"５目", GameResult::kCounted, 5, 0, ""},
        {"12目", GameResult::kCounted, 12, 0, ""},
        {"123目", GameResult::kOtherManner, 0, 0, "123目"},
        {"２３４手完", GameResult::kOtherManner, 0, 234, ""},
        {"1234手完", GameResult::kOtherManner, 0, 1234, ""},
        {"12手完", GameResult::kOtherManner, 0, 0, "12手完"},
        {"黒勝", GameResult::kOtherManner, 0, 0, "黒勝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.remarks));
        GameResult result;
        // Every case starts from this manner, so only a recognised margin may change it to
        // kCounted.
        result.manner = GameResult::kOtherManner;
        result.remarks = StrUtil::HalfWidthOf(c.remarks);
        DatabaseDialog::ConvertOldRemarks(result);
        EXPECT_EQ(result.manner, c.manner);
        EXPECT_EQ(result.margin, c.margin);
        EXPECT_EQ(result.moves, c.moves);
        EXPECT_SJIS_EQ(c.left, result.remarks);
    }
}
