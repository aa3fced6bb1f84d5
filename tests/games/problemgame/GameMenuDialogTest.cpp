/*
 * Runs the game menu as a modal dialog and checks its labels, its mouse handling and the game it
 * starts. Each test registers a script for the dialog's opening before DoModal, since DoModal
 * returns only when the script, or a click it makes, has closed the dialog. The labels are checked
 * by counting or bounding pixels of their colours, either in the menu's background buffer or in a
 * rendered picture. The fixture replaces the program folder and the opening wait, which are shared
 * by the whole test program, and puts them back afterwards.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "app/shell/ProgramFolder.h"
#include "games/problemgame/GameMenuDialog.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/problemgame/TrainingCourse.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"

namespace {

// Gives each test a fresh world and a menu wired to it, with the shipped courses in a temporary
// program folder, so that opening a course touches nothing in the repository.
class GameMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestHooks::Reset();
        // Without this limit a dialog that no script closes would keep DoModal, and with it the
        // test program, from ending.
        TestHooks::EndUnscriptedDialogsAfter(20000);
        GameMenuDialog::SetOpeningWaitForTests(10);
        std::filesystem::create_directories(world.temp.Path() + "/def");
        for (int course = 1; course <= 3; ++course) {
            const std::string name = TrainingCourse::ShippedFileName(course);
            std::filesystem::copy_file(gametest::ResourcePath("def/" + name),
                                       world.temp.Path() + "/def/" + name);
        }
        // The folder must be named with its closing slash, after the course files have been put in
        // place.
        ProgramFolder::SetForTests(world.temp.Path() + "/");
        menu.environment = &world.environment;
        menu.appConfig = &world.config;
    }
    void TearDown() override
    {
        // These settings are not part of the fixture and would carry over into the next test.
        ProgramFolder::SetForTests("");
        GameMenuDialog::SetOpeningWaitForTests(1000);
        TestHooks::Reset();
    }

    // How many pixels of the item's rectangle have the colour.
    int Count(int item, Rgb colour)
    {
        // Reads the buffer the menu draws its labels into, not the window, with the rectangle's
        // edges included. Callers ask for more than 20 pixels, so that a few stray ones of the
        // same colour in the picture do not pass for a label.
        const Rect r = menu.items[item].rect;
        int n = 0;
        for (int y = r.top; y <= r.bottom; ++y) {
            for (int x = r.left; x <= r.right; ++x) {
                n += menu.background.buffer.DC().GetPixel(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
    void MoveTo(Dialog& d, int item)
    {
        const Rect r = menu.items[item].rect;
        TestHooks::MoveMouse(d, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // The world comes before the menu, so it is destroyed after it: the menu holds pointers to the
    // world's environment and configuration.
    gametest::GameWorld world;
    GameMenuDialog menu;
};

// A label is white at rest and takes the second colour while the mouse is over its item.
constexpr Rgb kWhite = MakeRgb(255, 255, 255);
constexpr Rgb kHot = MakeRgb(255, 200, 255);

}  // namespace

TEST(GameMenuItems, HitTestIncludesTheEdges)
{
    GameMenuDialog menu;
    // The items are built without opening the dialog, as hit testing needs only their rectangles.
    menu.BuildItems();
    ASSERT_EQ(menu.items.GetCount(), 4);
    EXPECT_EQ(menu.items.HitTest(Point{300, 150}), 1);
    EXPECT_EQ(menu.items.HitTest(Point{100, 230}), 2);
    // Between two items there is no hit, which is told by 0 because items are counted from 1. To
    // the right, 300 still belongs to an item and 301 does not.
    EXPECT_EQ(menu.items.HitTest(Point{200, 190}), 0);
    EXPECT_EQ(menu.items.HitTest(Point{301, 320}), 0);
    EXPECT_EQ(menu.items[4].kind, GameMenuItem::kClose);
    EXPECT_EQ(menu.items[3].file, "TMokuta3.ki5");
}

// The dialog lays itself out again a moment after it is shown, and makes its background buffer
// again from the picture: the labels are drawn there again.
TEST_F(GameMenuTest, TheLabelsStayAfterTheRelayoutThatFollowsTheOpening)
{
    TestHooks::OnDialogOpen(GameMenuDialog::kResourceId, [&](Dialog& d) {
        // A failed ASSERT leaves only this script, before its EndDialog; the limit set in SetUp
        // then has to end the dialog.
        ASSERT_TRUE(testsupport::SettleRelayout(menu));
        ASSERT_EQ(menu.relayoutPending, 0);
        for (int item = 1; item <= menu.items.GetCount(); ++item) {
            SCOPED_TRACE(item);
            EXPECT_GT(Count(item, kWhite), 20);
        }
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-220-menu-after-relayout.png"));
        d.EndDialog(DialogResult::Ok);
    });
    menu.DoModal();
}

// Each label stood at its item's left edge, a little above its top; it stands in the middle of
// the item, where the mouse finds it.
TEST_F(GameMenuTest, EachLabelStandsInTheMiddleOfItsItem)
{
    TestHooks::OnDialogOpen(GameMenuDialog::kResourceId, [&](Dialog& d) {
        GdiBitmap shown;
        ASSERT_TRUE(d.RenderTo(shown));
        shown.SavePng(testsupport::PicturePath("game-220-menu-labels-centred.png"));
        for (int item = 1; item <= menu.items.GetCount(); ++item) {
            SCOPED_TRACE(item);
            const Rect r = menu.items[item].rect;
            // Looked for a little beyond the item, so that a label standing out of it shows.
            const Rect around{r.left - 8, r.top - 8, r.right + 8, r.bottom + 8};
            const Rect ink =
                gametest::InkBounds(shown, around, [](Rgb pixel) { return pixel == kWhite; });
            // Bounds without any pixel come back with left greater than right, so this has to hold
            // before the edges mean anything.
            ASSERT_LE(ink.left, ink.right) << "the label is drawn";
            EXPECT_GE(ink.top, r.top);
            EXPECT_LE(ink.bottom, r.bottom);
            // A centred label keeps clear of the left edge; one that starts at the edge fails
            // here.
            EXPECT_GT(ink.left, r.left + 10);
            // The middle of the ink, in half pixels, against the middle of the item. The
            // characters of the face stand a pixel or two high in their line.
            EXPECT_LE(std::abs((ink.left + ink.right) - (r.left + r.right)), 4)
                << ink.left - r.left << " left, " << r.right - ink.right << " right";
            EXPECT_LE(std::abs((ink.top + ink.bottom) - (r.top + r.bottom)), 8)
                << ink.top - r.top << " above, " << r.bottom - ink.bottom << " below";
        }
        d.EndDialog(DialogResult::Ok);
    });
    menu.DoModal();
}

TEST_F(GameMenuTest, TheItemUnderTheMouseIsDrawnInItsColourAndACourseRunsSurvival)
{
    GameSettings received;
    int posed = 0;
    TestHooks::OnDialogOpen(GameMenuDialog::kResourceId, [&](Dialog& d) {
        EXPECT_SJIS_EQ("Varendholt", d.GetText());
        EXPECT_GT(Count(1, kWhite), 20);
        EXPECT_EQ(Count(1, kHot), 0);
        MoveTo(d, 1);
        EXPECT_EQ(menu.hotItem, 1);
        EXPECT_GT(Count(1, kHot), 20);
        EXPECT_EQ(Count(1, kWhite), 0);
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-220-menu.png"));
        // Moving on to another item must also draw the one left behind in white again.
        MoveTo(d, 2);
        EXPECT_EQ(Count(1, kHot), 0);
        EXPECT_GT(Count(1, kWhite), 20);
        EXPECT_GT(Count(2, kHot), 20);

        // The game's script is registered before the click that opens the game. It runs inside the
        // menu's own script, while the menu is still open.
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& g) {
            auto& game = static_cast<GeneralGameDialog&>(g);
            received = game.settings;
            posed = game.problems.GetCount();
            EXPECT_SJIS_EQ("死活の特訓", g.GetText());
            TestHooks::ClickItem(g, DialogResult::Ok);
        });
        // This point lies in the second item, so it is the second course that is opened.
        TestHooks::ClickAt(d, 200, 215);
        TestHooks::PumpEvents();
        // The menu stays open once the game has closed; only the last item ends it.
        EXPECT_TRUE(d.IsRunning());
        MoveTo(d, 4);
        TestHooks::ClickAt(d, 200, 315);
        TestHooks::PumpEvents();
    });
    EXPECT_EQ(menu.DoModal(), DialogResult::Ok);
    // The course was copied into the data folder and opened from there.
    EXPECT_EQ(menu.document.path, world.temp.Path() + "/Data/TMokuta2.ki5");
    EXPECT_TRUE(std::filesystem::exists(menu.document.path));
    EXPECT_GT(posed, 10);
    // The game poses every problem of the course: its count is that of the records which are not
    // empty.
    EXPECT_EQ(posed, menu.document.records.CountNonEmpty());
    GameSettings survival;
    survival.SetDefaults();
    survival.title = "死活の特訓";
    survival.fileKey = "Survival";
    survival.problemCount = posed;
    survival.penaltySeconds = 0;
    survival.allowedWrong = 1;
    survival.scoreByCorrectCount = 1;
    survival.useTime = 1;
    survival.showCorrectCount = 1;
    survival.completedComment = "全問完走です";
    survival.notCompletedComment = "完走出来ませんでした";
    survival.recordAllResults = 1;
    // The entry is compared as a whole, so a field the menu changes beyond those listed above
    // fails too.
    EXPECT_EQ(received, survival);
    EXPECT_EQ(world.config.gameAutoNext, 1);
    EXPECT_EQ(menu.playSettings.stoneSound, 1);
}

TEST_F(GameMenuTest, OshimaiClosesWithoutOpeningAnything)
{
    TestHooks::OnDialogOpen(GameMenuDialog::kResourceId, [&](Dialog& d) {
        TestHooks::ClickAt(d, 10, 10);  // outside every item
        TestHooks::PumpEvents();
        EXPECT_TRUE(d.IsRunning());
        MoveTo(d, 4);
        // The right edge of the item, at 300, takes the click as well.
        TestHooks::ClickAt(d, 300, 330);
        TestHooks::PumpEvents();
    });
    EXPECT_EQ(menu.DoModal(), DialogResult::Ok);
    EXPECT_TRUE(menu.document.path.empty());
    // The one dialog opened is the menu itself, so no game was started.
    EXPECT_EQ(TestHooks::OpenedDialogs().size(), 1u);
}
