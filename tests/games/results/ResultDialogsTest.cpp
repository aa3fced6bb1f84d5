#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "games/results/GameResultDialog.h"
#include "games/results/GraphDialog.h"
#include "games/results/RankingDialog.h"
#include "games/results/ResultList.h"
#include "model/info/DataKind.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/GridCellSupport.h"
#include "support/GrowingSupport.h"

namespace {

class ResultDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
    }
    void TearDown() override { TestHooks::Reset(); }

    // The game records of the default collection: real players with their ranks.
    std::vector<const GameRecord*> Games() const
    {
        std::vector<const GameRecord*> games;
        for (const GameRecord& record : world.document.records.records) {
            if (record.header.dataKind == DataKind::kGameRecord) {
                games.push_back(&record);
            }
        }
        return games;
    }

    // One result of each game, played now, as the record game ranks them.
    ResultList Results() const
    {
        ResultList results;
        int position = 0;
        for (const GameRecord* game : Games()) {
            ResultRecord r;
            r.dataNumber = ++position;
            r.playedAt.SetNow();
            r.score = 100.0 - position;
            r.time = 600 + position;
            r.comment = "名人への道";
            r.players = game->game.PlayersText();
            results.Add(r);
        }
        return results;
    }

    gametest::GameWorld world;
};

}  // namespace

// The record game shows its players, the general game the time of day: neither is cut.
TEST_F(ResultDialogsTest, TheRankingShowsEveryTextWhole)
{
    ASSERT_FALSE(Games().empty());
    for (bool recordGame : {true, false}) {
        SCOPED_TRACE(recordGame ? "record game" : "general game");
        ResultList results = Results();
        RankingDialog dialog;
        dialog.environment = &world.environment;
        dialog.results = &results;
        dialog.newRank = 1;
        if (recordGame) {
            dialog.SetDefaultColumns();
        } else {
            dialog.showDateTime = 1;
            dialog.showDistance = 1;
            dialog.showTime = 1;
        }
        TestHooks::OnDialogOpen(RankingDialog::kResourceId, [&](Dialog& d) {
            EXPECT_TRUE(testsupport::SettleRelayout(dialog));
            TestHooks::RenderToPng(
                d, testsupport::PicturePath(recordGame ? "game-150-record-game.png"
                                                       : "game-150-general-game.png"));
            for (const std::string& cut :
                 testsupport::CutCells(dialog.grid, 1, results.GetCount())) {
                ADD_FAILURE() << cut;
            }
            // Every column, the comment last, lies inside the grid.
            int right = dialog.grid.sheet->RowHeaderWidth();
            for (int c = 1; c <= dialog.grid.sheet->DataArea().x; ++c) {
                right += dialog.grid.ColumnWidth(c);
            }
            EXPECT_LE(right,
                      dialog.grid.ClientRect().Width() - dialog.grid.options.verticalBarWidth);
            d.EndDialog(DialogResult::Ok);
        });
        dialog.DoModal();
    }
}

TEST_F(ResultDialogsTest, TheResultShowsThePlayersOfEveryGameWhole)
{
    ASSERT_FALSE(Games().empty());
    for (const GameRecord* game : Games()) {
        SCOPED_TRACE(testsupport::Readable(game->game.PlayersText()));
        GameResultDialog dialog;
        dialog.environment = &world.environment;
        dialog.showRank = 1;
        dialog.rank = 3;
        dialog.correctCount = 120;
        dialog.problemCount = 150;
        dialog.gameInfo = &game->game;
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId, [&](Dialog& d) {
            EXPECT_TRUE(testsupport::SettleRelayout(dialog));
            const TextLogWnd& panel = dialog.panel;
            const int room = panel.printer.area.rect.Width();
            for (const std::string& line : dialog.Lines()) {
                SCOPED_TRACE(testsupport::Readable(line));
                EXPECT_LE(dialog.panel.painter.TextWidth(line, panel.printer.style.font), room);
            }
            if (game == Games().front()) {
                TestHooks::RenderToPng(d, testsupport::PicturePath("game-149-result.png"));
            }
            d.EndDialog(DialogResult::Ok);
        });
        dialog.DoModal();
    }
}

// Enter presses "確認終了" in every ranking window, whatever it shows: the past results with the
// graph button and no name asked, and a new result with its name box. The window closes with
// OK, the graph window never opens, and the name typed is the new entry's.
TEST_F(ResultDialogsTest, EnterPressesTheClosingButtonInEveryRankingWindow)
{
    struct Case {
        const char* what;
        int newRank;
        bool recordGame;
        uint8_t graph;
    };
    const Case cases[] = {
        {"the general game's past results", 0, false, 1},
        {"the general game's new result", 2, false, 0},
        {"the record game's past results", 0, true, 0},
        {"the record game's new result", 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        ResultList results = Results();
        RankingDialog dialog;
        dialog.environment = &world.environment;
        dialog.results = &results;
        dialog.newRank = c.newRank;
        dialog.showGraph = c.graph;
        if (c.recordGame) {
            dialog.SetDefaultColumns();
        } else {
            dialog.showDateTime = 1;
        }
        bool nameBoxFocused = false;
        TestHooks::OnDialogOpen(RankingDialog::kResourceId, [&](Dialog& d) {
            TestHooks::PumpEvents();
            nameBoxFocused = d.Item(RankingDialog::kCommentId)->HasFocus();
            if (c.newRank > 0) {
                TestHooks::CommitInputMethodText(d, "次の名人");
            }
            TestHooks::PressKeyOnKeyboard(Vk::Return);
            TestHooks::PumpEvents();
            if (d.IsVisible()) {
                d.EndDialog(DialogResult::Cancel);  // Enter did not close it
            }
        });
        TestHooks::OnDialogOpen(GraphDialog::kResourceId,
                                [](Dialog& g) { g.EndDialog(DialogResult::Ok); });
        EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
        EXPECT_EQ(TestHooks::OpenedDialogs(), std::vector<int>{RankingDialog::kResourceId});
        EXPECT_EQ(nameBoxFocused, c.newRank > 0);
        if (c.newRank > 0) {
            EXPECT_SJIS_EQ("次の名人", results[c.newRank].comment);
        }
    }
}

// The rows of the ranking file that cannot be read stand in their places, so that the row
// selected for a new result is its place in the file: ten results with the 3rd and 7th rows
// unreadable fill twelve rows, the new result at the 8th place is the 6th result, and its name
// goes to it.
TEST_F(ResultDialogsTest, RowsThatCannotBeReadStandInTheirPlaces)
{
    ResultList results;
    for (int i = 1; i <= 10; ++i) {
        ResultRecord r;
        r.score = 100 - i;
        r.comment = "R" + std::to_string(i);
        results.Add(r);
    }
    RankingDialog dialog;
    dialog.environment = &world.environment;
    dialog.results = &results;
    dialog.unreadRows = {3, 7};
    dialog.newRank = 8;
    dialog.showDistance = 1;
    TestHooks::OnDialogOpen(RankingDialog::kResourceId, [&](Dialog& d) {
        EXPECT_EQ(dialog.grid.sheet->DataArea().y, 12);
        const int comment = dialog.grid.sheet->DataArea().x;
        const std::vector<std::pair<int, std::string>> rows = {
            {1, "R1"}, {2, "R2"},  {3, RankingDialog::kUnreadText},
            {4, "R3"}, {6, "R5"},  {7, RankingDialog::kUnreadText},
            {8, "R6"}, {12, "R10"}};
        for (const auto& [row, text] : rows) {
            SCOPED_TRACE(row);
            EXPECT_SJIS_EQ(text, dialog.grid.GetCellText(row, comment));
        }
        EXPECT_EQ(dialog.grid.CurrentCell().y, 8);
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-150-unread-rows.png"));
        TestHooks::TypeText(*d.Item(RankingDialog::kCommentId), "新");
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_SJIS_EQ("新", results[6].comment);
    EXPECT_SJIS_EQ("R7", results[7].comment);
}
