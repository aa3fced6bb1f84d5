#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/PlatformTypes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"

namespace {

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
    }
    void TearDown() override { TestHooks::Reset(); }
};

// Real keys pressed in a shown box. Esc cancels where there is a Cancel button and answers OK
// where OK is all there is; a Yes/No or Abort/Retry/Ignore box keeps waiting (0: the keys left
// it open). Enter presses the button with the focus, which Tab moves.
TEST_F(MessageBoxTest, KeysAnswerAsOnTheDesktop)
{
    using namespace MessageBoxFlags;
    struct Case {
        const char* text;
        unsigned flags;
        std::vector<int> keys;
        int answer;
    };
    const Case cases[] = {
        {"手順を変更します", OkCancel | IconQuestion, {Vk::Escape}, DialogResult::Cancel},
        {"現在局面以降の手順を削除します", OkCancel, {Vk::Escape}, DialogResult::Cancel},
        {"保存しますか？", YesNoCancel, {Vk::Escape}, DialogResult::Cancel},
        {"再試行しますか？", RetryCancel, {Vk::Escape}, DialogResult::Cancel},
        {"読めません", Ok, {Vk::Escape}, DialogResult::Ok},
        {"削除しますか？", YesNo, {Vk::Escape}, 0},
        {"中止しますか？", AbortRetryIgnore, {Vk::Escape}, 0},
        {"手順を変更します", OkCancel, {Vk::Return}, DialogResult::Ok},
        {"手順を変更します", OkCancel, {Vk::Tab, Vk::Return}, DialogResult::Cancel},
        {"手順を変更します", OkCancel | DefaultButton2, {Vk::Return}, DialogResult::Cancel},
        {"削除しますか？", YesNo, {Vk::Return}, DialogResult::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", keys " << c.keys.size());
        TestHooks::PressKeysInNextMessageBox(c.keys);
        EXPECT_EQ(c.answer, MessageBox::Show(c.text, "", c.flags));
        ASSERT_FALSE(TestHooks::MessageBoxLog().empty());
        EXPECT_EQ(c.answer, TestHooks::MessageBoxLog().back().answer);
    }
}

}  // namespace

namespace {

// A box shows every line of at most kWholeLineColumns bytes on one row, of full-width characters
// or of file names, however narrow the box would be for it, and wraps the longer lines, cutting
// none: beside lines as wide as allowed, and beside a narrow one, where the box has room enough
// for the short lines already.
TEST_F(MessageBoxTest, ShowsEveryLineWithinTheWholeLineColumnsOnOneRow)
{
    std::string kanji;
    while (kanji.size() + 2 <= static_cast<size_t>(MessageBox::kWholeLineColumns)) {
        kanji += "棋";
    }
    const std::string names = "実戦十局_1.SGF、実戦十局_2(2).SGF、実戦十局_3.SGF ～ 実戦十局_9.SGF";
    ASSERT_LE(names.size(), static_cast<size_t>(MessageBox::kWholeLineColumns));
    const std::string wide = kanji + kanji;
    const std::string sentence =
        "名前の「(3)」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたものです。";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> wrapped;
    };
    const Case cases[] = {
        {"lines as wide as allowed", {kanji, "書き出しました。", names}, {}},
        {"lines as wide as allowed and a wider one", {kanji, wide, names}, {wide}},
        {"a narrow line and a wide one", {"次のファイルに印刷しました。", sentence}, {sentence}},
    };
    for (const Case& c : cases) {
        for (unsigned icon : {static_cast<unsigned>(MessageBoxFlags::IconInformation), 0u}) {
            SCOPED_TRACE(testing::Message() << c.what << ", icon " << icon);
            std::string text;
            for (const std::string& line : c.lines) {
                text += (text.empty() ? "" : "\r\n") + line;
            }
            TestHooks::MessageBoxLines shown = {{"not shown"}, {"not shown"}};
            TestHooks::PressKeysInNextMessageBox({Vk::Return},
                                                 [&] { shown = TestHooks::LongMessageBoxLines(); });
            MessageBox::Show(text, "", MessageBoxFlags::Ok | icon);
            EXPECT_EQ(c.wrapped, shown.wrapped);
            EXPECT_TRUE(shown.cut.empty());
        }
    }
}

}  // namespace
