/*
 * Scripts LifeDeathClassDialog over a list of four rows, one of which points at a record that does
 * not exist, and checks both the controls and what reaches the records. The fixture builds the
 * document and the list model; Run wires them into a new dialog, plays the script while DoModal
 * blocks, and returns the row the dialog ended on. Scripts act through clicks and keys and look at
 * the open window, while the stored classifications are checked on the document after Run, because
 * the dialog is gone by then.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "app/lifedeath/LifeDeathClassDialog.h"
#include "formats/collection/DataListModel.h"
#include "platform/Platform.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using Dlg = LifeDeathClassDialog;

// Result codes as a classification stores them; 0 stands for なし, no result.
constexpr int kWhiteDies = 6290;
constexpr int kWhiteLives = 6210;

// The radio button of a result code: 1000 + i or 1100 + i for the i-th label of kind 62.
int ResultButton(const Dlg& d, bool black, int code)
{
    // The button id follows the code's place in the group, not the code itself. Code 0 has a
    // button too, so an emptied result is checked the same way as a chosen one.
    const RadioGroup& group = black ? d.blackResults : d.whiteResults;
    return (black ? Dlg::kBlackResultBase : Dlg::kWhiteResultBase) + group.IndexOfValue(code);
}

// Google Test builds a new fixture for each test, so changes a script makes to the records do not
// reach the next test.
class LifeDeathClassDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(30000);
        environment = apptest::Environment();
        document.path = folder.Path() + "/problems.ki5";
        // 1: classified already; 2: a corner problem with a solution of two moves and a
        // black try; 3: gone; 4: plain.
        GameRecord first = apptest::Problem("1323334353", "12223242", "52");
        first.header.dataKind = 62;
        Classification c;
        c.corner = true;
        c.line2 = true;
        c.length2 = 4;
        c.blackResult = kWhiteDies;
        c.textS = "kept";
        // Only this record gets a classification; the others start without one, which lets the Esc
        // test check that none was made.
        first.classification.Set(c);
        document.records.records.push_back(first);
        GameRecord second = apptest::Problem("1323334353", "12223242", "5262");
        second.header.dataKind = 62;
        VariationNode black;
        // Key 0 hangs the try from the start position, so it is a candidate there beside the main
        // line's first move at 5-2.
        black.key = 0;
        black.move = Move::At(6, 2);
        second.variations.Add(black);
        document.records.records.push_back(second);
        document.records.records.push_back(apptest::Problem("aa", "bb", ""));
        document.records.StorePositions();
        list.document = &document;
        list.view = SelectionView(document.records);
        // The view's rows hold record numbers: rows 1 to 4 are records 1, 2, 99 and 3, so from row
        // 3 on a row and its record number differ.
        list.view.Add(1);
        list.view.Add(2);
        list.view.Add(99);  // a row whose record is gone
        list.view.Add(3);
    }

    // Opens the dialog on row `start`, runs the script and gives back the final row. `changed` is
    // expected to be 1 however the script closes the window, by OK, Cancel or Esc.
    int Run(int start, const std::function<void(Dlg&)>& script)
    {
        Dlg dialog;
        dialog.environment = &environment;
        dialog.context.document = &document;
        dialog.context.listModel = &list;
        dialog.context.boardSettings = &boardSettings;
        dialog.startEntry = start;
        // The hook holds `script` by reference, which is enough because DoModal returns before Run
        // does.
        TestHooks::OnDialogOpen(Dlg::kResourceId, [&](Dialog& d) { script(static_cast<Dlg&>(d)); });
        dialog.DoModal();
        EXPECT_EQ(1, dialog.changed);
        return dialog.position;
    }

    // Turns a board point into pixels through the view's own geometry, so the scripts do not
    // depend on the board's size. The mouse is moved to the point before the click, and the events
    // are pumped so that the caller sees the result.
    static void ClickPoint(Dlg& d, int x, int y, bool right = false)
    {
        const int px = d.boardView.geometry.ColumnX(x);
        const int py = d.boardView.geometry.RowY(y);
        TestHooks::MoveMouse(d.boardView, px, py);
        TestHooks::ClickAt(d.boardView, px, py, right);
        TestHooks::PumpEvents();
    }

    // Declared first and so destroyed last, after the document whose path lies in it.
    testsupport::TempFolder folder;
    AppEnvironment environment;
    BoardDisplaySettings boardSettings;
    CollectionDocument document;
    DataListModel list;
};

TEST_F(LifeDeathClassDialogTest, ShowsTheRecordsClassificationAndTheButtonsFollowTheRules)
{
    Run(1, [](Dlg& d) {
        EXPECT_EQ(15, d.blackResults.Count());
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kCornerId));
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kLine2Id));
        EXPECT_EQ("4", d.GetItemText(Dlg::kLength2Id));
        EXPECT_EQ("", d.GetItemText(Dlg::kLength2Id + 1));
        EXPECT_EQ(1, d.IsDlgButtonChecked(ResultButton(d, true, kWhiteDies)));
        EXPECT_EQ(1, d.IsDlgButtonChecked(ResultButton(d, false, 0)));  // なし
        // Row 1 has nothing before it, and nothing has been kept yet that "設定展開" could bring back.
        EXPECT_FALSE(d.Item(Dlg::kPreviousId)->IsEnabled());
        EXPECT_TRUE(d.Item(Dlg::kNextId)->IsEnabled());
        EXPECT_FALSE(d.Item(Dlg::kRecallId)->IsEnabled());

        // One place at a time, unless several are allowed.
        TestHooks::ClickItem(d, Dlg::kSideId);
        EXPECT_EQ(0, d.IsDlgButtonChecked(Dlg::kCornerId));
        TestHooks::ClickItem(d, Dlg::kMultipleId);
        TestHooks::ClickItem(d, Dlg::kCornerId);
        // With several places allowed, the corner joins the side instead of replacing it; both are
        // still set when OK stores the record.
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kSideId));
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kCornerId));

        // "設定登録" keeps place, line and shape; "初期化" empties; "設定展開" brings them
        // back but not the results.
        TestHooks::ClickItem(d, Dlg::kRememberId);
        EXPECT_TRUE(d.Item(Dlg::kRecallId)->IsEnabled());
        TestHooks::ClickItem(d, Dlg::kResetId);
        EXPECT_EQ(0, d.IsDlgButtonChecked(Dlg::kCornerId));
        EXPECT_EQ("", d.GetItemText(Dlg::kLength2Id));
        EXPECT_EQ(1, d.IsDlgButtonChecked(ResultButton(d, true, 0)));
        TestHooks::ClickItem(d, Dlg::kRecallId);
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kSideId));
        EXPECT_EQ("4", d.GetItemText(Dlg::kLength2Id));
        // The black result was 6290 when the settings were kept, so なし here shows that results are
        // left out of them.
        EXPECT_EQ(1, d.IsDlgButtonChecked(ResultButton(d, true, 0)));

        // "C" clears its line.
        TestHooks::ClickItem(d, Dlg::kClear2Id);
        EXPECT_EQ(0, d.IsDlgButtonChecked(Dlg::kLine2Id));
        EXPECT_EQ("", d.GetItemText(Dlg::kLength2Id));
        TestHooks::ClickItem(d, ResultButton(d, false, kWhiteLives));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    const Classification& c = *document.records[1].classification;
    EXPECT_TRUE(c.corner);
    EXPECT_TRUE(c.side);
    EXPECT_FALSE(c.line2);
    EXPECT_EQ(0, c.length2);
    EXPECT_EQ(0, c.blackResult);
    EXPECT_EQ(kWhiteLives, c.whiteResult);
    EXPECT_EQ("kept", c.textS);  // the texts are not this dialog's
}

// The pane's four lines are there from the first paint, not only after the first action.
TEST_F(LifeDeathClassDialogTest, TheInformationPaneIsWrittenAtOpening)
{
    Run(1, [](Dlg& d) {
        TestHooks::PumpEvents();
        GdiBitmap picture;
        ASSERT_TRUE(d.info.RenderTo(picture));
        int ink = 0;
        for (const Rgb pixel : picture.Pixels()) {
            ink += pixel == MakeRgb(0, 0, 0) ? 1 : 0;
        }
        // A blank pane has next to no pure black pixels, so the count tells written lines from an
        // empty background without fixing their wording.
        EXPECT_GT(ink, 100);
        d.EndDialog(DialogResult::Cancel);
    });
}

TEST_F(LifeDeathClassDialogTest, CandidatesAreFollowedAndBackByRightClick)
{
    Run(2, [&](Dlg& d) {
        EXPECT_EQ(0, d.model.Cursor());
        ClickPoint(d, 10, 10);  // no candidate there
        EXPECT_EQ(0, d.model.Cursor());
        ClickPoint(d, 5, 2);  // the main line's first move
        EXPECT_EQ(1, d.model.Cursor());
        // The cursor reads 1 after either candidate, so the black stone on 5-2 is what shows that
        // the main line was followed.
        EXPECT_EQ(1, d.model.position.points.CellOf(Move::kPoint, 5, 2).info.stone);
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-life-death-class.png"));
        // The right click lands away from the stone just played, since stepping back does not
        // depend on the point.
        ClickPoint(d, 1, 1, true);
        EXPECT_EQ(0, d.model.Cursor());
        ClickPoint(d, 6, 2);  // the black try hanging from the start
        EXPECT_EQ(1, d.model.Cursor());
        // Back to the start first, because the place is judged on the position shown.
        ClickPoint(d, 6, 2, true);
        TestHooks::ClickItem(d, Dlg::kJudgeId);
        // Corner, line 2 up to column 4, on the start position.
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kCornerId));
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kLine2Id));
        EXPECT_EQ("4", d.GetItemText(Dlg::kLength2Id));
        TestHooks::PressKey(d, Vk::Escape);
    });
    // Esc writes nothing.
    EXPECT_FALSE(document.records[2].classification.IsMade());
    EXPECT_FALSE(document.records[2].modified);
}

// The script walks rows 1, 2, 3, 4, 3, 2 and ends with OK. Leaving a row stores its record, and
// the row of record 99 has to let the steps through in both directions.
TEST_F(LifeDeathClassDialogTest, StepsStoreEachRecordAndPassTheMissingOne)
{
    const int end = Run(1, [&](Dlg& d) {
        TestHooks::ClickItem(d, Dlg::kNextId);  // leaves record 1 unchanged but marked
        EXPECT_EQ(2, d.position);
        TestHooks::ClickItem(d, Dlg::kCornerId);
        TestHooks::ClickItem(d, Dlg::kBasicId);
        TestHooks::ClickItem(d, Dlg::kNextId);
        // The row without a record: an empty board, nothing kept, stepping goes on.
        EXPECT_EQ(3, d.position);
        EXPECT_EQ(nullptr, d.record);
        EXPECT_EQ(0, d.model.position.points.CountStones().black);
        // With no record behind the row these clicks have nowhere to be stored; they must neither
        // stop the stepping nor show up in another record.
        TestHooks::ClickItem(d, Dlg::kSideId);
        TestHooks::ClickItem(d, Dlg::kJudgeId);
        TestHooks::ClickItem(d, Dlg::kNextId);
        EXPECT_EQ(4, d.position);
        EXPECT_FALSE(d.Item(Dlg::kNextId)->IsEnabled());
        TestHooks::ClickItem(d, Dlg::kPreviousId);
        TestHooks::ClickItem(d, Dlg::kPreviousId);
        EXPECT_EQ(2, d.position);
        // Row 2 shows its own boxes again, read back from what the step away from it stored.
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kCornerId));
        EXPECT_EQ(1, d.IsDlgButtonChecked(Dlg::kBasicId));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(2, end);
    EXPECT_TRUE(document.records[1].modified);
    EXPECT_TRUE(document.records[2].modified);
    EXPECT_TRUE(document.records[3].modified);  // left by 前
    // Record 3 was only looked at, yet leaving it made a classification, one without a place.
    EXPECT_FALSE(document.records[3].classification->HasPlace());

    // The classification goes to the file with the record.
    ASSERT_TRUE(document.Save());
    // A second document, so the values compared come from the file and not from memory. It holds
    // three records, as the row for 99 never adds one.
    CollectionDocument reopened;
    reopened.path = document.path;
    ASSERT_TRUE(reopened.Open());
    ASSERT_EQ(3, reopened.records.GetCount());
    EXPECT_TRUE(reopened.records[2].classification->corner);
    EXPECT_TRUE(reopened.records[2].classification->basic);
    EXPECT_EQ(*document.records[1].classification, *reopened.records[1].classification);
}

TEST_F(LifeDeathClassDialogTest, AStartOutsideTheListShowsTheFirstRow)
{
    // The list has rows 1 to 4, so these are one below, one above and a negative start.
    for (int start : {0, 5, -3}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(1, Run(start, [](Dlg& d) {
                      EXPECT_EQ(1, d.position);
                      TestHooks::ClickItem(d, DialogResult::Ok);
                  }));
    }
}

}  // namespace
