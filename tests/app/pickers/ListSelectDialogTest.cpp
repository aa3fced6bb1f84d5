/*
 * Drives the modal row picker with scripted clicks and typing, and checks which row, text and
 * table order it hands back. A test fills ownTable or points table at a CodeTable of its own, sets
 * currentText and the options, then opens the dialog. The script runs inside DoModal, reads the
 * selection, scroll position and buttons while the window exists, and must end the dialog. The
 * results okPressed, chosenRow and currentText are checked once DoModal has returned. Rows and
 * columns count from 1; row 0 of the grid is its header, and a chosenRow of 0 means no row.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/pickers/ListSelectDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

// One table row as literals, so that a test can write its table as nested braces in the order
// code, reading, name, count. An empty string leaves that cell blank, and some tests depend on
// this.
struct Row {
    const char* code;
    const char* reading;
    const char* name;
    int count;
};

CodeTable MakeTable(const std::vector<Row>& rows)
{
    CodeTable table;
    for (const Row& r : rows) {
        CodeRow& row = table.AppendRow();
        row.code = r.code;
        row.reading = r.reading;
        row.name = r.name;
        row.count = r.count;
    }
    return table;
}

// n rows "name1".."nameN" with codes "C1".., readings in kana order.
CodeTable NumberedTable(int n)
{
    CodeTable table;
    for (int i = 1; i <= n; ++i) {
        CodeRow& row = table.AppendRow();
        row.code = "C" + std::to_string(i);
        // Adding 1000 keeps the numbers equally wide, so the readings sort as text in row order:
        // 1002 comes before 1010, while a bare 2 would come after 10.
        row.reading = "ｱ" + std::to_string(1000 + i);
        row.name = "name" + std::to_string(i);
        row.count = i;
    }
    return table;
}

// Lists the names from the first row to the last, so that a whole row order can be compared in one
// expectation after a sort, a move or a deletion.
std::vector<std::string> Names(const CodeTable& table)
{
    std::vector<std::string> names;
    for (int i = 1; i <= table.GetCount(); ++i) {
        names.push_back(table.RowAt(i).name);
    }
    return names;
}

// Holds the dialog as a member, so that a test can set its options before Run and read its results
// afterwards.
class ListSelect : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
    }

    // Runs the dialog with the script, which must end it.
    int Run(const std::function<void(ListSelectDialog&)>& script)
    {
        // The script gets the fixture's own dialog, already typed, instead of the window the hook
        // passes in. Capturing the script by reference works because DoModal returns before Run
        // does.
        TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [&](Dialog&) { script(dialog); });
        return dialog.DoModal();
    }

    void ClickRow(int row)
    {
        const Rect r = dialog.grid.view.CellRect(row, 1);
        TestHooks::ClickAt(dialog.grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        TestHooks::PumpEvents();
    }

    // Pumps the events after the click, so that messages still waiting are handled before the
    // script reads the selection or a button's state.
    void Press(int id)
    {
        TestHooks::ClickItem(dialog, id);
        TestHooks::PumpEvents();
    }

    bool Shown(int id) { return dialog.Item(id)->IsVisible(); }
    bool Enabled(int id) { return dialog.Item(id)->IsEnabled(); }

    ListSelectDialog dialog;
};

}  // namespace

TEST_F(ListSelect, PreselectsTheCurrentValueAndScrollsItIntoTheMiddle)
{
    // The row wanted at the top is the current one less 10: 25 gives 15 and 21 gives 11. Row 35 of
    // 40 would give 25, but the list stops at 20. Rows 15 and 3 of 30 leave the list at its start.
    const struct {
        int rows;
        int current;
        int firstVisible;
    } cases[] = {{40, 35, 20}, {100, 25, 15}, {100, 21, 11}, {30, 15, 1}, {30, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.rows);
        // Resets the hooks again for each case. The cases use a fresh dialog instead of the
        // fixture's, so no selection or result carries over from the case before.
        SetUp();
        ListSelectDialog fresh;
        fresh.ownTable = NumberedTable(c.rows);
        fresh.currentText = "name" + std::to_string(c.current);
        int selected = 0;
        int first = 0;
        TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [&](Dialog& d) {
            selected = fresh.CurrentRow();
            first = fresh.grid.FirstVisibleRow();
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        fresh.DoModal();
        EXPECT_EQ(selected, c.current);
        EXPECT_EQ(first, c.firstVisible);
        EXPECT_EQ(fresh.okPressed, 1);
        EXPECT_EQ(fresh.chosenRow, c.current);
        EXPECT_SJIS_EQ("name" + std::to_string(c.current), fresh.currentText);
    }
}

TEST_F(ListSelect, ACodedCurrentValueIsFoundByItsCode)
{
    // Both rows have the same name and reading, so only the code between the ampersands tells them
    // apart. A search by name would stop at row 1.
    dialog.ownTable = MakeTable({{"P1", "ﾔﾏﾀﾞ", "山田", 1}, {"P2", "ﾔﾏﾀﾞ", "山田", 1}});
    dialog.currentText = "&P2&山田";
    int selected = 0;
    Run([&](ListSelectDialog& d) {
        selected = d.CurrentRow();
        Press(DialogResult::Cancel);
    });
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(dialog.okPressed, 0);
    // Cancel leaves the text as it was given, code prefix included.
    EXPECT_SJIS_EQ("&P2&山田", dialog.currentText);
}

TEST_F(ListSelect, SearchGoesOnFromTheRowAfterTheCurrentOneAndWrapsAround)
{
    dialog.ownTable = MakeTable({{"1", "ｱｵｷ", "青木", 1},
                                 {"2", "ｲﾄｳ", "伊藤", 1},
                                 {"3", "ｶﾄｳ", "加藤", 1},
                                 {"4", "ｻﾄｳ", "佐藤", 1},
                                 {"5", "ﾀﾅｶ", "田中", 1}});
    // The search starts below row 4. ﾄｳ is not in rows 5 or 1, so the first hit after wrapping is
    // row 2; the next presses give 3, 4 and, wrapping again, 2. Then 中 is found in the name in row
    // 5, and ﾜ, which is nowhere, leaves row 5 selected.
    dialog.currentText = "佐藤";
    std::vector<int> found;
    Run([&](ListSelectDialog& d) {
        EXPECT_FALSE(Enabled(ListSelectDialog::kSearchId));
        TestHooks::TypeText(*d.Item(ListSelectDialog::kSearchEditId), "ﾄｳ");
        TestHooks::PumpEvents();
        EXPECT_TRUE(Enabled(ListSelectDialog::kSearchId));
        for (int i = 0; i < 4; ++i) {
            Press(ListSelectDialog::kSearchId);
            found.push_back(d.CurrentRow());
        }
        // Only in a name: "中" is no reading.
        d.Item(ListSelectDialog::kSearchEditId)->SetText("中");
        Press(ListSelectDialog::kSearchId);
        found.push_back(d.CurrentRow());
        // No match leaves the selection.
        d.Item(ListSelectDialog::kSearchEditId)->SetText("ﾜ");
        Press(ListSelectDialog::kSearchId);
        found.push_back(d.CurrentRow());
        d.Item(ListSelectDialog::kSearchEditId)->SetText("");
        // Press pumps the events itself, but here the button's state is read without a press, so
        // the script has to pump first.
        TestHooks::PumpEvents();
        EXPECT_FALSE(Enabled(ListSelectDialog::kSearchId));
        Press(DialogResult::Ok);
    });
    EXPECT_EQ(found, (std::vector<int>{2, 3, 4, 2, 5, 5}));
    EXPECT_SJIS_EQ("田中", dialog.currentText);
}

TEST_F(ListSelect, KanaButtonsJumpToTheFirstRowOfTheirInitialsAndWaCoversWaWoAndN)
{
    dialog.kanaJump = 1;
    dialog.ownTable = MakeTable({{"1", "ｱｲ", "藍", 1},
                                 {"2", "ｶﾜ", "川", 1},
                                 {"3", "ｷﾀ", "北", 1},
                                 {"4", "ﾝｸﾞ", "ン具", 1},
                                 {"5", "ﾜﾀﾞ", "和田", 1},
                                 {"6", "ｦｶﾞ", "ヲ賀", 1},
                                 {"7", "ﾗｲ", "雷", 1}});
    // Only the first character of a reading counts: ｷﾀ in row 3 does not enable button 3, タ. ワ
    // goes to row 4 because the table order decides, and ﾝｸﾞ stands above ﾜﾀﾞ and ｦｶﾞ.
    const struct {
        int button;  // 0 ア .. 9 ワ
        bool enabled;
        int row;
    } cases[] = {{0, true, 1}, {1, true, 2}, {2, false, 0},
                 {8, true, 7}, {9, true, 4}, {3, false, 0}};
    Run([&](ListSelectDialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            const int id = ListSelectDialog::kFirstKanaId + c.button;
            EXPECT_TRUE(Shown(id));
            EXPECT_EQ(Enabled(id), c.enabled);
            if (c.enabled) {
                Press(id);
                EXPECT_EQ(d.CurrentRow(), c.row);
                // The jump puts its row at the top of the grid, even row 7, which is the last one.
                EXPECT_EQ(d.grid.FirstVisibleRow(), c.row);
            }
        }
        Press(DialogResult::Cancel);
    });
    // Without the option the buttons are hidden.
    ListSelectDialog plain;
    plain.ownTable = dialog.ownTable;
    // Starts as true, so the test also fails if the script never runs.
    bool shown = true;
    TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [&](Dialog& d) {
        shown = d.Item(ListSelectDialog::kFirstKanaId)->IsVisible();
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    plain.DoModal();
    EXPECT_FALSE(shown);
    // ﾜ, ｦ and ﾝ each alone enable ワ.
    for (const char* reading : {"ﾜ", "ｦ", "ﾝ"}) {
        CodeTable one = MakeTable({{"1", "ｱ", "a", 1}, {"2", reading, "b", 1}});
        EXPECT_EQ(ListSelectDialog::FindKanaRow(one, 9), 2) << testsupport::Readable(reading);
    }
    // With no matching row the result is 0, which is no valid row number.
    EXPECT_EQ(ListSelectDialog::FindKanaRow(MakeTable({{"1", "ﾗ", "a", 1}}), 9), 0);
}

TEST_F(ListSelect, DownArrowGoesToTheNextGroupOfReadings)
{
    std::vector<Row> rows;
    const char* readings[] = {"ｱｲ", "ｱｵ", "ｲﾏ", "ｲﾁ", "ｲｴ", "ｳﾐ", "ﾀﾞｲ", "ﾀﾞﾝ", "ﾀｹ"};
    for (const char* r : readings) {
        rows.push_back({"", r, r, 1});
    }
    // Thirty rows of one group push the last group more than a page down.
    for (int i = 0; i < 30; ++i) {
        rows.push_back({"", "ﾏﾂ", "松", 1});
    }
    rows.push_back({"", "ﾓﾘ", "森", 1});
    dialog.ownTable = MakeTable(rows);
    // The groups start at rows 1 (ｱ), 3 (ｲ), 6 (ｳ), 7 (ﾀ), 10 (ﾏ) and 40 (ﾓ), since 9 rows and 30
    // more come before the last. The fifth press reaches row 40; the last two find no further
    // group and stay there.
    std::vector<int> visited;
    int firstAtEnd = 0;
    Run([&](ListSelectDialog& d) {
        for (int i = 0; i < 7; ++i) {
            Press(ListSelectDialog::kNextGroupId);
            visited.push_back(d.CurrentRow());
        }
        firstAtEnd = d.grid.FirstVisibleRow();
        Press(DialogResult::Ok);
    });
    // ﾀﾞ and ﾀ begin with the same character (the voiced mark is a character of its own).
    EXPECT_EQ(visited, (std::vector<int>{3, 6, 7, 10, 40, 40, 40}));
    // The start of the new group is scrolled to the top, even when no row follows it.
    EXPECT_EQ(firstAtEnd, 40);
}

TEST_F(ListSelect, SortingActsOnTheOpenersTableAndCancelKeepsIt)
{
    CodeTable opener =
        MakeTable({{"1", "ｻ", "佐藤", 5}, {"2", "ｱ", "青木", 9}, {"3", "", "井上", 1}});
    // The dialog works on this table itself and not on a copy, which is why the script can read
    // each new order from opener while the dialog is still open.
    dialog.table = &opener;
    std::vector<std::vector<std::string>> orders;
    bool byReadingShown = false;
    Run([&](ListSelectDialog& d) {
        byReadingShown = Shown(ListSelectDialog::kByReadingId);
        Press(ListSelectDialog::kByNameId);
        orders.push_back(Names(opener));
        // The name is in column 2 here because the code takes column 1. The grid has to show the
        // new order at once.
        EXPECT_SJIS_EQ(opener.RowAt(1).name, d.grid.GetCellText(1, 2));
        Press(ListSelectDialog::kByCountId);
        orders.push_back(Names(opener));
        Press(ListSelectDialog::kByReadingId);
        orders.push_back(Names(opener));
        // Sorts by name once more, so that the order left after Cancel differs from the one
        // recorded just before.
        Press(ListSelectDialog::kByNameId);
        Press(DialogResult::Cancel);
    });
    EXPECT_TRUE(byReadingShown);
    EXPECT_EQ(dialog.okPressed, 0);
    const std::vector<std::string> byName = {"井上", "佐藤", "青木"};
    EXPECT_EQ(orders[0], byName);
    // Counts sort from the largest down: 9, 5, 1.
    EXPECT_EQ(orders[1], (std::vector<std::string>{"青木", "佐藤", "井上"}));
    // A row without a reading goes last, after ｱ and ｻ.
    EXPECT_EQ(orders[2], (std::vector<std::string>{"青木", "佐藤", "井上"}));
    EXPECT_EQ(Names(opener), byName);
}

TEST_F(ListSelect, DeleteRemovesTheCurrentRowAndMarksTheTable)
{
    CodeTable phrases = MakeTable({{"", "", "好手", 0}, {"", "", "悪手", 0}, {"", "", "手筋", 0}});
    dialog.table = &phrases;
    dialog.showCode = 0;
    dialog.showCount = 0;
    dialog.allowDelete = 1;
    Run([&](ListSelectDialog& d) {
        EXPECT_TRUE(Shown(ListSelectDialog::kDeleteId));
        EXPECT_FALSE(Shown(ListSelectDialog::kMoveUpId));
        EXPECT_FALSE(Shown(ListSelectDialog::kByCountId));
        EXPECT_FALSE(Shown(ListSelectDialog::kByReadingId));
        ClickRow(2);
        Press(ListSelectDialog::kDeleteId);
        // The data area leaves out the header, so three rows less one give 2. The row below moves
        // up into the gap, and with code and count switched off its name is in column 1.
        EXPECT_EQ(d.grid.sheet->DataArea().y, 2);
        EXPECT_SJIS_EQ("手筋", d.grid.GetCellText(2, 1));
        Press(DialogResult::Cancel);
    });
    EXPECT_EQ(Names(phrases), (std::vector<std::string>{"好手", "手筋"}));
    // The deletion and its mark both outlast Cancel, which does not undo changes to the table.
    EXPECT_TRUE(phrases.modified);
}

TEST_F(ListSelect, MovedRowStaysSelectedSoThatRepeatedPressesMoveIt)
{
    CodeTable phrases = MakeTable(
        {{"", "", "a", 0}, {"", "", "b", 0}, {"", "", "c", 0}, {"", "", "d", 0}, {"", "", "e", 0}});
    dialog.table = &phrases;
    dialog.allowMove = 1;
    std::vector<int> selected;
    Run([&](ListSelectDialog& d) {
        ClickRow(4);
        Press(ListSelectDialog::kMoveUpId);
        selected.push_back(d.CurrentRow());
        Press(ListSelectDialog::kMoveUpId);
        selected.push_back(d.CurrentRow());
        Press(ListSelectDialog::kMoveUpId);
        Press(ListSelectDialog::kMoveUpId);  // at the top: nothing
        selected.push_back(d.CurrentRow());
        Press(ListSelectDialog::kMoveDownId);
        selected.push_back(d.CurrentRow());
        Press(DialogResult::Ok);
    });
    // The third press brings d to row 1 and is not recorded; the fourth leaves it there, and the
    // move down puts it in row 2.
    EXPECT_EQ(selected, (std::vector<int>{3, 2, 1, 2}));
    EXPECT_EQ(Names(phrases), (std::vector<std::string>{"a", "d", "b", "c", "e"}));
    EXPECT_EQ(dialog.chosenRow, 2);
    EXPECT_SJIS_EQ("d", dialog.currentText);
}

TEST_F(ListSelect, ClearingTheChoiceReturnsAnEmptyText)
{
    dialog.ownTable = NumberedTable(3);
    dialog.currentText = "name2";
    dialog.title = "付箋文字選択";
    std::string caption;
    Run([&](ListSelectDialog& d) {
        caption = d.GetText();
        EXPECT_TRUE(Shown(ListSelectDialog::kClearChoiceId));
        // This button closes the dialog by itself. It counts as OK, so an opener can tell a
        // cleared choice (okPressed 1, empty text) from Cancel (okPressed 0).
        Press(ListSelectDialog::kClearChoiceId);
    });
    EXPECT_SJIS_EQ("付箋文字選択", caption);
    EXPECT_EQ(dialog.okPressed, 1);
    EXPECT_EQ(dialog.chosenRow, 0);
    EXPECT_TRUE(dialog.currentText.empty());
}

TEST_F(ListSelect, AnEmptyTableClosesWithNothingChosen)
{
    dialog.currentText = "前の値";
    bool clearShown = false;
    bool codeShown = true;
    Run([&](ListSelectDialog& d) {
        clearShown = Shown(ListSelectDialog::kClearChoiceId);
        // The dialog switches the code column off by itself when there is no first row to show a
        // code.
        codeShown = d.showCode != 0;
        EXPECT_EQ(d.grid.sheet->DataArea().y, 0);
        Press(DialogResult::Ok);
    });
    EXPECT_TRUE(clearShown);
    EXPECT_FALSE(codeShown);
    EXPECT_EQ(dialog.okPressed, 1);
    EXPECT_EQ(dialog.chosenRow, 0);
    // OK without a row keeps the old text, unlike clearing the choice, which empties it. Both give
    // okPressed 1 and chosenRow 0, so only the text tells them apart.
    EXPECT_SJIS_EQ("前の値", dialog.currentText);
}

TEST_F(ListSelect, ColumnsFollowTheOptionsAndTheFirstRow)
{
    // Only row 1 decides about the code column: the X in row 2 does not bring it back. Name and
    // count therefore take columns 1 and 2.
    dialog.ownTable = MakeTable({{"", "ｱ", "青木", 3}, {"X", "ｲ", "伊藤", 2}});
    std::vector<std::string> headers;
    Run([&](ListSelectDialog& d) {
        for (int c = 1; c <= d.grid.sheet->DataArea().x; ++c) {
            headers.push_back(d.grid.GetCellText(0, c));
        }
        EXPECT_SJIS_EQ("3", d.grid.GetCellText(1, 2));
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-list-select.png"));
        Press(DialogResult::Cancel);
    });
    // No code in row 1: no code column, whatever the option said.
    EXPECT_EQ(headers, (std::vector<std::string>{"名　称", "数　量"}));
}

TEST_F(ListSelect, DoubleClickOnARowChoosesIt)
{
    dialog.ownTable = NumberedTable(5);
    Run([&](ListSelectDialog& d) {
        const Rect r = d.grid.view.CellRect(4, 1);
        TestHooks::DoubleClickAt(d.grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        TestHooks::PumpEvents();
        // The double click should already have ended the dialog. If it has not, Cancel closes it
        // so that DoModal returns and the expectations below fail instead of the test hanging.
        if (d.IsRunning()) {
            Press(DialogResult::Cancel);
        }
    });
    EXPECT_EQ(dialog.okPressed, 1);
    EXPECT_EQ(dialog.chosenRow, 4);
}
