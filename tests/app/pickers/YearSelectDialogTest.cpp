/*
 * Checks a dialog that lists years with their Japanese era names and returns the one chosen. The
 * list can come from four places: an era button, the years an opener points to, the dialog's own
 * array, or, with none of these given, a range that ends by the clock. Scripts run inside DoModal
 * and read the rows from the grid while the dialog is open; yearChosen and year are read once it
 * has closed. A year in which the era changed belongs to two eras, and which name it gets depends
 * on the source of the list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/pickers/YearSelectDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/FixedClock.h"
#include "support/TestSupport.h"

namespace {

class YearSelect : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
    }

    void ClickRow(YearSelectDialog& d, int row)
    {
        d.grid.SelectCell(row, 1, false);
        TestHooks::PumpEvents();
    }
};

}  // namespace

TEST_F(YearSelect, EraListsCountTheYearOfChangeInTheOlderEraButOnTheirFirstRow)
{
    YearSelectDialog dialog;
    dialog.eraButtons = 1;
    // Each count includes both ends, as in 1912 - 1868 + 1 = 45 for Meiji. The year of change is
    // therefore in two lists: 1912 is Meiji's last row and Taisho's first.
    const struct {
        int button;
        const char* first;
        const char* last;
        int count;
    } cases[] = {
        {YearSelectDialog::kMeijiId, "1868 (明治1年)", "1912 (明治45年)", 45},
        {YearSelectDialog::kTaishoId, "1912 (大正1年)", "1926 (大正15年)", 15},
        {YearSelectDialog::kShowaId, "1926 (昭和1年)", "1989 (昭和64年)", 64},
        {YearSelectDialog::kHeiseiId, "1989 (平成1年)", "2019 (平成31年)", 31},
    };
    TestHooks::OnDialogOpen(YearSelectDialog::kResourceId, [&](Dialog& d) {
        EXPECT_FALSE(d.Item(YearSelectDialog::kEdoId)->IsVisible());
        EXPECT_TRUE(d.Item(YearSelectDialog::kShowaId)->IsVisible());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            TestHooks::ClickItem(d, c.button);
            TestHooks::PumpEvents();
            EXPECT_EQ(dialog.eraList, 1);
            // Asserted because the count is used as a row number two lines below.
            ASSERT_EQ(dialog.grid.sheet->DataArea().y, c.count);
            EXPECT_SJIS_EQ(c.first, dialog.grid.GetCellText(1, 1));
            EXPECT_SJIS_EQ(c.last, dialog.grid.GetCellText(c.count, 1));
        }
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-year-select.png"));
        // The grid still shows Heisei, the last case, so row 3 is 1989 + 2 = 1991.
        dialog.grid.SelectCell(3, 1, false);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.yearChosen, 1);
    EXPECT_EQ(dialog.year, 1991);
}

// The list runs from Heisei's first year to this year by the local clock, and at least to
// Heisei's last year.
TEST_F(YearSelect, AnEmptyListShowsHeiseiAndReiwaUpToThisYear)
{
    // For 2010 the list still runs to 2019, giving 31 rows; for 2024 it has 2024 - 1989 + 1 = 36.
    // Row 32 is 2020, the first that needs a Reiwa name.
    const struct {
        Date today;
        int rows;
        const char* row32;  // nullptr: the list ends before
        const char* last;
    } cases[] = {
        {{2010, 6, 15}, 31, nullptr, "2019 (平成31年)"},
        {{2024, 12, 31}, 36, "2020 (令和2年)", "2024 (令和6年)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.Format());
        // Set before the dialog opens, since the list is built from it. The last second of 31
        // December still counts as that year.
        const testsupport::FixedClock clock(c.today, {23, 59, 59});
        YearSelectDialog dialog;
        int rows = 0;
        std::vector<std::string> texts;
        // Starts as true, so the false expected below shows that the script really looked at the
        // button.
        bool eraShown = true;
        TestHooks::OnDialogOpen(YearSelectDialog::kResourceId, [&](Dialog& d) {
            eraShown = d.Item(YearSelectDialog::kHeiseiId)->IsVisible();
            rows = dialog.grid.sheet->DataArea().y;
            for (int row = 1; row <= rows; ++row) {
                texts.push_back(dialog.grid.GetCellText(row, 1));
            }
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        dialog.DoModal();
        EXPECT_FALSE(eraShown);
        EXPECT_EQ(rows, c.rows);
        // Stops the test before the fixed positions 30 and 31 are read from a list that is too
        // short.
        ASSERT_EQ(texts.size(), static_cast<size_t>(c.rows));
        EXPECT_SJIS_EQ("1989 (平成1年)", texts[0]);
        // This list counts 2019 as Heisei 31, whereas a list handed in by an opener names the same
        // year Reiwa 1.
        EXPECT_SJIS_EQ("2019 (平成31年)", texts[30]);
        if (c.row32 != nullptr) {
            EXPECT_SJIS_EQ(c.row32, texts[31]);
        }
        EXPECT_SJIS_EQ(c.last, texts.back());
        // The list was built for the dialog; the flag is cleared afterwards.
        EXPECT_EQ(dialog.eraList, 0);
        // OK without a row chooses nothing.
        EXPECT_EQ(dialog.yearChosen, 0);
    }
}

TEST_F(YearSelect, AnOpenersListShowsUnknownAndEachYearInItsNewerEra)
{
    YearSelectDialog dialog;
    IntArray found;
    // 0 stands for an unknown year, and 1850 lies before Meiji, so it gets the western calendar's
    // name. 1912, 1989 and 2019 are years of change, and here they take the newer era.
    for (int y : {0, 1850, 1912, 1989, 2019, 2024}) {
        found.Add(y);
    }
    // The dialog keeps only a pointer, so the array has to live until DoModal returns.
    dialog.years = &found;
    std::vector<std::string> texts;
    TestHooks::OnDialogOpen(YearSelectDialog::kResourceId, [&](Dialog& d) {
        for (int row = 1; row <= 6; ++row) {
            texts.push_back(dialog.grid.GetCellText(row, 1));
        }
        dialog.grid.SelectCell(1, 1, false);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    const char* expected[] = {"不明",           "1850 (西暦1850年)", "1912 (大正1年)",
                              "1989 (平成1年)", "2019 (令和1年)",    "2024 (令和6年)"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_SJIS_EQ(expected[i], texts[i]);
    }
    // Choosing the unknown row leaves year at 0, so yearChosen is what tells it apart from
    // choosing nothing.
    EXPECT_EQ(dialog.yearChosen, 1);
    EXPECT_EQ(dialog.year, 0);
}

TEST_F(YearSelect, DoubleClickAndEnterChooseTheRow)
{
    for (bool enter : {false, true}) {
        SCOPED_TRACE(enter);
        YearSelectDialog dialog;
        for (int y = 1950; y <= 1960; ++y) {
            dialog.ownYears.Add(y);
        }
        TestHooks::OnDialogOpen(YearSelectDialog::kResourceId, [&](Dialog& d) {
            // Rows count from 1 and the list starts at 1950, so row 5 is 1954.
            const Rect r = dialog.grid.view.CellRect(5, 1);
            const int x = (r.left + r.right) / 2;
            const int y = (r.top + r.bottom) / 2;
            if (enter) {
                // The click makes the row current; Return then chooses it.
                TestHooks::ClickAt(dialog.grid, x, y);
                TestHooks::PressKey(dialog.grid, Vk::Return);
            } else {
                TestHooks::DoubleClickAt(dialog.grid, x, y);
            }
            TestHooks::PumpEvents();
            // Reached with the dialog still open only if the row was not chosen. Cancel then lets
            // DoModal return, and the checks below fail.
            if (d.IsRunning()) {
                TestHooks::ClickItem(d, DialogResult::Cancel);
            }
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.yearChosen, 1);
        EXPECT_EQ(dialog.year, 1954);
    }
}
