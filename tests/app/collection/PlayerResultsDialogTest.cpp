#include <string>

#include <gtest/gtest.h>

#include "app/collection/PlayerResultsDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

struct Game {
    const char* blackCode;
    const char* black;
    const char* white;
    int winner;
};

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

    const StringTable cells = PlayerResultsDialog::CellTexts(dialog.stats);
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

TEST(PlayerResultsDialog, AnEmptyCollectionHasNoRows)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    CollectionDocument document;
    PlayerResultsDialog dialog;
    dialog.document = &document;
    int rows = -1;
    TestHooks::OnDialogOpen(PlayerResultsDialog::kResourceId, [&](Dialog& d) {
        rows = static_cast<PlayerResultsDialog&>(d).Rows().GetCount();
        TestHooks::PressKey(d, Vk::Escape);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(PlayerResultsDialog::CellTexts(dialog.stats).GetCount(), 0);
}
