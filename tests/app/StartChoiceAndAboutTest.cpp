/*
 * Drives the start dialog and the about box with scripted mouse and key input. For the start
 * dialog, Run registers a script, shows the dialog modally and returns the choice it held when it
 * closed, so the tests judge each way of closing by that number. The about box is checked first
 * through the text made for a file path and then through the text the open dialog shows.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "app/AboutDialog.h"
#include "app/StartChoiceDialog.h"
#include "foundation/system/Module.h"
#include "platform/Platform.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/TestSupport.h"

namespace {

class StartChoiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        // A script that does not close its dialog would leave DoModal waiting; this limit ends it.
        TestHooks::EndUnscriptedDialogsAfter(20000);
        environment = apptest::Environment();
    }

    // Shows a new dialog, runs the script inside it and returns the choice left at closing. The
    // script has to close the dialog itself.
    int Run(const std::function<void(StartChoiceDialog&)>& script)
    {
        StartChoiceDialog dialog;
        dialog.environment = &environment;
        dialog.picture = testsupport::TestDataPath("../../resources/bmp/AQ020c.bmp");
        // Registered before DoModal, because the script runs while that call is still going on.
        // This is also why the script may be captured by reference.
        TestHooks::OnDialogOpen(StartChoiceDialog::kResourceId,
                                [&](Dialog& d) { script(static_cast<StartChoiceDialog&>(d)); });
        dialog.DoModal();
        return dialog.hoverChoice;
    }

    AppEnvironment environment;
};

TEST_F(StartChoiceTest, MovingToGameSelectionAndClickingGivesTwo)
{
    const int choice = Run([](StartChoiceDialog& d) {
        EXPECT_EQ(0, d.hoverChoice);
        TestHooks::MoveMouse(d, 650, 360);  // エディターを開く
        EXPECT_EQ(1, d.hoverChoice);
        // The count after the first hover is the baseline: moving within the choice must leave it
        // as it is, and entering the other choice must add exactly one.
        const int draws = d.drawCount;
        TestHooks::MoveMouse(d, 700, 370);  // within the same choice: nothing redrawn
        EXPECT_EQ(draws, d.drawCount);
        TestHooks::MoveMouse(d, 700, 415);  // ゲーム選択
        EXPECT_EQ(2, d.hoverChoice);
        EXPECT_EQ(draws + 1, d.drawCount);
        // Past a relayout, which rebuilds the picture.
        EXPECT_TRUE(testsupport::SettleRelayout(d));
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-start-choice.png"));
        TestHooks::ClickAt(d, 700, 415);
    });
    EXPECT_EQ(StartChoiceDialog::kGameSelection, choice);
}

TEST_F(StartChoiceTest, OtherWaysOfClosingGiveNoGame)
{
    struct Case {
        const char* name;
        std::function<void(StartChoiceDialog&)> script;
        int expected;
    };
    const Case cases[] = {
        {"click outside both choices",
         [](StartChoiceDialog& d) {
             TestHooks::MoveMouse(d, 700, 415);
             // Leaving a choice has to clear it: the pointer was over choice 2 before, yet the
             // result must be 0.
             TestHooks::MoveMouse(d, 300, 200);
             TestHooks::ClickAt(d, 300, 200);
         },
         0},
        {"the Start button without moving",
         [](StartChoiceDialog& d) { TestHooks::ClickItem(d, 1); }, 0},
        {"Esc over the editor choice",
         [](StartChoiceDialog& d) {
             TestHooks::MoveMouse(d, 650, 360);
             // Esc closes without clearing the choice under the pointer, so the result is 1, which
             // still differs from kGameSelection.
             TestHooks::PressKey(d, Vk::Escape);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Run(c.script));
    }
}

TEST(AboutDialog, ShowsTitleVersionAndMaker)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    // The test program carries the layer's version stamp.
    const std::string text = AboutDialog::AboutText(Module::GetModulePath());
    EXPECT_SJIS_EQ("棋譜Kurabox\nVer1.0.0.0\nBy Varendholt", text);
    // A file without a stamp gives no version line.
    testsupport::TempFolder folder;
    // The path names a file that does not exist; the title and maker lines must still come,
    // without the version between them.
    EXPECT_SJIS_EQ("棋譜Kurabox\nBy Varendholt", AboutDialog::AboutText(folder.Path() + "/none"));

    AboutDialog dialog;
    std::string shown;
    TestHooks::OnDialogOpen(AboutDialog::kResourceId, [&](Dialog& d) {
        shown = d.GetItemText(AboutDialog::kTextId);
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-about.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    // The script has run by the time DoModal returns, so shown is filled for the comparison below.
    EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    EXPECT_SJIS_EQ(text, shown);
}

}  // namespace
