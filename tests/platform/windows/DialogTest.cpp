/*
 * Opens dialogs modally with nobody at the screen and checks what their controls, keys, menus and
 * sizes do. A script registered for a dialog's id runs inside DoModal once that dialog is open,
 * acts on it through TestHooks and ends it; the expectations then mostly look at locals the script
 * filled, or at fields the dialog's own handlers filled. The script therefore has to be registered
 * before DoModal is called. Hook state is shared by the whole process, so the fixture resets it
 * before each test.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PlatformTestSupport.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/Menu.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/ShownPixels.h"
#include "support/TestSupport.h"

namespace {

constexpr int kDialogId = 950;
// These ids come back as text in the logged commands: "1003:1" is the combo box reporting code 1.
// The repainting test near the end reuses three of them for controls of other kinds.
constexpr int kEdit = 1001;
constexpr int kCheck = 1002;
constexpr int kCombo = 1003;
constexpr int kList = 1004;
constexpr int kBar = 1005;

// Returns a fresh value on each call, so a test can change the style, height or menu of its copy
// without touching the other tests.
DialogDefinition EntryDefinition()
{
    const uint32_t child = Style::Child | Style::Visible;
    DialogDefinition d;
    d.resourceId = kDialogId;
    d.caption = "対局者の入力";
    d.cx = 200;
    d.cy = 150;
    // Each row gives kind, id, text, x, y, width, height and style. The two push buttons use the
    // DialogResult values as their ids, which is how a click on them ends up in OnOK or OnCancel.
    d.controls = {
        {ControlKind::Edit, kEdit, "", 10, 10, 100, 14, child | Style::Border | Style::TabStop},
        {ControlKind::Button, kCheck, "保存する(&S)", 10, 30, 100, 12,
         child | Style::BtnAutoCheckBox},
        {ControlKind::ComboBox, kCombo, "", 10, 46, 100, 60, child | Style::CbDropDownList},
        {ControlKind::ListBox, kList, "", 120, 10, 70, 60, child | Style::LbNotify},
        {ControlKind::ScrollBar, kBar, "", 190, 10, 8, 60, child | Style::SbVert},
        {ControlKind::Button, DialogResult::Ok, "OK", 90, 130, 50, 14, child | Style::BtnDefPush},
        {ControlKind::Button, DialogResult::Cancel, "キャンセル", 145, 130, 50, 14, child},
    };
    return d;
}

// A dialog that reads its controls back when OK is pressed, after asking a question.
class EntryDialog : public Dialog {
public:
    // The definition is set here, so a test can still replace it with SetDefinition as long as it
    // does so before DoModal.
    EntryDialog() : Dialog(kDialogId) { SetDefinition(EntryDefinition()); }
    std::string name;
    // Stays -1 until OnOK gets as far as reading the check box, so "never read" differs from
    // unchecked (0) and checked (1).
    int saved = -1;
    bool cancelled = false;
    bool ask = false;
    // One entry for each command outside the edit field, written "id:code".
    std::vector<std::string> commands;
    // One entry for each scroll notice, written "code@position", with the position the handler was
    // given.
    std::vector<std::string> scrolls;

protected:
    // The script relies on this having run: it chooses entry 1 of the combo box and entry 0 of the
    // list, which exist only once they are added here. The last of the four scroll values is the
    // position, so the bar starts at 0.
    bool OnInitDialog() override
    {
        auto* combo = static_cast<ComboBoxControl*>(Item(kCombo));
        combo->AddString("互先");
        combo->AddString("定先");
        auto* list = static_cast<ListBoxControl*>(Item(kList));
        list->AddString("黒");
        list->AddString("白");
        static_cast<ScrollBarControl*>(Item(kBar))->SetScrollInfo({0, 99, 10, 0});
        return true;
    }
    void OnOK() override
    {
        // Any answer but Yes returns before the base class is called, which leaves the dialog open
        // and name and saved untouched. The controls are read before Dialog::OnOK, because that
        // call ends the dialog.
        if (ask && MessageBox::Show("データを保存しますか？", "", MessageBoxFlags::YesNo) !=
                       DialogResult::Yes) {
            return;
        }
        name = GetItemText(kEdit);
        saved = IsDlgButtonChecked(kCheck);
        Dialog::OnOK();
    }
    void OnCancel() override
    {
        // Set only on this path, so a test can tell a cancel that went through the handler from a
        // dialog ended directly with EndDialog(DialogResult::Cancel).
        cancelled = true;
        Dialog::OnCancel();
    }
    bool OnCommand(int id, int code) override
    {
        // The edit field's own notices are left out of the log, so tests can compare the whole
        // list exactly, whatever the field reports. The base class still gets them.
        if (id != kEdit) {
            commands.push_back(std::to_string(id) + ":" + std::to_string(code));
        }
        return Dialog::OnCommand(id, code);
    }
    // The bar does not move by itself: the position changes only when this handler sets it. A line
    // down adds one and a thumb position is taken as given; other codes are logged and leave the
    // bar where it is.
    void OnVScroll(int code, int position, Window* bar) override
    {
        scrolls.push_back(std::to_string(code) + "@" + std::to_string(position));
        auto* scrollBar = static_cast<ScrollBarControl*>(bar);
        if (code == ScrollCode::LineDown) {
            scrollBar->SetScrollPos(scrollBar->GetScrollPos() + 1);
        } else if (code == ScrollCode::ThumbPosition) {
            scrollBar->SetScrollPos(position);
        }
    }
};

class DialogTest : public testing::Test {
protected:
    // The application must exist before a dialog is created. The exact counts and lists of opened
    // dialogs and message boxes checked in the tests start from this reset.
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
    }
};

// The typed name ends in ソ and 表, whose Shift-JIS forms are 83 5C and 95 5C. The second byte of
// each is the code of a backslash, so code that took the text byte by byte on its way from the
// keyboard to the name field could damage exactly these characters.
TEST_F(DialogTest, ScriptedDialogIsFilledInAndClosedWithOk)
{
    EntryDialog dialog;
    TestHooks::OnDialogOpen(kDialogId, [](Dialog& d) {
        TestHooks::TypeText(*d.Item(kEdit), "本因坊ソ表");
        TestHooks::ClickItem(d, kCheck);
        EXPECT_TRUE(TestHooks::RenderToPng(d, platformtest::PictureFolder() + "dialog-entry.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    EXPECT_SJIS_EQ("本因坊ソ表", dialog.name);
    EXPECT_EQ(1, dialog.saved);
    EXPECT_FALSE(dialog.cancelled);
    EXPECT_EQ((std::vector<int>{kDialogId}), TestHooks::OpenedDialogs());
}

// Four ways of closing, each on a new EntryDialog so that cancelled starts out false. The three
// cancelling ways must pass through OnCancel and not merely return Cancel; Enter, pressed in the
// edit field, must act as the OK button and leave cancelled false.
TEST_F(DialogTest, CancelEscapeEnterAndTheCloseBoxGoThroughTheCommands)
{
    struct Case {
        const char* name;
        std::function<void(Dialog&)> act;
        int result;
        bool cancelled;
    };
    const Case cases[] = {
        {"cancel button", [](Dialog& d) { TestHooks::ClickItem(d, DialogResult::Cancel); },
         DialogResult::Cancel, true},
        {"escape", [](Dialog& d) { TestHooks::PressKey(*d.Item(kEdit), Vk::Escape); },
         DialogResult::Cancel, true},
        {"close box", [](Dialog& d) { TestHooks::PressCloseBox(d); }, DialogResult::Cancel, true},
        {"enter", [](Dialog& d) { TestHooks::PressKey(*d.Item(kEdit), Vk::Return); },
         DialogResult::Ok, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryDialog dialog;
        TestHooks::OnDialogOpen(kDialogId, c.act);
        EXPECT_EQ(c.result, dialog.DoModal());
        EXPECT_EQ(c.cancelled, dialog.cancelled);
    }
}

TEST_F(DialogTest, MessageBoxIsAnsweredByTheHookAndLogged)
{
    EntryDialog dialog;
    dialog.ask = true;
    // The answers are used up in order. The first click gets No, so OnOK returns early and the
    // dialog stays; the second gets Yes and DoModal returns Ok.
    TestHooks::AnswerMessageBoxes({DialogResult::No, DialogResult::Yes});
    bool stillOpen = false;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        TestHooks::ClickItem(d, DialogResult::Ok);  // answered No: the dialog stays
        // Read between the two clicks, the only moment at which the dialog's survival of a No can
        // be seen.
        stillOpen = d.IsRunning() && d.IsVisible();
        TestHooks::ClickItem(d, DialogResult::Ok);  // answered Yes
    });
    EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    EXPECT_TRUE(stillOpen);
    // An assertion and not an expectation, because the lines after it index entries 0 and 1 of the
    // log.
    ASSERT_EQ(2u, TestHooks::MessageBoxLog().size());
    EXPECT_SJIS_EQ("データを保存しますか？", TestHooks::MessageBoxLog()[0].text);
    EXPECT_EQ(DialogResult::No, TestHooks::MessageBoxLog()[0].answer);
    EXPECT_EQ(MessageBoxFlags::YesNo, TestHooks::MessageBoxLog()[1].flags);
}

// No answers are queued here, so each box takes its default button: OK for the plain box, and No
// for the second, where DefaultButton2 picks the second of Yes and No. Boxes answered this way are
// logged too, hence the count of 2.
TEST_F(DialogTest, UnansweredMessageBoxTakesItsDefaultButtonHeadless)
{
    EXPECT_EQ(DialogResult::Ok, MessageBox::Show("このファイルは読めません"));
    EXPECT_EQ(DialogResult::No,
              MessageBox::Show("?", "", MessageBoxFlags::YesNo | MessageBoxFlags::DefaultButton2));
    EXPECT_EQ(2u, TestHooks::MessageBoxLog().size());
}

// Choosing an entry must reach OnCommand with code 1 for the combo box and the list alike. The
// scrolls are traced from position 0: the line down is logged as "1@0" and moves the bar to 1, the
// page down is logged as "3@1" and moves nothing, and the thumb goes to 40.
TEST_F(DialogTest, ListsCombosAndScrollBarsReportTheUsersChoices)
{
    EntryDialog dialog;
    ScrollInfo afterLine, afterThumb;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        TestHooks::ChooseItem(*d.Item(kCombo), 1);
        TestHooks::ChooseItem(*d.Item(kList), 0);
        auto* bar = static_cast<ScrollBarControl*>(d.Item(kBar));
        TestHooks::Scroll(*bar, ScrollCode::LineDown);
        // Read before the next scroll, so it holds the effect of the line down alone: the same
        // range and page as at the start, with the position at 1.
        afterLine = bar->GetScrollInfo();
        TestHooks::Scroll(*bar, ScrollCode::PageDown);  // the dialog ignores it: no move
        TestHooks::Scroll(*bar, ScrollCode::ThumbPosition, 40);
        afterThumb = bar->GetScrollInfo();
        d.EndDialog(DialogResult::Cancel);
    });
    dialog.DoModal();
    EXPECT_EQ((std::vector<std::string>{"1003:1", "1004:1"}), dialog.commands);
    EXPECT_EQ((ScrollInfo{0, 99, 10, 1}), afterLine);
    EXPECT_EQ(40, afterThumb.pos);
    // The log has a least length and not an exact one. Each scroll is followed by a closing notice
    // with code 8, so the thumb's own entry is looked up second from the end; extra notices before
    // it would not upset the check.
    ASSERT_GE(dialog.scrolls.size(), 4u);
    EXPECT_EQ("1@0", dialog.scrolls[0]);
    EXPECT_EQ("8@0", dialog.scrolls[1]);
    EXPECT_EQ("3@1", dialog.scrolls[2]);
    EXPECT_EQ("4@40", dialog.scrolls[dialog.scrolls.size() - 2]);
}

// Style::Group marks the first button of a group, which runs up to the next button so marked: 1010
// to 1012, then 1020 and 1021. With 1010 and 1021 checked, a click on 1012 must clear 1010 and
// leave 1021 alone.
TEST_F(DialogTest, AutomaticRadioButtonsUncheckOnlyTheirOwnGroup)
{
    const uint32_t radio = Style::Child | Style::Visible | Style::BtnAutoRadio;
    DialogDefinition d;
    d.resourceId = 960;
    d.controls = {
        {ControlKind::Button, 1010, "A", 5, 5, 40, 10, radio | Style::Group},
        {ControlKind::Button, 1011, "B", 5, 17, 40, 10, radio},
        {ControlKind::Button, 1012, "C", 5, 29, 40, 10, radio},
        {ControlKind::Button, 1020, "X", 60, 5, 40, 10, radio | Style::Group},
        {ControlKind::Button, 1021, "Y", 60, 17, 40, 10, radio},
    };
    Dialog dialog(960);
    dialog.SetDefinition(d);
    int first = -1, second = -1;
    TestHooks::OnDialogOpen(960, [&](Dialog& dlg) {
        dlg.CheckRadioButton(1010, 1012, 1010);
        dlg.CheckRadioButton(1020, 1021, 1021);
        TestHooks::ClickItem(dlg, 1012);
        first = dlg.GetCheckedRadioButton(1010, 1012);
        second = dlg.GetCheckedRadioButton(1020, 1021);
        dlg.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ(1012, first);
    EXPECT_EQ(1021, second);
}

// Builds the bytes of a dialog template, with no items or with two. The button names its class by
// number and the edit field by text, so both forms are read. The button's id 1 equals
// DialogResult::Ok, so clicking it ends the dialog with that result.
std::vector<uint8_t> TemplateBlock(const std::u16string& caption, const std::u16string& face,
                                   bool withItems)
{
    std::vector<platformtest::TemplateItem> items;
    if (withItems) {
        items.push_back({0x80, u"", 1, u"了解", Style::BtnDefPush});
        items.push_back({0, u"EDIT", 1001, u"", Style::Border});
    }
    return platformtest::TemplateBlock(caption, face, items);
}

// Three templates in turn: an empty one, one with Japanese text and two items, and one cut short.
// The first dialog is given no id, so its script is registered under 0, and with no controls in it
// Escape must still cancel.
TEST_F(DialogTest, DialogIsBuiltFromATemplateInMemory)
{
    Dialog empty;
    ASSERT_TRUE(empty.SetTemplate(TemplateBlock(u"", u"", false)));  // empty caption and face
    PixelRect emptyClient;
    TestHooks::OnDialogOpen(0, [&](Dialog& d) {
        emptyClient = d.ClientRect();
        TestHooks::PressKey(d, Vk::Escape);
    });
    EXPECT_EQ(DialogResult::Cancel, empty.DoModal());
    // The client must be as wide as 201 dialog units are in pixels. MapDialogRect does the
    // conversion, so the check holds whatever font the dialog ends up with.
    EXPECT_EQ(empty.MapDialogRect({0, 0, 201, 151}).right, emptyClient.right);

    Dialog formatted(970);
    ASSERT_TRUE(formatted.SetTemplate(TemplateBlock(u"セルの書式", u"ＭＳ ゴシック", true)));
    std::string caption, button;
    // Starts as a kind the template does not contain, so the last check passes only if the script
    // really looked at the control.
    ControlKind editKind = ControlKind::Custom;
    TestHooks::OnDialogOpen(970, [&](Dialog& d) {
        caption = d.GetText();
        button = d.GetItemText(1);
        editKind = d.Item(1001)->Kind();
        TestHooks::ClickItem(d, 1);
    });
    EXPECT_EQ(DialogResult::Ok, formatted.DoModal());
    EXPECT_SJIS_EQ("セルの書式", caption);
    EXPECT_SJIS_EQ("了解", button);
    EXPECT_EQ(ControlKind::Edit, editKind);

    Dialog broken;
    std::vector<uint8_t> cut = TemplateBlock(u"x", u"y", true);
    // Eight bytes short, the block ends before its last item is complete, and SetTemplate must
    // return false for it.
    cut.resize(cut.size() - 8);
    EXPECT_FALSE(broken.SetTemplate(cut));
}

TEST_F(DialogTest, MenuBarCommandsReachTheDialogUnlessGrayed)
{
    // Declared before the dialog, which is handed only a pointer to it: locals are destroyed in
    // reverse order, so the menu outlives the dialog.
    Menu menu;
    Menu& edit = menu.AppendSubmenu("編集(&E)");
    edit.AppendItem(32870, "死活分類を編集");
    edit.AppendItem(32871, "削除", true);
    EntryDialog dialog;
    dialog.SetMenu(&menu);
    bool chosen = true, grayed = true;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        chosen = TestHooks::ChooseMenuItem(d, 32870);
        grayed = TestHooks::ChooseMenuItem(d, 32871);
        // Lets a command that is still queued arrive before the dialog ends. Should the grayed
        // entry get through after all, it would then show up in commands beside "32870:0".
        TestHooks::PumpEvents();
        d.EndDialog(DialogResult::Cancel);
    });
    dialog.DoModal();
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(grayed);
    EXPECT_EQ((std::vector<std::string>{"32870:0"}), dialog.commands);
}

// The upper dialog runs its own DoModal inside the script of the lower one, so that script stands
// still until the upper dialog ends. Enter gives Ok, logged as "above ended 1", even though the
// upper dialog has no buttons; the lower one must still be running and is then cancelled by
// Escape.
TEST_F(DialogTest, DialogsStackModallyOneAboveTheOther)
{
    EntryDialog below;
    std::vector<std::string> order;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        order.push_back("below open");
        Dialog above(960);
        DialogDefinition def;
        def.resourceId = 960;
        def.caption = "確認";
        above.SetDefinition(def);
        above.SetParentWindow(&d);
        TestHooks::OnDialogOpen(960, [&](Dialog& top) {
            order.push_back("above open");
            TestHooks::PressKey(top, Vk::Return);
        });
        order.push_back("above ended " + std::to_string(above.DoModal()));
        EXPECT_TRUE(d.IsRunning());
        TestHooks::PressKey(*d.Item(kEdit), Vk::Escape);
    });
    EXPECT_EQ(DialogResult::Cancel, below.DoModal());
    EXPECT_EQ((std::vector<std::string>{"below open", "above open", "above ended 1"}), order);
    EXPECT_EQ((std::vector<int>{kDialogId, 960}), TestHooks::OpenedDialogs());
}

// A dialog opened without a parent gives the keyboard back, when it ends, to the window that
// was active before it: Esc then reaches the dialog below.
TEST_F(DialogTest, TheKeyboardReturnsToTheDialogBelowWhenOneAboveEnds)
{
    EntryDialog below;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        // Lets the lower dialog become the active window first, since that is the window the
        // keyboard must return to.
        TestHooks::PumpEvents();
        Dialog above(960);
        DialogDefinition def;
        def.resourceId = 960;
        def.caption = "確認";
        above.SetDefinition(def);
        // PressKeyOnKeyboard names no window, unlike PressKey: the key goes to whichever window
        // has the keyboard, which is what this test is about.
        TestHooks::OnDialogOpen(960, [](Dialog&) { TestHooks::PressKeyOnKeyboard(Vk::Escape); });
        EXPECT_EQ(DialogResult::Cancel, above.DoModal());
        TestHooks::PumpEvents();
        TestHooks::PressKeyOnKeyboard(Vk::Escape);
        TestHooks::PumpEvents();
        // If the key went elsewhere the lower dialog would stay open and DoModal would not return.
        // The failure is recorded and the dialog ended by hand, so the run goes on.
        if (d.IsVisible()) {
            ADD_FAILURE() << "Esc did not reach the dialog below";
            d.EndDialog(DialogResult::Ok);
        }
    });
    EXPECT_EQ(DialogResult::Cancel, below.DoModal());
    EXPECT_TRUE(below.cancelled);
}

// A dialog with a help page and its own keys.
class HelpDialog : public EntryDialog {
public:
    int helps = 0;
    std::vector<int> keys;

protected:
    bool OnHelp() override
    {
        ++helps;
        return true;
    }
    // Sees a key before the control it was pressed in. Returning true keeps the key from going
    // further, done here for Vk::Next alone; F1 and Escape are noted and then still open the help
    // or cancel. Only presses are noted, so a release does not add a second entry.
    bool PreTranslateKey(const KeyMessage& key) override
    {
        if (key.kind == KeyMessage::Kind::Down) {
            keys.push_back(key.virtualKey);
        }
        return key.virtualKey == Vk::Next;  // the dialog pages itself
    }
};

// F1 is pressed once in the edit field and once on the dialog itself, and both must reach OnHelp,
// giving 2. The four presses must appear in keys in the order they were made.
TEST_F(DialogTest, F1OpensTheDialogsHelpAndKeysPassThroughTheDialogFirst)
{
    HelpDialog dialog;
    TestHooks::OnDialogOpen(kDialogId, [](Dialog& d) {
        TestHooks::PressKey(*d.Item(kEdit), Vk::F1);
        TestHooks::PressKey(*d.Item(kEdit), Vk::Next);
        TestHooks::PressKey(d, Vk::F1);
        TestHooks::PressKey(*d.Item(kEdit), Vk::Escape);
    });
    EXPECT_EQ(DialogResult::Cancel, dialog.DoModal());
    EXPECT_EQ(2, dialog.helps);
    EXPECT_EQ((std::vector<int>{Vk::F1, Vk::Next, Vk::F1, Vk::Escape}), dialog.keys);
}

TEST_F(DialogTest, DefinitionsMenuBecomesTheDialogsMenuBar)
{
    // Registered before the dialog opens, as the definition carries only the number 165 and the
    // menu is found through it.
    MenuResources::Register(
        {165, {{0, "棋譜(&K)", false, false, {{32900, "保存", false, false, {}}}}}});
    DialogDefinition d = EntryDefinition();
    d.menuId = 165;
    Dialog dialog(kDialogId);
    dialog.SetDefinition(d);
    bool hadMenu = false, chosen = false;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& dlg) {
        hadMenu = dlg.GetMenu() != nullptr;
        if (hadMenu) {
            // Disabling the entry through GetMenu must affect the bar that is shown: choosing the
            // entry afterwards has to be refused.
            dlg.GetMenu()->EnableItem(32900, false);
            chosen = TestHooks::ChooseMenuItem(dlg, 32900);
        }
        dlg.EndDialog(DialogResult::Cancel);
    });
    dialog.DoModal();
    EXPECT_TRUE(hadMenu);
    EXPECT_FALSE(chosen);
}

// The menu bar takes its own height above the client, which keeps the size of the definition.
TEST_F(DialogTest, AMenuBarLeavesTheClientItsDefinedSize)
{
    MenuResources::Register(
        {166, {{0, "表示(&V)", false, false, {{32901, "一覧", false, false, {}}}}}});
    DialogDefinition d = EntryDefinition();
    d.cy = 280;
    PixelRect withMenu, without;
    // The same definition is opened with menu 166 and then with 0, which stands for no menu, and
    // the two client rectangles are compared.
    for (int menuId : {166, 0}) {
        d.menuId = menuId;
        Dialog dialog(kDialogId);
        dialog.SetDefinition(d);
        TestHooks::OnDialogOpen(kDialogId, [&](Dialog& dlg) {
            TestHooks::PumpEvents();
            (menuId != 0 ? withMenu : without) = dlg.ClientRect();
            dlg.EndDialog(DialogResult::Cancel);
        });
        dialog.DoModal();
    }
    // Two rectangles that were never filled in would be equal as well; this makes sure that a
    // real, tall client was measured.
    EXPECT_GT(without.bottom, 400);
    EXPECT_EQ(without, withMenu);
}

// The menu bar is written in the menu font, as its drop-down menus are: a full-width digit
// there is as wide as a kanji, not narrowed as the dialog's proportional font narrows it.
TEST_F(DialogTest, TheMenuBarWritesFullWidthDigitsFullWidth)
{
    // The ink of the bar's text from its first to its last column.
    const auto inkWidth = [](const std::string& text, const std::string& name) {
        Menu menu;
        menu.AppendItem(32829, text);
        Dialog dialog(kDialogId);
        dialog.SetDefinition(EntryDefinition());
        dialog.SetMenu(&menu);
        int width = 0;
        TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
            TestHooks::PumpEvents();
            GdiBitmap bar;
            ASSERT_TRUE(TestHooks::RenderMenuBar(d, bar));
            bar.SavePng(platformtest::PictureFolder() + "dialog-menu-bar-" + name + ".png");
            const PixelSize size = bar.Size();
            int first = -1, last = -1;
            // Columns are scanned from left to right, so the first one with ink fixes first and
            // each later one moves last. Ink in columns 12 to 91 would give 91 - 12 + 1 = 80.
            for (int x = 0; x < size.cx; ++x) {
                for (int y = 0; y < size.cy; ++y) {
                    // Each row's own colour at the right end, where no text is: the bar's
                    // edges are lines of their own.
                    if (bar.GetPixel(x, y) != bar.GetPixel(size.cx - 1, y)) {
                        first = first < 0 ? x : first;
                        last = x;
                    }
                }
            }
            width = last - first + 1;
            d.EndDialog(DialogResult::Cancel);
        });
        dialog.DoModal();
        return width;
    };
    // The three texts differ in one character only: a full-width １, the kanji 手 and a half-width
    // 1. The difference between two widths is therefore the difference between those characters,
    // and the full-width digit must come within 2 pixels of the kanji and at least 4 above the
    // half-width one.
    const int fullWidth = inkWidth("次に１手挿入する", "full-width");
    const int kanji = inkWidth("次に手手挿入する", "kanji");
    const int halfWidth = inkWidth("次に1手挿入する", "half-width");
    EXPECT_GT(halfWidth, 0);
    EXPECT_LE(std::abs(fullWidth - kanji), 2);
    EXPECT_GE(fullWidth - halfWidth, 4);
}

// MoveWindow takes left, top, width and height here, while WindowRect gives edges: 100 + 400 = 500
// and 50 + 300 = 350. The size covers the frame, so the client must be no larger, with the side
// borders taking less than 20 pixels together.
TEST_F(DialogTest, MovedDialogReportsTheRectangleItWasGiven)
{
    EntryDialog dialog;
    PixelRect moved, client;
    std::vector<PixelRect> children;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        d.MoveWindow(100, 50, 400, 300);
        TestHooks::PumpEvents();
        moved = d.WindowRect();
        client = d.ClientRect();
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ((PixelRect{100, 50, 500, 350}), moved);
    EXPECT_LE(client.right, 400);  // inside the frame
    EXPECT_GT(client.right, 380);
    EXPECT_LE(client.bottom, 300);
}

// A dialog with a sizing border.
DialogDefinition SizableDefinition()
{
    DialogDefinition d = EntryDefinition();
    // The tests of least sizes need this border: without it a dialog holds its own size and a
    // limit has no effect, as a later test shows.
    d.style |= Style::ThickFrame;
    return d;
}

// Asked for 120 by 90 under a limit of 300 by 200, the dialog keeps its corner and grows to the
// right and downwards, to 10 + 300 = 310 and 20 + 200 = 220. A limit of 0 by 0 lifts it, and the
// same move then gives 130 and 110.
TEST_F(DialogTest, DialogKeepsItsMinimumSizeUntilTheLimitIsLifted)
{
    EntryDialog dialog;
    dialog.SetDefinition(SizableDefinition());
    PixelRect limited, lifted;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        d.SetMinimumSize(300, 200);
        d.MoveWindow(10, 20, 120, 90);
        TestHooks::PumpEvents();
        limited = d.WindowRect();
        d.SetMinimumSize(0, 0);
        d.MoveWindow(10, 20, 120, 90);
        TestHooks::PumpEvents();
        lifted = d.WindowRect();
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ((PixelRect{10, 20, 310, 220}), limited);
    EXPECT_EQ((PixelRect{10, 20, 130, 110}), lifted);
}

// With no window manager to hold it, the window system may give a dialog a size below its
// smallest: the dialog grows back to it.
TEST_F(DialogTest, ADialogResizedFromOutsideGrowsBackToItsMinimumSize)
{
    EntryDialog dialog;
    dialog.SetDefinition(SizableDefinition());
    PixelRect smallest, larger;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        d.SetMinimumSize(300, 200);
        TestHooks::ResizeFromOutside(d, 120, 90);
        // The dialog corrects its size in answer to the resize, so events have to run before the
        // rectangle is read. The second size, 320 by 240, lies above the limit and must be left as
        // it is.
        TestHooks::PumpEvents();
        smallest = d.WindowRect();
        TestHooks::ResizeFromOutside(d, 320, 240);
        TestHooks::PumpEvents();
        larger = d.WindowRect();
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ(smallest.Width(), 300);
    EXPECT_EQ(smallest.Height(), 200);
    EXPECT_EQ(larger.Width(), 320);
    EXPECT_EQ(larger.Height(), 240);
}

// A dialog without a sizing border keeps its size: the window system's sizes from outside,
// smaller or larger, are answered by going back to it, and a limit asked for changes nothing.
// The program itself may still size it, and it then keeps that size.
TEST_F(DialogTest, ADialogWithoutASizingBorderKeepsItsSize)
{
    EntryDialog dialog;
    PixelRect opened, shrunk, enlarged, placed, placedThenShrunk;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        opened = d.WindowRect();
        // A limit far below the dialog's own size: it must not let the 120 by 90 that follows
        // through.
        d.SetMinimumSize(50, 40);
        TestHooks::ResizeFromOutside(d, 120, 90);
        TestHooks::PumpEvents();
        shrunk = d.WindowRect();
        TestHooks::ResizeFromOutside(d, 1280, 1024);
        TestHooks::PumpEvents();
        enlarged = d.WindowRect();
        // A size set by the program becomes the one to go back to: after this move, 300 by 200
        // from outside must end at 420 by 330 and not at the size the dialog opened with.
        d.MoveWindow(10, 20, 420, 330);
        TestHooks::PumpEvents();
        placed = d.WindowRect();
        TestHooks::ResizeFromOutside(d, 300, 200);
        TestHooks::PumpEvents();
        placedThenShrunk = d.WindowRect();
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    for (const PixelRect& r : {shrunk, enlarged}) {
        EXPECT_EQ(r.Width(), opened.Width());
        EXPECT_EQ(r.Height(), opened.Height());
    }
    EXPECT_EQ((PixelRect{10, 20, 430, 350}), placed);
    EXPECT_EQ(placedThenShrunk.Width(), 420);
    EXPECT_EQ(placedThenShrunk.Height(), 330);
}

// No script is registered, so nothing would close this dialog. The time limit ends it as cancelled
// and puts its id in the list of timed-out dialogs. The limit is set after the fixture's reset.
TEST_F(DialogTest, ForgottenScriptEndsTheDialogInsteadOfHanging)
{
    TestHooks::EndUnscriptedDialogsAfter(50);
    EntryDialog dialog;
    EXPECT_EQ(DialogResult::Cancel, dialog.DoModal());
    EXPECT_EQ((std::vector<int>{kDialogId}), TestHooks::TimedOutDialogs());
}

// A dialog of two pages under a tab control, which comes first in its definition.
class PagesDialog : public Dialog {
public:
    // Sets no definition, so the test must supply one before DoModal, and it must contain a tab
    // control with id 237: OnInitDialog casts that item without checking it.
    PagesDialog() : Dialog(980) {}
    std::vector<std::string> commands;

protected:
    bool OnInitDialog() override
    {
        auto* tabs = static_cast<TabControl*>(Item(237));
        tabs->InsertItem(0, "盤面設定");
        tabs->InsertItem(1, "全体設定");
        // Selecting a tab from the program must not be reported as a choice: the test expects a
        // single tab notice, the one for the user's choice.
        tabs->SetCurSel(0);
        return true;
    }
    bool OnCommand(int id, int code) override
    {
        commands.push_back(std::to_string(id) + ":" + std::to_string(code));
        return Dialog::OnCommand(id, code);
    }
};

TEST_F(DialogTest, TabControlReportsTheChosenTabAndLetsThePagesTakeTheirClicks)
{
    const uint32_t child = Style::Child | Style::Visible;
    DialogDefinition d;
    d.resourceId = 980;
    d.caption = "オプション";
    d.cx = 200;
    d.cy = 120;
    // The tab control covers the whole area of the pages, and the group box 1059 covers the
    // button's place too. Coming first in the definition, the tab control must still end up last
    // among the children, or it would take the clicks meant for the pages.
    d.controls = {
        {ControlKind::Tab, 237, "", 5, 5, 190, 110, child},
        {ControlKind::Button, 1059, "盤面", 12, 25, 176, 80, child | Style::BtnGroupBox},
        {ControlKind::Button, 1009, "盤面色の変更", 20, 40, 80, 14, child},
    };
    PagesDialog dialog;
    dialog.SetDefinition(d);
    std::vector<int> order;
    int selected = -1;
    TestHooks::OnDialogOpen(980, [&](Dialog& dlg) {
        for (Window* w : dlg.Children()) {
            order.push_back(w->Id());
        }
        TestHooks::ChooseItem(*dlg.Item(237), 1);
        selected = static_cast<TabControl*>(dlg.Item(237))->GetCurSel();
        PixelRect button = dlg.Item(1009)->RectInParent();
        // Clicks a point in the dialog and not a control by its id, so the window under that point
        // decides who gets it. "1009:0" in the log shows that the click reached the button.
        TestHooks::ClickAt(dlg, button.left + 3, button.top + 3);
        EXPECT_TRUE(TestHooks::RenderToPng(dlg, platformtest::PictureFolder() + "dialog-tabs.png"));
        dlg.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ((std::vector<int>{1059, 1009, 237}), order);  // the tab control lies below
    EXPECT_EQ(1, selected);
    EXPECT_EQ((std::vector<std::string>{"237:" + std::to_string(Notify::TabSelChange), "1009:0"}),
              dialog.commands);
}

// No definition is set for id 12345, so DoModal must return -1 at once, a value apart from the
// dialog results; no script is needed to end it.
TEST_F(DialogTest, MissingDefinitionRunsNothing)
{
    Dialog dialog(12345);
    EXPECT_EQ(-1, dialog.DoModal());
}

}  // namespace

// A plain dialog paints nothing of its own, and its check boxes, radio buttons and labels
// paint no background: when the program changes one of them alone, what the screen shows
// there must still be what a fresh painting of the whole dialog shows, not the new text drawn
// over the old one (which turns it bold and leaves old characters behind).
TEST_F(DialogTest, ControlsChangedByTheProgramRepaintOverTheDialogsBackground)
{
    const uint32_t child = Style::Child | Style::Visible;
    DialogDefinition d;
    d.resourceId = kDialogId;
    d.caption = "リスト表示設定";
    d.cx = 200;
    d.cy = 80;
    d.controls = {
        {ControlKind::Button, kCheck, "日付を元号で表示", 10, 10, 120, 12,
         child | Style::BtnAutoCheckBox},
        {ControlKind::Button, kEdit, "白先白コウ生", 10, 26, 120, 12,
         child | Style::BtnAutoRadio | Style::Group},
        {ControlKind::Static, kList, "ファイル読取り中です。", 10, 44, 150, 10, child},
    };
    Dialog dialog(kDialogId);
    dialog.SetDefinition(d);
    // Starts at -1, so a script that never ran cannot pass for a picture without differences.
    int differing = -1;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& shown) {
        TestHooks::PumpEvents();
        auto* check = static_cast<ButtonControl*>(shown.Item(kCheck));
        auto* radio = static_cast<ButtonControl*>(shown.Item(kEdit));
        // Both buttons switch on and off and the label swaps between two texts with different
        // endings, so leftovers of the old state would show. The last round, i = 5, leaves both
        // checked and the label ending in 20000. Events run in every round, so each change is
        // painted by itself and not merged with the next.
        for (int i = 0; i < 6; ++i) {
            check->SetCheck(i % 2);
            radio->SetCheck(i % 2);
            shown.SetItemText(kList, i % 2 ? "ファイル読取り中で20000" : "ファイル読取り中です。");
            TestHooks::PumpEvents();
        }
        differing = testsupport::PixelsShownOtherwise(shown, "platform-repainted-controls.png");
        shown.EndDialog(DialogResult::Cancel);
    });
    dialog.DoModal();
    EXPECT_EQ(0, differing);
}

// A dialog opened without an owner belongs to the window it is opened over, which waits for it:
// reached by a person (a click, a key, chosen in the task bar) while the dialog is minimised,
// the waiting window brings the dialog back instead. A window that waits for nothing is left
// as it is.
TEST_F(DialogTest, AWindowThatWaitsBringsForwardTheDialogItWaitsFor)
{
    DialogDefinition outerDefinition = EntryDefinition();
    // The outer dialog needs an id of its own, 951, because scripts are found by id and the inner
    // dialog uses 950.
    outerDefinition.resourceId = kDialogId + 1;
    outerDefinition.style |= Style::ThickFrame;
    Dialog outer(outerDefinition.resourceId);
    outer.SetDefinition(outerDefinition);
    bool checked = false;
    TestHooks::OnDialogOpen(outerDefinition.resourceId, [&](Dialog& o) {
        // Nothing is open above the outer dialog yet, so reaching it must bring nothing forward.
        // The same call gives true further down, once the inner dialog is open and minimised.
        EXPECT_FALSE(TestHooks::ReachWindow(o));
        TestHooks::OnDialogOpen(kDialogId, [&](Dialog& inner) {
            inner.ShowMinimized();
            TestHooks::PumpEvents();
            ASSERT_TRUE(inner.IsMinimized());
            // Reaching the minimised dialog itself must not restore it, since it waits for
            // nothing; only reaching the waiting window does.
            EXPECT_FALSE(TestHooks::ReachWindow(inner));
            EXPECT_TRUE(TestHooks::ReachWindow(o));
            EXPECT_FALSE(inner.IsMinimized());
            EXPECT_TRUE(inner.IsVisible());
            checked = true;
            inner.EndDialog(DialogResult::Cancel);
        });
        // Created without a parent, so its tie to the outer dialog can come only from being opened
        // over it.
        EntryDialog inner;
        inner.DoModal();
        o.EndDialog(DialogResult::Ok);
    });
    outer.DoModal();
    EXPECT_TRUE(checked);
}
