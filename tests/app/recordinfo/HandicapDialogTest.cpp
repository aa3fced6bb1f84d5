/*
 * Tests the handicap stone editor by running it modally: a test fills a RulesInfo, scripts the
 * clicks made while the dialog is open, and checks the setup once the modal call has returned. The
 * dialog works on the caller's rules through a pointer, so Ok shows up in rules.setup and Cancel
 * leaves it as it was. The script is hooked in before the dialog opens, and its last click on Ok
 * or Cancel ends the run. Board clicks go through the drawn geometry, so they take the same path
 * as a user's mouse.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "RecordInfoTestSupport.h"
#include "app/recordinfo/HandicapDialog.h"
#include "model/info/RulesInfo.h"
#include "model/rules/HandicapPattern.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/controls/AppEnvironment.h"

namespace {

class HandicapDialogTest : public recordinfo::DialogTest {
protected:
    // Builds a new dialog for each call and keeps it in the fixture, so the returned reference
    // holds until the next Run. The script is captured by reference, which is enough because
    // DoModal returns only after the script has closed the dialog.
    HandicapDialog& Run(RulesInfo& rules, const std::function<void(HandicapDialog&)>& script)
    {
        dialog = std::make_unique<HandicapDialog>();
        dialog->environment = &environment;
        dialog->rules = &rules;
        TestHooks::OnDialogOpen(HandicapDialog::kResourceId,
                                [&script](Dialog& d) { script(static_cast<HandicapDialog&>(d)); });
        dialog->DoModal();
        return *dialog;
    }

    static RulesInfo Rules(int lines)
    {
        RulesInfo rules;
        rules.boardSize.SetSquare(lines);
        return rules;
    }

    // Clicks the centre of a board point (the board as it is drawn, no rotation).
    static void ClickPoint(HandicapDialog& d, int x, int y, bool right = false)
    {
        const BoardGeometry& g = d.board.geometry;
        // PointCentre counts from the corner of the board's rectangle, so that corner is added to
        // reach the control's own coordinates.
        const Point centre = g.PointCentre(Point{x, y});
        TestHooks::ClickAt(d.board, g.rect.left + centre.x, g.rect.top + centre.y, right);
        // The click has to be handled before the caller reads the count or the position.
        TestHooks::PumpEvents();
    }

    AppEnvironment environment;
    std::unique_ptr<HandicapDialog> dialog;
};

// The stones of a list, in a fixed order: the board gives its stones in its own order.
std::set<std::pair<int, int>> Sorted(const MoveList& stones)
{
    // A set also drops repeated points, so two equal results mean the same points covered, not the
    // same number of stones.
    std::set<std::pair<int, int>> points;
    // A MoveList counts from 1, unlike the items of the pattern picker.
    for (int i = 1; i <= stones.Count(); ++i) {
        const Move m = stones.MoveAt(i);
        points.insert({m.x, m.y});
    }
    return points;
}

}  // namespace

TEST_F(HandicapDialogTest, PatternsOfferedFollowTheBoardSize)
{
    const struct {
        int lines;
        int patterns;
    } cases[] = {{9, 5}, {13, 5}, {19, 9}, {15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        RulesInfo rules = Rules(c.lines);
        Run(rules, [&](HandicapDialog& h) {
            EXPECT_EQ(h.patterns.GetCount(), c.patterns);
            EXPECT_EQ(h.patterns.IsEnabled(), c.patterns > 0);
            if (c.patterns > 0) {
                EXPECT_SJIS_EQ("1: なし", h.patterns.GetItemText(0));
                // Items count from 0 while their labels count from 1, so with nine patterns the
                // last one is item 8 and starts with "9:".
                EXPECT_SJIS_EQ(c.patterns == 9 ? "9: ９子" : "5: ５子",
                               h.patterns.GetItemText(c.patterns - 1));
            }
            EXPECT_EQ(h.board.scene.position->size.x, c.lines);
            TestHooks::ClickItem(h, DialogResult::Ok);
        });
        // Ok without a choice must not place stones: filling the picker does not apply a pattern.
        EXPECT_EQ(rules.setup.Count(), 0);
    }
}

TEST_F(HandicapDialogTest, APatternReplacesEveryStoneAndOkKeepsTheTurn)
{
    RulesInfo rules = Rules(19);
    // Neither stone belongs to the nine-stone pattern, so one left over would make the comparison
    // with the pattern fail.
    rules.setup.white.Append(1, 1);
    rules.setup.black.Append(2, 2);
    rules.setup.turn = 2;
    Run(rules, [](HandicapDialog& h) {
        TestHooks::ChooseItem(h.patterns, 8);  // "9: ９子"
        TestHooks::ClickItem(h, DialogResult::Ok);
    });
    EXPECT_EQ(Sorted(rules.setup.black), Sorted(HandicapPattern::Get(19, 9)));
    EXPECT_TRUE(rules.setup.white.IsEmpty());
    EXPECT_EQ(rules.setup.turn, 2);

    // This run starts with the nine stones stored by the first one, so the empty result comes from
    // choosing item 0.
    Run(rules, [](HandicapDialog& h) {
        TestHooks::ChooseItem(h.patterns, 0);  // "1: なし"
        TestHooks::ClickItem(h, DialogResult::Ok);
    });
    EXPECT_EQ(rules.setup.Count(), 0);
    EXPECT_EQ(rules.setup.turn, 2);

    // The same stones in an order of the record's own come back as they were.
    rules.setup.black.Append(16, 4);
    rules.setup.black.Append(4, 16);
    rules.setup.white.Append(10, 10);
    // The copy is taken before the run because the dialog writes back into the same rules.
    const SetupStones stored = rules.setup;
    Run(rules, [](HandicapDialog& h) { TestHooks::ClickItem(h, DialogResult::Ok); });
    EXPECT_EQ(rules.setup, stored);
}

TEST_F(HandicapDialogTest, ClicksToggleStonesAndTheCountFollowsTheNextClick)
{
    RulesInfo rules = Rules(9);
    const RulesInfo before = rules;
    std::string counts;
    Run(rules, [&](HandicapDialog& h) {
        // The count stays blank until the first click on the board.
        EXPECT_EQ(h.counts.GetText(), "");
        ClickPoint(h, 3, 3);
        ClickPoint(h, 7, 7);
        ClickPoint(h, 5, 5, true);
        EXPECT_EQ(h.counts.GetText(), HandicapDialog::CountText(2, 1));
        TestHooks::ClickItem(h, HandicapDialog::kSwapColours);
        // The count waits for the next click on the board.
        EXPECT_EQ(h.counts.GetText(), HandicapDialog::CountText(2, 1));
        // After the swap there are one black and two white stones. Turning (7, 7) black makes it
        // two and one again, the same text as before the swap, so the cell is checked as well to
        // show that the click took effect.
        ClickPoint(h, 7, 7);  // now a white stone: a left click makes it black
        counts = h.counts.GetText();
        EXPECT_EQ(h.board.scene.position->points.CellAt(Move::At(7, 7)).info.stone, 1);
        TestHooks::ClickItem(h, DialogResult::Cancel);
    });
    EXPECT_EQ(counts, HandicapDialog::CountText(2, 1));
    EXPECT_EQ(rules, before);

    Run(rules, [&](HandicapDialog& h) {
        ClickPoint(h, 3, 3);
        // A second click with the same button takes the stone away, so only the white one at (4,
        // 4) is left to store.
        ClickPoint(h, 3, 3);  // off again
        ClickPoint(h, 4, 4, true);
        TestHooks::ClickItem(h, DialogResult::Ok);
    });
    EXPECT_TRUE(rules.setup.black.IsEmpty());
    EXPECT_EQ(rules.setup.white.Count(), 1);
    EXPECT_EQ(rules.setup.white.MoveAt(1), Move::At(4, 4));
}

TEST_F(HandicapDialogTest, ANewCountIsDrawnOnAClearedBackground)
{
    RulesInfo rules = Rules(19);
    Run(rules, [](HandicapDialog& h) {
        TestHooks::ChooseItem(h.patterns, 8);  // "9: ９子"
        // Nine stones and this one make ten. The next click takes it off again, so the text
        // shrinks from two digits to one and any remains of the longer text would show.
        ClickPoint(h, 1, 1);
        ASSERT_EQ(h.counts.GetText(), HandicapDialog::CountText(10, 0));
        ClickPoint(h, 1, 1);  // one digit fewer
        ASSERT_EQ(h.counts.GetText(), HandicapDialog::CountText(9, 0));
        EXPECT_TRUE(testsupport::ShownAsRepainted(h.counts, "handicap-count"));
        GdiBitmap shown;
        ASSERT_TRUE(h.counts.GrabShown(shown));
        // Makes sure that text is really there, since an empty control would have no old digits
        // either.
        EXPECT_GT(testsupport::DarkPixels(shown, {0, 0, shown.Size().cx, shown.Size().cy}), 20);
        TestHooks::ClickItem(h, DialogResult::Cancel);
    });
}

TEST_F(HandicapDialogTest, ClearEmptiesTheBoard)
{
    RulesInfo rules = Rules(13);
    rules.setup.black = HandicapPattern::Get(13, 5);
    Run(rules, [](HandicapDialog& h) {
        TestHooks::ClickItem(h, HandicapDialog::kClear);
        TestHooks::ClickItem(h, DialogResult::Ok);
    });
    EXPECT_EQ(rules.setup.Count(), 0);
}

TEST_F(HandicapDialogTest, PictureWithNineStonesAndF1)
{
    StoneBitmaps stones;
    stones.CreateWorkBitmaps(nullptr);
    stones.Load(nullptr, testsupport::TestDataPath("../../resources/bmp/"));
    // The environment keeps plain pointers to the stones and to the help path, so both locals must
    // live until Run has returned.
    environment.stones = &stones;
    const std::string helpPath = "/opt/kiyorin/help/help.txt";
    environment.helpPath = &helpPath;
    RulesInfo rules = Rules(19);
    rules.setup.black = HandicapPattern::Get(19, 9);
    Run(rules, [&](HandicapDialog& h) {
        // The point (17, 3) is free in the pattern, so the right click adds a white stone and the
        // nine black ones stay.
        ClickPoint(h, 17, 3, true);
        recordinfo::SavePicture(h, "handicap-dialog.png");
        for (Window* child : h.Children()) {
            EXPECT_TRUE(recordinfo::InsideClient(h, *child)) << child->Id();
        }
        recordinfo::ExpectHelpPage(h, helpPath, "Dlog置石編集");
        TestHooks::ClickItem(h, DialogResult::Ok);
    });
    EXPECT_EQ(rules.setup.black.Count(), 9);
    EXPECT_EQ(rules.setup.white.Count(), 1);
}
