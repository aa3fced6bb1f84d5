#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Platform.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"

// A multi-line box wraps where words end, and anywhere while it holds a word longer than any
// row, which it could otherwise take a minute to lay out.
namespace {

using platformtest::Words;

constexpr int kDialogId = 953;
constexpr int kComment = 1001;

DialogDefinition CommentDefinition()
{
    return platformtest::CommentBoxDefinition(kDialogId, kComment);
}

// Runs the script on the dialog's comment box.
void WithCommentBox(const std::function<void(EditControl&)>& script)
{
    Dialog dialog(kDialogId);
    dialog.SetDefinition(CommentDefinition());
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog&) {
        script(static_cast<EditControl&>(*dialog.Item(kComment)));
        TestHooks::ClickItem(dialog, DialogResult::Ok);
    });
    dialog.DoModal();
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

class PlainTextWrapTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
    }
    void TearDown() override { TestHooks::Reset(); }
};

}  // namespace

// Given a text, the box wraps anywhere exactly when the text holds more than 4,000 characters
// without a blank or a kanji between them, wherever they are (in a part of the text still to
// come, too), and reads the text back as it was given.
TEST_F(PlainTextWrapTest, ATextWithAWordLongerThanAnyRowIsWrappedAnywhere)
{
    std::string lines;
    for (int i = 1; i <= 3000; ++i) {
        lines += "行 " + std::to_string(i) + ": 短い行です\r\n";
    }
    struct Case {
        const char* what;
        std::string text;
        bool anywhere;
    };
    const Case cases[] = {
        {"words", Words(100000), false},
        {"Japanese and ASCII without a blank",
         Repeated("黒の打ち込みABC白の応手xyz123形勢判断", 5000), false},
        {"a word of 4,000 characters", "短い " + std::string(4000, 'a') + " 後", false},
        {"a word of 4,001 characters", "短い " + std::string(4001, 'a') + " 後", true},
        {"a word of 200,000 characters", std::string(200000, 'a'), true},
        {"an address", "http://" + Repeated("example.com/", 400), true},
        {"kana without kanji", Repeated("あいうえお", 1000), true},
        {"a long word after many lines", lines + std::string(5000, 'b'), true},
        {"many lines", lines, false},
    };
    WithCommentBox([&](EditControl& box) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            box.SetText(c.text);
            EXPECT_EQ(c.anywhere, TestHooks::WrapsAnywhere(box));
            EXPECT_TRUE(box.GetText() == c.text);
        }
    });
}

// A word made longer than any row by the person (a paste, or a blank taken out between two long
// words) turns the box to wrapping anywhere before the change is laid out; the next text given
// without such a word turns it back.
TEST_F(PlainTextWrapTest, AWordTypedOrPastedLongerThanAnyRowIsWrappedAnywhere)
{
    WithCommentBox([&](EditControl& box) {
        box.SetText("短い行");
        box.SetSel(0, 0);
        box.ReplaceSel(std::string(5000, 'x'));
        EXPECT_TRUE(TestHooks::WrapsAnywhere(box));
        EXPECT_EQ(std::string(5000, 'x') + "短い行", box.GetText());

        box.SetText("短い行");
        EXPECT_FALSE(TestHooks::WrapsAnywhere(box));
        const std::string half(2500, 'y');
        box.SetText(half + " " + half);
        EXPECT_FALSE(TestHooks::WrapsAnywhere(box));
        box.SetSel(2501, 2501);
        TestHooks::PressKey(box, Vk::Back);
        EXPECT_TRUE(TestHooks::WrapsAnywhere(box));
        EXPECT_EQ(half + half, box.GetText());
    });
}
