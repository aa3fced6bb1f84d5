#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "formats/exchange/common/ExchangeFile.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Why a write failed, as the export's message says it: first what the file and its folder show
// (a folder in the file's place, a file its owner made read-only, no folder), then the system's
// error number; the administrator, who passes every permission check, is told the same.
TEST(ExchangeFile, AFailedWriteIsToldWhy)
{
    testsupport::TempFolder folder;
    const std::string base = folder.Path() + "/";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string path;
        int error;  // left by the write; 0 where the write below fails by itself
        const char* reason;
    };
    const Case cases[] = {
        {"a folder of the file's name", [&] { fs::create_directory(base + "taken.SGF"); },
         base + "taken.SGF", 0, "同じ名前のフォルダがあります。"},
        {"a file made read-only",
         [&] {
             ASSERT_TRUE(ExchangeFile::WriteAll(base + "kept.SGF", "keep"));
             fs::permissions(base + "kept.SGF", fs::perms::owner_read | fs::perms::group_read);
         },
         base + "kept.SGF", 0, "ファイルが読み取り専用になっています。"},
        {"a folder that is gone", [] {}, base + "gone/a_1.SGF", 0, "フォルダがありません。"},
        {"a folder that is a file",
         [&] { ASSERT_TRUE(ExchangeFile::WriteAll(base + "plain", "x")); }, base + "plain/a_1.SGF",
         0, "フォルダがありません。"},
        {"a name too long", [] {}, base + "a_1.SGF", ENAMETOOLONG, "ファイル名が長すぎます。"},
        {"a full disk", [] {}, base + "a_1.SGF", ENOSPC, "ディスクの空きが足りません。"},
        {"a disk over its quota", [] {}, base + "a_1.SGF", EDQUOT, "ディスクの空きが足りません。"},
        {"a disk mounted read-only", [] {}, base + "a_1.SGF", EROFS,
         "書き込みのできないディスクです。"},
        {"a folder closed to the user", [] {}, base + "a_1.SGF", EACCES,
         "フォルダへの書き込みが許可されていません。"},
        {"nothing the system told", [] {}, base + "a_1.SGF", EIO, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        if (c.error == 0) {
            EXPECT_FALSE(ExchangeFile::WriteAll(c.path, "new"));
        }
        EXPECT_SJIS_EQ(c.reason, ExchangeFile::WriteFailureReason(c.path, c.error));
    }
}

}  // namespace
