/*
 * Runs the start dialog in its three startup modes, and once beside a copy that already holds the
 * instance claim. DoModal blocks, so each test registers its scripts for the windows to come
 * before calling it; the scripts then run inside that call, while the dialog is live, and must end
 * each window they are given. What can be seen only afterwards, such as the result, the windows
 * opened and the message boxes, is checked once DoModal has returned.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramFolderCopy.h"
#include "database/DatabaseDialog.h"
#include "database/StartDialog.h"
#include "games/problemgame/GameMenuDialog.h"
#include "platform/Platform.h"
#include "platform/system/SingleInstance.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

// Exit is the Ok button, so leaving by it makes DoModal return Ok.
constexpr int kExit = DialogResult::Ok;
constexpr int kDatabase = StartDialog::kDatabaseButton;
constexpr int kGeneralGame = StartDialog::kGeneralGameButton;

class StartDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        // A window no script expects would otherwise wait for a person and hold up the run.
        TestHooks::EndUnscriptedDialogsAfter(10000);
    }
    void TearDown() override { TestHooks::Reset(); }

    static std::string Title() { return std::string(AppConfig::kProductTitle) + "  By Varendholt"; }

    static bool Shown(Dialog& d, int id)
    {
        // A control that does not exist counts as not shown.
        return d.Item(id) != nullptr && d.Item(id)->IsVisible();
    }

    // As a member it is made before SetUp and outlives TearDown, so each test's dialog finds its
    // files in a fresh copy. The dialog runs inside the test, so the program files are not needed.
    ProgramFolderCopy folder{false};
};

}  // namespace

TEST_F(StartDialogTest, ModeZeroShowsItsButtonsAndFillsTheEnvironment)
{
    StartDialog dialog;
    // The mode must be set before DoModal, as a new dialog starts out with kOpenDatabase.
    dialog.startupMode = AppConfig::kShowButtons;
    TestHooks::OnDialogOpen(StartDialog::kResourceId, [&](Dialog& d) {
        EXPECT_SJIS_EQ(Title(), d.GetText());
        EXPECT_SJIS_EQ(Title(), dialog.config.title);
        EXPECT_TRUE(Shown(d, kDatabase));
        EXPECT_TRUE(Shown(d, kGeneralGame));
        EXPECT_TRUE(Shown(d, kExit));
        const AppEnvironment& env = *dialog.environment;
        EXPECT_EQ(env.bitmapFolder, folder.Path() + "bmp/");
        EXPECT_EQ(env.soundFolder, folder.Path() + "wav/");
        EXPECT_EQ(env.pictureFile, folder.Path() + "bmp/AQ020c.bmp");
        EXPECT_EQ(env.defaultPictureFile, env.pictureFile);
        EXPECT_EQ(dialog.helpPath, folder.Path() + "help/help.txt");
        EXPECT_EQ(env.helpPath, &dialog.helpPath);
        EXPECT_EQ(env.stones, &dialog.stoneBitmaps);
        EXPECT_EQ(env.sounds, &dialog.sounds);
        EXPECT_GT(dialog.stoneBitmaps.blackStones.GetCount(), 10);
        EXPECT_EQ(dialog.stoneBitmaps.whiteStones.GetCount(),
                  dialog.stoneBitmaps.blackStones.GetCount());
        EXPECT_TRUE(dialog.sounds.StoneClip().IsLoaded());
        EXPECT_TRUE(dialog.sounds.CorrectClip().IsLoaded());
        EXPECT_TRUE(dialog.sounds.WrongClip().IsLoaded());
        EXPECT_EQ(dialog.config.databaseMenu, 156);
        EXPECT_EQ(dialog.config.infoLineHeight, 27);
        EXPECT_EQ(dialog.config.defaultCollection, "default.ki5");
        // Nothing opens by itself, however many ticks pass.
        TestHooks::HoldTimers(d, true);
        // Goes two ticks past the one at which another mode would open its window. The count is
        // checked with "at least" because ticks may have passed before the timers were held.
        TestHooks::AdvanceTimers(d, (StartDialog::kOpenTick + 2) * StartDialog::kTimerInterval);
        // The one entry is the start dialog itself.
        EXPECT_TRUE(TestHooks::OpenedDialogs().size() == 1);
        EXPECT_GE(dialog.tickCount, StartDialog::kOpenTick + 2);
        TestHooks::RenderToPng(d, testsupport::PicturePath("start-dialog.png"));

        // The database window shares the start dialog's configuration and environment.
        TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& w) {
            auto& window = static_cast<DatabaseDialog&>(w);
            // Addresses are compared, so a window working on its own copy of the configuration
            // would fail.
            EXPECT_EQ(window.appConfig, &dialog.config);
            EXPECT_EQ(window.environment, dialog.environment);
            EXPECT_FALSE(d.IsVisible());  // stepped aside while the window runs
            w.EndDialog(DialogResult::Ok);
        });
        // The click returns only after the script above has ended the database window, so the
        // script has to be registered first and the next line already sees the dialog back.
        TestHooks::ClickItem(d, kDatabase);
        EXPECT_TRUE(d.IsVisible());  // and back with its buttons when it returns
        // The game button opens the game menu, over this dialog, with the shared pictures.
        TestHooks::OnDialogOpen(GameMenuDialog::kResourceId, [&dialog, &d](Dialog& m) {
            auto& menu = static_cast<GameMenuDialog&>(m);
            EXPECT_EQ(menu.environment, dialog.environment);
            EXPECT_EQ(menu.appConfig, &dialog.config);
            EXPECT_FALSE(d.IsVisible());
            m.EndDialog(DialogResult::Ok);
        });
        TestHooks::ClickItem(d, kGeneralGame);
        EXPECT_TRUE(d.IsVisible());
        // Lets waiting events run, so that an ending still on its way would show up before the
        // dialog is found running.
        TestHooks::PumpEvents();
        EXPECT_TRUE(d.IsRunning());
        TestHooks::ClickItem(d, kExit);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    // Giving way also returns Ok, so the result alone would not tell the two apart.
    EXPECT_FALSE(dialog.GaveWay());
    const auto& opened = TestHooks::OpenedDialogs();
    EXPECT_NE(std::find(opened.begin(), opened.end(), DatabaseDialog::kResourceId), opened.end());
    EXPECT_NE(std::find(opened.begin(), opened.end(), GameMenuDialog::kResourceId), opened.end());
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
}

TEST_F(StartDialogTest, ModeOneOpensTheDatabaseWindowAtTheThirdTickAndEnds)
{
    StartDialog dialog;
    EXPECT_EQ(dialog.startupMode, AppConfig::kOpenDatabase);
    int ticksBefore = -1;
    // Stays at -1 until the database window opens, which is also what stops the loop below.
    int ticksAtOpening = -1;
    TestHooks::OnDialogOpen(StartDialog::kResourceId, [&](Dialog& d) {
        EXPECT_FALSE(Shown(d, kDatabase));
        EXPECT_FALSE(Shown(d, kGeneralGame));
        EXPECT_FALSE(Shown(d, kExit));
        // Tick by tick until the database window has come and gone (or far past its tick).
        TestHooks::HoldTimers(d, true);
        ticksBefore = dialog.tickCount;
        // The bound makes a window that never opens fail the checks after DoModal instead of
        // looping for ever.
        while (ticksAtOpening < 0 && dialog.tickCount < 10 * StartDialog::kOpenTick) {
            TestHooks::AdvanceTimers(d, StartDialog::kTimerInterval);
        }
    });
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& d) {
        ticksAtOpening = dialog.tickCount;
        // Stepped aside: nothing on the desktop offers it while the database window runs.
        EXPECT_FALSE(dialog.IsVisible());
        // No button is pressed in this mode: once the database window ends, the start dialog must
        // end by itself for DoModal to return.
        d.EndDialog(DialogResult::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    // Shows that the timers were held before the opening tick; otherwise the count at opening
    // would prove nothing.
    EXPECT_LT(ticksBefore, StartDialog::kOpenTick);
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    EXPECT_EQ(ticksAtOpening, StartDialog::kOpenTick);
    EXPECT_GE(dialog.tickCount, StartDialog::kOpenTick);
}

TEST_F(StartDialogTest, ModeTwoOpensTheGeneralGameMenu)
{
    StartDialog dialog;
    dialog.startupMode = AppConfig::kOpenGeneralGame;
    // The timers are not held here, so the menu opens in its own time; the count shows that it
    // opens just once.
    int menus = 0;
    TestHooks::OnDialogOpen(GameMenuDialog::kResourceId, [&menus](Dialog& m) {
        ++menus;
        EXPECT_SJIS_EQ("Varendholt", m.GetText());
        m.EndDialog(DialogResult::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
}

TEST_F(StartDialogTest, GivesWayToARunningCopyUnseen)
{
    SingleInstance running;
    // The claim must use the same title and folder as the dialog will, since the key is made from
    // both. The claim is held by this object until the test ends.
    ASSERT_TRUE(running.Claim(StartDialog::InstanceKey(Title(), folder.Path())));
    StartDialog dialog;
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_TRUE(dialog.GaveWay());
    EXPECT_TRUE(TestHooks::OpenedDialogs().empty());
    // The running copy lives in this same process, so it can answer the dialog's request only
    // while events are pumped.
    EXPECT_TRUE(TestHooks::PumpEventsUntil([&] { return running.RequestsAnswered() > 0; }));
    EXPECT_EQ(running.RequestsAnswered(), 1);
}
