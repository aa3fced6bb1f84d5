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

namespace {

// A box is as wide as its caption needs in the title bar, beside the window manager's icon and
// three buttons, where its text would leave it narrower ("データを保存しますか？" under the
// database window's caption), and keeps its text whole at that width; a box whose text is wider
// than its caption stays as its text makes it; a caption no screen holds makes the box as wide
// as the screen's free area, not wider.
TEST_F(MessageBoxTest, IsAsWideAsItsCaptionNeedsWithinTheScreen)
{
    std::string screenWide;
    for (int i = 0; i < 200; ++i) {
        screenWide += "棋";
    }
    const std::string textLine =
        "書き出した棋譜は次のフォルダにあります。ファイル名は記録の番号順です。";
    struct Case {
        const char* what;
        std::string text;
        std::string caption;
        bool captionWider;
    };
    const Case cases[] = {
        {"the save question", "データを保存しますか？", "棋譜Kurabox  By Varendholt", true},
        {"the delete question", "データを削除します", "棋譜Kurabox  By Varendholt", true},
        {"a text of two lines under a longer caption", "データを保存しますか？\r\n" + textLine,
         "棋譜Kurabox  By Varendholt  ―  長い名前の打碁集" + std::string(30, 'a'), true},
        {"a text wider than its caption", textLine + "\r\n" + textLine, "棋譜Kurabox", false},
        {"a caption wider than the screen", "データを保存しますか？", screenWide, true},
    };
    // The widths of the box and its lines too wide for it, shown under the caption.
    const auto show = [](const std::string& text, const std::string& caption) {
        std::pair<TestHooks::MessageBoxWidths, TestHooks::MessageBoxLines> shown;
        shown.second = {{"not shown"}, {"not shown"}};
        TestHooks::PressKeysInNextMessageBox({Vk::Return}, [&] {
            shown.first = TestHooks::ShownMessageBoxWidths();
            shown.second = TestHooks::LongMessageBoxLines();
        });
        MessageBox::Show(text, caption, MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion);
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [widths, lines] = show(c.text, c.caption);
        const int plain = show(c.text, "K").first.box;
        ASSERT_GT(widths.box, 0);
        // An icon and three buttons, each about a title bar's height wide.
        const int besides = 4 * widths.titleHeight;
        EXPECT_GE(widths.box, std::min(widths.caption + besides, widths.freeArea));
        EXPECT_LE(widths.box, widths.freeArea);
        if (c.captionWider) {
            EXPECT_GT(widths.box, plain);
        } else {
            EXPECT_EQ(widths.box, plain);
        }
        EXPECT_TRUE(lines.wrapped.empty());
        EXPECT_TRUE(lines.cut.empty());
    }
}

}  // namespace
