#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseIds.h"
#include "database/StartDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/files/kinds/SettingsFile.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/ToolTip.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;
namespace fs = std::filesystem;

class DatabaseStart : public WindowTest {
protected:
    std::string Settings() const { return folder.Path() + "設定.ini"; }
    int DefaultRecordCount() const
    {
        CollectionDocument d;
        d.path = folder.Path() + "def/_default.ki5";
        d.Open();
        return d.records.GetCount();
    }
};

}  // namespace

TEST_F(DatabaseStart, FirstStartShowsTheDefaultCollectionAndTheNextRestoresTheView)
{
    const int records = DefaultRecordCount();
    ASSERT_GT(records, 100);
    PixelRect movedTo;
    Start([&](DatabaseDialog& w) {
        EXPECT_TRUE(dbtest::FileExists(Data("default.ki5")));
        EXPECT_EQ(w.document.path, Data("default.ki5"));
        EXPECT_EQ(w.listModel.view.Count(), records);
        EXPECT_SJIS_EQ("default 1/" + std::to_string(records) + "  全" +
                           std::to_string((records - 1) / 25 + 1) + "Page",
                       w.commandBox.GetText());
        EXPECT_SJIS_EQ(w.appConfig->title, w.GetText());
        std::string text;
        EXPECT_TRUE(w.GetMenu()->GetItemText(kOpen, text));
        EXPECT_TRUE(w.openButton.IsVisible());
        EXPECT_TRUE(w.Item(kAddKindBox)->IsVisible());
        EXPECT_SJIS_EQ("追加・削除などの編集が可能になります", ToolTip::TipText(w.showAllButton));
        EXPECT_FALSE(Cell(w, 1, 1).empty());
        // Esc never closes the window.
        TestHooks::PressKey(w.grid, Vk::Escape);
        TestHooks::PressKey(w.commandBox, Vk::Escape);
        TestHooks::PumpEvents();
        EXPECT_TRUE(w.IsVisible());

        TestHooks::HoldTimers(w, true);
        TestHooks::AdvanceTimers(w, DatabaseDialog::kTimerInterval);  // a tick lets a click sort
        ClickHeader(w, 4);                                            // 黒番
        ClickRow(w, 7);
        const int edge = w.grid.ColumnWidth(0) + w.grid.ColumnWidth(1);
        TestHooks::Drag(w.grid, edge, 10, edge + 40, 10);
        TestHooks::PumpEvents();
        EXPECT_EQ(w.columns.FieldEntry(2).number, 140);
        w.cutRange = Range{9, 10};
        w.RefreshList(true);
        TestHooks::RenderToPng(w, testsupport::PicturePath("database-window.png"));
        w.MoveWindow(40, 50, 900, 680);
        TestHooks::PumpEvents();
        movedTo = w.WindowRect();
        TestHooks::ClickItem(w, kExitButton);
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
    SettingsFile settings(Settings());
    settings.Load();
    EXPECT_EQ(settings.List().GetString("DataFileName"), Data("default.ki5"));
    EXPECT_EQ(settings.List().GetString("KLViewSortT"), "8");

    Start([&](DatabaseDialog& w) {
        EXPECT_EQ(w.columns.sortField, 8);
        EXPECT_EQ(w.columns.FieldEntry(2).number, 140);
        EXPECT_EQ(w.grid.ColumnWidth(1), 140);
        EXPECT_EQ(w.listModel.pager.cursor, 7);
        // The list is sorted as it was left, although no timer tick had passed.
        for (int row = 1; row < w.listModel.view.Count(); ++row) {
            const std::string a = w.CellText(*w.listModel.RecordAt(row), 8, true);
            const std::string b = w.CellText(*w.listModel.RecordAt(row + 1), 8, true);
            ASSERT_LE(a, b) << row;
        }
        // Where it was left, frame and all, and so start after start.
        EXPECT_EQ(w.WindowRect(), movedTo);
        TestHooks::ClickItem(w, kExitButton);
    });
    Start([&](DatabaseDialog& w) {
        EXPECT_EQ(w.WindowRect(), movedTo);
        TestHooks::ClickItem(w, kExitButton);
    });
}

TEST_F(DatabaseStart, CloseBoxAsksOnceAndASavedPathWinsEvenWhenGone)
{
    const std::string path = dbtest::WriteCollection(Data("mine.ki5"), 4);
    DatabaseDialog window;
    Run(window, path, [](DatabaseDialog& w) {
        Click(w, kAppendButton);
        TestHooks::AnswerMessageBoxes({DialogResult::No});
        TestHooks::PressCloseBox(w);
        TestHooks::PumpEvents();
        EXPECT_FALSE(w.IsVisible());
    });
    ASSERT_EQ(dbtest::BoxCount(), 1);
    EXPECT_SJIS_EQ("データを保存しますか？", TestHooks::MessageBoxLog()[0].text);
    EXPECT_EQ(dbtest::FileLines(path).size(), 5u);  // not saved
    EXPECT_TRUE(dbtest::FileExists(Settings()));

    fs::remove(TextCodec::ToNativePath(path));
    Start([&](DatabaseDialog& w) {
        EXPECT_EQ(w.document.path, path);
        EXPECT_EQ(w.listModel.view.Count(), 0);
        EXPECT_SJIS_EQ("mine 0/0  全1Page", w.commandBox.GetText());
        TestHooks::ClickItem(w, kExitButton);
    });
    EXPECT_EQ(dbtest::BoxCount(), 1);
}

// The files the exit could not write are named in one message, under why.
TEST_F(DatabaseStart, FilesTheExitCannotWriteAreNamedInOneMessage)
{
    fs::create_directories(TextCodec::ToNativePath(Settings()));
    fs::remove(TextCodec::ToNativePath(folder.Path() + "kigou.txt"));
    fs::create_directories(TextCodec::ToNativePath(folder.Path() + "kigou.txt"));
    DatabaseDialog window;
    Run(window, dbtest::WriteCollection(Data("exit.ki5"), 2), [](DatabaseDialog& w) {
        EXPECT_GT(w.symbols.rows.GetCount(), 0);  // the default symbols
        TestHooks::ClickItem(w, kExitButton);
        EXPECT_FALSE(w.IsVisible());
    });
    ASSERT_EQ(dbtest::BoxCount(), 1);
    EXPECT_SJIS_EQ("次のファイルに書き込めませんでした。同じ名前のフォルダがあります。\r\n" +
                       Settings() + "\r\n" + folder.Path() + "kigou.txt",
                   TestHooks::MessageBoxLog()[0].text);
}

// A start that cannot make the data folder, or copy a default file into it, says so in one
// message as the window opens, naming each and why; the window opens all the same, on the empty
// list of the collection that is not there.
TEST_F(DatabaseStart, WhatTheStartCannotMakeIsToldAtOnce)
{
    // The default files as the data folder would hold them, in the order of their names.
    std::vector<std::string> copies;
    for (const auto& entry :
         fs::directory_iterator(TextCodec::ToNativePath(folder.Path() + "def"))) {
        copies.push_back(entry.path().filename().string().substr(1));
    }
    std::sort(copies.begin(), copies.end());
    ASSERT_NE(std::find(copies.begin(), copies.end(), "default.ki5"), copies.end());
    std::string unmade;
    for (const std::string& name : copies) {
        unmade += "\r\n" + Data(name);
    }
    struct Case {
        const char* what;
        bool fileInPlace;  // a file where the data folder goes
        bool sizeLimit;    // the files may not grow past a few bytes, as on a full disk
        std::string told;
        bool readOnlyDisk = false;  // the program folder lies on a disk mounted read-only
    };
    const Case cases[] = {
        {"a file in the data folder's place", true, false,
         "次のフォルダを作れませんでした。同じ名前のファイルがあります。\r\n" + Data("")},
        {"a disk too full for the default files", false, true,
         "次のファイルを作れませんでした。ファイルが書き込める大きさの上限を超えます。" + unmade},
        {"the program folder on a disk mounted read-only", false, false,
         "次のファイルを作れませんでした。書き込みのできないディスクです。" + unmade, true},
    };
    const std::string data = TextCodec::ToNativePath(folder.Path() + "Data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data);
        if (c.fileInPlace) {
            filetest::WriteBytes(folder.Path() + "Data", "not a folder");
        } else {
            fs::create_directories(data);
        }
        const int boxes = dbtest::BoxCount();
        std::optional<filetest::FileSizeLimit> limit;
        limit.emplace(64, c.sizeLimit);
        std::optional<filetest::SystemRefusals> refusals;
        if (c.readOnlyDisk) {
            refusals.emplace(false, folder.Path());
        }
        Start([&](DatabaseDialog& w) {
            limit.reset();
            refusals.reset();
            EXPECT_EQ(dbtest::BoxCount(), boxes + 1);
            if (dbtest::BoxCount() > boxes) {
                EXPECT_SJIS_EQ(c.told, TestHooks::MessageBoxLog()[boxes].text);
            }
            EXPECT_EQ(w.document.path, Data("default.ki5"));
            EXPECT_EQ(w.listModel.view.Count(), 0);
            EXPECT_SJIS_EQ("default 0/0  全1Page", w.commandBox.GetText());
            TestHooks::ClickItem(w, kExitButton);
        });
        fs::remove_all(data);
    }
    // A start on a data folder that takes the files copies them and says nothing.
    fs::create_directories(data);
    const int boxes = dbtest::BoxCount();
    Start([&](DatabaseDialog& w) {
        EXPECT_EQ(dbtest::BoxCount(), boxes);
        EXPECT_GT(w.listModel.view.Count(), 0);
        TestHooks::ClickItem(w, kExitButton);
    });
    for (const std::string& name : copies) {
        EXPECT_TRUE(dbtest::FileExists(Data(name))) << name;
    }
}
