#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseDialog.h"
#include "database/DatabaseIds.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

// Collections whose names are as long as the folder takes, or nearly (255 bytes on the test's
// disk, counted in UTF-8 as the system stores names): saved and backed up as any other, and the
// boxes of a write that fails show their paths whole.
namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;
namespace fs = std::filesystem;

class LongNames : public WindowTest {
protected:
    static fs::path Native(const std::string& path) { return TextCodec::ToNativePath(path); }
    static std::vector<std::string> NamesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(Native(folder), ignored)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    size_t Limit() const
    {
        return static_cast<size_t>(pathconf(Native(Data("")).c_str(), _PC_NAME_MAX));
    }
    // Runs the window on the collection, not on the one the settings remember from the window
    // before.
    void RunAfresh(DatabaseDialog& window, const std::string& path,
                   const std::function<void(DatabaseDialog&)>& body)
    {
        fs::remove(Native(folder.Path() + "設定.ini"));
        Run(window, path, body);
    }
    // A record appended after the first, as a person does.
    static void Change(DatabaseDialog& window)
    {
        ClickRow(window, 1);
        Click(window, kAppendButton);
        ASSERT_EQ(window.modified, 1);
    }
};

// An existing collection of any name the folder takes, of letters or of kanji, from 239 bytes
// (where the name with the working copy's mark first passed the limit) to the limit itself:
// 終了 saves it after the question and backs up the version before it in bak/, and 上書き保存
// does the same on another day; no message but the question, and nothing left beside the files.
TEST_F(LongNames, ACollectionOfAnyNameTheFolderTakesIsSavedAndBackedUp)
{
    const size_t limit = Limit();
    ASSERT_GT(limit, 40u);
    for (const size_t bytes : {limit - 16, limit - 8, limit}) {
        for (const char* unit : {"a", "打碁集"}) {
            SCOPED_TRACE(testing::Message()
                         << bytes << " bytes of " << testsupport::Readable(unit));
            const std::string path = Data(testsupport::NameOfBytes(bytes, unit, ".ki5"));
            ASSERT_EQ(testsupport::BytesOnDisk(path.substr(Data("").size())), bytes);
            dbtest::WriteCollection(path, 3);
            for (const bool atExit : {true, false}) {
                SCOPED_TRACE(atExit ? "終了" : "上書き保存");
                fs::remove_all(Native(Data("bak")));
                const std::vector<std::string> before = dbtest::FileLines(path);
                const int boxes = dbtest::BoxCount();
                DatabaseDialog window;
                RunAfresh(window, path, [&](DatabaseDialog& w) {
                    Change(w);
                    if (atExit) {
                        TestHooks::AnswerMessageBoxes({DialogResult::Yes});
                        Click(w, kExitButton);
                    } else {
                        Choose(w, kSave);
                        EXPECT_EQ(w.modified, 0);
                    }
                });
                EXPECT_EQ(dbtest::BoxCount(), boxes + (atExit ? 1 : 0));
                EXPECT_EQ(dbtest::FileLines(path).size(), before.size() + 1);
                const std::vector<std::string> backups = NamesIn(Data("bak"));
                ASSERT_EQ(backups.size(), 1u);
                EXPECT_LE(backups[0].size() + ReplacingFile::kTemporaryEnd, limit);
                EXPECT_EQ(dbtest::FileLines(Data("bak/") + TextCodec::FromNativePath(backups[0])),
                          before);
                for (const std::string& name : NamesIn(Data(""))) {
                    EXPECT_EQ(name.find(ReplacingFile::kTemporaryMark), std::string::npos);
                }
            }
            fs::remove_all(Native(Data("bak")));
            fs::remove(Native(path));
        }
    }
}

// A collection named with 244 half-width letters, which a message box cannot wrap: the box of
// 上書き保存 with the collection's folder gone, and of the backup that 終了 could not make (a file
// where the backup folder should be), each show the path whole, on lines of their own that the
// box shows whole; every byte of the path is in the message. The boxes are painted for a person.
TEST_F(LongNames, TheBoxesOfAFailedSaveOrBackupShowALongPathWhole)
{
    const std::string name = testsupport::NameOfBytes(244, "a", ".ki5");
    struct Case {
        const char* what;
        std::string folder;  // below the data folder
        const char* heading;
        std::function<void(DatabaseDialog&)> act;
        const char* picture;
    };
    const Case cases[] = {
        {"上書き保存 with the collection's folder gone", "gone/",
         "次のファイルを保存できませんでした。",
         [&](DatabaseDialog& w) {
             fs::remove_all(Native(Data("gone")));
             Choose(w, kSave);
         },
         "database/long-name-save-folder-gone.png"},
        {"the backup at 終了 with a file in the backup folder's place", "",
         "次のファイルのバックアップを作れませんでした。",
         [&](DatabaseDialog& w) {
             fs::remove_all(Native(Data("bak")));
             std::ofstream(Native(Data("bak"))) << "a file where the backup folder should be";
             Click(w, kExitButton);
         },
         "database/long-name-backup-at-exit.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(Native(Data(c.folder)));
        const std::string path = Data(c.folder + name);
        dbtest::WriteCollection(path, 3);
        TestHooks::MessageBoxLines lines = {{"not shown"}, {"not shown"}};
        const auto look = [&] {
            lines = TestHooks::LongMessageBoxLines();
            EXPECT_TRUE(TestHooks::RenderShownMessageBox(testsupport::PicturePath(c.picture)));
        };
        // 終了 asks first: Enter answers Yes, and the box after it is looked at.
        if (c.folder.empty()) {
            TestHooks::PressKeysInNextMessageBox(
                {Vk::Return}, [&] { TestHooks::PressKeysInNextMessageBox({Vk::Return}, look); });
        } else {
            TestHooks::PressKeysInNextMessageBox({Vk::Return}, look);
        }
        const int boxes = dbtest::BoxCount();
        DatabaseDialog window;
        RunAfresh(window, path, [&](DatabaseDialog& w) {
            Change(w);
            c.act(w);
        });
        ASSERT_GE(dbtest::BoxCount(), boxes + 1);
        const std::string text = TestHooks::MessageBoxLog().back().text;
        SCOPED_TRACE(testsupport::Readable(text));
        EXPECT_EQ(text.rfind(c.heading, 0), 0u);
        std::string joined;
        for (const std::string& line : testsupport::LinesOf(text)) {
            EXPECT_LE(line.size(), static_cast<size_t>(MessageBox::kWholeLineColumns));
            joined += line;
        }
        EXPECT_NE(joined.find(path), std::string::npos);
        EXPECT_TRUE(lines.cut.empty()) << testsupport::Readable(testsupport::OnePerLine(lines.cut));
        fs::remove_all(Native(Data("bak")));
    }
}

// An export of a collection whose name leaves its files' names at the limit, into a folder where
// a record's name is taken: that record's file is written under "(2)" with the end of the
// collection's name cut to fit (the record's number kept), the message names it and says why the
// name was cut, and every line of the message shows whole in the box.
TEST_F(LongNames, AnExportShortensANumberedNameToFitTheFolder)
{
    const size_t limit = Limit();
    for (const auto& [command, kind] :
         {std::pair<int, std::string>{kExportSgf, "SGF"}, {kExportIgd, "IGD"}}) {
        SCOPED_TRACE(kind);
        const std::string title(limit - std::string("_1.SGF").size(), 'g');
        const std::string path = Data(title + ".ki5");
        dbtest::WriteCollection(path, 3, [](GameRecord& r, int) { r.game.title.clear(); });
        const std::string folder = Data("out-" + kind);
        fs::create_directories(Native(folder));
        std::ofstream(Native(folder + "/" + title + "_2." + kind)) << "not this export's";
        TestHooks::MessageBoxLines lines = {{"not shown"}, {"not shown"}};
        TestHooks::AnswerFolderDialogs({folder});
        TestHooks::PressKeysInNextMessageBox({Vk::Return}, [&] {
            lines = TestHooks::LongMessageBoxLines();
            TestHooks::RenderShownMessageBox(
                testsupport::PicturePath("database/long-name-export-" + kind + ".png"));
        });
        const int boxes = dbtest::BoxCount();
        DatabaseDialog window;
        RunAfresh(window, path, [&](DatabaseDialog& w) { Choose(w, command); });
        ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
        const std::string text = TestHooks::MessageBoxLog()[boxes].text;
        SCOPED_TRACE(testsupport::Readable(text));
        std::vector<std::string> numbered;
        for (const std::string& name : NamesIn(folder)) {
            EXPECT_LE(name.size(), limit);
            if (name.find("(2)") != std::string::npos) {
                numbered.push_back(name);
            }
        }
        EXPECT_EQ(NamesIn(folder).size(), 4u);
        ASSERT_EQ(numbered.size(), 1u);
        const std::string end = "_2(2)." + kind;
        EXPECT_EQ(numbered[0].size(), limit);
        EXPECT_EQ(numbered[0].substr(limit - end.size()), end);
        std::string joined;
        for (const std::string& line : testsupport::LinesOf(text)) {
            joined += line;
        }
        EXPECT_NE(joined.find(numbered[0]), std::string::npos);
        EXPECT_EQ(joined.find("書き出せませんでした"), std::string::npos);
        EXPECT_NE(joined.find("番号を付けると長すぎる名前は、途中を切り詰めてあります。"),
                  std::string::npos);
        EXPECT_TRUE(lines.cut.empty()) << testsupport::Readable(testsupport::OnePerLine(lines.cut));
        fs::remove(Native(path));
    }
}

}  // namespace
