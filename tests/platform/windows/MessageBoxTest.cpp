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

// A box's text of several lines, the first and the last as wide as kWholeLineColumns allows, of
// full-width characters and of file names; the middle one twice as wide.
TEST_F(MessageBoxTest, ShowsEveryLineWithinTheWholeLineColumnsOnOneRow)
{
    const std::string nl = "\r\n";
    std::string kanji;
    while (kanji.size() + 2 <= static_cast<size_t>(MessageBox::kWholeLineColumns)) {
        kanji += "棋";
    }
    const std::string names = "実戦十局_1.SGF、実戦十局_2(2).SGF、実戦十局_3.SGF ～ 実戦十局_9.SGF";
    ASSERT_LE(names.size(), static_cast<size_t>(MessageBox::kWholeLineColumns));
    const std::string wide = kanji + kanji;
    for (unsigned icon : {MessageBoxFlags::IconInformation, MessageBoxFlags::IconWarning}) {
        SCOPED_TRACE(icon);
        std::vector<std::string> wrapped = {"none read"};
        TestHooks::PressKeysInNextMessageBox(
            {Vk::Return}, [&] { wrapped = TestHooks::WrappedMessageBoxLines(); });
        MessageBox::Show(kanji + nl + "書き出しました。" + nl + wide + nl + names, "",
                         MessageBoxFlags::Ok | icon);
        EXPECT_EQ(std::vector<std::string>{wide}, wrapped);
    }
}

}  // namespace
