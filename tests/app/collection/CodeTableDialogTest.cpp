/*
 * Drives the code table editor through scripted modal runs and checks the table in memory, the
 * grid on screen and the files on disk. The fixture saves a three-row table to a temporary folder;
 * Run opens the dialog on it and hands the open dialog to the test's script, which edits cells,
 * clicks buttons and closes it. Answers for file dialogs and message boxes have to be set before
 * the click that opens them. Rows and columns are counted from 1 in both the grid and the table.
 * The last test measures the header texts from drawn pixels.
 */
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "app/collection/CodeTableDialog.h"
#include "foundation/files/Path.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/TestSupport.h"
#include "ui/controls/SkinDialog.h"

namespace {

// Reads in binary mode, so line endings are compared as they are stored. A file that cannot be
// opened gives an empty string, not an error.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class CodeTableDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        // DoModal blocks until the dialog closes, so a dialog that no script closes needs this
        // limit to keep the test run from hanging.
        TestHooks::EndUnscriptedDialogsAfter(20000);
        environment = apptest::Environment();
        document.path = folder.Path() + "/games.ki5";
        table.fileName = folder.Path() + "/event.ktb";
        AddRow("K01", "ﾎﾝｲﾝﾎﾞｳ", "本因坊戦", "x");
        AddRow("K02", "ﾒｲｼﾞﾝ", "名人戦", "");
        AddRow("K03", "ｷｾｲ", "棋聖戦", "");
        // The file on disk matches the table when a test starts. A fatal failure here also keeps
        // the test body from running.
        ASSERT_TRUE(table.Save(false));
    }

    // Fills four fields through the reference that AppendRow returns; count and fourth keep what
    // the new row came with.
    void AddRow(const char* code, const char* reading, const char* name, const char* fifth)
    {
        CodeRow& row = table.AppendRow();
        row.code = code;
        row.reading = reading;
        row.name = name;
        row.fifth = fifth;
    }

    // Shows the dialog over the fixture's own table, so its changes are visible in table both
    // while the script runs and after the return. The script runs inside DoModal and has to close
    // the dialog itself. The return value tells how it was closed, such as DialogResult::Cancel.
    int Run(const std::function<void(CodeTableDialog&)>& script)
    {
        CodeTableDialog dialog;
        dialog.environment = &environment;
        dialog.isEventTable = 1;
        dialog.document = &document;
        dialog.table = &table;
        // Registered before DoModal, which does not return until the dialog is closed. Capturing
        // script by reference is enough, as Run stays on the stack all that time. The cast relies
        // on the resource id belonging to this dialog class.
        TestHooks::OnDialogOpen(CodeTableDialog::kResourceId,
                                [&](Dialog& d) { script(static_cast<CodeTableDialog&>(d)); });
        return dialog.DoModal();
    }

    testsupport::TempFolder folder;
    AppEnvironment environment;
    CollectionDocument document;
    CodeTable table;
};

// OK builds the rows anew from the grid instead of patching the old ones, so the 7 in count and
// the text in fourth of row 2 come back as 0 and empty. The reading typed in full width is stored
// in half width.
TEST_F(CodeTableDialogTest, OkRebuildsTheRowsWithHalfWidthReadings)
{
    table.rows[2].count = 7;
    table.rows[2].fourth = "dropped";
    Run([](CodeTableDialog& d) {
        EXPECT_SJIS_EQ("テーブルの編集  event.ktb", d.GetText());
        EXPECT_EQ(3, d.DataRows());
        // The grid's order differs from AddRow's parameters: column 1 is the code, 2 the name, 3
        // the reading and 4 the fifth field.
        EXPECT_SJIS_EQ("本因坊戦", d.grid.GetCellText(1, 2));
        EXPECT_EQ("x", d.grid.GetCellText(1, 4));
        d.grid.SetCellText(2, 3, "メイジン");  // typed in full width
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-code-table.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_TRUE(table.modified);
    ASSERT_EQ(3, table.GetCount());
    EXPECT_SJIS_EQ("ﾒｲｼﾞﾝ", table.rows[2].reading);
    EXPECT_EQ(0, table.rows[2].count);
    EXPECT_EQ("", table.rows[2].fourth);
}

// OK rebuilds the rows even when nothing was edited; equal bytes show that the way through the
// grid and back loses nothing the file stores for these rows.
TEST_F(CodeTableDialogTest, AnUnchangedTableIsWrittenBackByteForByte)
{
    const std::string before = Bytes(table.fileName);
    // Two unreadable files would compare equal as empty strings, so the first reading has to hold
    // something.
    ASSERT_FALSE(before.empty());
    Run([](CodeTableDialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
    ASSERT_TRUE(table.Save(true));
    EXPECT_EQ(before, Bytes(table.fileName));
}

// The switch writes the pending edit to the old file and moves on to an empty table; Cancel then
// brings back the name and rows from the opening. Memory and disk therefore differ at the end: row
// 3 is "棋聖戦" in the table and "新棋聖戦" in event.ktb.
TEST_F(CodeTableDialogTest, EscStaysAndCancelAfterASwitchRestoresNameAndRows)
{
    const std::string other = folder.Path() + "/new.ktb";
    TestHooks::AnswerMessageBoxes({DialogResult::Ok});
    TestHooks::AnswerFileDialogs({{other}});
    const int result = Run([&](CodeTableDialog& d) {
        // Events are pumped after the key so that a close it might cause would show in IsRunning.
        TestHooks::PressKey(d, Vk::Escape);
        TestHooks::PumpEvents();
        EXPECT_TRUE(d.IsRunning());
        // An edit before the switch goes into the old file.
        d.grid.SetCellText(3, 2, "新棋聖戦");
        // The cell is set by the program here, so the flag that marks the grid as edited is set by
        // hand beside it.
        d.gridChanged = 1;
        TestHooks::ClickItem(d, CodeTableDialog::kNewId);
        EXPECT_EQ(other, table.fileName);
        EXPECT_EQ(0, table.GetCount());
        EXPECT_EQ(0, d.DataRows());
        EXPECT_SJIS_EQ("テーブルの編集  new.ktb", d.GetText());
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    EXPECT_EQ(DialogResult::Cancel, result);
    // A new table is named in a save dialog, while choosing an existing one does not use a save
    // dialog.
    EXPECT_TRUE(TestHooks::LastFileDialogWasSave());
    EXPECT_EQ(folder.Path() + "/event.ktb", table.fileName);
    ASSERT_EQ(3, table.GetCount());
    EXPECT_SJIS_EQ("棋聖戦", table.rows[3].name);
    // A separate table loads the file, so the check sees what is on disk and not the rows Cancel
    // restored.
    CodeTable written;
    written.fileName = folder.Path() + "/event.ktb";
    ASSERT_TRUE(written.Load());
    EXPECT_SJIS_EQ("新棋聖戦", written.rows[3].name);
}

// The chosen file is loaded into the same table object the dialog was given, and OK marks that
// table modified although no cell was edited.
TEST_F(CodeTableDialogTest, ChoosingATableLoadsIt)
{
    CodeTable players;
    players.fileName = folder.Path() + "/players.ktb";
    // One row against the fixture's three: the row count alone tells which table is loaded.
    players.AppendRow().code = "P1";
    ASSERT_TRUE(players.Save(false));
    TestHooks::AnswerMessageBoxes({DialogResult::Ok});
    TestHooks::AnswerFileDialogs({{players.fileName}});
    Run([&](CodeTableDialog& d) {
        TestHooks::ClickItem(d, CodeTableDialog::kChooseId);
        EXPECT_EQ(1, d.DataRows());
        EXPECT_EQ("P1", d.grid.GetCellText(1, 1));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_FALSE(TestHooks::LastFileDialogWasSave());
    EXPECT_EQ(players.fileName, table.fileName);
    ASSERT_EQ(1, table.GetCount());
    EXPECT_TRUE(table.modified);
}

// The edited rows should reach event.ktb before the switch. As that write fails, the switch is
// given up: the file name, the rows, the edited cell and gridChanged all stay, and OK can still
// carry the edit into the table.
TEST_F(CodeTableDialogTest, AFailedWriteBeforeASwitchKeepsEverything)
{
    // The table's folder is gone: its file cannot be written.
    table.fileName = folder.Path() + "/gone/event.ktb";
    // Two boxes come up in this run, and the second one names the file that could not be written.
    TestHooks::AnswerMessageBoxes({DialogResult::Ok, DialogResult::Ok});
    Run([&](CodeTableDialog& d) {
        d.grid.SetCellText(1, 2, "edited");
        d.gridChanged = 1;
        TestHooks::ClickItem(d, CodeTableDialog::kNewId);
        EXPECT_EQ(folder.Path() + "/gone/event.ktb", table.fileName);
        EXPECT_EQ(3, d.DataRows());
        EXPECT_EQ("edited", d.grid.GetCellText(1, 2));
        EXPECT_EQ(1, d.gridChanged);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    // Still two boxes after OK: closing puts the edit into the table in memory without another
    // message about the file.
    ASSERT_EQ(2u, TestHooks::MessageBoxLog().size());
    EXPECT_NE(std::string::npos, TestHooks::MessageBoxLog()[1].text.find("event.ktb"));
    EXPECT_EQ("edited", table.rows[1].name);
}

// Without a file name and rows, the five buttons that work on rows are disabled, while the three
// that can bring in a table or rows stay enabled.
TEST_F(CodeTableDialogTest, ATableWithoutAFileOffersOnlyTheSwitches)
{
    table.fileName.clear();
    table.rows.Clear();
    Run([](CodeTableDialog& d) {
        for (int id :
             {CodeTableDialog::kInsertId, CodeTableDialog::kAppendId, CodeTableDialog::kDeleteId,
              CodeTableDialog::kUpId, CodeTableDialog::kDownId}) {
            EXPECT_FALSE(d.Item(id)->IsEnabled()) << id;
        }
        for (int id :
             {CodeTableDialog::kNewId, CodeTableDialog::kChooseId, CodeTableDialog::kFromDataId}) {
            EXPECT_TRUE(d.Item(id)->IsEnabled()) << id;
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    // An empty table switches without asking.
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
}

// A table with no file yet, filled from the records: the rows are never lost to a switch. A new
// table file starts with them; before choosing another table the person is asked where to keep
// them. A file that cannot be written is named, and everything stays as it was.
TEST_F(CodeTableDialogTest, RowsAddedToATableWithoutAFileAreKeptThroughASwitch)
{
    // The last case keeps this string's c_str(), so the string has to outlive the cases.
    const std::string keepTitle = "入力したテーブルを保存するファイル名を入力して下さい";
    // One switch made while two rows from the records have no file. File names are given without
    // the folder, which inFolder adds when the case runs; an empty name stays empty and means the
    // table has no file.
    struct Case {
        const char* what;
        int button;
        // An empty inner list stands for a file dialog that is cancelled.
        std::vector<std::vector<std::string>> answers;  // the file dialogs', in order
        const char* tableFile;                          // the table's file afterwards
        const char* keptIn;  // the file that holds the two rows added, or nullptr
        int rowsShown;       // the grid's rows afterwards
        const char* told;    // the file a message names, or nullptr for no message
        // The title of the last file dialog shows how far the switch got: keepTitle means it
        // stopped before a table could be chosen.
        const char* lastTitle;
    };
    // In the second case two file dialogs follow each other: the first puts the two added rows
    // into kept.ktb, the second picks other.ktb, whose single row is then what the grid shows.
    const Case cases[] = {
        {"new table",
         CodeTableDialog::kNewId,
         {{"new.ktb"}},
         "new.ktb",
         "new.ktb",
         2,
         nullptr,
         "作成するテーブル名を入力して下さい"},
        {"choose a table",
         CodeTableDialog::kChooseId,
         {{"kept.ktb"}, {"other.ktb"}},
         "other.ktb",
         "kept.ktb",
         1,
         nullptr,
         "テーブルを選択して下さい"},
        {"new table in a folder that is not there",
         CodeTableDialog::kNewId,
         {{"gone/new.ktb"}},
         "",
         nullptr,
         2,
         "gone/new.ktb",
         "作成するテーブル名を入力して下さい"},
        {"choose a table, where to keep the rows cancelled",
         CodeTableDialog::kChooseId,
         {{}},
         "",
         nullptr,
         2,
         nullptr,
         keepTitle.c_str()},
    };
    // Both records have an event name but no code; kFromDataId turns them into the two rows each
    // case starts from.
    for (const char* name : {"碁聖戦", "十段戦"}) {
        GameRecord& record = document.records.records.emplace_back();
        record.game.event.name = name;
    }
    // This file has to exist before the loop, because the second case loads it and expects its one
    // row.
    CodeTable other;
    other.fileName = folder.Path() + "/other.ktb";
    other.AppendRow().code = "P1";
    ASSERT_TRUE(other.Save(false));
    const auto inFolder = [&](const std::string& name) {
        return name.empty() ? name : folder.Path() + "/" + name;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fourth case expects an empty message log after the third has logged a message, so
        // the hooks start afresh for each case. The time limit is then set again, as in SetUp.
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        // The case before may have left rows and a file name. Both have to go, since the third and
        // fourth cases expect the name to be empty still.
        table.Clear();
        std::vector<std::vector<std::string>> answers;
        for (const std::vector<std::string>& answer : c.answers) {
            // An empty answer is passed on as it is; given the folder, it would no longer be a
            // cancel.
            answers.push_back(answer.empty() ? answer : std::vector{inFolder(answer[0])});
        }
        TestHooks::AnswerFileDialogs(answers);
        // Only the third case uses this answer; the log check after the run shows that the others
        // raise no box.
        TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        Run([&](CodeTableDialog& d) {
            TestHooks::ClickItem(d, CodeTableDialog::kFromDataId);
            // A failed ASSERT leaves only this lambda, not the test.
            ASSERT_EQ(2, d.DataRows());
            TestHooks::ClickItem(d, c.button);
            EXPECT_EQ(inFolder(c.tableFile), table.fileName);
            EXPECT_EQ(c.rowsShown, d.DataRows());
            std::string file = table.fileName;
            EXPECT_SJIS_EQ("テーブルの編集  " + Path(file).GetFileName(), d.GetText());
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        EXPECT_SJIS_EQ(c.lastTitle, TestHooks::LastFileDialog().title);
        if (c.told == nullptr) {
            EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
        } else {
            ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
            EXPECT_NE(std::string::npos, TestHooks::MessageBoxLog()[0].text.find(inFolder(c.told)));
        }
        if (c.keptIn != nullptr) {
            // Loaded from disk on its own, since in the second case the dialog's table has moved
            // on to other.ktb.
            CodeTable kept;
            kept.fileName = inFolder(c.keptIn);
            ASSERT_TRUE(kept.Load());
            ASSERT_EQ(2, kept.GetCount());
            EXPECT_SJIS_EQ("碁聖戦", kept.rows[1].name);
            EXPECT_SJIS_EQ("十段戦", kept.rows[2].name);
        }
        EXPECT_EQ(c.rowsShown, table.GetCount());  // OK keeps what the grid shows
    }
}

// The order of the codes goes from K01 K02 K03 to K02 K01 K03 by the move up. The selection
// follows the moved row, so the insert lands at the top and the delete removes that same empty
// row. The append then makes row 4, and the record's event comes in as row 5.
TEST_F(CodeTableDialogTest, RowsAreAddedInsertedDeletedAndMoved)
{
    GameRecord& game = document.records.records.emplace_back();
    game.game.event.code = "K09";
    game.game.event.name = "碁聖戦";
    Run([](CodeTableDialog& d) {
        // The row buttons act on the selected row, so the selection is made and its events run
        // before the first click.
        d.grid.SelectCell(2, 1, true);
        TestHooks::PumpEvents();
        TestHooks::ClickItem(d, CodeTableDialog::kUpId);  // K02 first
        EXPECT_EQ("K02", d.grid.GetCellText(1, 1));
        TestHooks::ClickItem(d, CodeTableDialog::kInsertId);  // an empty row at the top
        EXPECT_EQ(4, d.DataRows());
        TestHooks::ClickItem(d, CodeTableDialog::kDeleteId);
        EXPECT_EQ(3, d.DataRows());
        TestHooks::ClickItem(d, CodeTableDialog::kAppendId);
        EXPECT_EQ(4, d.DataRows());
        TestHooks::ClickItem(d, CodeTableDialog::kFromDataId);
        EXPECT_EQ(5, d.DataRows());
        EXPECT_EQ("K09", d.grid.GetCellText(5, 1));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    ASSERT_EQ(5, table.GetCount());
    EXPECT_EQ("K02", table.rows[1].code);
    EXPECT_EQ("K01", table.rows[2].code);
    // OK keeps the appended row although it is empty.
    EXPECT_EQ("", table.rows[4].code);
    EXPECT_EQ("K09", table.rows[5].code);
}

// The columns of the grid as drawn: they end at the vertical bar, or at the grid's edge while
// the rows need no bar, and each header's text is drawn whole inside its cell, clear of the
// cell's edges.
std::vector<std::string> ColumnFaults(CodeTableDialog& d)
{
    // Faults are gathered as text instead of asserted, so one call reports each bad column with
    // its numbers.
    std::vector<std::string> faults;
    d.grid.Render();
    const int last = CodeTableDialog::kColumns;
    const int end = d.grid.view.ColumnPosition(last) + d.grid.ColumnWidth(last);
    // With a client width of 400 and a vertical bar 16 wide, the columns have to end at exactly
    // 384; without the bar, at 400. A horizontal bar is a fault even when the two numbers agree.
    const int edge = d.grid.ClientRect().Width() -
                     (d.grid.VerticalBarShown() ? d.grid.options.verticalBarWidth : 0);
    if (end != edge || d.grid.HorizontalBarShown()) {
        faults.push_back("the columns end at " + std::to_string(end) + ", the grid's room at " +
                         std::to_string(edge));
    }
    GdiBitmap picture;
    if (!d.grid.RenderTo(picture)) {
        faults.push_back("the grid could not be drawn");
        // Without a picture there are no pixels to measure, so the header checks are left out.
        return faults;
    }
    for (int c = 1; c <= last; ++c) {
        const Rect cell = d.grid.view.CellRect(0, c);
        // Both start outside the possible range, so the first dark pixel sets them. If right is
        // still -1 after the scan, no text was found, which counts as a fault.
        int left = INT_MAX;
        int right = -1;
        // The scan leaves out the cell's top and bottom lines, so a border there is not taken for
        // text, but it includes both side edges, so text that touches them is noticed.
        for (int y = cell.top + 1; y < cell.bottom; ++y) {
            for (int x = cell.left; x <= cell.right; ++x) {
                const Rgb p = picture.GetPixel(x, y);
                // A pixel counts as text only when all three channels are below 80; lighter greys
                // are passed over.
                if (RgbRed(p) < 80 && RgbGreen(p) < 80 && RgbBlue(p) < 80) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // For a cell from 100 to 180, the text has to lie within 102 to 178.
        if (right < 0 || left < cell.left + 2 || right > cell.right - 2) {
            faults.push_back("the header of column " + std::to_string(c) + " (" +
                             std::to_string(cell.left) + " to " + std::to_string(cell.right) +
                             ") is drawn from " + std::to_string(left) + " to " +
                             std::to_string(right));
        }
    }
    return faults;
}

}  // namespace

// Events the records use without a code come in with empty code, reading and attribute cells:
// every column keeps its share of the grid all the same, the reading column as wide as its
// header "ｶﾅ(Sort用)" needs. The columns fill the grid, beside the vertical bar once the rows
// need it, and every header shows whole: as the dialog opens, with many rows, and at the
// dialog's smallest and a large size.
TEST_F(CodeTableDialogTest, ColumnsFillTheGridAndShowTheirHeadersWhole)
{
    // These become rows 4 and 5, after the fixture's three.
    for (const char* name : {"第一期世界囲碁選手権富士通杯決勝五番勝負", "全日本第一位決定戦"}) {
        GameRecord& record = document.records.records.emplace_back();
        record.game.event.name = name;
    }
    Run([&](CodeTableDialog& d) {
        // Lets the pending layout settle before measuring, since a resize may move the controls
        // later. The text also names the saved picture, so each call needs its own.
        const auto expectWhole = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(testsupport::SettleRelayout(d));
            for (const std::string& fault : ColumnFaults(d)) {
                ADD_FAILURE() << fault;
            }
            TestHooks::RenderToPng(
                d, testsupport::PicturePath(std::string("app-code-table-") + when + ".png"));
        };
        expectWhole("opened");
        EXPECT_FALSE(d.grid.VerticalBarShown());
        TestHooks::ClickItem(d, CodeTableDialog::kFromDataId);
        TestHooks::PumpEvents();
        ASSERT_EQ(5, d.DataRows());
        expectWhole("from-data");
        // The code and name columns, whose headers need less than their shares, keep the given
        // proportions (100 to 120).
        EXPECT_NEAR(d.grid.ColumnWidth(1) * 120, d.grid.ColumnWidth(2) * 100, 2 * 120);
        EXPECT_GE(d.grid.ColumnWidth(3), d.grid.HeaderTextWidth(3));
        // With these there are 45 rows, enough to bring up the vertical bar, which takes its width
        // from the columns.
        for (int i = 0; i < 40; ++i) {
            TestHooks::ClickItem(d, CodeTableDialog::kAppendId);
        }
        TestHooks::PumpEvents();
        expectWhole("many-rows");
        EXPECT_TRUE(d.grid.VerticalBarShown());
        // Asking for 1 by 1 gets the smallest size the dialog allows.
        TestHooks::ResizeFromOutside(d, 1, 1);
        expectWhole("smallest");
        TestHooks::ResizeFromOutside(d, 1280, 1024);
        expectWhole("1280x1024");
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
}
