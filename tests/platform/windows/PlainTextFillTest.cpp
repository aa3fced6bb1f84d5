#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Platform.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

// A multi-line box given a text of many lines: the first lines go in at once, the rest in parts
// while events run, and whatever reads the box or acts on it meets the whole text.
namespace {

using platformtest::Words;

constexpr int kDialogId = 952;
constexpr int kComment = 1001;

DialogDefinition CommentDefinition()
{
    return platformtest::CommentBoxDefinition(kDialogId, kComment);
}

// Counts the box's change notifications, and reads the box at each of them when asked to.
class CommentDialog : public Dialog {
public:
    CommentDialog() : Dialog(kDialogId) { SetDefinition(CommentDefinition()); }
    int changes = 0;
    bool readAtChanges = false;
    std::string readAtChange;

protected:
    bool OnCommand(int id, int code) override
    {
        if (id == kComment && code == Notify::Change) {
            ++changes;
            if (readAtChanges) {
                readAtChange = GetItemText(kComment);
            }
        }
        return Dialog::OnCommand(id, code);
    }
};

// `count` lines "行 N: 短い行です", each ended by `lineBreak`, the last one too when `closed`.
std::string Lines(int count, const std::string& lineBreak, bool closed = true)
{
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "行 " + std::to_string(i) + ": 短い行です";
        if (i < count || closed) {
            text += lineBreak;
        }
    }
    return text;
}

// The text as the box gives it back: every line break (CR LF, LF or CR alone) a CR LF.
std::string AsTheBoxGivesIt(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 1 : 0;
        } else {
            out += text[i];
        }
    }
    return out;
}

// One line of `chars` characters of Japanese and ASCII, without a break.
std::string LongLine(int chars)
{
    const std::string unit = "黒の打ち込みABC白の応手xyz123形勢判断";  // 23 characters
    std::string line;
    for (int i = 0; i < chars / 23; ++i) {
        line += unit;
    }
    return line;
}

// A text with its line breaks shown, for a readable failure.
std::string Readable(const std::string& sjis)
{
    std::string out;
    for (const char c : sjis) {
        out += c == '\r'   ? std::string("<CR>")
               : c == '\n' ? std::string("<LF>\n")
                           : std::string(1, c);
    }
    return testsupport::Readable(out);
}

// The text given to the box in parts of at most `lines` lines and `chars` characters reads back
// as the text given at once, when every part has gone in while events ran and when the parts
// after the first are taken in by the reading.
void ExpectPartsReadAsAtOnce(EditControl& box, const std::string& text, int lines, int chars)
{
    TestHooks::TakeTextInParts(1 << 30, 1 << 30);
    box.SetText(text);
    const std::string atOnce = box.GetText();

    TestHooks::TakeTextInParts(lines, chars);
    box.SetText(text);
    ASSERT_TRUE(TestHooks::TextStillComing(box));
    for (int i = 0; i < 100 && TestHooks::TextStillComing(box); ++i) {
        TestHooks::PumpEvents();
    }
    EXPECT_FALSE(TestHooks::TextStillComing(box));
    EXPECT_EQ(Readable(atOnce), Readable(box.GetText())) << "every part taken in";

    box.SetText(text);
    TestHooks::PumpEvents();
    EXPECT_EQ(Readable(atOnce), Readable(box.GetText())) << "the rest read at once";
}

class PlainTextFillTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
    }
    void TearDown() override { TestHooks::Reset(); }

    void Run(const std::function<void(CommentDialog&, EditControl&)>& script)
    {
        CommentDialog dialog;
        TestHooks::OnDialogOpen(kDialogId, [&](Dialog&) {
            script(dialog, static_cast<EditControl&>(*dialog.Item(kComment)));
            TestHooks::ClickItem(dialog, DialogResult::Ok);
        });
        dialog.DoModal();
    }
};

}  // namespace

// Every text reads back as it was given (line breaks as CR LF), whether it is read at once, when
// all its parts have gone in, or at the change the box tells; the parts meet at line breaks
// however the lines end: CR LF, LF alone, empty lines where a part ends, a lone CR inside a line,
// kanji, a last line with or without its break, and just more lines than go in at once (2,000
// here, whatever their characters).
TEST_F(PlainTextFillTest, ATextOfManyLinesReadsBackWholeAndInOrder)
{
    TestHooks::TakeTextInParts(2000, 1 << 30);
    std::string emptyLines = Lines(1999, "\r\n") + "\r\n\r\n\r\n" + Lines(3000, "\r\n");
    std::string loneCr = Lines(4000, "\n");
    loneCr.insert(loneCr.find("行 2001:"), "前\r後");
    struct Case {
        const char* what;
        std::string text;
        bool inParts;
    };
    const Case cases[] = {
        {"CR LF, last line closed", Lines(10000, "\r\n"), true},
        {"CR LF, last line open", Lines(6001, "\r\n", false), true},
        {"LF alone", Lines(5000, "\n"), true},
        {"empty lines where a part ends", emptyLines, true},
        {"a lone CR inside a line", loneCr, true},
        {"as many lines as go in at once", Lines(2000, "\r\n", false), false},
        {"one more", Lines(2001, "\r\n", false), true},
        {"a few lines", "一行目\r\n二行目", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string expected = AsTheBoxGivesIt(c.text);
        Run([&](CommentDialog& d, EditControl& box) {
            box.SetText(c.text);
            EXPECT_EQ(c.inParts, TestHooks::TextStillComing(box));
            EXPECT_EQ(1, d.changes);
            for (int i = 0; i < 1000 && TestHooks::TextStillComing(box); ++i) {
                TestHooks::PumpEvents();
            }
            EXPECT_FALSE(TestHooks::TextStillComing(box));
            EXPECT_EQ(1, d.changes) << "the parts tell no change";
            EXPECT_EQ(expected, box.GetText()) << "read once every part has gone in";

            box.SetText(c.text);
            EXPECT_EQ(expected, box.GetText()) << "read at once";
            EXPECT_FALSE(TestHooks::TextStillComing(box)) << "a reading takes the rest at once";

            d.readAtChanges = true;
            box.SetText(c.text);
            EXPECT_EQ(expected, d.readAtChange) << "read at the change the box told";
        });
    }
}

// What a person does to the box while parts are still coming meets the whole text: a key typed
// goes where the caret is, before the first line, and undoing it leaves the whole text (the
// parts are no edit of the person's); a text pasted replaces the selection of the whole text.
// A new text given meanwhile replaces the parts still to come; a box closed meanwhile takes
// nothing more. So for many lines and for one long line, whose start goes in first.
TEST_F(PlainTextFillTest, TypingOrANewTextWhilePartsAreComing)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"many lines", Lines(8000, "\r\n")},
        {"one long line", LongLine(60000)},
        {"a long line after a few", Lines(3, "\r\n") + LongLine(60000) + "\r\n" + Lines(3, "\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& text = c.text;
        Run([&](CommentDialog&, EditControl& box) {
            box.SetText(text);
            ASSERT_TRUE(TestHooks::TextStillComing(box));
            TestHooks::TypeText(box, "※");
            EXPECT_FALSE(TestHooks::TextStillComing(box));
            EXPECT_TRUE("※" + text == box.GetText());
            TestHooks::PressKey(box, 'Z', false, true);
            EXPECT_TRUE(text == box.GetText());

            box.SetText(text);
            ASSERT_TRUE(TestHooks::TextStillComing(box));
            TestHooks::PressKey(box, 'A', false, true);
            box.ReplaceSel("貼り付け");
            EXPECT_EQ("貼り付け", box.GetText());

            box.SetText(text);
            box.SetText("短い");
            EXPECT_FALSE(TestHooks::TextStillComing(box));
            TestHooks::PumpEvents();
            EXPECT_EQ("短い", box.GetText());

            box.SetText(text);
            box.SetText(Lines(3000, "\n"));
            TestHooks::PumpEvents();
            EXPECT_EQ(AsTheBoxGivesIt(Lines(3000, "\n")), box.GetText());

            box.SetText(text);
        });
        TestHooks::PumpEvents();
    }
}

// Where two parts meet, the box takes neither more nor less than from a fill at once, whatever
// falls there: parts of at most 3 lines and 5 characters, and of one line and one character,
// put each kind of line break, and double-byte characters, at every place of a part's edge, the
// first part's edge inside a line included. A CR before a CR LF ("\r\r\n") is one line break in a
// box that takes the text at once, and stays one where the parts meet.
TEST_F(PlainTextFillTest, ABoxFilledInPartsHoldsTheTextOfABoxFilledAtOnce)
{
    struct Case {
        const char* what;
        std::string piece;
    };
    const Case cases[] = {
        {"CR LF", "\r\n"},
        {"CR CR LF", "\r\r\n"},
        {"CR CR CR LF", "\r\r\r\n"},
        {"a lone CR", "\r"},
        {"two CRs", "\r\r"},
        {"LF alone", "\n"},
        {"LF CR", "\n\r"},
        {"an empty line", "\r\n\r\n"},
        {"a double-byte character", "漢"},
        {"double-byte characters and CR CR LF", "漢字\r\r\n"},
        {"half-width kana", "ｱｲｳ"},
    };
    const std::pair<int, int> sizes[] = {{3, 5}, {1, 1}};
    Run([&](CommentDialog&, EditControl& box) {
        for (const auto& [lines, chars] : sizes) {
            for (const Case& c : cases) {
                for (int shift = 0; shift < 8; ++shift) {
                    SCOPED_TRACE(testing::Message()
                                 << c.what << ", shifted by " << shift << ", parts of " << lines
                                 << " lines and " << chars << " characters");
                    std::string text(shift, 'x');
                    for (int i = 0; i < 8; ++i) {
                        text += c.piece + "yz";
                    }
                    ExpectPartsReadAsAtOnce(box, text + c.piece + "end", lines, chars);
                }
            }
        }
    });
}

// At the program's own sizes: the text that gained a line where 2,000 lines end in "b\r\r\n",
// and long lines whose first part ends inside them, read back as from a fill at once.
TEST_F(PlainTextFillTest, LongTextsInPartsAtTheProgramsOwnSizes)
{
    std::string crCrLf;
    for (int i = 0; i < 1999; ++i) {
        crCrLf += "a\r\n";
    }
    crCrLf += "b\r\r\n";
    for (int i = 0; i < 10; ++i) {
        crCrLf += "c\r\n";
    }
    crCrLf += "end";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"CR CR LF where 2,000 lines end", crCrLf},
        {"one long line of ASCII", Words(100000)},
        {"one long line of kanji", LongLine(60000)},
        {"long lines between short ones",
         Lines(5, "\r\n") + LongLine(40000) + "\r\r\n" + LongLine(40000) + "\n" + Lines(5, "\r")},
    };
    Run([&](CommentDialog&, EditControl& box) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TestHooks::TakeTextInParts(1 << 30, 1 << 30);
            box.SetText(c.text);
            const std::string atOnce = box.GetText();
            TestHooks::TakeTextInParts(0, 0);
            box.SetText(c.text);
            EXPECT_TRUE(TestHooks::TextStillComing(box));
            EXPECT_TRUE(
                TestHooks::PumpEventsUntil([&] { return !TestHooks::TextStillComing(box); }));
            EXPECT_TRUE(atOnce == box.GetText());
        }
    });
}

// Whether the box holds only spaces is found without reading its whole text nor taking in the
// parts still to come, which count as the box's text all the same.
TEST_F(PlainTextFillTest, HoldsOnlySpacesReadsNoFurtherThanItMust)
{
    struct Case {
        const char* what;
        std::string text;
        bool spaces;
    };
    const Case cases[] = {
        {"nothing", "", true},
        {"spaces", "   ", true},
        {"a letter after spaces", "   a", false},
        {"a line break", " \r\n ", false},
        {"a full-width space", "　", false},
        {"spaces still coming", std::string(40, ' '), true},
        {"a letter still coming", std::string(40, ' ') + "a", false},
        {"a line break still coming", std::string(40, ' ') + "\r\n", false},
        {"a letter first", "a" + std::string(40, ' '), false},
    };
    TestHooks::TakeTextInParts(3, 5);
    Run([&](CommentDialog&, EditControl& box) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            box.SetText(c.text);
            const bool coming = TestHooks::TextStillComing(box);
            const int reads = TestHooks::TextReads(box);
            EXPECT_EQ(c.spaces, box.HoldsOnlySpaces());
            EXPECT_EQ(reads, TestHooks::TextReads(box));
            EXPECT_EQ(coming, TestHooks::TextStillComing(box));
        }
    });
}
