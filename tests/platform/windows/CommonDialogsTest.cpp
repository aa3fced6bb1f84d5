#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/CommonDialogs.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

// The desktop's file dialog, shown headless as a person would see it and read back.
class FileDialogView : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::ShowFileDialogs(true);
        for (const char* name : {"a.ki5", "B.KI5", "c.sgf"}) {
            std::ofstream(folder.Path() + "/" + name) << "x";
        }
        std::filesystem::create_directory(folder.Path() + "/sub.ki5");
    }
    void TearDown() override { TestHooks::Reset(); }

    const TestHooks::FileDialogView& Open(const std::vector<FileFilterSpec>& filters,
                                          const std::string& title = {})
    {
        FileDialogOptions options;
        options.title = title;
        options.folder = folder.Path();
        options.filters = filters;
        std::vector<std::string> paths;
        EXPECT_FALSE(SystemFileDialog::Open(options, paths));  // shown, then cancelled
        EXPECT_TRUE(paths.empty());
        return TestHooks::LastFileDialogView();
    }

    const TestHooks::FileDialogView& Save(const std::vector<FileFilterSpec>& filters)
    {
        FileDialogOptions options;
        options.folder = folder.Path();
        options.filters = filters;
        std::string path;
        EXPECT_FALSE(SystemFileDialog::Save(options, path));
        return TestHooks::LastFileDialogView();
    }

    testsupport::TempFolder folder;
};

}  // namespace

// The type box shows a filter's name as the program gives it, with its patterns only where the
// name does not already end with them.
TEST_F(FileDialogView, FilterEntriesShowTheNamesAsGiven)
{
    const struct {
        FileFilterSpec filter;
        const char* shown;
    } cases[] = {
        {{"打碁集データ(*.ki5)", "*.ki5"}, "打碁集データ(*.ki5)"},
        {{"画像ファイル(*.bmp)", "*.bmp"}, "画像ファイル(*.bmp)"},
        {{"SGFファイル(*.SGF)", "*.SGF"}, "SGFファイル(*.SGF)"},
        {{"(*.ki5)", "*.ki5"}, "(*.ki5)"},  // the one-filter dialogs
        {{"テーブル", "*.ktb"}, "テーブル (*.ktb)"},
        {{"画像(*.bmp)", "*.bmp;*.png"}, "画像(*.bmp) (*.bmp *.png)"},
        {{"", ""}, "(*)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const auto& view = Open({c.filter});
        ASSERT_EQ(1u, view.filters.size());
        EXPECT_SJIS_EQ(c.shown, view.filters[0]);
    }
}

// The patterns hold whatever the case of a name; folders are not files.
TEST_F(FileDialogView, ListsTheFilesOfAFilterInEitherCase)
{
    const std::vector<std::string> ki5 = {"B.KI5", "a.ki5"};
    EXPECT_EQ(ki5, Open({{"打碁集データ(*.ki5)", "*.ki5"}}).files);
    EXPECT_EQ(std::vector<std::string>{"c.sgf"}, Open({{"SGFファイル(*.SGF)", "*.SGF"}}).files);
    EXPECT_EQ(ki5, Save({{"打碁集データ(*.ki5)", "*.ki5"}}).files);
}

// The dialog speaks Japanese, with Qt's own translations.
TEST_F(FileDialogView, SpeaksJapanese)
{
    if (!Platform::HasJapaneseDesktopTexts()) {
        GTEST_SKIP() << "Qt's Japanese translations (Debian's qt6-translations-l10n, "
                        "qtbase_ja.qm) are not installed";
    }
    const auto& open = Open({{"打碁集データ(*.ki5)", "*.ki5"}});
    EXPECT_SJIS_EQ("開く", open.title);
    EXPECT_SJIS_EQ("アドレス:", open.lookInLabel);  // "Look in:"
    EXPECT_SJIS_EQ("ファイル名(&N):", open.fileNameLabel);
    EXPECT_SJIS_EQ("ファイルの種類:", open.fileTypeLabel);
    EXPECT_SJIS_EQ("開く(&O)", open.acceptButton);
    EXPECT_SJIS_EQ("キャンセル", open.cancelButton);
    const auto& save = Save({{"打碁集データ(*.ki5)", "*.ki5"}});
    EXPECT_SJIS_EQ("名前を付けて保存", save.title);
    EXPECT_SJIS_EQ("保存(&S)", save.acceptButton);
    // A title of the program's own stays.
    EXPECT_SJIS_EQ("追加するSGFファイルを選択",
                   Open({{"SGFファイル(*.SGF)", "*.SGF"}}, "追加するSGFファイルを選択").title);
}
