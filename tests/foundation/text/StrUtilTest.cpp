/*
 * Exercises the text helpers for Shift-JIS strings, where a character takes one or two bytes and a
 * trail byte may equal an ASCII character such as the backslash. Positions count from 1, and 0
 * stands for "not found" or "outside". Tables of cases cover fields, trimming, number parsing,
 * width conversion and two escapes that keep a text on one line. For searches and the tilde
 * unescape, simple character-by-character models in this file supply the expected results for
 * pseudo-random texts. Real data files put both escapes through a round trip as well.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/IntArray.h"
#include "foundation/text/StrUtil.h"
#include "support/TestSupport.h"

namespace {

using testsupport::Readable;

TEST(StrUtil, CharacterClassesPairLeadAndTrailBytes)
{
    const std::string text = "a表ソ×b";  // 61 95 5C 83 5C 81 7E 62
    // A lead byte is 1, its trail byte 2, a single-byte character 3, and a position outside the
    // text 0. The bytes 5C and 7E here are trail bytes, so they must come out as 2, not 3.
    const int expected[] = {3, 1, 2, 1, 2, 1, 2, 3};
    for (int pos = 1; pos <= 8; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(expected[pos - 1], StrUtil::DbcsState(text, pos));
    }
    EXPECT_EQ(0, StrUtil::DbcsState(text, 9));
    EXPECT_EQ(5, StrUtil::CharCount(text));
    EXPECT_EQ(8, StrUtil::Length(text));
    EXPECT_TRUE(Int{StrUtil::DbcsState(text, 4)}.IsCharStart());
    EXPECT_FALSE(Int{StrUtil::DbcsState(text, 5)}.IsCharStart());
    // A lead byte with nothing after it still counts as one character.
    EXPECT_EQ(1, StrUtil::CharCount(std::string("\x82", 1)));  // a lone lead byte
}

TEST(StrUtil, PositionalAccessStaysInsideTheText)
{
    EXPECT_EQ("c", StrUtil::Mid("abc", 3, 5));
    EXPECT_EQ("", StrUtil::Mid("abc", 4, 1));
    // Position 0 is outside the text and gives nothing; it is not moved up to 1. Too large a
    // length, by contrast, is cut to what the text holds.
    EXPECT_EQ("", StrUtil::Mid("abc", 0, 2));
    EXPECT_EQ("", StrUtil::Mid("abc", 1, -1));
    EXPECT_EQ("bc", StrUtil::MidFrom("abc", 2));
    EXPECT_EQ("", StrUtil::MidFrom("abc", 4));
    // The result has exactly the asked length: short text is filled with spaces, long text is cut.
    EXPECT_EQ("ab  ", StrUtil::LeftPadded("ab", 4));
    EXPECT_EQ("a", StrUtil::LeftPadded("abc", 1));
    EXPECT_EQ("bc", StrUtil::Right("abc", 2));
    EXPECT_EQ("abc", StrUtil::Right("abc", 5));
    EXPECT_EQ("", StrUtil::Right("abc", 0));
    EXPECT_EQ(0, StrUtil::CharAt("abc", 0));
    EXPECT_EQ('c', StrUtil::CharAt("abc", 3));
    EXPECT_EQ(0, StrUtil::CharAt("abc", 4));
    EXPECT_TRUE(StrUtil::FlagAt("01", 2));
    EXPECT_FALSE(StrUtil::FlagAt("01", 1));
    EXPECT_FALSE(StrUtil::FlagAt("01", 3));
    EXPECT_EQ(0, StrUtil::LastChar(""));
    std::string s = "abc";
    // Writes at 4 and 0 fall outside and are dropped, so only the one at 2 changes the text and
    // its length stays 3.
    StrUtil::SetAt(s, 4, 'x');
    StrUtil::SetAt(s, 0, 'x');
    StrUtil::SetAt(s, 2, 'x');
    EXPECT_EQ("axc", s);
}

TEST(StrUtil, CharacterSpansStepOverDoubleByteCharacters)
{
    const std::string text = "表a×ソ";
    // Arguments count characters, the result counts bytes: "表" takes bytes 1 and 2, so characters
    // 2 and 3 ("a×") begin at byte 3 and span 1 + 2 = 3 bytes.
    EXPECT_EQ((FieldSpan{3, 3}), StrUtil::CharSpan(text, 2, 2));
    EXPECT_EQ((FieldSpan{4, 4}), StrUtil::CharSpan(text, 3, 9));
    EXPECT_EQ((FieldSpan{0, 0}), StrUtil::CharSpan(text, 5, 1));
    EXPECT_SJIS_EQ("a×", StrUtil::MidChars(text, 2, 2));
    EXPECT_SJIS_EQ("×ソ", StrUtil::MidCharsFrom(text, 3));
    EXPECT_SJIS_EQ("", StrUtil::MidCharsFrom(text, 5));
}

TEST(StrUtil, ComparesAndOverwritesWithinBounds)
{
    EXPECT_TRUE(StrUtil::EqualsAt("abcd", 2, 2, "bc"));
    // Comparing zero bytes succeeds even at a position past the end.
    EXPECT_TRUE(StrUtil::EqualsAt("abcd", 9, 0, "x"));
    EXPECT_FALSE(StrUtil::EqualsAt("abcd", 3, 3, "cde"));  // runs past the end
    EXPECT_FALSE(StrUtil::EqualsAt("abcd", 1, 3, "ab"));   // given bytes run short
    EXPECT_TRUE(StrUtil::EndsWith("abc", "bc"));
    EXPECT_FALSE(StrUtil::EndsWith("c", "bc"));

    struct Case {
        int pos;
        int len;
        const char* bytes;
        const char* expected;
    };
    // The text keeps its length. Bytes that would land outside are dropped one by one: at position
    // 0 the "X" falls before the text and "Y" replaces "a". When fewer bytes are given than the
    // length asks for, only those are written.
    const Case cases[] = {
        {2, 2, "XY", "aXYd"}, {3, 5, "XYZUV", "abXY"}, {0, 2, "XY", "Ybcd"},
        {2, 3, "X", "aXcd"},  {9, 2, "XY", "abcd"},    {1, -3, "XY", "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + "," + std::to_string(c.len));
        std::string text = "abcd";
        StrUtil::OverwriteAt(text, c.pos, c.len, c.bytes);
        EXPECT_EQ(c.expected, text);
    }
}

TEST(StrUtil, PutsFixedFields)
{
    struct Case {
        const char* before;
        int pos;
        int width;
        const char* value;
        const char* expected;
    };
    // A value is cut or filled with spaces to the width, and the text grows when the field lies
    // past its end: "ab" gets two spaces before "XYZ" goes in at 5. An empty value or position 0
    // leaves the text alone, so a field cannot be blanked with "".
    const Case cases[] = {
        {"ab", 5, 3, "XYZW", "ab  XYZ"},    {"abcdef", 2, 3, "Q", "aQ  ef"},
        {"abcdef", 2, 3, "", "abcdef"},     {"abc", 0, 3, "Q", "abc"},
        {"abcdef", 5, 4, "QR", "abcdQR  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::string text = c.before;
        StrUtil::PutField(text, c.pos, c.width, c.value);
        EXPECT_EQ(c.expected, text);
    }
    std::string text = "ab";
    StrUtil::InsertSpaces(text, 4, 2);
    EXPECT_EQ("ab    ", text);
    text = "abc";
    StrUtil::InsertSpaces(text, 2, 1);
    EXPECT_EQ("a bc", text);
    // The length is clipped, so this removes everything from byte 2 on; a start past the end
    // removes nothing.
    StrUtil::Delete(text, 2, 9);
    EXPECT_EQ("a", text);
    StrUtil::Delete(text, 5, 1);
    EXPECT_EQ("a", text);
}

TEST(StrUtil, CutsTokensOutsideQuotes)
{
    std::string text = "\"a,b\",c,d";
    // The token is returned with its quotes, and the separator after it is removed from the text
    // too. The last token takes the rest and leaves the text empty, so a loop can run until then.
    EXPECT_EQ("\"a,b\"", StrUtil::CutToken(text, ','));
    EXPECT_EQ("c,d", text);
    EXPECT_EQ("c", StrUtil::CutToken(text, ','));
    EXPECT_EQ("d", StrUtil::CutToken(text, ','));
    EXPECT_EQ("", text);
}

TEST(StrUtil, RecognisesNumbersAndFlags)
{
    struct Case {
        const char* text;
        bool numeric;
    };
    // Numeric means an optional sign followed by digits and points, with spaces allowed around the
    // whole. "1.2.3" and "." therefore pass, while a space after the sign or an exponent fails.
    const Case cases[] = {
        {" -12.5 ", true}, {"1.2.3", true}, {"- 1", false}, {"1 2", false},
        {"+", false},      {"1e5", false},  {"", false},    {"  ", false},
        {"+7", true},      {"--1", false},  {".", true},    {"1-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.numeric, StrUtil::IsNumeric(c.text));
    }
    EXPECT_FALSE(StrUtil::IsTrue("0"));
    EXPECT_TRUE(StrUtil::IsTrue("00"));
    EXPECT_FALSE(StrUtil::IsTrue(""));
    EXPECT_TRUE(StrUtil::IsBlank("   "));
    EXPECT_TRUE(StrUtil::IsBlank(""));
    EXPECT_FALSE(StrUtil::IsBlank(" \t"));
    std::string s;
    StrUtil::AssignIfEmpty(s, "x");
    StrUtil::AssignIfEmpty(s, "y");
    EXPECT_EQ("x", s);
    StrUtil::AssignChoice(s, false, "a", "b");
    EXPECT_EQ("b", s);
}

TEST(StrUtil, ParsesFixedIntegerFields)
{
    struct Case {
        const char* text;
        int pos;
        int len;
        int expected;
    };
    // Leading zeros and blanks are both skipped, so "0 5" gives 5, but a blank after a nonzero
    // digit ends the number: "12 3" gives 12. Of several signs the one next to the digits decides,
    // so "-+7" is 7. Too large a number stops at the int maximum.
    const Case cases[] = {
        {"  -42xyz", 1, 8, -42}, {"0 5", 1, 3, 5},
        {"12 3", 1, 4, 12},      {"x12345", 2, 3, 123},
        {"12", 2, 99, 2},        {"12", 0, 2, 0},
        {"12", 3, 2, 0},         {"+-+7", 1, 4, 7},
        {"-+7", 1, 3, 7},        {"99999999999", 1, 11, 2147483647},
        {"12", 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, StrUtil::ParseIntField(c.text, c.pos, c.len));
    }
    EXPECT_EQ(-12, StrUtil::ToInt("  -12abc"));
    EXPECT_EQ(0, StrUtil::ToInt("abc"));
    EXPECT_EQ(2147483647, StrUtil::ToInt("99999999999"));
    EXPECT_DOUBLE_EQ(6.5, StrUtil::ToDouble(" 6.5x"));
    EXPECT_EQ(34, StrUtil::IntAt("a345", 2, 2));
    EXPECT_EQ(45, StrUtil::IntFrom("a345", 3));
    EXPECT_EQ(' ', StrUtil::Base36Digit(36));
    EXPECT_EQ('z', StrUtil::Base36Digit(35));
    EXPECT_EQ('9', StrUtil::Base36Digit(9));
    // Only lower-case letters carry values above 9; an upper-case one yields 0.
    EXPECT_EQ(0, StrUtil::Base36Value('A'));
    EXPECT_EQ(10, StrUtil::Base36Value('a'));
    EXPECT_EQ(35, StrUtil::Base36Value('z'));
}

TEST(StrUtil, ReadsLongsAsTheCLibraryDoes)
{
    // Plain decimals take a quicker path than the rest; both agree with strtol.
    const char* texts[] = {"0",
                           "-0",
                           "123",
                           "-5",
                           "007",
                           "999999999999999999",
                           "-999999999999999999",
                           "9999999999999999999",
                           "-9999999999999999999",
                           "",
                           "-",
                           "--5",
                           "+5",
                           " 5",
                           "5 ",
                           "12a",
                           "1.5",
                           "\t7",
                           "0x1A"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(std::strtol(text, nullptr, 10), StrUtil::ToLong(text));
    }
    // This number fits a 64-bit long, so the int limit has to be applied separately.
    EXPECT_EQ(-2147483648, StrUtil::ToInt("-99999999999999"));
}

TEST(StrUtil, SearchesNeverMatchATrailByte)
{
    const std::string text = "表\\ソ×~[";  // 95 5C 5C 83 5C 81 7E 7E 5B
    EXPECT_EQ(3, StrUtil::Find(text, "\\"));
    EXPECT_EQ(8, StrUtil::FindCharFrom(text, '~', 1));
    EXPECT_EQ(0, StrUtil::FindCharFrom(text, '~', 10));
    // The bytes 5C at 2 and 5 are trail bytes and do not count, which leaves one real backslash
    // and no second one.
    EXPECT_EQ(0, StrUtil::FindNth(text, '\\', 2));
    EXPECT_EQ(3, StrUtil::FindNth(text, '\\', 1));
    EXPECT_EQ(0, StrUtil::FindNth(text, '\\', 0));
    // "い" begins at byte 3, after the two bytes of "あ"; the added 1 makes the 4.
    EXPECT_EQ(4, StrUtil::FindText("あいう", "い") + 1);
    EXPECT_EQ(0, StrUtil::FindText("表", "\\"));
    EXPECT_EQ(0, StrUtil::FindText("abc", ""));
    // Byte-wise search does see the trail byte.
    EXPECT_EQ(2, StrUtil::FindCharOutsideQuotes(text, '\\', 1));
    EXPECT_EQ(5, StrUtil::FindCharOutsideQuotes("\"a,\",b", ',', 1));

    IntArray found;
    // The old entry must vanish: FindAll clears the list before it adds positions. Matches may
    // overlap, so "aa" is found at 1 and 2 in "aaa".
    found.Add(99);
    StrUtil::FindAll("aXaXa表X", "aX", found);
    EXPECT_EQ((std::vector<int>{1, 3}), found.Items());
    StrUtil::FindAll("aaa", "aa", found);
    EXPECT_EQ((std::vector<int>{1, 2}), found.Items());
    StrUtil::FindAll("ソソ\\", "\\", found);
    EXPECT_EQ((std::vector<int>{5}), found.Items());
}

// The character boundaries of a text as a walk from its first byte finds them.
std::vector<int> BoundariesFromTheStart(const std::string& text)
{
    std::vector<int> starts;
    for (int p = 1; p <= StrUtil::Length(text);
         p += StrUtil::IsLeadByte(static_cast<unsigned char>(text[p - 1])) ? 2 : 1) {
        starts.push_back(p);
    }
    return starts;
}

// Texts full of bytes that may lead a character, where a search that starts from the middle
// must still see the pairs as a walk from the start does.
TEST(StrUtil, SearchesFromAnyPositionAgreeWithAWalkFromTheStart)
{
    // Four of these bytes are lead bytes, and several others can be trail bytes, so a byte's role
    // depends on the whole run before it: in 81 5C the 5C is a trail byte, in 81 81 5C it is a
    // backslash.
    const char alphabet[] = {'a', '\\', '~', '\x81', '\x82', '\x95', '\xE0', '\xA0', '\x40'};
    unsigned seed = 12345;
    for (int round = 0; round < 400; ++round) {
        std::string text;
        seed = seed * 1103515245 + 12345;
        // The upper bits are used because the low bits of such a generator repeat after short
        // periods. The fixed seed makes each run test the same texts.
        const int length = static_cast<int>(seed >> 16) % 24;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245 + 12345;
            text += alphabet[(seed >> 16) % sizeof alphabet];
        }
        SCOPED_TRACE(Readable(text));
        const std::vector<int> starts = BoundariesFromTheStart(text);
        // Runs from before the first byte to past the last one, to cover clamping at both ends.
        for (int pos = 0; pos <= length + 2; ++pos) {
            SCOPED_TRACE(pos);
            // The last start not beyond pos is wanted, so a trail byte leads back to its own lead
            // byte. Positions before the text, and empty text, give 1; positions past the end give
            // the last character's start.
            int expectedStart = 1;
            for (int s : starts) {
                if (s <= std::min(pos, length)) {
                    expectedStart = s;
                }
            }
            EXPECT_EQ(expectedStart, StrUtil::CharStart(text, pos));
            for (const std::string given : {"a", "\\", "~", "\x81\x82", "@a"}) {
                int expected = 0;
                for (int s : starts) {
                    // Only character starts at or after pos may match, so a search begun on a
                    // trail byte moves on to the next character.
                    if (s >= pos && text.compare(s - 1, given.size(), given) == 0) {
                        expected = s;
                        break;
                    }
                }
                EXPECT_EQ(expected, StrUtil::FindTextFrom(text, given, pos)) << Readable(given);
            }
        }
    }
}

TEST(StrUtil, ChangesCaseOfSingleByteLettersOnly)
{
    std::string text = "abソ表xY";  // trail bytes 0x5C stay; no trail byte is a letter here
    StrUtil::MakeUpper(text);
    EXPECT_SJIS_EQ("ABソ表XY", text);
    std::string withLetterTrail = "アa";  // ア is 83 41: its trail byte is "A"
    StrUtil::MakeLower(withLetterTrail);
    // Lowering the trail byte 41 to 61 would turn "ア" into a different character.
    EXPECT_SJIS_EQ("アa", withLetterTrail);
    StrUtil::MakeUpper(withLetterTrail);
    EXPECT_SJIS_EQ("アA", withLetterTrail);
}

TEST(StrUtil, TrimsAsciiBlanksAndTheFullWidthBlank)
{
    struct Case {
        std::string before;
        std::string expected;
    };
    // TAB, CR and LF go only when a blank stands outside them: the TAB in " \t a b" is removed,
    // the one in "\tab " stays.
    const Case cases[] = {
        {"　abc　", "abc"},
        {"a\t", "a\t"},  // a final TAB is kept
        {" \t a b \r\n ", "a b"},
        {"\tab ", "\tab"},  // the left is trimmed only after a space or 0x81
        {"ソ ", "ソ"},
        {"ア　", "ア"},  // 83 41 81 40
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Readable(c.before));
        std::string text = c.before;
        StrUtil::Trim(text);
        EXPECT_SJIS_EQ(c.expected, text);
    }
    // A trail byte 0x40 does not count as half of a full-width blank.
    std::string text = "\x81\x81@";  // a lone lead byte, then the character 81 40... read as
                                     // 81 81 (one character) and "@"
    StrUtil::TrimRight(text);
    // A look at the last two bytes alone would see 81 40 and cut the character 81 81 in half.
    EXPECT_EQ(std::string("\x81\x81@"), text);
    std::string right = "xx..";
    StrUtil::TrimRightChar(right, '.');
    EXPECT_EQ("xx", right);
    std::string left = "00120";
    StrUtil::TrimLeftChar(left, '0');
    // Only the leading run goes; the zero at the end stays.
    EXPECT_EQ("120", left);
}

TEST(StrUtil, ReplacesFixedWidthPatternsAtCharacterStarts)
{
    std::string text = "左上の右下";
    // The tables hold four patterns of two bytes each. Every place is replaced once, which makes
    // swaps possible: with one pass per pattern, "左" would become "右" and then "左" again.
    StrUtil::ReplaceFixedWidth(text, "左右上下", "右左下上", 2, 4);
    EXPECT_SJIS_EQ("右下の左上", text);
    // A pattern that matches across a character boundary is not replaced.
    std::string tricky = "ア\x41\x83";  // 83 41 41 83: "A\x83" at byte 2 is inside ア
    // The pattern 41 41 does occur at byte 2, but there it begins with the trail byte of "ア".
    StrUtil::ReplaceFixedWidth(tricky, std::string("\x41\x41", 2), "zz", 2, 1);
    EXPECT_EQ(std::string("\x83\x41\x41\x83"), tricky);
    StrUtil::ReplaceFixedWidth(tricky, "ab", "cd", 2, 5);  // count larger than the tables
    EXPECT_EQ(std::string("\x83\x41\x41\x83"), tricky);
}

TEST(StrUtil, KeyValueEscapeRoundTrips)
{
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Because the backslash has its own code, a text that looks like a code survives: "\2" becomes
    // "\12", which reads back as a backslash and "2", not as an underscore. CR LF together take
    // the single code "\j".
    const Case cases[] = {
        {"a\\b_c", "a\\1b\\2c"},
        {"\\2", "\\12"},
        {"@:-/*+=,.", "\\3\\4\\5\\6\\7\\8\\9\\a\\b"},
        {"x\r\ny", "x\\jy"},
        {"x\ry\nz", "x\\cy\\nz"},  // lone line breaks stay on the line too
        {"表ソ×", "表ソ×"},        // trail bytes 0x5C and 0x7E are not escaped
        {"表\\", "表\\1"},
        {"ソ_", "ソ\\2"},
        {"", ""},
        {"\\\\jj\r\n\r\n", "\\1\\1jj\\j\\j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Readable(c.text));
        EXPECT_SJIS_EQ(c.escaped, StrUtil::Escape(c.text));
        EXPECT_SJIS_EQ(c.text, StrUtil::Unescape(c.escaped));
        EXPECT_EQ(std::string::npos, c.escaped.find_first_of("\r\n"));
    }
    // Unknown codes and a final backslash are kept as they stand.
    EXPECT_EQ("\\z\\", StrUtil::Unescape("\\z\\"));
}

TEST(StrUtil, TildeEscapeRoundTrips)
{
    struct Case {
        std::string text;
        std::string escaped;
    };
    // The tilde is coded as "~1", so a literal "~j" is written "~1j" and is not read back as a
    // line break.
    const Case cases[] = {
        {"~j", "~1j"},    {"a\r\nb", "a~jb"}, {"a\rb\nc", "a~rb~nc"},
        {"×~", "×~1"},  // 81 7E is one character
        {"~~1", "~1~11"}, {"", ""},           {"表\r\n", "表~j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Readable(c.text));
        EXPECT_SJIS_EQ(c.escaped, StrUtil::EscapeTilde(c.text));
        EXPECT_SJIS_EQ(c.text, StrUtil::UnescapeTilde(c.escaped));
    }
}

// Character by character, the tilde unescape as the escape defines it: a lead byte takes the
// next byte unless that is CR, LF or 0x7F; a lead byte before 0x7F is a lone lead byte.
std::string UnescapeTildeByCharacters(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // A lead byte counts as one only if a byte follows; at the very end it is copied like a
        // plain byte.
        const bool lead =
            StrUtil::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (lead && next != '\r' && next != '\n' && next != '\x7F') {
            out += text.substr(i, 2);
            i += 2;
        } else if (lead && next == '\x7F') {
            // The 7F is a mark and is dropped: 82 7F 7E 6E reads as 82 and a line feed. Without
            // the mark, 82 would take the tilde as its trail byte and the code would be lost.
            out += text[i];
            i += 2;
        } else if (text[i] == '~' && i + 1 < text.size() && std::strchr("1jrn", next) != nullptr &&
                   next != '\0') {
            // The test above excludes NUL by hand because strchr also finds the terminator of its
            // string; a tilde before a NUL byte is thus copied as it stands.
            out += next == '1' ? "~" : (next == 'j' ? "\r\n" : (next == 'r' ? "\r" : "\n"));
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

TEST(StrUtil, TildeUnescapeOfAnyBytesFollowsTheCharacters)
{
    // Lines a foreign program wrote may hold any bytes: the unescape reads them by characters.
    const std::string alphabet("~1jrnza\x81\x95\x7F\x7E\r\n\xA0\xFD", 15);
    uint32_t state = 2024;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        state = state * 1103515245u + 12345u;
        const int length = static_cast<int>((state >> 16) % 12);
        for (int k = 0; k < length; ++k) {
            state = state * 1103515245u + 12345u;
            text += alphabet[(state >> 16) % alphabet.size()];
        }
        SCOPED_TRACE(Readable(text));
        ASSERT_EQ(UnescapeTildeByCharacters(text), StrUtil::UnescapeTilde(text));
    }
}

TEST(StrUtil, TildeUnescapeOfLongPlainRunsFollowsTheCharacters)
{
    // Runs of plain ASCII are passed eight bytes at a time: an escape, a lead byte or a tilde
    // trail byte at any place of such a run, and at any distance from the text's start, is
    // read as the characters say. The buffer form gives the same, whatever it held before.
    const std::string plain = "abcdefgh;[]0123456789";
    const std::string special("~1jrn\x81\x95\x7F\x7E\r\n\xA0\xFD", 12);
    uint32_t state = 35;
    // Kept across the rounds, so each call meets the previous result, often longer than the new
    // one; anything left behind would show in the comparison.
    std::string buffer = "left over";
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        state = state * 1103515245u + 12345u;
        // Up to 47 bytes, enough for several eight-byte steps and a shorter rest.
        const int length = static_cast<int>((state >> 16) % 48);
        for (int k = 0; k < length; ++k) {
            state = state * 1103515245u + 12345u;
            const uint32_t pick = state >> 16;
            // About one byte in six is special, which leaves plain runs of varied length between
            // them. Dividing by 6 takes the index from the part of the number that the choice did
            // not use.
            text += pick % 6 == 0 ? special[(pick / 6) % special.size()]
                                  : plain[(pick / 6) % plain.size()];
        }
        SCOPED_TRACE(Readable(text));
        const std::string expected = UnescapeTildeByCharacters(text);
        ASSERT_EQ(expected, StrUtil::UnescapeTilde(text));
        StrUtil::UnescapeTilde(text, buffer);
        ASSERT_EQ(expected, buffer);
    }
}

TEST(StrUtil, EscapesKeepBrokenShiftJisOnOneLineAndRoundTrip)
{
    // Lead bytes with no proper trail byte: before a line break, before 0x7F, at the end.
    const std::string cases[] = {
        std::string("a\x82\nb", 4),     std::string("\x82\r\n", 3),     std::string("\x95\x7F~", 3),
        std::string("\x95\x7F\x7F", 3), std::string("\x82\r\\\x81", 5), std::string("\x81", 1),
        std::string("\x81\x81\n", 3),   std::string("~\x82~\r", 4),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(Readable(text));
        std::string tilde = StrUtil::EscapeTilde(text);
        std::string keyValue = StrUtil::Escape(text);
        EXPECT_EQ(std::string::npos, tilde.find_first_of("\r\n"));
        EXPECT_EQ(std::string::npos, keyValue.find_first_of("\r\n"));
        EXPECT_EQ(text, StrUtil::UnescapeTilde(tilde));
        EXPECT_EQ(text, StrUtil::Unescape(keyValue));
    }
}

TEST(StrUtil, EscapesRoundTripEveryRealFile)
{
    // Real files in many encodings: whatever their bytes, both escapes keep them on one line
    // and give them back unchanged.
    int files = 0;
    for (const std::string& file : testsupport::RealDataFiles("sgf")) {
        // Binary mode keeps CR LF and other bytes from being translated, so the round trip is
        // tested on the file's real content.
        std::ifstream in(testsupport::RealDataPath(file), std::ios::binary);
        // The extra parentheses around the first iterator stop this from being parsed as a
        // function declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(file);
        std::string tilde = StrUtil::EscapeTilde(bytes);
        std::string keyValue = StrUtil::Escape(bytes);
        ASSERT_EQ(std::string::npos, tilde.find_first_of("\r\n"));
        ASSERT_EQ(std::string::npos, keyValue.find_first_of("\r\n"));
        ASSERT_EQ(bytes, StrUtil::UnescapeTilde(tilde));
        ASSERT_EQ(bytes, StrUtil::Unescape(keyValue));
        ++files;
    }
    // Guards against passing on an empty data folder, where the loop would check nothing.
    EXPECT_GT(files, 20);
}

TEST(StrUtil, ConvertsBetweenHalfAndFullWidth)
{
    struct Case {
        std::string full;
        std::string half;
    };
    // Each pair must hold in both directions. A voiced kana such as "ガ" becomes two half-width
    // bytes, letter and mark, and the way back has to join them into one character again.
    const Case cases[] = {
        {"ＡＢＣ１２３", "ABC123"}, {"カタカナ", "ｶﾀｶﾅ"},       {"ガパヴ", "ｶﾞﾊﾟｳﾞ"},
        {"　！＃", " !#"},          {"ー「」。、・", "ｰ｢｣｡､･"}, {"＼～", "\\~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Readable(c.full));
        EXPECT_SJIS_EQ(c.half, StrUtil::HalfWidthOf(c.full));
        EXPECT_SJIS_EQ(c.full, StrUtil::FullWidthOf(c.half));
    }
    EXPECT_SJIS_EQ("ｶﾞｯｺｳ", StrUtil::HalfWidthOf("がっこう"));  // hiragana too
    // The hiragana still turns into katakana although it cannot be narrowed, and the kanji passes
    // unchanged.
    EXPECT_SJIS_EQ("ヰ表", StrUtil::HalfWidthOf("ゐ表"));       // no half-width form
    EXPECT_SJIS_EQ("表ソ", StrUtil::FullWidthOf("表ソ"));
    std::string text = "ﾃｽﾄ";
    StrUtil::ToFullWidth(text);
    EXPECT_SJIS_EQ("テスト", text);
    StrUtil::ToHalfWidth(text);
    EXPECT_SJIS_EQ("ﾃｽﾄ", text);

    // No fixed-size buffer: a long text converts whole.
    std::string longFull;
    std::string longHalf;
    // Makes 40000 bytes of full-width text against 20000 of half-width, so both shrinking and
    // growing are tried at length.
    for (int i = 0; i < 20000; ++i) {
        longFull += "ア";
        longHalf += "ｱ";
    }
    EXPECT_EQ(longHalf, StrUtil::HalfWidthOf(longFull));
    EXPECT_EQ(longFull, StrUtil::FullWidthOf(longHalf));
}

}  // namespace
