#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

// What a person types that Shift-JIS lacks. The texts typed are written in Shift-JIS with such
// characters in TextCodec's escape ("〓00e9" is "é"), as the test hooks take them.
namespace {

constexpr int kDialogId = 951;
constexpr int kTitle = 1001;
constexpr int kRank = 1002;
constexpr int kComment = 1003;
constexpr int kEvent = 1004;
constexpr int kStore = 1005;

DialogDefinition FieldsDefinition()
{
    const uint32_t child = Style::Child | Style::Visible;
    const uint32_t edit = child | Style::Border | Style::TabStop;
    DialogDefinition d;
    d.resourceId = kDialogId;
    d.caption = "対局情報";
    d.cx = 220;
    d.cy = 150;
    d.controls = {
        {ControlKind::Edit, kTitle, "", 10, 10, 120, 14, edit},
        {ControlKind::Edit, kRank, "", 10, 28, 120, 14, edit},
        {ControlKind::Edit, kComment, "", 10, 46, 120, 40, edit | Style::EdMultiLine},
        {ControlKind::ComboBox, kEvent, "", 10, 90, 120, 60, child | Style::CbDropDown},
        {ControlKind::Button, kStore, "記録", 140, 10, 50, 14, child},
        {ControlKind::Button, DialogResult::Ok, "OK", 90, 130, 50, 14, child | Style::BtnDefPush},
    };
    return d;
}

// Stores every field on OK, the title alone on "記録", and reads the title at each change of it
// (as a dialog that enables a button by what is typed does).
class FieldsDialog : public Dialog {
public:
    FieldsDialog() : Dialog(kDialogId) { SetDefinition(FieldsDefinition()); }
    std::vector<std::string> stored;
    int readWhileTyping = 0;

protected:
    void OnOK() override
    {
        for (int id : {kTitle, kRank, kComment, kEvent}) {
            stored.push_back(GetItemText(id));
        }
        Dialog::OnOK();
    }
    bool OnCommand(int id, int code) override
    {
        if (id == kTitle && code == Notify::Change) {
            GetItemText(kTitle);
            ++readWhileTyping;
        } else if (id == kStore) {
            stored.push_back(GetItemText(kTitle));
        }
        return Dialog::OnCommand(id, code);
    }
};

class TypedTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
    }

    // The characters a message box named, as UTF-8 (the message carries them escaped).
    static std::string Shown(const TestHooks::MessageBoxRecord& box)
    {
        EXPECT_NE(0u, box.flags & MessageBoxFlags::TextHasEscapes);
        return TextCodec::ToNativePath(box.text);
    }
};

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

}  // namespace

TEST_F(TypedTextTest, KeepsWhatShiftJisHoldsAndNamesTheRestOnce)
{
    struct Case {
        const char* name;
        std::string typed;
        std::string stored;
        const char8_t* named;  // nullptr: no message
    };
    const Case cases[] = {
        {"accent, euro sign, emoji", "T〓00e9st〓20ac〓d83d〓de00①", "T〓st〓〓①", u8"「é€😀」"},
        {"Chinese and Korean", "柯〓6d01 〓c774〓c138〓b3cc", "柯〓 〓〓〓", u8"「洁이세돌」"},
        {"the same character twice", "〓00e9t〓00e9", "〓t〓", u8"「é」"},
        {"kanji, kana, circled digits", "本因坊秀策①ｱｲｳ", "本因坊秀策①ｱｲｳ", nullptr},
        // The wave dash and the minus sign are kept as the code page's tilde and minus.
        {"wave dash, minus sign", "〓301c〓2212", "～－", nullptr},
        {"a mark typed as itself", "〓", "〓", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHooks::Reset();
        FieldsDialog dialog;
        TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
            TestHooks::CommitInputMethodText(*d.Item(kTitle), c.typed);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        dialog.DoModal();
        ASSERT_EQ(4u, dialog.stored.size());
        EXPECT_SJIS_EQ(c.stored, dialog.stored[0]);
        const auto& boxes = TestHooks::MessageBoxLog();
        if (c.named == nullptr) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(1u, boxes.size());
        EXPECT_NE(std::string::npos, Shown(boxes[0]).find(Utf8(c.named))) << Shown(boxes[0]);
    }
}

TEST_F(TypedTextTest, OneMessageNamesWhatEveryFieldOfOneActionLost)
{
    FieldsDialog dialog;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        TestHooks::TypeText(*d.Item(kTitle), "T〓00e9st");
        TestHooks::TypeText(*d.Item(kRank), "〓00e9〓20ac");
        TestHooks::CommitInputMethodText(*d.Item(kComment), "一行目\r\n〓d83d〓de00");
        TestHooks::TypeText(*d.Item(kEvent), "Coupe 〓0110");
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    ASSERT_EQ(4u, dialog.stored.size());
    EXPECT_SJIS_EQ("T〓st", dialog.stored[0]);
    EXPECT_SJIS_EQ("〓〓", dialog.stored[1]);
    EXPECT_SJIS_EQ("一行目\r\n〓", dialog.stored[2]);
    EXPECT_SJIS_EQ("Coupe 〓", dialog.stored[3]);
    ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
    const std::string named = Utf8(u8"「é€😀Đ」");
    const std::string shown = Shown(TestHooks::MessageBoxLog()[0]);
    EXPECT_NE(std::string::npos, shown.find(named)) << shown;
}

TEST_F(TypedTextTest, TypingTellsNothingAndTheSameLossIsToldOnce)
{
    FieldsDialog dialog;
    std::vector<size_t> messages;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        TestHooks::TypeText(*d.Item(kTitle), "T〓00e9st");
        messages.push_back(TestHooks::MessageBoxLog().size());  // typing: nothing
        TestHooks::ClickItem(d, kStore);
        messages.push_back(TestHooks::MessageBoxLog().size());  // stored: told
        TestHooks::TypeText(*d.Item(kTitle), "s");
        TestHooks::ClickItem(d, kStore);
        messages.push_back(TestHooks::MessageBoxLog().size());  // nothing new
        TestHooks::TypeText(*d.Item(kTitle), "〓20ac");
        TestHooks::ClickItem(d, kStore);
        messages.push_back(TestHooks::MessageBoxLog().size());  // a new loss
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_GT(dialog.readWhileTyping, 4);
    EXPECT_EQ((std::vector<size_t>{0, 1, 1, 2}), messages);
    EXPECT_EQ(2u, TestHooks::MessageBoxLog().size());  // OK read the same again: nothing
    ASSERT_EQ(4u + 3u, dialog.stored.size());
    EXPECT_SJIS_EQ("T〓sts〓", dialog.stored[2]);
}

TEST_F(TypedTextTest, SelectionsCountTheStoredBytes)
{
    FieldsDialog dialog;
    int start = -1;
    int end = -1;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        auto* title = static_cast<EditControl*>(d.Item(kTitle));
        TestHooks::CommitInputMethodText(*title, "〓00e9本a");
        title->SetSel(2, 4);  // "本", after the two bytes of "〓"
        title->GetSel(start, end);
        title->ReplaceSel("因");
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ(2, start);
    EXPECT_EQ(4, end);
    ASSERT_EQ(4u, dialog.stored.size());
    EXPECT_SJIS_EQ("〓因a", dialog.stored[0]);
    // Selecting is no storing: only OK told of the accent.
    EXPECT_EQ(1u, TestHooks::MessageBoxLog().size());
}

TEST_F(TypedTextTest, AReadingOutsideAnyEventTellsAtOnce)
{
    FieldsDialog dialog;
    size_t atOnce = 0;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        TestHooks::CommitInputMethodText(*d.Item(kRank), "〓00e9");
        // A test script runs outside the handling of any event: nothing to wait for.
        EXPECT_SJIS_EQ("〓", d.GetItemText(kRank));
        atOnce = TestHooks::MessageBoxLog().size();
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ(1u, atOnce);
    EXPECT_EQ(1u, TestHooks::MessageBoxLog().size());  // OK read the same loss again
}
