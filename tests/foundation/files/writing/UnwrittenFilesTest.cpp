#include <string>

#include <gtest/gtest.h>

#include "foundation/files/writing/UnwrittenFiles.h"
#include "platform/windows/MessageBox.h"
#include "support/TestSupport.h"

namespace {

// The message names each file on lines of its own, and a path longer than a message box shows on
// a line (a long name of half-width letters, which the box cannot wrap) on as many lines as it
// needs, after its folders where a line holds them, every byte kept; short paths stand whole.
TEST(UnwrittenFiles, APathLongerThanALineGoesOnLinesOfItsOwn)
{
    const std::string folder = "/home/user/Data/";
    const std::string longName = testsupport::NameOfBytes(244, "a", ".ki5");
    UnwrittenFiles files;
    files.Add(folder + "short.ki5", "フォルダがありません。");
    files.Add(folder + longName, "フォルダがありません。");
    files.Add(folder + "bak/" + longName, "ファイル名が長すぎます。");
    const std::string text = files.Text("次のファイルを保存できませんでした。");

    const std::vector<std::string> lines = testsupport::LinesOf(text);
    std::string expected = "次のファイルを保存できませんでした。フォルダがありません。\n" + folder +
                           "short.ki5\n" + folder + "\n";
    for (size_t at = 0; at < longName.size(); at += MessageBox::kWholeLineColumns) {
        expected += longName.substr(at, MessageBox::kWholeLineColumns) + "\n";
    }
    expected +=
        "\n次のファイルを保存できませんでした。ファイル名が長すぎます。\n" + folder + "bak/\n";
    for (size_t at = 0; at < longName.size(); at += MessageBox::kWholeLineColumns) {
        expected += longName.substr(at, MessageBox::kWholeLineColumns) + "\n";
    }
    EXPECT_SJIS_EQ(expected, testsupport::OnePerLine(lines));
}

}  // namespace
