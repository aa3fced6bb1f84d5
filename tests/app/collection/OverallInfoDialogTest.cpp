#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "app/collection/OverallInfoDialog.h"
#include "app/pickers/InputDialog.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"

namespace {

using Dlg = OverallInfoDialog;

constexpr int kEdit1 = 1172;  // the edits of the field rows 1..4
constexpr int kEdit2 = 1173;
constexpr int kEdit3 = 1174;
constexpr int kListBox = Dlg::kListId;

// The next classification search is answered with the text (OK) or cancelled.
void AnswerSearch(const std::string& text, bool ok = true)
{
    TestHooks::OnDialogOpen(InputDialog::kResourceId, [text, ok](Dialog& input) {
        input.SetItemText(InputDialog::kEditId, text);
        TestHooks::ClickItem(input, ok ? DialogResult::Ok : DialogResult::Cancel);
    });
}

class OverallInfoDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(30000);
        environment = apptest::Environment();
        CodeRow& row = document.eventTable.AppendRow();
        row.code = "K01";
        row.name = "本因坊戦";
        Add("C", "kibo", "z-note", "Eunknown", "自前の棋戦", "1d1e");
        Add("A", "tsume", "b-note", "K01", "old", "4d");
        Add("B", "kibo", "a-note", "", "", "");
        document.records.StorePositions();
    }

    void Add(const char* title, const char* classS, const char* note, const char* code,
             const char* name, const char* moves)
    {
        GameRecord& record = document.records.records.emplace_back();
        record.header.dataKind = 9;
        record.game.title = title;
        record.game.event.code = code;
        record.game.event.name = name;
        record.game.note = note;
        record.game.result.remarks = note;
        record.mainLine = MoveList(moves);
        record.classification.Edit().textS = classS;
    }

    int Run(int start, const std::function<void(Dlg&)>& script)
    {
        Dlg dialog;
        dialog.environment = &environment;
        dialog.document = &document;
        dialog.startEntry = start;
        dialog.initialMove = 10;
        TestHooks::OnDialogOpen(Dlg::kResourceId, [&](Dialog& d) { script(static_cast<Dlg&>(d)); });
        dialog.DoModal();
        initialMove = dialog.initialMove;
        return dialog.modified;
    }

    static std::string Line(Dlg& d, int i)
    {
        return static_cast<ListBoxControl*>(d.Item(kListBox))->GetItemText(i - 1);
    }

    // The rows of the picture that are dark from edge to edge.
    static int DarkRows(const GdiBitmap& picture)
    {
        int rows = 0;
        const int width = picture.Size().cx;
        for (int y = 0; y < picture.Size().cy; ++y) {
            rows += testsupport::DarkPixels(picture, {0, y, width, y + 1}) == width ? 1 : 0;
        }
        return rows;
    }

    static int LineCount(Dlg& d)
    {
        return static_cast<ListBoxControl*>(d.Item(kListBox))->GetCount();
    }

    AppEnvironment environment;
    CollectionDocument document;
    int initialMove = 0;
};

TEST_F(OverallInfoDialogTest, PagesEditTheShownRecordAndTheListLineFollows)
{
    const int modified = Run(2, [](Dlg& d) {
        EXPECT_EQ(2, d.currentIndex);
        EXPECT_EQ("A", d.GetItemText(kEdit1));
        EXPECT_EQ("K01", d.GetItemText(kEdit2));
        EXPECT_EQ("2 A tsume   ", Line(d, 2));
        EXPECT_TRUE(d.Item(1252)->IsVisible());  // row 4 on page 1
        d.SetItemText(kEdit1, "A2");
        TestHooks::ChooseItem(*d.Item(Dlg::kTabId), 1);
        // Page 2: three rows; the title edit went into the record first.
        EXPECT_FALSE(d.Item(1252)->IsVisible());
        EXPECT_EQ("tsume", d.GetItemText(kEdit1));
        EXPECT_EQ("2 A2 tsume   ", Line(d, 2));
        d.SetItemText(kEdit3, "u");
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-overall-info.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(1, modified);
    EXPECT_EQ("A2", document.records[2].game.title);
    EXPECT_EQ("u", document.records[2].classification->textU);
    EXPECT_TRUE(document.records[2].modified);
    EXPECT_FALSE(document.records[1].modified);
}

TEST_F(OverallInfoDialogTest, TheEventNameFollowsTheTableOnlyForAKnownOrChangedCode)
{
    Run(1, [](Dlg& d) {
        // Record 1's code is not in the table: a title edit keeps its name.
        d.SetItemText(kEdit1, "C2");
        TestHooks::ClickItem(d, Dlg::kNextId);
        // Record 2's code is known: any edit sets the table's name.
        d.SetItemText(kEdit1, "A2");
        TestHooks::ClickItem(d, Dlg::kNextId);
        // Record 3: a new unknown code empties the name; a known one names it.
        d.SetItemText(kEdit2, "K01");
        TestHooks::ClickItem(d, Dlg::kPreviousId);
        TestHooks::ClickItem(d, Dlg::kPreviousId);
        d.SetItemText(kEdit2, "Enew");
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_SJIS_EQ("", document.records[1].game.event.name);
    EXPECT_EQ("Enew", document.records[1].game.event.code);
    EXPECT_EQ("C2", document.records[1].game.title);
    EXPECT_SJIS_EQ("本因坊戦", document.records[2].game.event.name);
    EXPECT_SJIS_EQ("本因坊戦", document.records[3].game.event.name);

    // Unchanged but for the title, a record with an unknown code keeps its name.
    document.records[1].game.event.code = "Eunknown";
    document.records[1].game.event.name = "自前の棋戦";
    Run(1, [](Dlg& d) {
        d.SetItemText(kEdit1, "C3");
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_SJIS_EQ("自前の棋戦", document.records[1].game.event.name);
}

TEST_F(OverallInfoDialogTest, ExcludeSortSearchAndShowAllRefreshTheShownRecord)
{
    Run(3, [](Dlg& d) {
        EXPECT_NE(std::string::npos, d.GetItemText(Dlg::kInfoId).find("a-note"));
        // 除外 on the last line: no line is selected, nothing is shown or stored.
        TestHooks::ClickItem(d, Dlg::kExcludeId);
        EXPECT_EQ(2, LineCount(d));
        EXPECT_EQ(0, d.currentIndex);
        EXPECT_EQ("", d.GetItemText(Dlg::kInfoId));
        EXPECT_FALSE(d.Item(Dlg::kPreviousId)->IsEnabled());
        EXPECT_FALSE(d.Item(Dlg::kNextId)->IsEnabled());
        // Sorted by remark: b-note before z-note; the first line is shown.
        EXPECT_TRUE(TestHooks::ChooseMenuItem(d, Dlg::kSortByNote));
        TestHooks::PumpEvents();
        EXPECT_EQ("1 A tsume   ", Line(d, 1));
        EXPECT_EQ(1, d.currentIndex);
        EXPECT_NE(std::string::npos, d.GetItemText(Dlg::kInfoId).find("b-note"));
        EXPECT_TRUE(d.Item(Dlg::kNextId)->IsEnabled());
        // The classification search keeps the records whose texts hold "kib".
        AnswerSearch("kib");
        EXPECT_TRUE(TestHooks::ChooseMenuItem(d, Dlg::kSearchClass));
        TestHooks::PumpEvents();
        EXPECT_EQ(2, LineCount(d));
        EXPECT_EQ("1 C kibo   ", Line(d, 1));
        EXPECT_EQ("2 B kibo   ", Line(d, 2));
        EXPECT_NE(std::string::npos, d.GetItemText(Dlg::kInfoId).find("z-note"));
        EXPECT_TRUE(TestHooks::ChooseMenuItem(d, Dlg::kShowAll));
        TestHooks::PumpEvents();
        EXPECT_EQ(3, LineCount(d));
        EXPECT_EQ("C", d.GetItemText(kEdit1));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
}

TEST_F(OverallInfoDialogTest, ABlankOrCancelledSearchKeepsTheList)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"", true}, {"   ", true}, {"kib", false}, {"nothing-holds-this", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' ok " << c.ok);
        std::string caption;
        int lines = 0;
        Run(1, [&](Dlg& d) {
            TestHooks::ClickItem(d, Dlg::kExcludeId);  // two lines left, the list is not all
            TestHooks::OnDialogOpen(InputDialog::kResourceId, [&](Dialog& input) {
                caption = input.GetText();
                input.SetItemText(InputDialog::kEditId, c.text);
                TestHooks::ClickItem(input, c.ok ? DialogResult::Ok : DialogResult::Cancel);
            });
            EXPECT_TRUE(TestHooks::ChooseMenuItem(d, Dlg::kSearchClass));
            TestHooks::PumpEvents();
            lines = LineCount(d);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        EXPECT_EQ("分類検索", caption);
        // A text that no record holds leaves an empty list; the others keep the two lines.
        EXPECT_EQ(std::string(c.text) == "nothing-holds-this" ? 0 : 2, lines);
    }
}

TEST_F(OverallInfoDialogTest, RotationAsksAndTurnsTheRecord)
{
    TestHooks::AnswerMessageBoxes({DialogResult::No, DialogResult::Yes});
    const int modified = Run(2, [](Dlg& d) {
        EXPECT_TRUE(TestHooks::ChooseMenuItem(d, Dlg::kFlipLeftRight));
        TestHooks::PumpEvents();
        EXPECT_TRUE(TestHooks::ChooseMenuItem(d, Dlg::kFlipLeftRight));
        TestHooks::PumpEvents();
        // The board shows the turned record at once.
        EXPECT_EQ(1, d.model.position.points.CellOf(Move::kPoint, 16, 13).info.stone);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(2u, TestHooks::MessageBoxLog().size());
    EXPECT_EQ(1, modified);
    EXPECT_EQ(Move::At(16, 13), document.records[2].mainLine.MoveAt(1));
    EXPECT_TRUE(document.records[2].modified);
}

TEST_F(OverallInfoDialogTest, RotationWithNoRecordShownDoesNothing)
{
    const int modified = Run(3, [](Dlg& d) {
        TestHooks::ClickItem(d, Dlg::kExcludeId);
        EXPECT_TRUE(TestHooks::ChooseMenuItem(d, Dlg::kRotateRight));
        TestHooks::PumpEvents();
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    EXPECT_EQ(0, modified);
}

// Grown from its smallest size to a large one, the window shows the wood picture wherever the
// board does not lie: beside and below the board, in what the growth uncovered, nothing is left
// black, neither while the controls wait to move nor after they moved.
TEST_F(OverallInfoDialogTest, GrowingFromTheSmallestSizePaintsAllItUncovers)
{
    environment.pictureOn = 1;
    environment.pictureFile = testsupport::ResourceFolder("bmp") + "AQ020c.bmp";
    Run(1, [&](Dlg& d) {
        ASSERT_EQ(1, d.pictureLoaded);
        const PixelRect frame = d.WindowRect();
        d.MoveWindow(frame.left, frame.top, 1, 1);
        ASSERT_TRUE(testsupport::SettleRelayout(d));
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-overall-info-smallest.png"));
        PixelRect smallest;
        EXPECT_TRUE(
            testsupport::UncoversNothingDark(d, 1280, 1024, "app-overall-info-growing", smallest));

        ASSERT_TRUE(testsupport::SettleRelayout(d));
        ASSERT_EQ(0, d.relayoutPending);
        Window& board = *d.Item(Dlg::kBoardId);
        GdiBitmap shown;
        ASSERT_TRUE(board.GrabShown(shown));
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-overall-info-grown.png"));
        EXPECT_EQ(0, DarkRows(shown));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
}

TEST_F(OverallInfoDialogTest, TheCloseBoxStoresEditsAndTheStartMove)
{
    const int modified = Run(1, [](Dlg& d) {
        EXPECT_EQ("10", d.GetItemText(Dlg::kMoveId));
        EXPECT_EQ(2, d.model.Cursor());  // the record has two moves
        TestHooks::ClickItem(d, Dlg::kTwentyId);
        EXPECT_EQ("20", d.GetItemText(Dlg::kMoveId));
        d.SetItemText(Dlg::kMoveId, "x");
        d.SetItemText(kEdit1, "closed");
        TestHooks::PressCloseBox(d);
    });
    EXPECT_EQ(1, modified);
    EXPECT_EQ(0, initialMove);  // a non-numeric value reads as 0
    EXPECT_EQ("closed", document.records[1].game.title);
}

}  // namespace
