#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "app/HelpLauncher.h"
#include "database/DatabaseIds.h"
#include "editor/RecordEditDialog.h"
#include "platform/KeyCodes.h"
#include "platform/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;

class Launchers : public WindowTest {};

// Reports every window as changed, and remembers what it was handed.
class ReportingWindow : public DatabaseDialog {
public:
    int rowAtEnd = 0;
    std::string startMoves;
    GameRecord* contextRecord = nullptr;

protected:
    LaunchResult OpenDataInfo(GameRecord& record) override
    {
        record.game.title = "changed";
        return {true, 0};
    }
    LaunchResult OpenSearch() override
    {
        listModel.search->conditionOn = true;
        listModel.search->keywordTest = true;
        listModel.search->keyword = "B1";
        return {true, 0};
    }
    LaunchResult OpenLifeDeathClass(DialogContext& context, int) override
    {
        contextRecord = context.record;
        return {true, rowAtEnd};
    }
    LaunchResult OpenRecordEditor(DialogContext& context, const std::string& moves) override
    {
        contextRecord = context.record;
        startMoves = moves;
        return {true, 0};
    }
    LaunchResult OpenOverallInfo(int, int& initialMove) override
    {
        initialMove = 77;
        return {false, 0};
    }
};

}  // namespace

// Every window the list opens that is not part of the program yet says so, naming its
// command; none is a silent no-op.
TEST_F(Launchers, EveryWindowNotBuiltYetSaysSo)
{
    struct Case {
        const char* how;
        std::function<void(DatabaseDialog&)> act;
        const char* command;
    };
    auto menu = [](int id) { return [id](DatabaseDialog& w) { Choose(w, id); }; };
    auto button = [](int id) { return [id](DatabaseDialog& w) { Click(w, id); }; };
    auto doubleClick = [](int item) {
        return [item](DatabaseDialog& w) {
            TestHooks::ChooseItem(w.doubleClickBox, item);
            TestHooks::DoubleClickAt(w.grid, 60, 30);
            TestHooks::PumpEvents();
        };
    };
    auto typed = [](const char* text) {
        return [text](DatabaseDialog& w) {
            w.commandBox.SetText(text);
            Click(w, kRunButton);
        };
    };
    auto twoRows = [](int id) {
        return [id](DatabaseDialog& w) {
            ClickRow(w, 2, true);
            Choose(w, id);
            ClickRow(w, 1);
        };
    };
    const Case cases[] = {
        {"menu 32857", menu(kEditDatabaseInfo), "DBase情報を編集"},
        {"/DBaseJoho", typed("/DBaseJoho"), "DBase情報を編集"},
        {"menu 32870", menu(kEditLifeDeathClass), "死活分類を編集"},
        {"menu 32883", twoRows(kBulkEdit), "選択範囲一括修正"},
        {"menu 32890", twoRows(kListEdit), "選択範囲一覧編集"},
        {"menu 32839", menu(kEditEventTable), "棋戦テーブル編集"},
        {"menu 32840", menu(kEditPlayerTable), "棋士テーブル編集"},
        {"menu 32808", menu(kDisplaySettings), "表示設定"},
        {"menu 32876", menu(kLifeDeathMenu), "死活Menuを表示"},
        {"menu 32877", menu(kOverallInfo), "総合情報編集"},
        {"menu 32806", menu(kAbout), "バージョン情報"},
        {"button 1058", button(kSearchButton), "検索"},
        {"button 1042", button(kReplayButton), "棋譜再生"},
        {"double click V", doubleClick(2), "棋譜再生"},
        {"button 1043", button(kRecordGameButton), "棋譜ゲーム"},
        {"double click G", doubleClick(3), "棋譜ゲーム"},
        {"button 1044", button(kGeneralGameButton), "一般ゲーム"},
    };
    DatabaseDialog window;
    const std::string path =
        dbtest::WriteCollection(Data("launch.ki5"), 3, [](GameRecord& r, int i) {
            if (i == 1) {
                r.header.dataKind = 9;
            }
        });
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.how);
            w.document.records[1].header.dataKind =
                c.command == std::string("死活分類を編集") ? 62 : 9;
            w.RefreshList(true);
            const int before = dbtest::BoxCount();
            c.act(w);
            ASSERT_EQ(dbtest::BoxCount(), before + 1);
            const std::string text = TestHooks::MessageBoxLog().back().text;
            EXPECT_NE(text.find(std::string("「") + c.command + "」"), std::string::npos)
                << testsupport::Readable(text);
            EXPECT_NE(text.find("まだ利用できません"), std::string::npos);
        }
        EXPECT_EQ(w.modified, 0);
    });
}

// The record information windows open for real on the current record; cancelled, they leave
// the collection unchanged.
TEST_F(Launchers, RecordInformationWindowsOpenForReal)
{
    struct Case {
        const char* how;
        std::function<void(DatabaseDialog&)> act;
        int dialogId;
    };
    auto menu = [](int id) { return [id](DatabaseDialog& w) { Choose(w, id); }; };
    auto button = [](int id) { return [id](DatabaseDialog& w) { Click(w, id); }; };
    auto doubleClick = [](int item) {
        return [item](DatabaseDialog& w) {
            TestHooks::ChooseItem(w.doubleClickBox, item);
            TestHooks::DoubleClickAt(w.grid, 60, 30);
            TestHooks::PumpEvents();
        };
    };
    const Case cases[] = {
        {"menu 32836", menu(kEditDataInfo), 169},
        {"button 1014", button(kDataInfoButton), 169},
        {"double click D", doubleClick(4), 169},
        {"menu 32785", menu(kEditGameInfo), 177},
        {"button 1022", button(kGameInfoButton), 177},
        {"double click T", doubleClick(5), 177},
        {"button 1016", button(kStickButton), 146},
        {"menu 32805", menu(kStickNote), 146},
    };
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(
        Data("info.ki5"), 3, [](GameRecord& r, int) { r.header.dataKind = 9; });
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.how);
            bool opened = false;
            TestHooks::OnDialogOpen(c.dialogId, [&opened](Dialog& d) {
                opened = true;
                d.EndDialog(DialogResult::Cancel);
            });
            const int before = dbtest::BoxCount();
            c.act(w);
            EXPECT_TRUE(opened);
            EXPECT_EQ(dbtest::BoxCount(), before);
        }
        EXPECT_EQ(w.modified, 0);
        EXPECT_EQ(w.document.notes.notes.GetCount(), 0);
    });
}

TEST_F(Launchers, HelpAndPlayerResultsOpenForReal)
{
    DatabaseDialog window;
    const std::string helpPath = folder.Path() + "help/help.txt";
    window.environment->helpPath = &helpPath;
    TestHooks::InterceptProcessStarts(true);
    TestHooks::OnDialogOpen(193, [](Dialog& d) { d.EndDialog(DialogResult::Ok); });
    Run(window, dbtest::WriteCollection(Data("help.ki5"), 2), [&](DatabaseDialog& w) {
        Choose(w, kHelp);
        TestHooks::PressKey(w.grid, Vk::F1);
        TestHooks::PumpEvents();
        Choose(w, kPlayerResults);
    });
    const auto& started = TestHooks::StartedProcesses();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].program, HelpLauncher::ViewerPath());
    ASSERT_EQ(started[0].arguments.size(), 2u);
    EXPECT_EQ(started[0].arguments[0], helpPath);
    EXPECT_EQ(started[0].arguments[1], "Main");
    bool resultsOpened = false;
    for (int id : TestHooks::OpenedDialogs()) {
        resultsOpened = resultsOpened || id == 193;
    }
    EXPECT_TRUE(resultsOpened);
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// The record editor opens on the current record from its button, a double click and Enter
// with "E:編集"; what it changes marks the collection and the record.
TEST_F(Launchers, TheRecordEditorOpensOnTheCurrentRecord)
{
    struct Case {
        const char* how;
        std::function<void(DatabaseDialog&)> act;
    };
    const Case cases[] = {
        {"button 1041", [](DatabaseDialog& w) { Click(w, kEditButton); }},
        {"double click E",
         [](DatabaseDialog& w) {
             TestHooks::ChooseItem(w.doubleClickBox, 1);
             TestHooks::DoubleClickAt(w.grid, 60, GridSheet::kHeaderRowHeight + 30);
             TestHooks::PumpEvents();
         }},
        {"Enter with E",
         [](DatabaseDialog& w) {
             TestHooks::ChooseItem(w.doubleClickBox, 1);
             TestHooks::PressKey(w.grid, Vk::Return);
             TestHooks::PumpEvents();
         }},
    };
    DatabaseDialog window;
    std::string shownTitle;
    const auto editorScript = [&](Dialog& d) {
        auto& editor = static_cast<RecordEditDialog&>(d);
        shownTitle = editor.context.record != nullptr ? editor.context.record->game.title : "";
        editor.modified = 1;
        editor.EndDialog(DialogResult::Ok);
    };
    Run(window, dbtest::WriteCollection(Data("edit.ki5"), 3), [&](DatabaseDialog& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.how);
            ClickRow(w, 2);
            w.modified = 0;
            w.document.records[2].modified = false;
            shownTitle.clear();
            TestHooks::OnDialogOpen(RecordEditDialog::kResourceId, editorScript);
            c.act(w);
            EXPECT_EQ(shownTitle, "R2");
            EXPECT_EQ(w.modified, 1);
            EXPECT_TRUE(w.document.records[2].modified);
        }
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

TEST_F(Launchers, RefusalsOpenNothing)
{
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(
        Data("refuse.ki5"), 3, [](GameRecord& r, int) { r.header.dataKind = 21; });
    Run(window, path, [](DatabaseDialog& w) {
        w.document.header.editAllowed = false;
        w.RefreshList(true);
        w.OnEditDataInfo();
        w.OnEditGameInfo();
        w.OnRecordEdit();
        w.OnInsertEntry();
        w.OnAppendEntry();
        EXPECT_FALSE(w.Item(kEditButton)->IsEnabled());
        EXPECT_FALSE(w.Item(kRecordGameButton)->IsEnabled());  // kind 21
        w.document.header.editAllowed = true;
        w.listModel.pager.cursor = 4;  // past the last row: no current record
        w.OnReplay();
        w.OnRecordGame();
        w.OnStickNote();
        EXPECT_EQ(dbtest::BoxCount(), 0);
        EXPECT_EQ(w.document.records.GetCount(), 3);
    });
}

TEST_F(Launchers, WhatTheWindowsReportIsMarkedAndShown)
{
    ReportingWindow window;
    const std::string path = dbtest::WriteCollection(Data("report.ki5"), 30);
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 3);
        Click(w, kDataInfoButton);
        EXPECT_EQ(w.modified, 1);
        EXPECT_TRUE(w.document.records[3].modified);
        EXPECT_EQ(Cell(w, 3, 1), "changed");

        window.rowAtEnd = 27;
        w.document.records[3].header.dataKind = 62;
        w.RefreshList(true);
        w.modified = 0;
        Choose(w, kEditLifeDeathClass);
        EXPECT_EQ(window.contextRecord, &w.document.records[3]);
        EXPECT_EQ(w.modified, 1);
        EXPECT_EQ(w.listModel.pager.cursor, 27);
        EXPECT_EQ(w.listModel.pager.top, 26);

        Choose(w, kOverallInfo);
        EXPECT_EQ(w.appConfig->overallInfoStartMove, 77);

        ClickRow(w, 1);
        Click(w, kEditButton);
        EXPECT_EQ(window.contextRecord, w.listModel.CurrentRecord());
        EXPECT_TRUE(window.contextRecord->modified);
        EXPECT_EQ(window.startMoves, "");

        w.columns.sortField = 13;
        Click(w, kSearchButton);
        EXPECT_EQ(w.columns.sortField, 0);
        EXPECT_TRUE(w.IsSubset());
        EXPECT_EQ(w.listModel.pager.cursor, 1);
        EXPECT_EQ(w.listModel.view.Count(), 11);  // B1, B10..B19
        EXPECT_EQ(w.grid.sheet->EffectiveFormat(1, 1).fill.color.Green(), 255);
        Click(w, kShowAllButton);
        EXPECT_FALSE(w.IsSubset());
        EXPECT_EQ(w.listModel.view.Count(), 30);
    });
}
