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
#include "platform/system/System.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

constexpr int kExit = DialogResult::Ok;
constexpr int kDatabase = StartDialog::kDatabaseButton;
constexpr int kGeneralGame = StartDialog::kGeneralGameButton;

class StartDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(10000);
    }
    void TearDown() override { TestHooks::Reset(); }

    static std::string Title() { return std::string(AppConfig::kProductTitle) + "  By Varendholt"; }

    static bool Shown(Dialog& d, int id)
    {
        return d.Item(id) != nullptr && d.Item(id)->IsVisible();
    }

    ProgramFolderCopy folder{false};
};

}  // namespace

TEST_F(StartDialogTest, ModeZeroShowsItsButtonsAndFillsTheEnvironment)
{
    StartDialog dialog;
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
        // Nothing opens by itself.
        TestHooks::PumpEventsFor(900);
        EXPECT_TRUE(TestHooks::OpenedDialogs().size() == 1);
        EXPECT_GE(dialog.tickCount, 3);
        TestHooks::RenderToPng(d, testsupport::PicturePath("start-dialog.png"));

        // The database window shares the start dialog's configuration and environment.
        TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& w) {
            auto& window = static_cast<DatabaseDialog&>(w);
            EXPECT_EQ(window.appConfig, &dialog.config);
            EXPECT_EQ(window.environment, dialog.environment);
            w.EndDialog(DialogResult::Ok);
        });
        TestHooks::ClickItem(d, kDatabase);
        // The game button opens the game menu, over this dialog, with the shared pictures.
        TestHooks::OnDialogOpen(GameMenuDialog::kResourceId, [&dialog](Dialog& m) {
            auto& menu = static_cast<GameMenuDialog&>(m);
            EXPECT_EQ(menu.environment, dialog.environment);
            EXPECT_EQ(menu.appConfig, &dialog.config);
            m.EndDialog(DialogResult::Ok);
        });
        TestHooks::ClickItem(d, kGeneralGame);
        TestHooks::PumpEvents();
        EXPECT_TRUE(d.IsRunning());
        TestHooks::ClickItem(d, kExit);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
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
    uint32_t opened = 0;
    uint32_t shown = 0;
    int ticksBefore = -1;
    TestHooks::OnDialogOpen(StartDialog::kResourceId, [&](Dialog& d) {
        EXPECT_FALSE(Shown(d, kDatabase));
        EXPECT_FALSE(Shown(d, kGeneralGame));
        EXPECT_FALSE(Shown(d, kExit));
        TestHooks::PumpEventsFor(400);
        ticksBefore = dialog.tickCount;
    });
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& d) {
        shown = System::TickCount();
        EXPECT_TRUE(dialog.IsMinimized());
        d.EndDialog(DialogResult::Ok);
    });
    opened = System::TickCount();
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_LT(ticksBefore, StartDialog::kOpenTick);
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    EXPECT_GE(shown - opened, 600u);
    EXPECT_GE(dialog.tickCount, StartDialog::kOpenTick);
}

TEST_F(StartDialogTest, ModeTwoOpensTheGeneralGameMenu)
{
    StartDialog dialog;
    dialog.startupMode = AppConfig::kOpenGeneralGame;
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
    ASSERT_TRUE(running.Claim(StartDialog::InstanceKey(Title(), folder.Path())));
    StartDialog dialog;
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_TRUE(dialog.GaveWay());
    EXPECT_TRUE(TestHooks::OpenedDialogs().empty());
    TestHooks::PumpEventsFor(200);
    EXPECT_EQ(running.RequestsAnswered(), 1);
}
