#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/LineFile.h"
#include "foundation/files/kinds/TextFile.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The ways a write fails that a user meets, each with the error number of the call that fails
// first: the file grows past what the system lets it hold (a full disk or a size limit: the
// write fails, and only later calls look for the target, which is not there yet), no folder,
// a folder in the file's place (the rename fails) and a file its owner made read-only (refused
// before anything is written).
struct Failure {
    const char* what;
    const char* name;                                   // below the test's folder
    std::function<void(const std::string& path)> make;  // what stands there before the write
    bool sizeLimit;
    int error;
};

const Failure kFailures[] = {
    {"a write past the size the system allows", "new.txt", [](const std::string&) {}, true, EFBIG},
    {"no folder", "gone/new.txt", [](const std::string&) {}, false, ENOENT},
    {"a folder in the file's place", "taken.txt",
     [](const std::string& path) { fs::create_directory(path); }, false, EISDIR},
    {"a file made read-only", "kept.txt",
     [](const std::string& path) {
         filetest::WriteBytes(path, "kept");
         fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
     },
     false, EACCES},
};

// Every writer of whole files hands on the error number of the call that failed, whatever
// calls follow it (the look for the old file's mode, the removal of the temporary file), and
// leaves nothing behind.
TEST(WriteFailure, EveryWriterHandsOnTheErrorOfTheCallThatFailed)
{
    const std::string bytes(3 * 4096 + 100, 'x');  // past the limit, over more than one buffer
    StringArray lines;
    for (int i = 0; i < 200; ++i) {
        lines.Add(std::string(60, 'y'));
    }
    using Write =
        std::function<bool(const std::string& path, const std::string& source, int& error)>;
    struct Writer {
        const char* name;
        Write write;
    };
    const Writer writers[] = {
        {"ReplacingFile::WriteWhole",
         [&](const std::string& path, const std::string&, int& error) {
             return ReplacingFile::WriteWhole(path, bytes, ReplacingFile::Sweep::None, &error);
         }},
        {"TextFileUtil::WriteLines",
         [&](const std::string& path, const std::string&, int& error) {
             return TextFileUtil::WriteLines(path, lines, &error);
         }},
        {"LineFile::Save",
         [&](const std::string& path, const std::string&, int& error) {
             LineFile file(path);
             file.Lines() = lines;
             return file.Save(&error);
         }},
        {"TextFile",
         [&](const std::string& path, const std::string&, int& error) {
             TextFile file(path);
             bool written = file.Create();
             for (const std::string& line : lines) {
                 file.WriteLine(line);
             }
             written = file.Close() && written;
             error = file.Error();
             return written;
         }},
        {"ReplacingFile::CopyFile",
         [](const std::string& path, const std::string& source, int& error) {
             return ReplacingFile::CopyFile(source, path, &error);
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        for (const Failure& failure : kFailures) {
            SCOPED_TRACE(failure.what);
            testsupport::TempFolder folder;
            const std::string source = folder.Path() + "/source.txt";
            filetest::WriteBytes(source, bytes);
            const std::string path = folder.Path() + "/" + failure.name;
            failure.make(path);
            const size_t entries = std::distance(fs::directory_iterator(folder.Path()), {});
            int error = -1;
            bool written = false;
            {
                filetest::FileSizeLimit limit(1000, failure.sizeLimit);
                written = writer.write(path, source, error);
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(failure.error, error) << std::strerror(error);
            EXPECT_EQ(entries, std::distance(fs::directory_iterator(folder.Path()), {}));
            fs::permissions(folder.Path(), fs::perms::owner_all);
        }
    }
}

// A writer that writes to the stream itself hands its own error number on; the first failure's
// number is the one kept.
TEST(WriteFailure, TheFirstFailureIsTheOneKept)
{
    testsupport::TempFolder folder;
    ReplacingFile file(folder.Path() + "/a.txt");
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(0, file.Error());
    file.MarkFailed(ENOSPC);
    file.MarkFailed(EIO);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(ENOSPC, file.Error());
    ASSERT_TRUE(file.Open());  // a new version starts afresh
    EXPECT_EQ(0, file.Error());
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(0, file.Error());
}

// Why a write failed, in the words of the message: the error number where it names the cause
// (a file in the place of a folder to be made among them), else what the file and its folder
// show (a folder in the file's place, a file its owner made read-only, no folder, a folder
// closed to the user); the administrator, who passes every permission check, is told the same.
TEST(WriteFailure, AFailedWriteIsToldWhy)
{
    testsupport::TempFolder folder;
    const std::string base = folder.Path() + "/";
    const std::string tooLarge = "ファイルが書き込める大きさの上限を超えます。";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string path;
        int error;
        std::string reason;
    };
    const Case cases[] = {
        {"a folder of the file's name", [&] { fs::create_directory(base + "taken.SGF"); },
         base + "taken.SGF", EISDIR, "同じ名前のフォルダがあります。"},
        {"a folder of the file's name, no number told", [] {}, base + "taken.SGF", 0,
         "同じ名前のフォルダがあります。"},
        {"a file made read-only",
         [&] {
             filetest::WriteBytes(base + "kept.SGF", "keep");
             fs::permissions(base + "kept.SGF", fs::perms::owner_read | fs::perms::group_read);
         },
         base + "kept.SGF", EACCES, "ファイルが読み取り専用になっています。"},
        {"a file made read-only, no number told", [] {}, base + "kept.SGF", 0,
         "ファイルが読み取り専用になっています。"},
        {"a folder that is gone", [] {}, base + "gone/a_1.SGF", ENOENT, "フォルダがありません。"},
        {"a folder that is a file", [&] { filetest::WriteBytes(base + "plain", "x"); },
         base + "plain/a_1.SGF", ENOTDIR, "フォルダがありません。"},
        {"a folder that is gone, no number told", [] {}, base + "gone/a_1.SGF", 0,
         "フォルダがありません。"},
        {"a file in a folder's place", [] {}, base + "Data/", EEXIST,
         "同じ名前のファイルがあります。"},
        {"a folder made in a folder closed to the user", [] {}, base + "Data/", EACCES,
         "フォルダへの書き込みが許可されていません。"},
        {"a folder made in a folder that is gone", [] {}, base + "gone/Data/", ENOENT,
         "フォルダがありません。"},
        {"a name too long", [] {}, base + "a_1.SGF", ENAMETOOLONG, "ファイル名が長すぎます。"},
        {"a full disk", [] {}, base + "a_1.SGF", ENOSPC, "ディスクの空きが足りません。"},
        {"a disk over its quota", [] {}, base + "a_1.SGF", EDQUOT, "ディスクの空きが足りません。"},
        {"a file past the size the system allows", [] {}, base + "a_1.SGF", EFBIG, tooLarge},
        {"a disk mounted read-only", [] {}, base + "a_1.SGF", EROFS,
         "書き込みのできないディスクです。"},
        {"a folder closed to the user", [] {}, base + "a_1.SGF", EACCES,
         "フォルダへの書き込みが許可されていません。"},
        {"a disk that failed", [] {}, base + "a_1.SGF", EIO, "ディスクの読み書きに失敗しました。"},
        {"another error: its number", [] {}, base + "a_1.SGF", ELOOP,
         "書き込み中にエラーが起きました（エラー番号" + StrUtil::FromInt(ELOOP) + "）。"},
        {"nothing told, nothing wrong to see", [] {}, base + "a_1.SGF", 0, ""},
        // A folder named alone (ending in "/"): why no file can be made in it.
        {"a folder closed to the user, named alone", [] {}, base, EACCES,
         "フォルダへの書き込みが許可されていません。"},
        {"a folder that is a file, named alone", [] {}, base + "plain/", ENOTDIR,
         "フォルダがありません。"},
        {"a folder named alone, nothing wrong to see", [] {}, base, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_SJIS_EQ(c.reason, WriteFailure::Reason(c.path, c.error));
    }
    fs::permissions(base + "kept.SGF", fs::perms::owner_all);
}

}  // namespace
