#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "games/results/ResultList.h"
#include "model/info/DataKind.h"
#include "platform/windows/Dialog.h"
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
