/*
 * Runs PlayerResultsDialog over small collections built in memory and checks the table it counts,
 * the grid it shows and the pixels it draws. Each test resets the hooks, fills a document, hands
 * the dialog a pointer to it and registers a script under the dialog's resource id; DoModal then
 * blocks until that script closes the window. Checks run inside the script while the window
 * exists, or afterwards on captured locals and on dialog.stats, which has to keep its counts once
 * the window is gone.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/collection/PlayerResultsDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"

namespace {

// The winner values used are 1 for black, 2 for white, 3 for a draw, and 5 as a sample of a result
// outside those three. White has no code here, so a white player can be matched by name only.
struct Game {
    const char* blackCode;
    const char* black;
    const char* white;
    int winner;
};

// Appends to the document, so repeated calls add up; the scrolling test relies on this and calls
// it once per game.
void Fill(CollectionDocument& document, std::initializer_list<Game> games)
{
    for (const Game& g : games) {
        GameRecord& record = document.records.records.emplace_back();
        record.header.dataKind = 9;
        record.game.black.code = g.blackCode;
        record.game.black.name = g.black;
        record.game.white.name = g.white;
        record.game.result.winner = g.winner;
    }
}

}  // namespace

TEST(PlayerResultsDialog, CountsEachPlayerOnceWhicheverColourTheyPlay)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    CollectionDocument document;
    Fill(document, {
                       {"", "山田", "佐藤", 1},         // black wins
                       {"", "佐藤", "山田", 3},         // a draw
                       {"", "", "", 2},                 // nameless players, white wins
                       {"P01", "鈴木", "山田", 5},      // another result
                       {"P01", "鈴木一郎", "佐藤", 2},  // found by the code, not the name
                   });
    PlayerResultsDialog dialog;
    dialog.document = &document;
    std::string picture;
    TestHooks::OnDialogOpen(PlayerResultsDialog::kResourceId, [&](Dialog& d) {
        picture = testsupport::PicturePath("player-results.png");
        TestHooks::RenderToPng(d, picture);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);

    // Rows and columns count from 1, and rows stand in order of first appearance. 佐藤 loses game 1,
    // draws game 2 and wins game 5, which gives 3 games, 1 win, 1 loss, 1 draw, 0 others. The two
    // nameless players of game 3 share a row, so that one game counts there as 2, a win and a
    // loss.
    const StringTable cells = PlayerResultsDialog::CellTexts(dialog.stats);
    // A name is followed by two spaces in its cell, but an empty name stays empty. The player P01
    // keeps the name of the first game, 鈴木, although game 5 spells it differently.
    const struct {
        const char* name;
        const char* counts[5];
    } expected[] = {
        {"山田  ", {"3", "1", "0", "1", "1"}},
        {"佐藤  ", {"3", "1", "1", "1", "0"}},
        {"", {"2", "1", "1", "0", "0"}},
        {"鈴木  ", {"2", "0", "1", "0", "1"}},
    };
    ASSERT_EQ(cells.GetCount(), 4);
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_SJIS_EQ(expected[row - 1].name, cells.Cell(row, 1));
        for (int c = 2; c <= 6; ++c) {
            EXPECT_EQ(cells.Cell(row, c), expected[row - 1].counts[c - 2]);
        }
    }
    EXPECT_SJIS_EQ("棋士名", PlayerResultsDialog::Headers()[1]);
    EXPECT_SJIS_EQ("その他", PlayerResultsDialog::Headers()[6]);
}

TEST(PlayerResultsDialog, RowsFollowThePlayersAndScrollOnlyWhenTheyDoNotFit)
{
    Platform::EnsureApplication();
    struct Case {
        int players;
        bool scrolls;
    };
    for (const Case c : {Case{0, false}, Case{4, false}, Case{40, true}}) {
        SCOPED_TRACE(c.players);
        TestHooks::Reset();
        CollectionDocument document;
        // Each pass adds one game between two new names, so the player count has to be even: 4
        // gives i = 1 and 3, two games and four rows, while 0 adds nothing.
        for (int i = 1; i < c.players; i += 2) {
            const std::string black = "黒" + std::to_string(i);
            const std::string white = "白" + std::to_string(i);
            Fill(document, {{"", black.c_str(), white.c_str(), 1}});
        }
        PlayerResultsDialog dialog;
        dialog.document = &document;
        int rows = -1;
        int columns = -1;
        // Starts as the opposite of the expected value, just as -1 is no possible count, so a
        // script that never ran would fail the checks below.
        bool scrolls = !c.scrolls;
        TestHooks::OnDialogOpen(PlayerResultsDialog::kResourceId, [&](Dialog& d) {
            auto& results = static_cast<PlayerResultsDialog&>(d);
            TestHooks::PumpEvents();
            rows = results.grid.sheet->DataArea().y;
            columns = results.grid.sheet->DataArea().x;
            scrolls = results.grid.VerticalBarShown();
            TestHooks::PressKey(d, Vk::Escape);
        });
        EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
        EXPECT_EQ(rows, c.players);
        EXPECT_EQ(columns, 6);
        EXPECT_EQ(scrolls, c.scrolls);
        EXPECT_EQ(PlayerResultsDialog::CellTexts(dialog.stats).GetCount(), c.players);
    }
}

// The counts stand centred in their columns in every row, also in the row of a name that is
// wider than its column.
TEST(PlayerResultsDialog, GridColumnsKeepEveryRowsCountsInLine)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    CollectionDocument document;
    Fill(document, {
                       {"", "本因坊秀策の名を継ぐとても長い名前の棋士で御座います", "佐藤", 1},
                       {"", "山田", "佐藤", 2},
                       {"", "山田", "鈴木", 1},
                   });
    PlayerResultsDialog dialog;
    dialog.document = &document;
    TestHooks::OnDialogOpen(PlayerResultsDialog::kResourceId, [&](Dialog& d) {
        GridWnd& grid = static_cast<PlayerResultsDialog&>(d).grid;
        TestHooks::PumpEvents();
        // The long name must not widen its column, nor the short counts narrow theirs.
        const int widths[] = {260, 60, 60, 60, 60, 60};
        for (int c = 1; c <= 6; ++c) {
            SCOPED_TRACE(c);
            EXPECT_SJIS_EQ(PlayerResultsDialog::Headers()[c], grid.GetCellText(0, c));
            EXPECT_EQ(widths[c - 1], grid.ColumnWidth(c));
        }
        EXPECT_SJIS_EQ("本因坊秀策の名を継ぐとても長い名前の棋士で御座います  ",
                       grid.GetCellText(1, 1));
        GdiBitmap shown;
        ASSERT_TRUE(grid.RenderTo(shown));
        shown.SavePng(testsupport::PicturePath("player-results-grid.png"));
        const Rect& area = grid.DrawingArea();
        // Rows 1 to 4: the long name, 佐藤, 山田, 鈴木; games 1, 2, 2, 1.
        for (int row = 1; row <= 4; ++row) {
            for (int column = 2; column <= 6; ++column) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
                const Rect cell = grid.view.CellRect(row, column);
                // Leaves out the cell's first pixel column and row, so that a line drawn there is
                // not taken for part of a digit.
                const PixelRect inside{area.left + cell.left + 1, area.top + cell.top + 1,
                                       area.left + cell.right, area.top + cell.bottom};
                // With no dark pixel in the cell these start values remain, last stays below
                // first, and the assertion after the scan fails.
                int first = inside.right;
                int last = -1;
                for (int x = inside.left; x < inside.right; ++x) {
                    if (testsupport::DarkPixels(
                            shown, PixelRect{x, inside.top, x + 1, inside.bottom}) > 0) {
                        first = std::min(first, x);
                        last = x;
                    }
                }
                ASSERT_GE(last, first) << "no digit drawn";
                // Both sides are twice a centre, which avoids halves, so a difference of 4 allows
                // 2 pixels off centre. With inside from 101 up to 161 the right side is 261; a
                // digit on pixels 128 to 134 gives 262 and passes.
                EXPECT_NEAR(first + last, inside.left + inside.right - 1, 4);
            }
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
}
