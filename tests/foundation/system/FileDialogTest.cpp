/*
 * Runs the file and folder dialogs without showing a window: a test queues the answers a user
 * would give, calls the dialog, then checks both the returned path and the options the dialog was
 * shown with. Queued answers and recorded options sit in TestHooks, shared by the whole program,
 * so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include "foundation/system/FileDialog.h"
#include "foundation/system/FileDialogParams.h"
#include "foundation/system/FileFilter.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override { TestHooks::Reset(); }
    void TearDown() override { TestHooks::Reset(); }
};

TEST_F(FileDialogTest, FilterTextsListNamesAndPatternsWithOneMoreSeparator)
{
    FileFilterList list;
    // A bare extension becomes a pattern, "ki5" giving "*.ki5", while text that already is a
    // pattern stays whole. Get counts from 1, and a number past the end gives an empty pattern.
    list.Add().Set("打碁集データ(*.ki5)", "ki5");
    list.Add().Set("SGFファイル(*.SGF)", "*.sgf,*.SGF");
    EXPECT_SJIS_EQ("*.ki5", list.Get(1).pattern);
    EXPECT_SJIS_EQ("*.sgf,*.SGF", list.Get(2).pattern);
    EXPECT_SJIS_EQ("打碁集データ(*.ki5)|*.ki5|SGFファイル(*.SGF)|*.sgf,*.SGF||", list.ToText());
    EXPECT_EQ("", list.Get(3).pattern);
    EXPECT_EQ("(*.*)|*.*||", FileDialog::SingleFilterText("*.*"));
}

TEST_F(FileDialogTest, OneCallDialogsShowOneFilterAndAnswerThePathOrNothing)
{
    // One inner list answers one dialog, in order; the empty list stands for a cancelled dialog.
    TestHooks::AnswerFileDialogs({{"/data/棋譜.ki5"}, {}});
    EXPECT_SJIS_EQ("/data/棋譜.ki5", FileDialog::OpenOne("/data/", ""));
    const FileDialogOptions& shown = TestHooks::LastFileDialog();
    ASSERT_EQ(1u, shown.filters.size());
    EXPECT_EQ("(*.*)", shown.filters[0].name);
    EXPECT_EQ("*.*", shown.filters[0].pattern);
    EXPECT_TRUE(shown.mustExist);
    EXPECT_EQ("", FileDialog::OpenByExtension("/data/", "ki5"));  // cancelled
    EXPECT_EQ("*.ki5", TestHooks::LastFileDialog().filters[0].pattern);
}

TEST_F(FileDialogTest, SaveDialogsGiveATypedNameTheDefaultExtension)
{
    struct Case {
        std::string folder, defaultName, pattern, answer, expected;
    };
    // The extension comes from the pattern or, without one, from the default name: "/old/棋譜.ki5"
    // turns the typed "/d/新しい" into "/d/新しい.ki5". A name typed with its own extension, such as
    // "a.txt", keeps it.
    const Case cases[] = {
        {"/d/", "*.sgf", "*.sgf", "/d/対局", "/d/対局.sgf"},
        {"/d/", "/old/棋譜.ki5", "", "/d/新しい", "/d/新しい.ki5"},
        {"/d/", "", "", "/d/名前", "/d/名前"},  // "*.*": no extension to add
        {"/d/", "*.sgf", "*.sgf", "/d/a.txt", "/d/a.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.answer));
        TestHooks::AnswerFileDialogs({{c.answer}});
        EXPECT_SJIS_EQ(c.expected, FileDialog::SaveOne(c.folder, c.defaultName, c.pattern));
        EXPECT_TRUE(TestHooks::LastFileDialogWasSave());
        EXPECT_TRUE(TestHooks::LastFileDialog().confirmOverwrite);
    }
    TestHooks::AnswerFileDialogs({{"/d/x"}});
    EXPECT_SJIS_EQ("/d/x.csv", FileDialog::SaveByExtension("/d/", "csv"));
    EXPECT_EQ("*.csv", TestHooks::LastFileDialog().fileName);
}

TEST_F(FileDialogTest, MultiFileDialogCollectsEveryChosenPathWithoutALimit)
{
    MultiFileDialogParams params;
    params.filters.Add().Set("SGFファイル", "sgf");
    std::vector<std::string> many;
    for (int i = 0; i < 3000; ++i) {
        many.push_back("/data/sgf/棋譜ファイル番号" + std::to_string(i) + ".sgf");
    }
    TestHooks::AnswerFileDialogs({many, {}});
    params.Open();
    EXPECT_EQ(3000, params.paths.GetCount());
    EXPECT_TRUE(TestHooks::LastFileDialog().multiple);
    // The cancelled second run must empty the list, or the 3000 paths of the first would pass for
    // a new choice.
    params.Open();  // cancelled
    EXPECT_EQ(0, params.paths.GetCount());
}

TEST_F(FileDialogTest, FolderBrowserAnswersTheFolderWithItsSeparator)
{
    // The first answer has no "/" at its end and gets one; the empty answer of a cancelled dialog
    // must stay empty rather than become "/".
    TestHooks::AnswerFolderDialogs({"/data/棋譜", ""});
    FolderBrowseParams params;
    params.title = "フォルダの選択";
    EXPECT_SJIS_EQ("/data/棋譜/", FileDialog::BrowseFolder(params));
    EXPECT_EQ("", FileDialog::BrowseFolder(params));
}

}  // namespace
