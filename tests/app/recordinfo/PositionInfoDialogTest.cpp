/*
 * Tests two dialogs: one edits the evaluations and comment of a single annotation, the other lists
 * the annotations of a record and deletes from them. The first works on its own copy of the node,
 * so results are read from the dialog after the modal call, while the phrase table is shared by
 * pointer and keeps its changes even after Cancel. The list dialog edits a working list and
 * changes the source only on Ok. As the dialogs are modal, a script is hooked in before each opens
 * and closes it with its last click.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "RecordInfoTestSupport.h"
#include "app/pickers/ListSelectDialog.h"
#include "app/recordinfo/PositionInfoDialog.h"
#include "app/recordinfo/PositionInfoListDialog.h"
#include "formats/collection/CodeTable.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"

namespace {

class PositionInfoTest : public recordinfo::DialogTest {
protected:
    // The node is copied into the dialog, so the caller's object never changes and the outcome has
    // to be read from the returned dialog's node. A null phrase table is allowed and hides the
    // phrase controls.
    PositionInfoDialog& Run(int kind, int key, const VariationNode& node, CodeTable* phrases,
                            const std::function<void(PositionInfoDialog&)>& script)
    {
        dialog = std::make_unique<PositionInfoDialog>();
        dialog->dataKind = kind;
        dialog->positionKey = key;
        dialog->node = node;
        dialog->phrases = phrases;
        TestHooks::OnDialogOpen(PositionInfoDialog::kResourceId, [&script](Dialog& d) {
            script(static_cast<PositionInfoDialog&>(d));
        });
        dialog->DoModal();
        return *dialog;
    }

    std::unique_ptr<PositionInfoDialog> dialog;
};

// The order of the arguments matters: key, move evaluation, position evaluation, comment. The
// three numbers are plain ints, so swapping two of them would still compile.
VariationNode Node(int key, int move, int position, const std::string& comment)
{
    VariationNode node;
    node.key = key;
    node.moveEvaluation = move;
    node.positionEvaluation = position;
    node.comment = comment;
    return node;
}

}  // namespace

TEST_F(PositionInfoTest, LaysOutOneButtonPerLabelInColumnsInsideTheDialog)
{
    for (int kind : {62, 9, 21, 4, 5, 6, 61, 63, 7, 0}) {
        SCOPED_TRACE(kind);
        EvalList labels;
        labels.FillPositionEvaluations(kind);
        // Starts on the last label. A code that is not found selects the first button, so with
        // several labels a failed lookup cannot pass for a match.
        const VariationNode node = Node(3, 3, labels.At(labels.Count()).code, "");
        Run(kind, 3, node, nullptr, [&](PositionInfoDialog& p) {
            ASSERT_EQ(p.positionButtons.Count(), labels.Count());
            for (int i = 1; i <= labels.Count(); ++i) {
                CheckBox& button = p.positionButtons.Button(i);
                // The ids follow the label numbers without a gap, from 2001 for the first.
                EXPECT_EQ(button.Id(), 2000 + i);
                // The button takes its place's top left and fits inside it.
                const PixelRect place = PositionInfoDialog::ButtonPlace(i, labels.Count());
                const PixelRect shown = button.RectInParent();
                EXPECT_EQ(shown.left, place.left);
                EXPECT_EQ(shown.top, place.top);
                EXPECT_LE(shown.right, place.right);
                EXPECT_LE(shown.bottom, place.bottom);
                // The button may end at most one pixel above the bottom of its place.
                EXPECT_GE(shown.bottom, place.bottom - 1);
                EXPECT_SJIS_EQ(labels.At(i).LabelText(), button.GetText());
                EXPECT_TRUE(recordinfo::InsideClient(p, button)) << i;
            }
            EXPECT_EQ(p.positionButtons.GetSelectedIndex(), labels.Count());
            if (kind == 62) {
                recordinfo::SavePicture(p, "position-info-dialog-62.png");
            }
            TestHooks::ClickItem(p, DialogResult::Ok);
        });
        // Ok without a click must write back the code that the dialog was opened with.
        EXPECT_EQ(dialog->node.positionEvaluation, labels.At(labels.Count()).code);
    }
}

TEST_F(PositionInfoTest, ButtonPlacesFollowTheColumnRule)
{
    // Six labels: 16 pixels high, 5 more after the first.
    EXPECT_EQ(PositionInfoDialog::ButtonPlace(1, 6), (PixelRect{115, 27, 270, 43}));
    EXPECT_EQ(PositionInfoDialog::ButtonPlace(2, 6), (PixelRect{115, 48, 270, 64}));
    EXPECT_EQ(PositionInfoDialog::ButtonPlace(6, 6).top, 27 + 5 + 16 * 5);
    // Fifteen: 15 high, no gap, eight in the first column and seven in the second.
    EXPECT_EQ(PositionInfoDialog::ButtonPlace(8, 15), (PixelRect{115, 132, 270, 147}));
    EXPECT_EQ(PositionInfoDialog::ButtonPlace(9, 15), (PixelRect{270, 42, 425, 57}));
    EXPECT_EQ(PositionInfoDialog::ButtonPlace(15, 15), (PixelRect{270, 132, 425, 147}));
    // Columns are 155 pixels wide: 115, 270, 425. The sixteenth label is the first to need the
    // third column.
    EXPECT_EQ(PositionInfoDialog::ButtonPlace(16, 16).left, 425);
}

TEST_F(PositionInfoTest, OkWritesTheEvaluationsAndTheComment)
{
    EvalList labels;
    labels.FillPositionEvaluations(9);
    PositionInfoDialog& d =
        Run(9, 12, Node(12, 3, 0, "普通の手"), nullptr, [](PositionInfoDialog& p) {
            // The radio's id is 1126 plus the move evaluation, so 3 checks 1129, and the click on
            // 1127 below stores 1.
            EXPECT_EQ(p.GetCheckedRadioButton(1126, 1131), 1129);  // 普通
            EXPECT_FALSE(p.Item(PositionInfoDialog::kPhrasePicker)->IsVisible());
            EXPECT_FALSE(p.Item(PositionInfoDialog::kAddPhrase)->IsVisible());
            TestHooks::ClickItem(p, 1127);  // 最善手
            // The first position button has id 2001, so this is button 2 and the stored code must
            // be that of label 2.
            TestHooks::ClickItem(p, PositionInfoDialog::kFirstPositionButton + 1);
            p.SetItemText(PositionInfoDialog::kComment, "急所");
            TestHooks::ClickItem(p, DialogResult::Ok);
        });
    EXPECT_EQ(d.changed, 1);
    EXPECT_EQ(d.node.moveEvaluation, 1);
    EXPECT_EQ(d.node.positionEvaluation, labels.At(2).code);
    EXPECT_SJIS_EQ("急所", d.node.comment);
    // The key names the position and is not edited, so Ok hands it back unchanged.
    EXPECT_EQ(d.node.key, 12);
}

TEST_F(PositionInfoTest, StartPositionHasNoMoveToEvaluate)
{
    // The line break is a carriage return and a line feed, and the pair must survive the trip
    // through the edit control.
    const std::string comment = "一行目\r\n二行目";
    PositionInfoDialog& d =
        Run(62, 0, Node(0, 3, 12345, comment), nullptr, [](PositionInfoDialog& p) {
            for (int id = 1126; id <= 1131; ++id) {
                EXPECT_FALSE(p.Item(id)->IsEnabled()) << id;
            }
            EXPECT_EQ(p.positionButtons.GetSelectedIndex(), 1);  // 12345 is no label's code
            TestHooks::ClickItem(p, DialogResult::Ok);
        });
    EvalList labels;
    labels.FillPositionEvaluations(62);
    EXPECT_EQ(d.node.moveEvaluation, 3);
    // As the unknown code fell back to button 1, Ok replaces 12345 with the code of the first
    // label.
    EXPECT_EQ(d.node.positionEvaluation, labels.At(1).code);
    EXPECT_SJIS_EQ(comment, d.node.comment);
}

TEST_F(PositionInfoTest, DisabledMoveRadiosStayReadableOnThePicture)
{
    AppEnvironment environment = apptest::Environment();
    environment.pictureOn = 1;
    environment.pictureFile = testsupport::ResourceFolder("bmp") + "AQ020c.bmp";
    // Run sets no environment, so the dialog is put together by hand here. The picture settings
    // must be in place before DoModal.
    dialog = std::make_unique<PositionInfoDialog>();
    dialog->environment = &environment;
    dialog->dataKind = 9;
    dialog->positionKey = 0;
    TestHooks::OnDialogOpen(PositionInfoDialog::kResourceId, [&](Dialog& d) {
        // Past the relayout that follows the first size.
        EXPECT_TRUE(testsupport::SettleRelayout(*dialog));
        GdiBitmap shown;
        ASSERT_TRUE(d.RenderTo(shown));
        shown.SavePng(testsupport::PicturePath("position-info-start-position.png"));
        // The labels of the disabled radios, right of their round marks, are grey but clearly
        // darker than the wood: as many dark pixels as a short label's strokes make.
        for (int id = 1126; id <= 1131; ++id) {
            SCOPED_TRACE(id);
            const PixelRect r = d.Item(id)->RectInParent();
            // The first 16 pixels are left out so that the round mark's own dark outline does not
            // count as text.
            const PixelRect label{r.left + 16, r.top, r.right, r.bottom};
            EXPECT_GT(testsupport::DarkPixels(shown, label, 150), 15);
        }
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    dialog->DoModal();
}

TEST_F(PositionInfoTest, OpensCentredOverItsOwner)
{
    // Eighteen labels (kind 6) widen the dialog while it opens; six leave it as it is.
    for (int kind : {9, 6}) {
        SCOPED_TRACE(kind);
        recordinfo::WithOwnerAt({60, 40, 700, 560}, [&](Dialog& owner) {
            PositionInfoDialog shown(&owner);
            shown.dataKind = kind;
            shown.positionKey = 0;
            TestHooks::OnDialogOpen(PositionInfoDialog::kResourceId, [&](Dialog& d) {
                // The check runs when the widening is over. A dialog centred by its earlier width
                // would be off to one side for kind 6.
                EXPECT_TRUE(recordinfo::CentredOver(d, owner));
                TestHooks::ClickItem(d, DialogResult::Cancel);
            });
            shown.DoModal();
        });
    }
}

TEST_F(PositionInfoTest, AddingAPhraseCountsItAndMarksTheTableEvenWhenCancelled)
{
    CodeTable phrases;
    // This first use counts as one, which is why a single click on the add button later brings the
    // count to 2.
    phrases.AppendRow().SetNameCounted("好手");
    Run(9, 5, Node(5, 3, 0, ""), &phrases, [](PositionInfoDialog& p) {
        EXPECT_TRUE(p.Item(PositionInfoDialog::kPhrasePicker)->IsVisible());
        TestHooks::ClickItem(p, PositionInfoDialog::kAddPhrase);  // empty: nothing counted
        // The click with an empty comment adds no row but still marks the table as modified.
        EXPECT_TRUE(p.phrases->modified);
        p.SetItemText(PositionInfoDialog::kComment, "悪手");
        TestHooks::ClickItem(p, PositionInfoDialog::kAddPhrase);
        p.SetItemText(PositionInfoDialog::kComment, "好手");
        TestHooks::ClickItem(p, PositionInfoDialog::kAddPhrase);
        TestHooks::ClickItem(p, DialogResult::Cancel);
    });
    // Cancel drops the edits to the node, yet the phrases added before it stay in the caller's
    // table.
    EXPECT_EQ(dialog->changed, 0);
    ASSERT_EQ(phrases.GetCount(), 2);
    // The rows are not in order of adding: 悪手 came later but stands first. Find a phrase by its
    // name, not by a row number remembered from before an add.
    EXPECT_SJIS_EQ("悪手", phrases.RowAt(1).name);
    EXPECT_SJIS_EQ("好手", phrases.RowAt(2).name);
    EXPECT_EQ(phrases.RowAt(2).count, 2);
    EXPECT_TRUE(phrases.modified);
}

TEST_F(PositionInfoTest, PhrasePickerReplacesTheCommentAndEditsTheSharedTable)
{
    CodeTable phrases;
    for (const char* phrase : {"好手", "悪手", "疑問"}) {
        phrases.AppendRow().SetNameCounted(phrase);
    }
    std::string afterPick;
    std::string afterCancel;
    // Starts at -1 so that the zeros expected below also prove that the picker was opened and its
    // script ran.
    int showCode = -1;
    int showCount = -1;
    Run(9, 5, Node(5, 3, 0, "元の\r\nコメント"), &phrases, [&](PositionInfoDialog& p) {
        // The picker is modal too, so its script has to be set before the click that opens it.
        recordinfo::ScriptListPicker(recordinfo::PickAction::Choose, "悪手",
                                     [&](ListSelectDialog& list) {
                                         showCode = list.showCode;
                                         showCount = list.showCount;
                                     });
        TestHooks::ClickItem(p, PositionInfoDialog::kPhrasePicker);
        afterPick = p.GetItemText(PositionInfoDialog::kComment);
        // Deleting a row in the picker shortens the shared table, also when cancelled.
        TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [](Dialog& d) {
            auto& list = static_cast<ListSelectDialog&>(d);
            // The click in the middle of row 1 makes it the current row, the one that the delete
            // button acts on.
            const Rect r = list.grid.view.CellRect(1, 1);
            TestHooks::ClickAt(list.grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            TestHooks::PumpEvents();
            TestHooks::ClickItem(d, ListSelectDialog::kDeleteId);
            TestHooks::ClickItem(d, DialogResult::Cancel);
        });
        TestHooks::ClickItem(p, PositionInfoDialog::kPhrasePicker);
        // Cancelling the second picker must leave the comment from the first pick alone, even
        // though the table has become shorter.
        afterCancel = p.GetItemText(PositionInfoDialog::kComment);
        TestHooks::ClickItem(p, DialogResult::Ok);
    });
    EXPECT_EQ(0, showCode);
    EXPECT_EQ(0, showCount);
    EXPECT_SJIS_EQ("悪手", afterPick);
    EXPECT_SJIS_EQ("悪手", afterCancel);
    EXPECT_SJIS_EQ("悪手", dialog->node.comment);
    // Three phrases less the deleted row 1 leave two, and 悪手 moves up from row 2 to row 1.
    ASSERT_EQ(phrases.GetCount(), 2);
    EXPECT_SJIS_EQ("悪手", phrases.RowAt(1).name);
    EXPECT_TRUE(phrases.modified);
}

namespace {

class PositionInfoListTest : public PositionInfoTest {
protected:
    // The dialog gets a pointer to the source, so a test can check the caller's list directly
    // after Ok or Cancel. The key decides which row is selected on opening.
    PositionInfoListDialog& RunList(NodeList& source, int selectKey,
                                    const std::function<void(PositionInfoListDialog&)>& script)
    {
        list = std::make_unique<PositionInfoListDialog>();
        list->source = &source;
        list->selectKey = selectKey;
        TestHooks::OnDialogOpen(PositionInfoListDialog::kResourceId, [&script](Dialog& d) {
            script(static_cast<PositionInfoListDialog&>(d));
        });
        list->DoModal();
        return *list;
    }

    // The keys rise and have gaps, so a row number can't be mistaken for a key: 3, 7, 10 and 15
    // stand in rows 1 to 4.
    static NodeList Annotations()
    {
        NodeList nodes;
        nodes.Add(Node(3, 1, 0, "三手目"));
        nodes.Add(Node(7, 5, 2, "七手目"));
        nodes.Add(Node(10, 3, 1, "十手目"));
        nodes.Add(Node(15, 2, 0, "十五手目"));
        return nodes;
    }

    std::unique_ptr<PositionInfoListDialog> list;
};

}  // namespace

TEST_F(PositionInfoListTest, ShowsOneRowPerAnnotationWithTheCurrentOneSelected)
{
    NodeList source = Annotations();
    RunList(source, 10, [](PositionInfoListDialog& l) {
        // Key 10 is the third annotation, hence row 3.
        EXPECT_EQ(l.grid.CurrentCell().y, 3);
        // Row 2 holds the second annotation in the order key, move evaluation, position
        // evaluation, comment: 7, 5, 2 and the text.
        EXPECT_EQ(l.grid.GetCellText(2, 1), "7");
        EXPECT_EQ(l.grid.GetCellText(2, 2), "5");
        EXPECT_EQ(l.grid.GetCellText(2, 3), "2");
        EXPECT_SJIS_EQ("七手目", l.grid.GetCellText(2, 4));
        recordinfo::SavePicture(l, "position-info-list-dialog.png");
        TestHooks::ClickItem(l, DialogResult::Cancel);
    });
    RunList(source, 1005, [](PositionInfoListDialog& l) {
        // Row 0 stands for no match, as the rows with annotations start at 1.
        EXPECT_EQ(l.RowOfSelectKey(), 0);  // a variation key matches no row
        TestHooks::ClickItem(l, DialogResult::Cancel);
    });
}

TEST_F(PositionInfoListTest, CellsAreWhiteAndTheSelectedRowIsLight)
{
    NodeList source = Annotations();
    RunList(source, 7, [](PositionInfoListDialog& l) {
        TestHooks::PumpEvents();
        GdiBitmap shown;
        ASSERT_TRUE(l.grid.RenderTo(shown));
        shown.SavePng(testsupport::PicturePath("position-info-list-cells.png"));
        for (int column = 1; column <= 4; ++column) {
            SCOPED_TRACE(column);
            // Key 7 selects row 2, so row 3 serves as the unselected one.
            const Rect plain = l.grid.view.CellRect(3, column);
            // Two pixels in from the corner lies on the background, clear of the cell's edge and
            // of its text.
            EXPECT_EQ(shown.GetPixel(plain.left + 2, plain.top + 2), MakeRgb(255, 255, 255));
            const Rect selected = l.grid.view.CellRect(2, column);
            const Rgb c = shown.GetPixel(selected.left + 2, selected.top + 2);
            // Testing the weakest of the three channels accepts a light tint of any hue but not a
            // strong colour.
            EXPECT_GT(std::min({RgbRed(c), RgbGreen(c), RgbBlue(c)}), 180) << std::hex << c;
            // The digits and the comment stay readable: dark text on the light cell.
            const PixelRect inside{plain.left, plain.top, plain.right, plain.bottom};
            EXPECT_GT(testsupport::DarkPixels(shown, inside), 3);
        }
        TestHooks::ClickItem(l, DialogResult::Cancel);
    });
}

TEST_F(PositionInfoListTest, AfterADeletionTheSelectedRowIsStillTheCurrentPosition)
{
    NodeList source = Annotations();
    PositionInfoListDialog& d = RunList(source, 10, [](PositionInfoListDialog& l) {
        // Moves the selection to move 3, away from the current position, so that the deletion
        // itself has to bring it back to move 10.
        l.grid.SelectCell(1, 1, false);
        TestHooks::ClickItem(l, PositionInfoListDialog::kDeleteSelected);
        EXPECT_EQ(l.list.GetCount(), 3);
        // Move 10 now stands in row 2 of the working list (row 3 of the record's).
        EXPECT_EQ(l.grid.CurrentCell().y, 2);
        EXPECT_EQ(l.grid.GetCellText(l.grid.CurrentCell().y, 1), "10");
        TestHooks::ClickItem(l, DialogResult::Ok);
    });
    EXPECT_EQ(d.changed, 1);
    ASSERT_EQ(source.GetCount(), 3);
    // The list counts from 1: with move 3 gone, its first entry is move 7.
    EXPECT_EQ(source[1].key, 7);
}

TEST_F(PositionInfoListTest, DeleteAllThenOkOrCancel)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Each pass needs a fresh list, because Ok empties the source.
        NodeList source = Annotations();
        // Key 0 matches no annotation, so the dialog opens without a current row and deleting the
        // selected one must leave all four.
        PositionInfoListDialog& d = RunList(source, 0, [ok](PositionInfoListDialog& l) {
            TestHooks::ClickItem(l, PositionInfoListDialog::kDeleteSelected);  // no current row
            EXPECT_EQ(l.list.GetCount(), 4);
            TestHooks::ClickItem(l, PositionInfoListDialog::kDeleteAll);
            EXPECT_EQ(l.list.GetCount(), 0);
            TestHooks::ClickItem(l, ok ? DialogResult::Ok : DialogResult::Cancel);
        });
        EXPECT_EQ(d.changed, ok ? 1 : 0);
        // The working list is empty in both passes. Only Ok carries that over to the source, while
        // Cancel leaves its four entries.
        EXPECT_EQ(source.GetCount(), ok ? 0 : 4);
    }
}
