#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseIds.h"
#include "formats/collection/StickyNoteFile.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;
namespace fs = std::filesystem;

fs::path Native(const std::string& path)
{
    return TextCodec::ToNativePath(path);
}

// One way a write fails, made at the place a command writes: `make` gets the data folder and
// the file's name and returns the path the command is to write, ready to fail.
struct Failure {
    const char* what;
    std::function<std::string(const std::string& data, const std::string& name)> make;
    bool sizeLimit;
    const char* reason;
};

// The file grows past the size the system allows this program: what a full disk does to a
// write, made without a disk of its own.
const Failure kTooLarge{
    "a file past the size the system allows",
    [](const std::string& data, const std::string& name) { return data + name; }, true,
    "ファイルが書き込める大きさの上限を超えます。"};
// Made read-only by its owner: refused even to the administrator.
const Failure kReadOnly{"a file made read-only",
                        [](const std::string& data, const std::string& name) {
                            filetest::WriteBytes(data + name, "kept\r\n");
                            fs::permissions(Native(data + name), fs::perms::owner_read);
                            return data + name;
                        },
                        false, "ファイルが読み取り専用になっています。"};
const Failure kNoFolder{
    "no folder",
    [](const std::string& data, const std::string& name) { return data + "gone/" + name; }, false,
    "フォルダがありません。"};
const Failure kFolderInPlace{"a folder in the file's place",
                             [](const std::string& data, const std::string& name) {
                                 fs::create_directories(Native(data + name));
                                 return data + name;
                             },
                             false, "同じ名前のフォルダがあります。"};

// On a disk mounted read-only: the folder "ro" below the data folder, which the test mounts so
// while the command runs.
const Failure kReadOnlyDisk{"a disk mounted read-only",
                            [](const std::string& data, const std::string& name) {
                                fs::create_directories(Native(data + "ro"));
                                return data + "ro/" + name;
                            },
                            false, "書き込みのできないディスクです。"};

// A command that writes a file: it runs on the window writing `path` (answering its dialogs),
// and its message tells of a failed write in `heading`, then why, then the path on the next
// line (a folder's with a "/" after it).
struct Command {
    const char* what;
    const char* name;  // of the file it writes, below the data folder
    std::function<void(DatabaseDialog& window, const std::string& path)> run;
    const char* heading;
    std::vector<const Failure*> failures;
    // What must stand at the path for the command to write there at all (a transfer's target
    // is read first; an export writes into a folder); nothing else is made.
    std::function<void(const std::string& path)> before = [](const std::string&) {};
    bool folder = false;
    // The records of the window's collection, and the size its file may not grow past: less
    // than every file that fails, more than every other the command writes.
    int records = 3;
    rlim_t sizeLimit = 64;
};

class FailedWrites : public WindowTest {
protected:
    // Every message the run showed, one after the other.
    static std::string MessagesOf(const Command& command, DatabaseDialog& window,
                                  const std::string& path, bool sizeLimit)
    {
        const int boxes = dbtest::BoxCount();
        {
            filetest::FileSizeLimit limit(command.sizeLimit, sizeLimit);
            command.run(window, path);
        }
        std::string told;
        for (int i = boxes; i < dbtest::BoxCount(); ++i) {
            told += TestHooks::MessageBoxLog()[i].text + "\n";
        }
        return told;
    }
};

void AnswerFile(const std::string& path)
{
    TestHooks::AnswerFileDialogs({{path}});
    TestHooks::AnswerMessageBoxes({DialogResult::Ok});
}

}  // namespace

// Whatever stops a write, the command's message says why, right after the words that tell of
// the failure, and names the file: the system's own reason, taken where the write failed, not
// what a later look at the missing file shows.
TEST_F(FailedWrites, EveryMessageOfAFailedWriteSaysWhy)
{
    const std::string broken = Data("broken.sgf");
    filetest::WriteBytes(broken, "this is no game record");
    const auto transfer = [](int command) {
        return [command](DatabaseDialog& w, const std::string& path) {
            ClickRow(w, 1);
            AnswerFile(path);
            Choose(w, command);
        };
    };
    const auto exportTo = [](int command) {
        return [command](DatabaseDialog& w, const std::string& path) {
            TestHooks::AnswerFolderDialogs({path});
            TestHooks::AnswerMessageBoxes({DialogResult::Ok});
            Choose(w, command);
        };
    };
    const auto collection = [](const std::string& path) {
        filetest::WriteBytes(path, "bE1bM1iA13\r\n");
    };
    const auto folder = [](const std::string& path) { fs::create_directories(Native(path)); };
    const std::vector<const Failure*> all = {&kTooLarge, &kReadOnly, &kNoFolder, &kFolderInPlace};
    const std::vector<const Failure*> errorList = {&kTooLarge, &kReadOnly, &kFolderInPlace};
    const Command commands[] = {
        {"save as", "saved.ki5",
         [](DatabaseDialog& w, const std::string& path) {
             AnswerFile(path);
             Choose(w, kSaveAs);
         },
         "次のファイルを保存できませんでした。", all},
        // The target is read before it is written: one that is not there is refused as such.
        {"copy to another collection",
         "target.ki5",
         transfer(kCopyToCollection),
         "次のファイルに書き込めませんでした。",
         {&kTooLarge, &kReadOnly},
         collection},
        {"move to another collection",
         "target.ki5",
         transfer(kMoveToCollection),
         "次のファイルに書き込めませんでした。",
         {&kTooLarge, &kReadOnly},
         collection},
        {"SGF export",
         "sgf",
         exportTo(kExportSgf),
         "次のSGFファイルを書き出せませんでした。",
         {&kTooLarge, &kNoFolder},
         folder,
         true},
        {"IGD export",
         "igd",
         exportTo(kExportIgd),
         "次のIGDファイルを書き出せませんでした。",
         {&kTooLarge, &kNoFolder},
         folder,
         true},
        {"text output", "list.txt",
         [](DatabaseDialog& w, const std::string& path) {
             AnswerFile(path);
             Choose(w, kTextOutput);
         },
         "次のファイルに書き出せませんでした。", all},
        // The records' titles have no place in an SGF file: each export lists them in err.txt,
        // a line for each file, which makes the list longer than any of the files.
        {"an export's list of what its files leave out", "err.txt",
         [this, exportTo](DatabaseDialog& w, const std::string&) {
             fs::create_directories(Native(Data("out")));
             exportTo(kExportSgf)(w, Data("out"));
         },
         "その一覧を次のファイルに書き込めませんでした。", errorList, [](const std::string&) {},
         false, 30, 1000},
        {"an import's error list", "err.txt",
         [&broken](DatabaseDialog& w, const std::string&) {
             TestHooks::AnswerFileDialogs({{broken}});
             TestHooks::AnswerMessageBoxes({DialogResult::Yes, DialogResult::Ok});
             Choose(w, kAddSgf);
         },
         "次のファイルに書き込めませんでした。", errorList},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.what);
        RunOn(command.records, [&](DatabaseDialog& w) {
            for (const Failure* failure : command.failures) {
                SCOPED_TRACE(failure->what);
                const std::string path = failure->make(Data(""), command.name);
                if (failure == &kTooLarge) {
                    command.before(path);
                }
                const std::string told = MessagesOf(command, w, path, failure->sizeLimit);
                const std::string expected = std::string(command.heading) + failure->reason +
                                             StrUtil::NewLine() + path +
                                             (command.folder ? "/" : "");
                EXPECT_NE(told.find(expected), std::string::npos)
                    << "expected " << TextCodec::ToUtf8(expected) << "\nin "
                    << TextCodec::ToUtf8(told);
                std::error_code ignored;
                fs::permissions(Native(path), fs::perms::owner_all, ignored);
                fs::remove_all(Native(path), ignored);
                fs::remove_all(Native(Data("gone")), ignored);
                fs::remove_all(Native(Data("ro")), ignored);
            }
        });
    }
}

// A save as or a new collection whose file cannot be made leaves the window on the file it had,
// as it was: its path, its caption, its records and their changes, its notes still to be saved.
// Nothing is left under the new name, the sticky notes' file included; the message says why and
// which file the window stays on; and the next save writes that file.
TEST_F(FailedWrites, ASaveAsOrNewThatCannotMakeItsFileLeavesTheWindowOnItsOwn)
{
    const std::string nl = StrUtil::NewLine();
    struct Command {
        const char* what;
        int id;
        std::vector<int> answers;  // New asks first about the changes: No keeps them
        const char* heading;
        rlim_t sizeLimit;  // past the new file's first line, short of the collection
    };
    const Command commands[] = {
        {"save as", kSaveAs, {DialogResult::Ok}, "次のファイルを保存できませんでした。", 64},
        {"new",
         kNewCollection,
         {DialogResult::No, DialogResult::Ok},
         "次のファイルを作れませんでした。",
         4},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.what);
        for (const Failure* failure :
             {&kTooLarge, &kReadOnly, &kNoFolder, &kFolderInPlace, &kReadOnlyDisk}) {
            SCOPED_TRACE(failure->what);
            RunOn(3, [&](DatabaseDialog& w) {
                const std::string own = Data("test.ki5");
                ClickRow(w, 1);
                Click(w, kAppendButton);
                StickyNote note;
                note.recordCode = 1;
                note.text = "n";
                w.document.notes.notes.Add(note);
                w.document.notes.modified = true;
                const std::string path = failure->make(Data(""), "other.ki5");
                const std::string notes = StickyNoteFile::PathFor(path);
                // What stands at the new name, a file's bytes or a folder, stays as it was.
                const auto standing = [&] {
                    return fs::is_directory(Native(path)) ? std::string("folder")
                                                          : filetest::ReadBytes(path);
                };
                const std::string before = standing();
                const int boxes = dbtest::BoxCount();
                TestHooks::AnswerFileDialogs({{path}});
                TestHooks::AnswerMessageBoxes(command.answers);
                {
                    filetest::FileSizeLimit limit(command.sizeLimit, failure->sizeLimit);
                    filetest::SystemRefusals refusals(
                        false, failure == &kReadOnlyDisk ? Data("ro") : std::string());
                    Choose(w, command.id);
                }
                EXPECT_EQ(w.document.path, own);
                EXPECT_SJIS_EQ("test 4/4  全1Page", w.commandBox.GetText());
                EXPECT_EQ(w.modified, 1);
                EXPECT_TRUE(w.document.notes.modified);
                EXPECT_EQ(w.listModel.view.Count(), 4);
                ASSERT_EQ(dbtest::BoxCount(), boxes + static_cast<int>(command.answers.size()));
                EXPECT_SJIS_EQ(std::string(command.heading) + failure->reason + nl + path + nl +
                                   nl + "開いている打碁集は元のファイルのままです。" + nl + own,
                               TestHooks::MessageBoxLog().back().text);
                EXPECT_FALSE(dbtest::FileExists(notes));
                EXPECT_EQ(standing(), before);
                if (failure == &kReadOnly && command.id == kSaveAs) {
                    TestHooks::RenderToPng(w,
                                           testsupport::PicturePath("failed-save-as-window.png"));
                }

                Choose(w, kSave);
                EXPECT_EQ(w.modified, 0);
                EXPECT_FALSE(w.HasUnsavedChanges());
                EXPECT_EQ(dbtest::FileLines(own).size(), 5u);
                EXPECT_TRUE(dbtest::FileExists(StickyNoteFile::PathFor(own)));
                std::error_code ignored;
                fs::permissions(Native(path), fs::perms::owner_all, ignored);
                fs::remove_all(Native(path), ignored);
                fs::remove_all(Native(Data("gone")), ignored);
                fs::remove_all(Native(Data("ro")), ignored);
                fs::remove(Native(StickyNoteFile::PathFor(own)), ignored);
            });
        }
    }
}
