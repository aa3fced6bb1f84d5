/*
 * Checks how a help page is opened: a separate viewer program, taken from the program folder, is
 * started with the help file and the page name as its two arguments. The fixture points the
 * program folder at a temporary one and clears the recorded process starts and message boxes
 * around each test. Tests that expect a start intercept it first, so that the request is only
 * recorded. The failure test leaves interception off and reads the message box log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/HelpLauncher.h"
#include "app/shell/ProgramFolder.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/controls/AppEnvironment.h"

namespace {

class HelpLauncherTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        ProgramFolder::SetForTests(folder.Path());
    }
    void TearDown() override
    {
        // Interception and the program folder are settings shared by the whole test process, so
        // they are put back here or the next test would inherit them.
        TestHooks::InterceptProcessStarts(false);
        ProgramFolder::SetForTests("");
        TestHooks::Reset();
    }

    testsupport::TempFolder folder;
};

}  // namespace

TEST_F(HelpLauncherTest, StartsTheViewerBesideTheProgramWithPathAndPageApart)
{
    TestHooks::InterceptProcessStarts(true);
    const std::string helpPath = "/opt/棋譜 Kurabox/help/help.txt";
    // Kanji, inner and trailing blanks and a leading slash must each reach the viewer as one
    // unchanged argument, not split or trimmed.
    const std::vector<std::string> pages = {"Main", "Dlog棋譜編集", "ページ 2 ", "/Main"};
    for (const std::string& page : pages) {
        EXPECT_TRUE(HelpLauncher(helpPath).ShowHelp(page));
    }
    const auto& started = TestHooks::StartedProcesses();
    // The size is asserted before the loop because the loop indexes the started processes by page.
    ASSERT_EQ(started.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(started[i].program, folder.Path() + "/Kiyoview");
        ASSERT_EQ(started[i].arguments.size(), 2u);
        EXPECT_SJIS_EQ(helpPath, started[i].arguments[0]);
        EXPECT_SJIS_EQ(pages[i], started[i].arguments[1]);
    }
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
}

TEST_F(HelpLauncherTest, TheEnvironmentsHelpFileIsUsed)
{
    TestHooks::InterceptProcessStarts(true);
    AppEnvironment environment;
    const std::string helpPath = folder.Path() + "/help/help.txt";
    // The environment holds only a pointer, so the string must live until the launcher has been
    // made from it.
    environment.helpPath = &helpPath;
    HelpLauncher::Of(environment).ShowHelp("Main");
    ASSERT_EQ(TestHooks::StartedProcesses().size(), 1u);
    EXPECT_EQ(TestHooks::StartedProcesses()[0].arguments[0], helpPath);
    EXPECT_TRUE(HelpLauncher::Of(AppEnvironment()).helpPath.empty());
}

TEST_F(HelpLauncherTest, AViewerThatCannotStartIsNamedInAMessageBox)
{
    // The folder holds no viewer.
    EXPECT_FALSE(HelpLauncher(folder.Path() + "/help/help.txt").ShowHelp("Main"));
    // Process starts are not intercepted here, so the start really fails, and it must leave
    // exactly one message.
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    const std::string& text = TestHooks::MessageBoxLog()[0].text;
    EXPECT_NE(text.find(folder.Path() + "/Kiyoview"), std::string::npos)
        << testsupport::Readable(text);
}
