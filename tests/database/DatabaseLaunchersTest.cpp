/*
 * Drives the database window through its menu, buttons, typed commands, double clicks and Enter,
 * and checks which dialog each one opens and how its result reaches the collection. Run hands the
 * window and a freshly written collection to a lambda, which acts on the window and then reads its
 * document, list model and modified flags. Where real dialogs open, a hook set before the action
 * inspects and closes them. ReportingWindow takes the other route: it overrides the launching
 * methods, so fixed results come back without a dialog. Rows and records are both counted from 1
 * here.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "app/AboutDialog.h"
#include "app/collection/BulkEditDialog.h"
#include "app/collection/CodeTableDialog.h"
#include "app/collection/DatabaseInfoDialog.h"
#include "app/collection/ListDisplaySettingsDialog.h"
#include "app/collection/OverallInfoDialog.h"
#include "app/collection/TournamentListDialog.h"
#include "app/lifedeath/LifeDeathClassDialog.h"
#include "app/lifedeath/LifeDeathMenuDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "app/recordinfo/DataInfoDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "app/shell/HelpLauncher.h"
#include "database/DatabaseIds.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "editor/tools/FusekiSearchDialog.h"
#include "games/problemgame/GameSelectDialog.h"
#include "games/recordgame/GameModeDialog.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;

class Launchers : public WindowTest {};

// Reports every window as changed, and remembers what it was handed.
class ReportingWindow : public DatabaseDialog {
public:
    // Handed back as the second value of the classification's result; the window is expected to
    // move its cursor to this row.
    int rowAtEnd = 0;
    std::string startMoves;
    // Not owned: it points at the record the window passed, so a test can compare addresses and
    // prove that the collection's own record was handed over, not a copy.
    GameRecord* contextRecord = nullptr;

protected:
    // Edits the record in place and reports a change, so the window has both a new title to redraw
    // and a reason to mark the record.
    LaunchResult OpenDataInfo(GameRecord& record) override
    {
        record.game.title = "changed";
        return {true, 0};
    }
    LaunchResult OpenSearch() override
    {
        // Fills in the search conditions as the search dialog would leave them. The keyword
        // matches part of a name: among B1 to B30 it finds B1 and B10 to B19, 11 records.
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
    // Returns false for "changed" yet still sets the move, which shows that the window keeps the
    // starting move whatever the result says.
    LaunchResult OpenOverallInfo(int, int& initialMove) override
    {
        initialMove = 77;
        return {false, 0};
    }
};

}  // namespace

// Every way into a window opens that window's own dialog (scripted to close at once), with no
// message box on the way.
TEST_F(Launchers, EveryWayInOpensItsWindow)
{
    struct Case {
        const char* how;
        std::function<void(DatabaseDialog&)> act;
        // Used only to pick the data kind for the case; the hook and the expectations go by the
        // dialog id.
        const char* command;
        int dialog;  // the resource id of the window
    };
    // The id is captured by value because the returned function runs long after this call has
    // ended.
    auto menu = [](int id) { return [id](DatabaseDialog& w) { Choose(w, id); }; };
    auto button = [](int id) { return [id](DatabaseDialog& w) { Click(w, id); }; };
    // The item chosen in the box decides what a double click opens; by the table below 1 is E, 2
    // is V, 3 is G, 4 is D and 5 is T.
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
    // The range commands need more than one row. With the cursor on row 1, the extending click on
    // row 2 selects both; the last click returns to row 1 alone, so that the next case starts from
    // a single row.
    auto twoRows = [](int id) {
        return [id](DatabaseDialog& w) {
            ClickRow(w, 2, true);
            Choose(w, id);
            ClickRow(w, 1);
        };
    };
    const Case cases[] = {
        {"menu 32857", menu(kEditDatabaseInfo), "DBase情報を編集", DatabaseInfoDialog::kResourceId},
        {"/DBaseJoho", typed("/DBaseJoho"), "DBase情報を編集", DatabaseInfoDialog::kResourceId},
        {"menu 32836", menu(kEditDataInfo), "データ情報を編集", DataInfoDialog::kResourceId},
        {"button 1014", button(kDataInfoButton), "データ情報を編集", DataInfoDialog::kResourceId},
        {"double click D", doubleClick(4), "データ情報を編集", DataInfoDialog::kResourceId},
        {"menu 32785", menu(kEditGameInfo), "対局情報を編集", GameInfoDialog::kResourceId},
        {"button 1022", button(kGameInfoButton), "対局情報を編集", GameInfoDialog::kResourceId},
        {"double click T", doubleClick(5), "対局情報を編集", GameInfoDialog::kResourceId},
        {"menu 32870", menu(kEditLifeDeathClass), "死活分類を編集",
         LifeDeathClassDialog::kResourceId},
        {"menu 32883", twoRows(kBulkEdit), "選択範囲一括修正", BulkEditDialog::kResourceId},
        {"menu 32890", twoRows(kListEdit), "選択範囲一覧編集", TournamentListDialog::kResourceId},
        {"menu 32839", menu(kEditEventTable), "棋戦テーブル編集", CodeTableDialog::kResourceId},
        {"menu 32840", menu(kEditPlayerTable), "棋士テーブル編集", CodeTableDialog::kResourceId},
        {"button 1016", button(kStickButton), "付箋貼付", NoteTextDialog::kResourceId},
        {"menu 32805", menu(kStickNote), "付箋貼付", NoteTextDialog::kResourceId},
        {"menu 32808", menu(kDisplaySettings), "表示設定", ListDisplaySettingsDialog::kResourceId},
        {"menu 32876", menu(kLifeDeathMenu), "死活Menuを表示", LifeDeathMenuDialog::kResourceId},
        {"menu 32877", menu(kOverallInfo), "総合情報編集", OverallInfoDialog::kResourceId},
        {"menu 32806", menu(kAbout), "バージョン情報", AboutDialog::kResourceId},
        {"button 1058", button(kSearchButton), "検索", FusekiSearchDialog::kResourceId},
        {"button 1042", button(kReplayButton), "棋譜再生", ReplayDialog::kResourceId},
        {"double click V", doubleClick(2), "棋譜再生", ReplayDialog::kResourceId},
        {"button 1043", button(kRecordGameButton), "棋譜ゲーム", GameModeDialog::kResourceId},
        {"double click G", doubleClick(3), "棋譜ゲーム", GameModeDialog::kResourceId},
        {"button 1044", button(kGeneralGameButton), "一般ゲーム", GameSelectDialog::kResourceId},
        {"button 1041", button(kEditButton), "棋譜編集", RecordEditDialog::kResourceId},
        {"double click E", doubleClick(1), "棋譜編集", RecordEditDialog::kResourceId},
        {"Enter with E",
         [](DatabaseDialog& w) {
             // Enter follows the same box as the double click, so item 1 has to be chosen first.
             TestHooks::ChooseItem(w.doubleClickBox, 1);
             TestHooks::PressKey(w.grid, Vk::Return);
             TestHooks::PumpEvents();
         },
         "棋譜編集", RecordEditDialog::kResourceId},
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
            // The classification case gets a record of kind 62, the others one of kind 9. Building
            // a std::string makes this compare the text; two const char pointers would compare
            // addresses.
            w.document.records[1].header.dataKind =
                c.command == std::string("死活分類を編集") ? 62 : 9;
            // The kind was changed directly in the document, so the list has to be refreshed
            // before the window acts on it.
            w.RefreshList(true);
            // Taken anew for each case, so a message box is charged to the case that raised it.
            const int before = dbtest::BoxCount();
            int opened = 0;
            // Must be in place before the action runs, since it is what closes the dialog. If
            // another window opens instead, opened stays 0 and the case fails.
            TestHooks::OnDialogOpen(c.dialog, [&](Dialog& d) {
                opened = d.ResourceId();
                d.EndDialog(DialogResult::Cancel);
            });
            // Cleared for each case; otherwise the mark left by the classification would carry
            // over into the cases after it.
            w.modified = 0;
            c.act(w);
            EXPECT_EQ(opened, c.dialog);
            EXPECT_EQ(dbtest::BoxCount(), before);
            // Cancelled, a window changes nothing; the classification always counts as a
            // change.
            EXPECT_EQ(w.modified, c.dialog == LifeDeathClassDialog::kResourceId ? 1 : 0);
        }
        // Both ways into the note dialog were cancelled, so neither may have left a note behind.
        EXPECT_EQ(w.document.notes.notes.GetCount(), 0);
    });
}

TEST_F(Launchers, HelpAndPlayerResultsOpenForReal)
{
    DatabaseDialog window;
    // The environment is given only the address of this string, so it has to outlive the Run call
    // below.
    const std::string helpPath = folder.Path() + "help/help.txt";
    window.environment->helpPath = &helpPath;
    // Help is shown by a separate program; the starts are recorded so that the program and its
    // arguments can be checked afterwards.
    TestHooks::InterceptProcessStarts(true);
    TestHooks::OnDialogOpen(193, [](Dialog& d) { d.EndDialog(DialogResult::Ok); });
    Run(window, dbtest::WriteCollection(Data("help.ki5"), 2), [&](DatabaseDialog& w) {
        Choose(w, kHelp);
        TestHooks::PressKey(w.grid, Vk::F1);
        TestHooks::PumpEvents();
        Choose(w, kPlayerResults);
    });
    const auto& started = TestHooks::StartedProcesses();
    // One start comes from the menu command and one from F1. The check is an ASSERT because the
    // lines below index into the list.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].program, HelpLauncher::ViewerPath());
    ASSERT_EQ(started[0].arguments.size(), 2u);
    EXPECT_EQ(started[0].arguments[0], helpPath);
    EXPECT_EQ(started[0].arguments[1], "Main");
    // Player results open as dialog 193, and it is enough that this id occurs somewhere among the
    // opened dialogs.
    bool resultsOpened = false;
    for (int id : TestHooks::OpenedDialogs()) {
        resultsOpened = resultsOpened || id == 193;
    }
    EXPECT_TRUE(resultsOpened);
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// バージョン情報 shows the running program's version without reading the program's file, which
// a build with its debugging information makes larger than a hundred megabytes.
TEST_F(Launchers, TheAboutBoxShowsTheVersionWithoutReadingTheProgramFile)
{
    DatabaseDialog window;
    std::string shown;
    long long read = 0;
    Run(window, dbtest::WriteCollection(Data("about.ki5"), 1), [&](DatabaseDialog& w) {
        TestHooks::OnDialogOpen(AboutDialog::kResourceId, [&](Dialog& d) {
            // The text has to be read before EndDialog, while the dialog's controls still exist.
            shown = d.GetItemText(AboutDialog::kTextId);
            d.EndDialog(DialogResult::Ok);
        });
        // The baseline is taken once the window is up, so that loading the collection is not
        // counted against the about box.
        const long long before = testsupport::BytesReadSoFar();
        Choose(w, kAbout);
        read = testsupport::BytesReadSoFar() - before;
    });
    // The test program states no version of its own: it carries the layer's.
    EXPECT_SJIS_EQ("棋譜Kurabox\nVer1.0.0.0\nBy Varendholt", shown);
    // The limit is 1,048,576 bytes: room for small incidental reads, but far below the size of the
    // program file.
    EXPECT_LT(read, 1 << 20);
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
             // Adding the header's height puts the click in the data rows instead of on the
             // header.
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
        // The cast holds because this script is registered only under the record editor's resource
        // id.
        auto& editor = static_cast<RecordEditDialog&>(d);
        // A missing record gives an empty title, so the case fails on the comparison with "R2"
        // instead of crashing on a null pointer.
        shownTitle = editor.context.record != nullptr ? editor.context.record->game.title : "";
        // Stands in for an edit: the record's contents stay untouched, so the marks checked below
        // come from what the editor reports on closing.
        editor.modified = 1;
        editor.EndDialog(DialogResult::Ok);
    };
    Run(window, dbtest::WriteCollection(Data("edit.ki5"), 3), [&](DatabaseDialog& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.how);
            ClickRow(w, 2);
            // The marks and the title are reset each round, or the results of the previous case
            // would satisfy this one.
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
        // The handlers are called directly because a disabled button would stop a click before it
        // reached them; this way their own refusal is tested.
        w.OnEditDataInfo();
        w.OnEditGameInfo();
        w.OnRecordEdit();
        w.OnInsertEntry();
        w.OnAppendEntry();
        EXPECT_FALSE(w.Item(kEditButton)->IsEnabled());
        EXPECT_FALSE(w.Item(kRecordGameButton)->IsEnabled());  // kind 21
        // Editing is allowed again, so that what follows is refused for want of a current record
        // and not for lack of permission.
        w.document.header.editAllowed = true;
        w.listModel.pager.cursor = 4;  // past the last row: no current record
        w.OnReplay();
        w.OnRecordGame();
        w.OnStickNote();
        EXPECT_EQ(dbtest::BoxCount(), 0);
        // Neither the insert nor the append above got through: the collection still has its three
        // records.
        EXPECT_EQ(w.document.records.GetCount(), 3);
    });
}

TEST_F(Launchers, WhatTheWindowsReportIsMarkedAndShown)
{
    // Inside Run, w is this same object seen as a DatabaseDialog; the remembered values are
    // reached through window.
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
        // The cursor goes from row 3 to the reported row 27. With 25 rows to a page, the page
        // holding it begins at 26, which the next line checks.
        EXPECT_EQ(w.listModel.pager.cursor, 27);
        EXPECT_EQ(w.listModel.pager.top, 26);

        Choose(w, kOverallInfo);
        EXPECT_EQ(w.appConfig->overallInfoStartMove, 77);

        ClickRow(w, 1);
        Click(w, kEditButton);
        // The page now starts at row 26, so the expected record is asked of the list model and not
        // assumed to be records[1].
        EXPECT_EQ(window.contextRecord, w.listModel.CurrentRecord());
        EXPECT_TRUE(window.contextRecord->modified);
        EXPECT_EQ(window.startMoves, "");

        // Set beforehand so that the return to 0 after the search shows that a search drops the
        // sort order.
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
