/*
 * Exercises the control wrappers on live windows, a dialog and a menu. In the fixture tests a host
 * window is the parent of the controls and records the events they send, which are compared after
 * the queue has been pumped. Radio buttons, list rows and combo items are numbered from one, and 0
 * means none. The radio range test needs a running modal dialog, so its checks sit in a callback
 * that the dialog runs on opening.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "foundation/text/StringArray.h"
#include "platform/Platform.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/Menu.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/canvas/BitmapButton.h"
#include "ui/controls/ComboBoxCtl.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/ListBoxCtl.h"
#include "ui/controls/MenuItemState.h"
#include "ui/controls/NotifyButton.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/RadioRange.h"
#include "ui/controls/ScrollBarCtl.h"
#include "ui/controls/StaticLabel.h"
#include "ui/draw/BoxLabel.h"

namespace {

// The controls are locals of the test bodies, so they are destroyed while the host, a fixture
// member, still exists.
class ControlWrappers : public testing::Test {
protected:
    void SetUp() override { uitest::OpenHost(host, 400, 300); }
    uitest::RecordingHost host;
};

}  // namespace

TEST_F(ControlWrappers, RadioGroupGroupsItsFirstButtonAndSelectsByIndexOrValue)
{
    RadioGroup group;
    group.AddButton(&host, 2001, 10, 10, 80, 20, 5, "黒番");
    group.AddButton(&host, 2002, 10, 30, 80, 20, 7, "白番");
    group.AddButton(&host, 2003, 10, 50, 80, 20, 9, "交互");
    // A group runs from a control with the Group style to the next one that has it, so only the
    // first button may carry it; on the others it would split the set.
    EXPECT_NE(group.Button(1).GetStyle() & Style::Group, 0u);
    EXPECT_EQ(group.Button(2).GetStyle() & Style::Group, 0u);
    EXPECT_EQ(group.Button(3).GetStyle() & Style::Group, 0u);
    EXPECT_EQ(group.Button(1).GetStyle() & Style::BtnKindMask, Style::BtnAutoRadio);

    group.Select(2);
    EXPECT_EQ(group.GetSelectedIndex(), 2);
    EXPECT_EQ(group.GetSelectedValue(), 7);
    // With three buttons neither 0 nor 4 names one, so both calls leave the second selected.
    group.Select(0);
    group.Select(4);
    EXPECT_EQ(group.GetSelectedIndex(), 2);
    EXPECT_FALSE(group.Button(1).GetCheck());
    // Value 9 belongs to the third button, so the fallback index 1 is not used.
    group.SelectValue(9, 1);
    EXPECT_EQ(group.GetSelectedIndex(), 3);
    group.SelectValue(42, 1);  // no such value: the fallback
    EXPECT_EQ(group.GetSelectedIndex(), 1);
    EXPECT_EQ(group.IndexOf(&group.Button(3)), 3);
    EXPECT_EQ(group.IndexOf(&host), 0);
    EXPECT_EQ(group.IndexOfValue(7), 2);
    // With nothing checked the value reads as 0, so a button given the value 0 could not be told
    // from no choice.
    group.ClearChecks();
    EXPECT_EQ(group.GetSelectedValue(), 0);
}

TEST_F(ControlWrappers, ListBoxSelectionIsOneBased)
{
    ListBoxCtl list;
    list.Create(&host, 2010, PixelRect{10, 10, 200, 120}, Style::Child | Style::Visible);
    StringArray texts;
    texts.Add("本因坊戦");
    texts.Add("名人戦");
    list.Fill(texts);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_EQ(list.GetSelectedText(), "");
    list.SetSelection(2);
    EXPECT_EQ(list.GetSelection(), 2);
    EXPECT_SJIS_EQ("名人戦", list.GetSelectedText());
    list.Fill(texts);  // refilled: nothing selected
    EXPECT_EQ(list.GetSelection(), 0);
}

TEST_F(ControlWrappers, ComboBoxShowsItemsByNumberAndFirstCharacter)
{
    ComboBoxCtl combo;
    combo.Create(&host, 2011, PixelRect{10, 10, 200, 30},
                 Style::Child | Style::Visible | Style::CbDropDown);
    combo.AddString("Alpha");
    combo.AddString("Beta");
    combo.ShowItem(2);
    EXPECT_EQ(combo.GetText(), "Beta");
    // Item 0 clears the shown text, and asking for item 3 of two gives an empty string.
    combo.ShowItem(0);
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_EQ(combo.ItemText(3), "");
    combo.SelectByFirstChar('A');
    EXPECT_EQ(combo.GetText(), "Alpha");
    // No item starts with this letter, so the earlier choice stays instead of being cleared.
    combo.SelectByFirstChar('Z');
    EXPECT_EQ(combo.GetText(), "Alpha");
}

TEST_F(ControlWrappers, EditBoxNumbersAndChangedText)
{
    EditBox edit;
    Rect place;
    place.Set(10, 10, 150, 30);
    edit.Create(&host, 2012, place);
    EXPECT_EQ(edit.createdInPlace, 1);
    EXPECT_NE(edit.GetExStyle() & ExStyle::ClientEdge, 0u);
    // Zero is written as an empty field, while other numbers, negative ones included, appear as
    // digits.
    edit.SetNumberOrEmpty(0);
    EXPECT_EQ(edit.GetText(), "");
    edit.SetNumberOrEmpty(-5);
    EXPECT_EQ(edit.GetText(), "-5");
    int n = 0;
    edit.GetNumber(n);
    EXPECT_EQ(n, -5);
    std::string known = "-5";
    // TextChanged also updates its argument: when the text differs, the new text is stored in
    // known, ready for the next comparison.
    EXPECT_FALSE(edit.TextChanged(known));
    edit.SetText("十九路");
    EXPECT_TRUE(edit.TextChanged(known));
    EXPECT_SJIS_EQ("十九路", known);

    edit.SetText("abcdef");
    // Selecting all six characters reads as 1 to 6, not 0 to 6; passing false leaves both ends at
    // 6.
    edit.SelectAllOrEnd(true);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 6);
    edit.SelectAllOrEnd(false);
    edit.GetSel(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 6);

    // The mode is set before the control takes the focus, and the IME state is read only
    // afterwards.
    edit.imeMode = EditBox::kImeOpen;
    edit.SetFocus();
    EXPECT_TRUE(edit.IsImeOpen());
}

TEST_F(ControlWrappers, ButtonsReportPressesAndReleasesToTheDialog)
{
    NotifyButton notify;
    notify.Create(&host, 2013, PixelRect{10, 10, 90, 40}, Style::Child | Style::Visible);
    BitmapButton bitmap;
    bitmap.Create(&host, 2014, PixelRect{100, 10, 180, 40}, Style::Child | Style::Visible);
    TestHooks::ClickAt(notify, 5, 5);
    TestHooks::ClickAt(bitmap, 5, 5);
    TestHooks::PumpEvents();
    // Each pair is a control id and the code it sent. A click is both a press and a release, yet
    // each button reports it once.
    const std::vector<std::pair<unsigned, int>> expected = {{2013u, 1025}, {2014u, 514}};
    EXPECT_EQ(host.events, expected);
    EXPECT_EQ(bitmap.pressed, 0);
    // Without pictures the button is a blue disc.
    GdiBitmap shown;
    bitmap.RenderTo(shown);
    // The button is 80 by 30 pixels, so 40,15 is its middle.
    EXPECT_EQ(shown.GetPixel(40, 15), MakeRgb(0, 0, 255));
}

TEST_F(ControlWrappers, BoxLabelFillsItsColourAndHiddenStaticTextPaintsNothing)
{
    BoxLabel box;
    box.Create(&host, 2015, PixelRect{10, 10, 110, 40}, Style::Child | Style::Visible);
    box.SetText("黒番");
    GdiBitmap shown;
    box.RenderTo(shown);
    EXPECT_EQ(shown.GetPixel(1, 1), MakeRgb(210, 210, 210));

    StaticLabel label;
    label.Create(&host, 2016, PixelRect{10, 50, 110, 80}, Style::Child | Style::Visible, "TEXT");
    GdiBitmap withText;
    label.RenderTo(withText);
    // Only showText changes between the two renderings, so a difference in pixels comes from the
    // text.
    label.showText = 0;
    GdiBitmap without;
    label.RenderTo(without);
    EXPECT_NE(withText.Pixels(), without.Pixels());
}

TEST_F(ControlWrappers, ScrollBarRangeIsACountWithOneBasedPositions)
{
    ScrollBarCtl bar;
    Rect place;
    place.Set(300, 10, 316, 200);
    bar.SetPosition(3);  // not created yet: nothing
    bar.CreateVertical(&host, 2017, place);
    bar.CreateVertical(&host, 2017, place);  // once only
    EXPECT_EQ(bar.GetScrollInfo().pos, 1);
    // Position and count become zero-based for the platform: position 5 is stored as 4 and a count
    // of 40 as the maximum 39, while the page of 10 is kept.
    bar.Configure(5, 1, 40, 10);
    EXPECT_EQ(bar.GetScrollInfo(), (ScrollInfo{0, 39, 10, 4}));
}

TEST(RadioRange, CheckedButtonsCountFromTheFirstIdAndOthersReadAsNone)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    DialogDefinition d;
    d.resourceId = 7310;
    d.cx = 120;
    d.cy = 80;
    const uint32_t radio = Style::Child | Style::Visible | Style::BtnAutoRadio;
    // All four buttons form one group, but the range below covers only the first three, so 3004
    // shows whether a call reaches past its end.
    d.controls = {{ControlKind::Button, 3001, "A", 5, 5, 40, 10, radio | Style::Group},
                  {ControlKind::Button, 3002, "B", 5, 17, 40, 10, radio},
                  {ControlKind::Button, 3003, "C", 5, 29, 40, 10, radio},
                  {ControlKind::Button, 3004, "D", 5, 41, 40, 10, radio}};
    Dialog dialog(7310);
    dialog.SetDefinition(d);
    // The callback has to be registered before DoModal, which does not return until the dialog is
    // ended.
    TestHooks::OnDialogOpen(7310, [](Dialog& dlg) {
        RadioRange range(&dlg, 3001, 3003);
        range.SetChecked(2);
        EXPECT_EQ(range.GetChecked(), 2);
        // This checks 3004 and unchecks the other three, so the range has no checked button left.
        dlg.CheckRadioButton(3001, 3004, 3004);  // outside the range
        EXPECT_EQ(range.GetChecked(), 0);
        // Cleared by hand, so that a later check on 3004 could only come from SetChecked.
        dlg.CheckDlgButton(3004, 0);
        range.SetChecked(1);
        range.SetChecked(0);  // unchecks the run, touches nothing outside it
        EXPECT_EQ(range.GetChecked(), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(3004), 0);
        range.SetChecked(3);
        // Counted from 3001, number 4 would be 3004, which lies past the last id of the range and
        // must stay unchecked.
        range.SetChecked(4);
        EXPECT_EQ(dlg.IsDlgButtonChecked(3004), 0);
        dlg.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
}

TEST(MenuItemState, EnablesCommandsAndTellsWhetherTheyExist)
{
    Menu menu;
    menu.AppendItem(401, "保存(&S)");
    EnableMenuItemIf(&menu, 401, false);
    EXPECT_FALSE(menu.IsItemEnabled(401));
    EnableMenuItemIf(nullptr, 401, true);
    // Disabling leaves the item in the menu, so 401 is still found; a null menu counts as having
    // no items.
    EXPECT_TRUE(MenuItemExists(&menu, 401));
    EXPECT_FALSE(MenuItemExists(&menu, 402));
    EXPECT_FALSE(MenuItemExists(nullptr, 401));
}
