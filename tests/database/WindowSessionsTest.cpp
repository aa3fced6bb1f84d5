// Sessions a user runs from the database window through the real windows it opens: what each
// window changes, and what the database window does once it closes (marks, list, cursor, file).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "app/collection/BulkEditDialog.h"
#include "app/collection/CodeTableDialog.h"
#include "app/collection/DatabaseInfoDialog.h"
#include "app/collection/ListDisplaySettingsDialog.h"
#include "app/collection/OverallInfoDialog.h"
#include "app/lifedeath/LifeDeathClassDialog.h"
#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "app/recordinfo/DataInfoDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "app/recordinfo/HandicapDialog.h"
#include "database/DatabaseIds.h"
#include "database/StartDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "editor/tools/FusekiSearchDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "games/problemgame/GameSelectDialog.h"
#include "games/recordgame/GameModeDialog.h"
#include "platform/PlatformTypes.h"
#include "platform/windows/TestHooks.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;
using testsupport::ClickBoard;

class WindowSessions : public WindowTest {
protected:
    // The grid column of a list field (column 0 holds the row numbers).
    static int ColumnOf(const DatabaseDialog& w, int fieldId)
    {
        for (int n = 1; n <= ColumnTable::kFieldCount; ++n) {
            if (w.columns.NthShownField(n) == fieldId) {
                return n;
            }
        }
        ADD_FAILURE() << "field " << fieldId << " is not shown";
        return 0;
    }
    static std::string FieldCell(DatabaseDialog& w, int row, int fieldId)
    {
        return Cell(w, row, ColumnOf(w, fieldId));
    }
    static void DoubleClickRow(DatabaseDialog& w, int gridRow, int action)
    {
        TestHooks::ChooseItem(w.doubleClickBox, action);
        TestHooks::DoubleClickAt(w.grid, 60, GridSheet::kHeaderRowHeight + (gridRow - 1) * 20 + 10);
        TestHooks::PumpEvents();
    }
    // Scripts the next opening of a window; the script ends it.
    template <typename D>
    static void WhenOpened(const std::function<void(D&)>& script)
    {
        TestHooks::OnDialogOpen(D::kResourceId,
                                [script](Dialog& d) { script(static_cast<D&>(d)); });
    }
    static void Press(Dialog& d, int id)
    {
        TestHooks::ClickItem(d, id);
        TestHooks::PumpEvents();
    }
    CollectionDocument Reopened(const std::string& path)
    {
        CollectionDocument reopened;
        reopened.path = path;
        EXPECT_TRUE(reopened.Open()) << path;
        return reopened;
    }
};

constexpr int kTitleField = 2;
constexpr int kBlackField = 8;
constexpr int kWhiteField = 9;
constexpr int kResultField = 17;
constexpr int kClassField = 29;

// ---- game information -----------------------------------------------------------------------

// Players typed plain and as "&code&name", komi "なし", 1.5 hours and 10 minutes, the result
// radios; Swap twice and the handicap board cancelled change nothing. OK marks the collection
// and the record, the list shows the new values, a second opening shows 1 and 40, and the
// values reach the file.
TEST_F(WindowSessions, GameInformationEditedFromTheList)
{
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(Data("info.ki5"), 3, [](GameRecord& r, int i) {
        if (i == 2) {
            r.game.event = EventInfo{"M01", "名人戦", "第2局"};
        }
    });
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 2);
        bool eventPickerOpened = false;
        WhenOpened<ListSelectDialog>([&](ListSelectDialog& p) {
            eventPickerOpened = true;
            Press(p, ListSelectDialog::kClearChoiceId);
        });
        int handicapLines = 0;
        WhenOpened<HandicapDialog>([&](HandicapDialog& h) {
            handicapLines = h.board.scene.position->size.x;
            TestHooks::ChooseItem(h.patterns, 3);
            Press(h, DialogResult::Cancel);
        });
        WhenOpened<GameInfoDialog>([&](GameInfoDialog& g) {
            EXPECT_EQ(g.source, &w.document.records[2].game);
            EXPECT_EQ(g.recordPosition, 2);
            // A coded event is changed only through its picker; "選択解除" empties it and
            // gives the field back to typing.
            EXPECT_FALSE(g.Item(GameInfoDialog::kEvent)->IsEnabled());
            Press(g, GameInfoDialog::kEventPicker);
            EXPECT_EQ(g.GetItemText(GameInfoDialog::kEvent), "");
            EXPECT_TRUE(g.Item(GameInfoDialog::kEvent)->IsEnabled());
            Press(g, GameInfoDialog::kSwap);
            EXPECT_EQ(g.GetItemText(GameInfoDialog::kBlack), "W2");
            EXPECT_EQ(g.GetItemText(GameInfoDialog::kWhite), "B2");
            Press(g, GameInfoDialog::kSwap);
            EXPECT_EQ(g.GetItemText(GameInfoDialog::kBlack), "B2");
            EXPECT_EQ(g.GetItemText(GameInfoDialog::kWhite), "W2");
            Press(g, GameInfoDialog::kSetupBoard);
            EXPECT_EQ(g.GetItemText(GameInfoDialog::kSetupCount), "");
            g.SetItemText(GameInfoDialog::kBlack, "高橋");
            g.SetItemText(GameInfoDialog::kWhite, "&P07&佐藤");
            g.SetItemText(GameInfoDialog::kKomi, "なし");
            g.SetItemText(GameInfoDialog::kMainHours, "1.5");
            g.SetItemText(GameInfoDialog::kMainMinutes, "10");
            Press(g, GameInfoDialog::kFirstWinner + 1);  // 白勝ち
            Press(g, GameInfoDialog::kFirstManner);      // 数え碁
            g.SetItemText(GameInfoDialog::kMargin, "0.5(半目)");
            Press(g, DialogResult::Ok);
        });
        w.modified = 0;
        w.cutRange = Range{1, 1};
        Click(w, kGameInfoButton);
        EXPECT_EQ(handicapLines, 19);
        EXPECT_TRUE(eventPickerOpened);
        const GameRecord& record = w.document.records[2];
        EXPECT_EQ(w.modified, 1);
        EXPECT_TRUE(record.modified);
        EXPECT_EQ(w.cutRange.min, 0);
        EXPECT_SJIS_EQ("高橋", record.game.black.name);
        EXPECT_SJIS_EQ("佐藤", record.game.white.name);
        EXPECT_EQ(FieldCell(w, 2, kBlackField), record.game.black.DisplayText(false));
        EXPECT_EQ(FieldCell(w, 2, kWhiteField), record.game.white.DisplayText(false));
        EXPECT_EQ(FieldCell(w, 2, kResultField), record.game.result.ResultText());
        EXPECT_FALSE(record.game.result.ResultText().empty());
        EXPECT_EQ(record.game.rules.setup.Count(), 0);
        EXPECT_EQ(w.listModel.pager.cursor, 2);

        // A second opening shows the main time as 1 hour 40 minutes; Cancel leaves all.
        std::string hours;
        std::string minutes;
        WhenOpened<GameInfoDialog>([&](GameInfoDialog& g) {
            hours = g.GetItemText(GameInfoDialog::kMainHours);
            minutes = g.GetItemText(GameInfoDialog::kMainMinutes);
            g.SetItemText(GameInfoDialog::kBlack, "cancelled");
            Press(g, DialogResult::Cancel);
        });
        const std::string before = record.game.Save();
        w.modified = 0;
        Choose(w, kEditGameInfo);
        EXPECT_EQ(hours, "1");
        EXPECT_EQ(minutes, "40");
        EXPECT_EQ(w.modified, 0);
        EXPECT_EQ(record.game.Save(), before);
        Choose(w, kSave);
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
    const CollectionDocument reopened = Reopened(path);
    ASSERT_EQ(reopened.records.GetCount(), 3);
    const GameInfo& game = reopened.records[2].game;
    EXPECT_SJIS_EQ("高橋", game.black.name);
    EXPECT_EQ(game.black.code, "");
    EXPECT_SJIS_EQ("佐藤", game.white.name);
    EXPECT_EQ(game.white.code, "P07");
    EXPECT_EQ(game.rules.komi, 0.0);
    ASSERT_TRUE(game.time.IsMade());
    EXPECT_EQ(game.time->mainTime, 100);
    EXPECT_EQ(game.result.winner, GameResult::kWhiteWins);
    EXPECT_EQ(game.result.manner, GameResult::kCounted);
    EXPECT_EQ(game.result.margin, 0.5);
    EXPECT_EQ(game.event.code, "");
    EXPECT_EQ(game.event.name, "");
    EXPECT_EQ(reopened.records[1].game.Save(), dbtest::MakeRecord(1).game.Save());
}

// A record appended with "T:対局情報" opens the game information on the new record; what is
// typed there is the new row's, and the file gets it.
TEST_F(WindowSessions, NewRecordOpensItsGameInformation)
{
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(Data("new.ki5"), 3);
    Run(window, path, [&](DatabaseDialog& w) {
        TestHooks::ChooseItem(w.addKindBox, 2);  // "T:対局情報"
        GameInfo* edited = nullptr;
        WhenOpened<GameInfoDialog>([&](GameInfoDialog& g) {
            edited = g.source;
            EXPECT_EQ(g.recordPosition, 4);
            g.SetItemText(GameInfoDialog::kTitle, "新しい棋譜");
            Press(g, DialogResult::Ok);
        });
        Click(w, kAppendButton);
        ASSERT_EQ(w.document.records.GetCount(), 4);
        EXPECT_EQ(edited, &w.document.records[4].game);
        EXPECT_EQ(w.listModel.pager.cursor, 4);
        EXPECT_SJIS_EQ("新しい棋譜", FieldCell(w, 4, kTitleField));
        EXPECT_EQ(w.modified, 1);
        Choose(w, kSave);
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
    const CollectionDocument reopened = Reopened(path);
    ASSERT_EQ(reopened.records.GetCount(), 4);
    EXPECT_SJIS_EQ("新しい棋譜", reopened.records[4].game.title);
}

// ---- life-and-death classification ----------------------------------------------------------

constexpr int kWhiteDies = 6290;
constexpr int kWhiteLives = 6210;

// Three kind-62 problems: a corner shape with a two-move solution.
std::string WriteProblems(const std::string& path)
{
    return dbtest::WriteCollection(path, 3, [](GameRecord& r, int i) {
        r.header.dataKind = LifeDeathClassDialog::kResultDataKind;
        r.header.autoCode = 100 + i;
        r.game.rules.setup.black = MoveList("1323334353");
        r.game.rules.setup.white = MoveList("12223242");
        r.mainLine = MoveList("5262");
    });
}

// Black text pixels of a window as it is shown.
int InkPixels(Window& pane)
{
    GdiBitmap picture;
    if (!pane.RenderTo(picture)) {
        return 0;
    }
    int ink = 0;
    for (const Rgb pixel : picture.Pixels()) {
        ink += pixel == MakeRgb(0, 0, 0) ? 1 : 0;
    }
    return ink;
}

int ResultButton(const LifeDeathClassDialog& d, bool black, int code)
{
    using D = LifeDeathClassDialog;
    const RadioGroup& group = black ? d.blackResults : d.whiteResults;
    return (black ? D::kBlackResultBase : D::kWhiteResultBase) + group.IndexOfValue(code);
}

// Candidates followed and back by a right click, 設定登録 and 設定展開, "C", 複数選択許可,
// 次 and 前 storing as they go, OK: the window marks, moves its cursor to the row the dialog
// ended on, shows the classifications, and they survive a save and a reopening.
TEST_F(WindowSessions, ClassificationSetRecordByRecord)
{
    using D = LifeDeathClassDialog;
    DatabaseDialog window;
    const std::string path = WriteProblems(Data("problems.ki5"));
    Run(window, path, [&](DatabaseDialog& w) {
        w.columns.FieldEntry(kClassField).flag = 1;  // "分類" shown
        w.RefreshList(true);
        ClickRow(w, 1);
        WhenOpened<D>([&](D& d) {
            EXPECT_EQ(d.position, 1);
            EXPECT_EQ(d.record, &w.document.records[1]);
            TestHooks::PumpEvents();
            TestHooks::RenderToPng(d, testsupport::PicturePath("database-life-death-class.png"));
            // The pane's lines are there from the first paint, before any action.
            EXPECT_GT(InkPixels(d.info), 100);
            ClickBoard(d.boardView, 19, 10, 10);  // no candidate there
            EXPECT_EQ(d.model.Cursor(), 0);
            ClickBoard(d.boardView, 19, 5, 2);  // the solution's first move
            EXPECT_EQ(d.model.Cursor(), 1);
            ClickBoard(d.boardView, 19, 1, 1, true);
            EXPECT_EQ(d.model.Cursor(), 0);

            Press(d, D::kCornerId);
            Press(d, D::kLine2Id);
            d.SetItemText(D::kLength2Id, "4");
            // One result in each column: a click in one leaves the other's check.
            Press(d, ResultButton(d, true, kWhiteDies));
            Press(d, ResultButton(d, false, kWhiteLives));
            EXPECT_EQ(d.blackResults.GetSelectedValue(), kWhiteDies);
            EXPECT_EQ(d.whiteResults.GetSelectedValue(), kWhiteLives);
            Press(d, D::kRememberId);
            Press(d, D::kNextId);  // stores record 1
            EXPECT_EQ(d.position, 2);
            EXPECT_EQ(d.IsDlgButtonChecked(D::kCornerId), 0);

            Press(d, D::kRecallId);  // place, line and shape; not the result
            EXPECT_EQ(d.IsDlgButtonChecked(D::kCornerId), 1);
            EXPECT_EQ(d.GetItemText(D::kLength2Id), "4");
            Press(d, D::kClear2Id);
            EXPECT_EQ(d.IsDlgButtonChecked(D::kLine2Id), 0);
            Press(d, D::kMultipleId);
            Press(d, D::kSideId);
            Press(d, D::kPreviousId);  // stores record 2
            EXPECT_EQ(d.position, 1);
            EXPECT_EQ(d.GetItemText(D::kLength2Id), "4");
            EXPECT_EQ(d.blackResults.GetSelectedValue(), kWhiteDies);
            EXPECT_EQ(d.whiteResults.GetSelectedValue(), kWhiteLives);
            Press(d, D::kNextId);
            EXPECT_EQ(d.IsDlgButtonChecked(D::kSideId), 1);
            EXPECT_EQ(d.IsDlgButtonChecked(D::kCornerId), 1);
            Press(d, D::kNextId);
            EXPECT_EQ(d.position, 3);
            Press(d, DialogResult::Ok);
        });
        w.modified = 0;
        Choose(w, kEditLifeDeathClass);
        EXPECT_EQ(w.modified, 1);
        EXPECT_EQ(w.listModel.pager.cursor, 3);
        EXPECT_TRUE(w.document.records[1].modified);
        EXPECT_TRUE(w.document.records[2].modified);
        for (int row : {1, 2}) {
            SCOPED_TRACE(row);
            const std::string shown = w.document.records[row].classification->DisplayText();
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(FieldCell(w, row, kClassField), shown);
        }
        Choose(w, kSave);
        EXPECT_EQ(w.modified, 0);
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
    const CollectionDocument reopened = Reopened(path);
    ASSERT_EQ(reopened.records.GetCount(), 3);
    const Classification& first = *reopened.records[1].classification;
    EXPECT_TRUE(first.corner);
    EXPECT_FALSE(first.side);
    EXPECT_TRUE(first.line2);
    EXPECT_EQ(first.length2, 4);
    EXPECT_EQ(first.blackResult, kWhiteDies);
    EXPECT_EQ(first.whiteResult, kWhiteLives);
    const Classification& second = *reopened.records[2].classification;
    EXPECT_TRUE(second.corner);
    EXPECT_TRUE(second.side);
    EXPECT_FALSE(second.line2);
    EXPECT_EQ(second.length2, 0);
    EXPECT_EQ(second.blackResult, 0);
    EXPECT_EQ(second.whiteResult, 0);
}

// On the default collection, as a user does it: a classical problem is given kind 62 through
// its data information, which enables "死活分類を編集"; the classification judged there on the
// problem is shown in the list and saved.
TEST_F(WindowSessions, AClassicalProblemMadeKind62IsClassified)
{
    using D = LifeDeathClassDialog;
    StartDialog start;
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& dialog) {
        auto& w = static_cast<DatabaseDialog&>(dialog);
        SettleLayout(w);
        int row = 0;
        for (int r = 1; r <= 25 && row == 0; ++r) {
            const GameRecord* record = w.listModel.RecordAt(r);
            row = record != nullptr && record->game.rules.setup.Count() > 0 ? r : 0;
        }
        ASSERT_GT(row, 0) << "no problem on the first page";
        ClickRow(w, row);
        GameRecord& problem = *w.listModel.CurrentRecord();
        EXPECT_FALSE(w.GetMenu()->IsItemEnabled(kEditLifeDeathClass));
        WhenOpened<DataInfoDialog>([](DataInfoDialog& d) {
            Press(d, DataInfoDialog::kFirstKindButton + 6);  // 死活(白が包囲された形)
            Press(d, DialogResult::Ok);
        });
        Click(w, kDataInfoButton);
        EXPECT_EQ(problem.header.dataKind, D::kResultDataKind);
        EXPECT_TRUE(problem.modified);
        ASSERT_TRUE(w.GetMenu()->IsItemEnabled(kEditLifeDeathClass));

        WhenOpened<D>([&](D& d) {
            EXPECT_EQ(d.record, &problem);
            EXPECT_EQ(d.model.position.points.CountStones().black +
                          d.model.position.points.CountStones().white,
                      problem.game.rules.setup.Count());
            Press(d, D::kJudgeId);
            TestHooks::PumpEvents();
            TestHooks::RenderToPng(d, testsupport::PicturePath("database-classical-problem.png"));
            Press(d, DialogResult::Ok);
        });
        Choose(w, kEditLifeDeathClass);
        ASSERT_TRUE(problem.classification.IsMade());
        EXPECT_TRUE(problem.classification->HasPlace());
        w.columns.FieldEntry(kClassField).flag = 1;
        w.RefreshList(true);
        EXPECT_EQ(FieldCell(w, row, kClassField), problem.classification->DisplayText());
        Choose(w, kSave);
        const CollectionDocument reopened = Reopened(w.document.path);
        EXPECT_EQ(reopened.records[problem.position].header.dataKind, D::kResultDataKind);
        EXPECT_EQ(*reopened.records[problem.position].classification, *problem.classification);
        TestHooks::ClickItem(w, kExitButton);
    });
    EXPECT_EQ(start.DoModal(), DialogResult::Ok);
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// In the sticky-note list a note whose record is gone is a row without a record: the dialog
// shows an empty board there, stores nothing and steps on; the notes stay as they were.
TEST_F(WindowSessions, ClassificationStepsOverANoteWhoseRecordIsGone)
{
    using D = LifeDeathClassDialog;
    DatabaseDialog window;
    Run(window, WriteProblems(Data("notes.ki5")), [&](DatabaseDialog& w) {
        for (int code : {101, 999, 103}) {
            StickyNote note;
            note.recordCode = code;
            note.text = "note " + std::to_string(code);
            w.document.notes.notes.Add(note);
        }
        w.RefreshList(true);
        Click(w, kNoteListButton);
        ASSERT_TRUE(w.IsStickyNoteList());
        ClickRow(w, 1);
        ASSERT_EQ(w.listModel.CurrentRecord(), &w.document.records[1]);
        WhenOpened<D>([&](D& d) {
            EXPECT_EQ(d.record, &w.document.records[1]);
            Press(d, D::kNextId);
            EXPECT_EQ(d.position, 2);
            EXPECT_EQ(d.record, nullptr);
            EXPECT_EQ(d.model.position.points.CountStones().black, 0);
            Press(d, D::kCornerId);
            Press(d, D::kNextId);
            EXPECT_EQ(d.position, 3);
            EXPECT_EQ(d.record, &w.document.records[3]);
            Press(d, DialogResult::Ok);
        });
        Choose(w, kEditLifeDeathClass);
        EXPECT_EQ(w.listModel.pager.cursor, 3);
        EXPECT_TRUE(w.IsStickyNoteList());
        EXPECT_EQ(w.document.notes.notes.GetCount(), 3);
        EXPECT_EQ(w.document.records.GetCount(), 3);
        EXPECT_FALSE(w.document.records[2].classification.IsMade());
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// OK stores the record the dialog ended on: that record is marked too, so a save writes it.
TEST_F(WindowSessions, ClassificationOfTheLastRecordShownIsSaved)
{
    using D = LifeDeathClassDialog;
    DatabaseDialog window;
    const std::string path = WriteProblems(Data("last.ki5"));
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 1);
        WhenOpened<D>([&](D& d) {
            Press(d, D::kNextId);
            Press(d, D::kCentreId);
            Press(d, DialogResult::Ok);
        });
        Choose(w, kEditLifeDeathClass);
        EXPECT_EQ(w.listModel.pager.cursor, 2);
        EXPECT_TRUE(w.document.records[2].modified);
        Choose(w, kSave);
    });
    const CollectionDocument reopened = Reopened(path);
    ASSERT_EQ(reopened.records.GetCount(), 3);
    EXPECT_TRUE(reopened.records[2].classification->centre);
    EXPECT_FALSE(reopened.records[1].classification->HasPlace());
}

// The overall information lists the whole collection: it opens on the current record of a
// sorted list, not on the record at the cursor's row number.
TEST_F(WindowSessions, OverallInformationOpensOnTheCurrentRecord)
{
    DatabaseDialog window;
    Run(window, dbtest::WriteCollection(Data("overall.ki5"), 30), [&](DatabaseDialog& w) {
        ClickHeader(w, ColumnOf(w, kTitleField));
        ASSERT_NE(w.columns.sortField, 0);
        ClickRow(w, 3);
        const GameRecord* current = w.listModel.CurrentRecord();
        ASSERT_NE(current, nullptr);
        ASSERT_NE(current->position, 3);
        const GameRecord* shown = nullptr;
        WhenOpened<OverallInfoDialog>([&](OverallInfoDialog& d) {
            shown = d.CurrentRecord();
            d.EndDialog(DialogResult::Cancel);
        });
        Choose(w, kOverallInfo);
        EXPECT_EQ(shown, current);
        EXPECT_EQ(w.modified, 0);
    });
}

// ---- the menu's collection windows --------------------------------------------------------

// The bulk edit over three selected rows, the display settings showing one more column, the
// collection's information reached by "/DBaseJoho" taking away the editing permission: each
// is marked and shown in the list and its command states as it closes.
TEST_F(WindowSessions, CollectionWindowsFromTheMenu)
{
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(Data("menu.ki5"), 5);
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 1);
        ClickRow(w, 3, true);
        WhenOpened<BulkEditDialog>([](BulkEditDialog& d) {
            Press(d, BulkEditDialog::kTitleCheckId);
            d.SetItemText(BulkEditDialog::kTitleId, "一括");
            Press(d, DialogResult::Ok);
        });
        w.cutRange = Range{5, 5};
        Choose(w, kBulkEdit);
        EXPECT_EQ(w.modified, 1);
        EXPECT_EQ(w.cutRange.min, 0);
        EXPECT_SJIS_EQ("一括 一括 一括 R4 R5", Titles(w));
        EXPECT_TRUE(w.document.records[3].modified);
        EXPECT_FALSE(w.document.records[4].modified);

        const int shownBefore = w.columns.CountShown();
        WhenOpened<ListDisplaySettingsDialog>([](ListDisplaySettingsDialog& d) {
            Press(d, 1111);  // "分類"
            Press(d, DialogResult::Ok);
        });
        Choose(w, kDisplaySettings);
        EXPECT_EQ(w.columns.CountShown(), shownBefore + 1);
        EXPECT_EQ(w.grid.GetCellText(0, ColumnOf(w, kClassField)), w.columns.names[kClassField]);

        ClickRow(w, 2);
        ASSERT_TRUE(w.Item(kEditButton)->IsEnabled());
        WhenOpened<DatabaseInfoDialog>([](DatabaseInfoDialog& d) {
            Press(d, DatabaseInfoDialog::kEditAllowedId);
            Press(d, DialogResult::Ok);
        });
        w.modified = 0;
        w.commandBox.SetText("/DBaseJoho");
        Click(w, kRunButton);
        EXPECT_EQ(w.modified, 1);
        EXPECT_FALSE(w.document.header.editAllowed);
        EXPECT_FALSE(w.Item(kEditButton)->IsEnabled());
        EXPECT_FALSE(w.Item(kDataInfoButton)->IsEnabled());
        EXPECT_TRUE(w.Item(kReplayButton)->IsEnabled());
        Choose(w, kSave);
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
    const CollectionDocument reopened = Reopened(path);
    EXPECT_FALSE(reopened.header.editAllowed);
    EXPECT_SJIS_EQ("一括", reopened.records[3].game.title);
    EXPECT_EQ(reopened.records[4].game.title, "R4");
}

// A name changed in the event or the player table reaches every record with its code, in the
// list and in the saved file.
TEST_F(WindowSessions, CodeTableEditsReachTheRecords)
{
    struct Case {
        const char* name;
        int command;
        int field;
        CodeTable CollectionDocument::*table;
        std::function<std::string(const GameRecord&)> nameOf;
        std::function<std::string(const GameRecord&)> shown;
    };
    const Case cases[] = {
        {"events", kEditEventTable, 5, &CollectionDocument::eventTable,
         [](const GameRecord& r) { return r.game.event.name; },
         [](const GameRecord& r) { return r.game.event.DisplayText(false); }},
        {"players", kEditPlayerTable, kBlackField, &CollectionDocument::playerTable,
         [](const GameRecord& r) { return r.game.black.name; },
         [](const GameRecord& r) { return r.game.black.DisplayText(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DatabaseDialog window;
        const std::string path = dbtest::WriteCollection(
            Data(std::string(c.name) + ".ki5"), 3, [](GameRecord& r, int i) {
                if (i != 1) {
                    r.game.event = EventInfo{"K01", "旧名", ""};
                    r.game.black = PlayerInfo{"K01", "旧名", "", ""};
                }
            });
        Run(window, path, [&](DatabaseDialog& w) {
            CodeTable& table = w.document.*c.table;
            table.fileName = Data(std::string(c.name) + ".ktb");
            CodeRow& row = table.AppendRow();
            row.code = "K01";
            row.reading = "ﾎﾝｲﾝﾎﾞｳ";
            row.name = "本因坊";
            ASSERT_TRUE(table.Save(false));
            WhenOpened<CodeTableDialog>([](CodeTableDialog& d) {
                d.grid.SetCellText(1, 2, "本因坊改");
                Press(d, DialogResult::Ok);
            });
            w.modified = 0;
            Choose(w, c.command);
            EXPECT_EQ(w.modified, 1);
            for (int i : {2, 3}) {
                SCOPED_TRACE(i);
                EXPECT_SJIS_EQ("本因坊改", c.nameOf(w.document.records[i]));
                EXPECT_TRUE(w.document.records[i].modified);
            }
            EXPECT_FALSE(w.document.records[1].modified);
            EXPECT_EQ(FieldCell(w, 2, c.field), c.shown(w.document.records[2]));
            Choose(w, kSave);
        });
        EXPECT_EQ(dbtest::BoxCount(), 0);
        // The new name is in the lines of both records, not only in the table.
        int written = 0;
        for (const std::string& line : dbtest::FileLines(path)) {
            written += line.find("本因坊改") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(written, 2);
        const CollectionDocument reopened = Reopened(path);
        EXPECT_SJIS_EQ("本因坊改", c.nameOf(reopened.records[3]));
    }
}

// "付箋貼付": Cancel adds nothing; OK adds a note on the current record, marks the window and
// the notes, and the sticky-note list shows the new note at once.
TEST_F(WindowSessions, StickyNoteFromTheListIsShownAtOnce)
{
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(
        Data("note.ki5"), 4, [](GameRecord& r, int i) { r.header.autoCode = 200 + i; });
    Run(window, path, [&](DatabaseDialog& w) {
        for (int button : {DialogResult::Cancel, DialogResult::Ok}) {
            SCOPED_TRACE(button == DialogResult::Ok ? "OK" : "Cancel");
            ClickRow(w, button == DialogResult::Ok ? 3 : 2);
            TestHooks::OnDialogOpen(NoteTextDialog::kResourceId, [button](Dialog& n) {
                n.SetItemText(NoteTextDialog::kText, "look here");
                Press(n, button);
            });
            w.modified = 0;
            Click(w, kStickButton);
        }
        EXPECT_EQ(w.modified, 1);
        EXPECT_TRUE(w.document.notes.modified);
        ASSERT_EQ(w.document.notes.notes.GetCount(), 1);
        const StickyNote& note = w.document.notes.notes[1];
        EXPECT_EQ(note.recordCode, 203);
        EXPECT_EQ(note.text, "look here");
        EXPECT_EQ(note.recordKey, w.document.records[3].game.DatePlayersText());

        // A second note from inside the sticky-note list joins it as the list closes.
        Click(w, kNoteListButton);
        ASSERT_TRUE(w.IsStickyNoteList());
        ClickRow(w, 1);
        TestHooks::OnDialogOpen(NoteTextDialog::kResourceId, [](Dialog& n) {
            n.SetItemText(NoteTextDialog::kText, "again");
            Press(n, DialogResult::Ok);
        });
        Click(w, kStickButton);
        EXPECT_EQ(w.listModel.view.Count(), 2);
        EXPECT_EQ(Cell(w, 2, 6), "again");
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// ---- search ---------------------------------------------------------------------------------

// Cancel leaves the list as it was; OK with a keyword shows the hits from row 1, unsorted.
TEST_F(WindowSessions, SearchFiltersTheListOnlyOnOk)
{
    using D = FusekiSearchDialog;
    DatabaseDialog window;
    Run(window, dbtest::WriteCollection(Data("search.ki5"), 30), [&](DatabaseDialog& w) {
        ClickHeader(w, ColumnOf(w, kTitleField));
        ASSERT_NE(w.columns.sortField, 0);
        ClickRow(w, 5);
        const std::string sortedTitles = Titles(w);
        for (int button : {DialogResult::Cancel, DialogResult::Ok}) {
            SCOPED_TRACE(button == DialogResult::Ok ? "OK" : "Cancel");
            WhenOpened<D>([&](D& d) {
                Press(d, D::kKeywordId);
                d.SetItemText(D::kKeywordEditId, "B1");
                Press(d, D::kSearchId);
                Press(d, button);
            });
            w.cutRange = Range{1, 1};
            Click(w, kSearchButton);
            if (button == DialogResult::Cancel) {
                EXPECT_FALSE(w.IsSubset());
                EXPECT_EQ(w.listModel.view.Count(), 30);
                EXPECT_NE(w.columns.sortField, 0);
                EXPECT_EQ(w.listModel.pager.cursor, 5);
                EXPECT_EQ(Titles(w), sortedTitles);
                EXPECT_EQ(w.cutRange.min, 1);
            } else {
                EXPECT_TRUE(w.IsSubset());
                EXPECT_EQ(w.listModel.view.Count(), 11);  // B1, B10..B19
                EXPECT_EQ(w.columns.sortField, 0);
                EXPECT_EQ(w.listModel.pager.cursor, 1);
                EXPECT_EQ(Titles(w), "R1 R10 R11 R12 R13 R14 R15 R16 R17 R18 R19");
                EXPECT_EQ(w.cutRange.min, 0);
            }
        }
        EXPECT_EQ(w.modified, 0);
    });
}

// ---- viewers and games ----------------------------------------------------------------------

// The replay from its button and from a double click with "V": clicks step along the record,
// a right click goes back, and nothing of the record or the collection changes.
TEST_F(WindowSessions, ReplayStepsAlongAndNeverChangesTheRecord)
{
    using D = ReplayDialog;
    const std::function<void(DatabaseDialog&)> ways[] = {
        [](DatabaseDialog& w) { Click(w, kReplayButton); },
        [](DatabaseDialog& w) { DoubleClickRow(w, 5, 2); },
    };
    DatabaseDialog window;
    Run(window, dbtest::WriteCollection(Data("replay.ki5"), 6), [&](DatabaseDialog& w) {
        const GameRecord& record = w.document.records[5];
        const std::string before = record.Save();
        for (const auto& way : ways) {
            ClickRow(w, 5);
            int steps[4] = {-1, -1, -1, -1};
            WhenOpened<D>([&](D& d) {
                EXPECT_EQ(d.context.record, &record);
                steps[0] = d.model.Cursor();
                ClickBoard(d.boardView, 19, 10, 10);
                steps[1] = d.model.Cursor();
                ClickBoard(d.boardView, 19, 10, 10);
                steps[2] = d.model.Cursor();
                ClickBoard(d.boardView, 19, 10, 10, true);
                steps[3] = d.model.Cursor();
                d.PostMessage(D::kNavigationId, NavigationBar::kToEnd, 0);
                TestHooks::PumpEvents();
                EXPECT_EQ(d.model.Cursor(), 5);
                Press(d, DialogResult::Ok);
            });
            w.cutRange = Range{2, 2};
            way(w);
            EXPECT_EQ(steps[0], 0);
            EXPECT_EQ(steps[1], 1);
            EXPECT_EQ(steps[2], 2);
            EXPECT_EQ(steps[3], 1);
            EXPECT_EQ(record.Save(), before);
            EXPECT_FALSE(record.modified);
            EXPECT_EQ(w.modified, 0);
            EXPECT_EQ(w.cutRange.min, 0);
        }
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// In the sticky-note list a note stuck from the replay is listed as soon as the replay closes,
// and the replay opened on that note starts at the position it was stuck on.
TEST_F(WindowSessions, ReplayOfTheStickyNoteListStartsAtTheNotesPosition)
{
    using D = ReplayDialog;
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(
        Data("stuck.ki5"), 6, [](GameRecord& r, int i) { r.header.autoCode = 100 + i; });
    Run(window, path, [&](DatabaseDialog& w) {
        const std::string before = w.document.records[5].Save();
        StickyNote first;
        first.recordCode = 105;
        first.text = "first";
        w.document.notes.notes.Add(first);
        w.RefreshList(true);
        Click(w, kNoteListButton);
        ASSERT_TRUE(w.IsStickyNoteList());
        ClickRow(w, 1);
        TestHooks::OnDialogOpen(NoteTextDialog::kResourceId, [](Dialog& n) {
            n.SetItemText(NoteTextDialog::kText, "second");
            Press(n, DialogResult::Ok);
        });
        WhenOpened<D>([&](D& d) {
            EXPECT_EQ(d.model.Cursor(), 0);  // the first note holds no moves
            ClickBoard(d.boardView, 19, 10, 10);
            ClickBoard(d.boardView, 19, 10, 10);
            Press(d, D::kStickyNoteButton);
            Press(d, DialogResult::Ok);
        });
        Click(w, kReplayButton);
        ASSERT_EQ(w.document.notes.notes.GetCount(), 2);
        EXPECT_EQ(w.listModel.view.Count(), 2);
        EXPECT_EQ(Cell(w, 2, 6), "second");
        EXPECT_TRUE(w.document.notes.modified);

        int startCursor = -1;
        WhenOpened<D>([&](D& d) {
            startCursor = d.model.Cursor();
            Press(d, DialogResult::Ok);
        });
        DoubleClickRow(w, 2, 2);
        EXPECT_EQ(startCursor, 2);
        EXPECT_EQ(w.document.records[5].Save(), before);
        EXPECT_EQ(w.modified, 0);
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// The record game from its button and from a double click with "G": "game/" is made beside
// the collection, the game gets the current record and its ranking file there, and playing
// leaves the record and the collection unchanged.
TEST_F(WindowSessions, RecordGameGetsTheRecordAndItsRankingFile)
{
    using D = GameModeDialog;
    const std::function<void(DatabaseDialog&)> ways[] = {
        [](DatabaseDialog& w) { Click(w, kRecordGameButton); },
        [](DatabaseDialog& w) { DoubleClickRow(w, 4, 3); },
    };
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(Data("games.ki5"), 6);
    Run(window, path, [&](DatabaseDialog& w) {
        const GameRecord& record = w.document.records[4];
        const std::string before = record.Save();
        for (const auto& way : ways) {
            ClickRow(w, 4);
            std::string rankingPath;
            bool folderMade = false;
            int steps = -1;
            WhenOpened<D>([&](D& d) {
                EXPECT_EQ(d.context.record, &record);
                rankingPath = d.rankingPath;
                folderMade = dbtest::FileExists(Data("game"));
                d.PostMessage(D::kNavigationId, NavigationBar::kToEnd, 0);
                TestHooks::PumpEvents();
                steps = d.engine.MoveNumber();
                Press(d, DialogResult::Ok);
            });
            w.cutRange = Range{1, 1};
            way(w);
            EXPECT_TRUE(folderMade);
            EXPECT_EQ(rankingPath, Data("game/games_gkifu.kg5"));
            EXPECT_EQ(steps, 4);
            EXPECT_EQ(record.Save(), before);
            EXPECT_EQ(w.modified, 0);
            EXPECT_EQ(w.cutRange.min, 0);
        }
    });
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

// The general game asks the save question first: Yes writes the collection, No leaves the file;
// either way the game selection opens on the window's collection.
TEST_F(WindowSessions, GeneralGameAsksToSaveFirst)
{
    using D = GameSelectDialog;
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(Data("general.ki5"), 3);
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 1);
        for (int answer : {DialogResult::No, DialogResult::Yes}) {
            SCOPED_TRACE(answer == DialogResult::Yes ? "Yes" : "No");
            w.document.records[1].game.title = answer == DialogResult::Yes ? "saved" : "kept";
            w.document.records[1].modified = true;
            w.modified = 1;
            const auto linesBefore = dbtest::FileLines(path);
            CollectionDocument* shown = nullptr;
            WhenOpened<D>([&](D& d) {
                shown = d.context.document;
                d.EndDialog(DialogResult::Cancel);
            });
            TestHooks::AnswerMessageBoxes({answer});
            Click(w, kGeneralGameButton);
            EXPECT_TRUE(dbtest::BoxShown("データを保存しますか"));
            EXPECT_EQ(shown, &w.document);
            if (answer == DialogResult::Yes) {
                EXPECT_EQ(w.modified, 0);
                EXPECT_EQ(Reopened(path).records[1].game.title, "saved");
            } else {
                EXPECT_EQ(w.modified, 1);
                EXPECT_EQ(dbtest::FileLines(path), linesBefore);
            }
        }
    });
}

// A first start as a new user makes it: the start dialog opens the window on the default
// collection; the first real game's information and its replay open on it with every control
// inside their window and no message on the way. The pictures are for a person to look at.
TEST_F(WindowSessions, FirstStartOpensTheWindowsOfARealGame)
{
    const auto inside = [](Dialog& d) {
        const PixelRect client = d.ClientRect();
        for (Window* child : d.Children()) {
            const PixelRect r = child->RectInParent();
            if (child->IsVisible()) {
                EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right &&
                            r.bottom <= client.bottom)
                    << d.ResourceId() << " control " << child->Id();
            }
        }
    };
    StartDialog start;
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& d) {
        auto& w = static_cast<DatabaseDialog&>(d);
        SettleLayout(w);
        TestHooks::RenderToPng(w, testsupport::PicturePath("database-first-start.png"));
        ClickRow(w, 1);
        const GameRecord* record = w.listModel.CurrentRecord();
        ASSERT_NE(record, nullptr);
        const std::string before = record->Save();
        WhenOpened<GameInfoDialog>([&](GameInfoDialog& g) {
            TestHooks::PumpEvents();
            inside(g);
            TestHooks::RenderToPng(g, testsupport::PicturePath("database-first-game-info.png"));
            Press(g, DialogResult::Cancel);
        });
        Click(w, kGameInfoButton);
        WhenOpened<ReplayDialog>([&](ReplayDialog& r) {
            for (int i = 0; i < 30; ++i) {
                r.PostMessage(ReplayDialog::kNavigationId, NavigationBar::kForward, 0);
            }
            TestHooks::PumpEvents();
            inside(r);
            TestHooks::RenderToPng(r, testsupport::PicturePath("database-first-replay.png"));
            Press(r, DialogResult::Ok);
        });
        Click(w, kReplayButton);
        EXPECT_EQ(record->Save(), before);
        EXPECT_EQ(w.modified, 0);
        TestHooks::ClickItem(w, kExitButton);
    });
    EXPECT_EQ(start.DoModal(), DialogResult::Ok);
    EXPECT_EQ(dbtest::BoxCount(), 0);
}

}  // namespace
