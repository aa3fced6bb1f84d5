#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/PlatformTypes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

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

namespace {

// The characters of a Shift-JIS text, one by one.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const size_t size =
            (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
        characters.push_back(text.substr(at, size));
        at += size;
    }
    return characters;
}

// The characters of a row that stand on their own: not blanks, nor the punctuation, closing
// brackets, long vowel marks and small kana that the line-breaking rules keep with the character
// before them.
int StandingCharacters(const std::string& row)
{
    static const std::vector<std::string> closers = Characters(
        "。、，．・：；？！ー～…‥）」』】〕〉》］｝’”々ゝゞヽヾ"
        "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ.,:;!?)]}'\"% ");
    int count = 0;
    for (const std::string& c : Characters(row)) {
        count += std::find(closers.begin(), closers.end(), c) == closers.end() ? 1 : 0;
    }
    return count;
}

// Whether a line wrapped onto these rows ends on a row of fewer than two characters of its own.
bool EndsOnALoneRow(const std::vector<std::string>& rows)
{
    return rows.size() >= 2 && StandingCharacters(rows.back()) < 2;
}

std::string Joined(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows) {
        text += row;
    }
    return text;
}

// The messages whose last word came out alone on a row: the games' folder that could not be
// made, the export's list of what its files leave out on a disk that filled up, 他の打碁集に追加
// on a full disk, and the export's note on the numbers in its names.
const char* const kLoneEndingMessages[] = {
    "次のフォルダを作れませんでした。フォルダへの書き込みが許可されていません。",
    "その一覧を次のファイルに書き込めませんでした。ディスクの空きが足りません。",
    "に書き込めませんでした。ディスクの空きが足りません。ファイルは元のままです。",
    "名前の「(2)」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたものです。",
};

// At whatever width a box wraps a line, the line's last row holds two characters of its own
// besides its full stop (a character or two carried down from the row before), the line takes as
// many rows as the rules alone give it, and keeps every character in order. The widths run
// through every pixel where the messages take two to four rows, and the rules alone leave a lone
// character and its full stop at some of them for each message.
TEST_F(MessageBoxTest, NoRowHoldsALoneCharacterAndItsFullStop)
{
    std::vector<std::string> texts(std::begin(kLoneEndingMessages), std::end(kLoneEndingMessages));
    texts.push_back("ファイル「" + std::string(40, 'n') + ".ki5」を保存しました。");
    texts.push_back("The file could not be written: the disk is full. Nothing was changed at all.");
    texts.push_back("打碁集の記録は全部で「千二百三十四」件（うち死活は五百件）です。");
    for (const std::string& text : texts) {
        SCOPED_TRACE(testsupport::Readable(text));
        int lone = 0;
        for (int width = 150; width <= 700; ++width) {
            const std::vector<std::string> plain = TestHooks::MessageBoxRows(text, width, false);
            const std::vector<std::string> shown = TestHooks::MessageBoxRows(text, width);
            lone += EndsOnALoneRow(plain) ? 1 : 0;
            if (EndsOnALoneRow(shown) || shown.size() != plain.size() || Joined(shown) != text) {
                ADD_FAILURE() << "at " << width << " pixels:\n"
                              << testsupport::Readable(testsupport::OnePerLine(shown));
                break;
            }
        }
        if (&text - texts.data() < static_cast<std::ptrdiff_t>(std::size(kLoneEndingMessages))) {
            EXPECT_GT(lone, 0) << "no width leaves a lone character: the case shows nothing";
        }
    }
}

// The four messages as boxes show them on the screen, at the widths a line of the folder kept
// whole (of 30 to 72 bytes) gives the box: no row holds a lone character, no line is cut, and at
// some of those widths the rules alone would have left one. The first box mended for each
// message is painted for a person to look at.
TEST_F(MessageBoxTest, ShownBoxesEndTheirLinesOnFullRows)
{
    int n = 0;
    for (const char* message : kLoneEndingMessages) {
        SCOPED_TRACE(testsupport::Readable(message));
        const std::string picture =
            testsupport::PicturePath("message-box/full-last-rows-" + std::to_string(++n) + ".png");
        int mended = 0;
        for (size_t folder = 30; folder <= MessageBox::kWholeLineColumns; ++folder) {
            const std::string text =
                std::string(message) + "\r\n/" + std::string(folder - 2, 'd') + "/";
            std::vector<std::string> rows = {"not shown"};
            std::vector<std::string> plain;
            TestHooks::MessageBoxLines lines = {{"not shown"}, {"not shown"}};
            TestHooks::PressKeysInNextMessageBox({Vk::Return}, [&] {
                rows = TestHooks::ShownMessageBoxRows();
                plain = TestHooks::ShownMessageBoxRows(false);
                lines = TestHooks::LongMessageBoxLines();
                if (mended == 0 && EndsOnALoneRow({plain.begin(), plain.end() - 1})) {
                    EXPECT_TRUE(TestHooks::RenderShownMessageBox(picture));
                }
            });
            MessageBox::Show(text, "詰碁 10メートル走",
                             MessageBoxFlags::Ok | MessageBoxFlags::IconWarning);
            ASSERT_GE(rows.size(), 2u);
            ASSERT_EQ(rows.size(), plain.size());
            rows.pop_back();  // the folder's line
            plain.pop_back();
            mended += EndsOnALoneRow(plain) ? 1 : 0;
            EXPECT_FALSE(EndsOnALoneRow(rows))
                << testsupport::Readable(testsupport::OnePerLine(rows));
            EXPECT_EQ(message, Joined(rows));
            EXPECT_TRUE(lines.cut.empty());
        }
        EXPECT_GT(mended, 0) << "no width left a lone character: the case shows nothing";
    }
}

}  // namespace
