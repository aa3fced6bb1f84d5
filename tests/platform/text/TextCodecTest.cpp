#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

namespace {

// The literals below are compiled to Shift-JIS; the u8 literals stay UTF-8.
TEST(TextCodec, RoundTripsTrailBytesThatLookLikeAscii)
{
    struct Case {
        std::string sjis;
        std::string utf8;
    };
    const Case cases[] = {
        {"表", reinterpret_cast<const char*>(u8"表")},
        {"ソ", reinterpret_cast<const char*>(u8"ソ")},
        {"×", reinterpret_cast<const char*>(u8"×")},
        {"データ\\~", reinterpret_cast<const char*>(u8"データ\\~")},
        {"ｱｲｳ", reinterpret_cast<const char*>(u8"ｱｲｳ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.sjis));
        std::string utf8;
        ASSERT_TRUE(TextCodec::SjisToUtf8(c.sjis, utf8));
        EXPECT_EQ(c.utf8, utf8);
        std::string back;
        ASSERT_TRUE(TextCodec::Utf8ToSjis(utf8, back));
        EXPECT_SJIS_EQ(c.sjis, back);
    }
}

TEST(TextCodec, ReportsTextsThatDoNotConvert)
{
    std::string out;
    EXPECT_FALSE(TextCodec::SjisToUtf8(std::string("ab\x82", 3), out));  // lone lead byte
    EXPECT_EQ("ab", out);
    // An emoji has no Shift-JIS form (written as bytes: gtest quotes the expression as text).
    EXPECT_FALSE(
        TextCodec::Utf8ToSjis("a\xF0\x9F\x98\x80"
                              "b",
                              out));
    EXPECT_EQ("a", out);
    EXPECT_EQ("", TextCodec::ToNativePath(std::string("\x82", 1)));
}

TEST(TextCodec, ReplacesCharactersWithoutShiftJisForm)
{
    std::string out;
    const std::string utf8 = reinterpret_cast<const char*>(u8"黒\xF0\x9F\x98\x80白\xFF終");
    int replaced = TextCodec::Utf8ToSjisReplacing(utf8, out, "〓");
    EXPECT_EQ(2, replaced);
    EXPECT_SJIS_EQ("黒〓白〓終", out);
}

TEST(TextCodec, ShowsBytesWithoutACharacterAsReplacementsAndKeepsTheRest)
{
    struct Case {
        std::string sjis;
        std::string shown;  // UTF-8
        int replaced;
    };
    const Case cases[] = {
        {"abc", "abc", 0},
        {"黒番", reinterpret_cast<const char*>(u8"黒番"), 0},
        {std::string("\x82", 1), "?", 1},  // a lone lead byte
        {"黒" + std::string("\x82", 1), reinterpret_cast<const char*>(u8"黒?"),
         1},  // cut at the end
        {std::string("\x82\x20", 2) + "白", reinterpret_cast<const char*>(u8"? 白"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.sjis));
        std::string shown;
        EXPECT_EQ(c.replaced, TextCodec::SjisToUtf8Replacing(c.sjis, shown, "?"));
        EXPECT_EQ(c.shown, shown);
    }
}

TEST(TextCodec, CutOffSequenceDoesNotSwallowTheNextCharacter)
{
    // A three-byte lead with only one continuation byte, then "]" as an SGF value would end.
    const std::string utf8 = "a\xE3\x81]b";
    std::string out;
    EXPECT_EQ(1, TextCodec::Utf8ToSjisReplacing(utf8, out, "?"));
    EXPECT_EQ("a?]b", out);
}

// A person's text with characters that Shift-JIS lacks: what is kept, and which characters
// were lost (each once, escaped, so that a message can show them).
TEST(TextCodec, NamesEachCharacterWithoutAShiftJisFormOnce)
{
    auto u8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    struct Case {
        const char* what;
        std::string utf8;
        std::string sjis;
        std::string lost;  // UTF-8
        int replaced;
    };
    const Case cases[] = {
        {"accent, euro, emoji", u8(u8"Tést€😀①"), "T〓st〓〓①", u8(u8"é€😀"), 3},
        {"a character twice", u8(u8"éaé"), "〓a〓", u8(u8"é"), 2},
        {"hanzi and hangul", u8(u8"柯洁이"), "柯〓〓", u8(u8"洁이"), 2},
        {"no UTF-8",
         "a\xFF"
         "b",
         "a〓b", "\xFF", 1},
        {"every character kept", u8(u8"本因坊①ｱ～"), "本因坊①ｱ～", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string sjis;
        std::string lost;
        EXPECT_EQ(c.replaced, TextCodec::Utf8ToSjisReplacing(c.utf8, sjis, "〓", &lost));
        EXPECT_SJIS_EQ(c.sjis, sjis);
        EXPECT_EQ(c.lost, TextCodec::ToNativePath(lost));
    }
}

// The conversions that replace what they cannot take give, for every character, what the
// direct conversion of that character alone gives: a text of every character of the basic plane
// (and a few beyond it), every double-byte Shift-JIS code, and every byte of Windows-1252.
TEST(TextCodec, ReplacingConversionsAgreeWithTheDirectOneOnEveryCharacter)
{
    std::string utf8;
    std::string expected;
    int expectedReplaced = 0;
    for (uint32_t code = 1; code <= 0x10FFFF; code = code < 0xFFFF ? code + 1 : code + 0x1111) {
        if (code >= 0xD800 && code <= 0xDFFF) {
            continue;
        }
        std::string character;
        TextCodec::AppendUtf8(character, code);
        utf8 += character;
        std::string alone;
        if (TextCodec::Utf8ToSjis(character, alone)) {
            expected += alone;
        } else {
            expected += "?";
            ++expectedReplaced;
        }
    }
    std::string sjis;
    EXPECT_EQ(expectedReplaced, TextCodec::Utf8ToSjisReplacing(utf8, sjis, "?"));
    EXPECT_TRUE(sjis == expected) << "the conversion differs from character by character";

    std::string codes;
    std::string shown;
    int unreadable = 0;
    for (int lead = 0x81; lead <= 0xFC; lead = lead == 0x9F ? 0xE0 : lead + 1) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            codes += pair + "a";
            std::string alone;
            if (TextCodec::SjisToUtf8(pair, alone)) {
                shown += alone + "a";
            } else {
                // A bad pair loses its first byte; the second starts the next character.
                std::string rest;
                TextCodec::SjisToUtf8Replacing(pair.substr(1) + "a", rest, "?");
                shown += "?" + rest;
                unreadable += 1 + static_cast<int>(std::count(rest.begin(), rest.end(), '?'));
            }
        }
    }
    std::string converted;
    EXPECT_EQ(unreadable, TextCodec::SjisToUtf8Replacing(codes, converted, "?"));
    EXPECT_TRUE(converted == shown) << "the conversion differs from code by code";

    // Windows-1252 has no character at 0x81, 0x8D, 0x8F, 0x90 and 0x9D; every other byte comes
    // back from its character through the direct conversion the other way.
    std::string bytes;
    std::string held;
    for (int byte = 1; byte <= 0xFF; ++byte) {
        bytes += static_cast<char>(byte);
        if (byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D) {
            held += static_cast<char>(byte);
        }
    }
    std::string decoded;
    int replaced = 0;
    ASSERT_TRUE(TextCodec::ToUtf8From("WINDOWS-1252", bytes, decoded, "", &replaced));
    EXPECT_EQ(5, replaced);
    std::string back;
    ASSERT_TRUE(TextCodec::FromUtf8To("WINDOWS-1252", decoded, back));
    EXPECT_TRUE(back == held) << "the bytes do not come back";
}

TEST(TextCodec, ValidSjisReplacesOnlyBytesThatStartNoCharacter)
{
    struct Case {
        const char* what;
        std::string sjis;
        std::string valid;
        int replaced;
    };
    const Case cases[] = {
        {"valid", "本因坊ｱ①\\~", "本因坊ｱ①\\~", 0},
        {"trail bytes like ASCII", "ソ表", "ソ表", 0},
        {"lone lead at the end", "ab\x82", "ab〓", 1},
        {"bad trail byte kept as itself", "\x82\x20白", "〓 白", 1},
        {"bytes of no character", "\x80\xA0\xFD", "〓〓〓", 3},
        {"unassigned code", "\x85\x40", "〓@", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string valid;
        EXPECT_EQ(c.replaced, TextCodec::ValidSjis(c.sjis, valid, "〓"));
        EXPECT_SJIS_EQ(c.valid, valid);
        std::string utf8;
        EXPECT_TRUE(TextCodec::SjisToUtf8(valid, utf8));
    }
}

// Native names (UTF-8 bytes as the system holds them, or no UTF-8 at all) as the program
// carries them, what a person is shown, and back.
TEST(TextCodecPaths, NamesWithoutShiftJisFormRoundTripThroughTheEscape)
{
    auto u8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    struct Case {
        const char* what;
        std::string native;
        std::string carried;  // Shift-JIS
        std::string shown;    // Shift-JIS
    };
    const Case cases[] = {
        {"ascii", "/games/a.sgf", "/games/a.sgf", "/games/a.sgf"},
        {"japanese", u8(u8"/棋譜/本因坊.sgf"), "/棋譜/本因坊.sgf", "/棋譜/本因坊.sgf"},
        {"chinese", u8(u8"/d/柯洁") + ".sgf", "/d/柯〓6d01.sgf", "/d/柯〓.sgf"},
        {"korean", "/\xEC\x9D\xB4\xEC\x84\xB8\xEB\x8F\x8C.sgf", "/〓c774〓c138〓b3cc.sgf",
         "/〓〓〓.sgf"},
        {"beyond U+FFFF",
         "a\xF0\x9F\x98\x80"
         "b",
         "a〓d83d〓de00b", "a〓b"},
        {"no UTF-8", "x\xFF\x81y", "x〓dcff〓dc81y", "x〓〓y"},
        {"cut-off UTF-8", "z\xE6\x9F", "z〓dce6〓dc9f", "z〓〓"},
        {"geta mark itself", u8(u8"〓"), "〓3013", "〓"},
        {"escape-like name", u8(u8"〓6d01"), "〓30136d01", "〓6d01"},
        {"wave dash", "\xE3\x80\x9C", "〓301c", "〓"},  // would read back as U+FF5E
        {"full-width tilde", "\xEF\xBD\x9E", "～", "～"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string carried = TextCodec::FromNativePath(c.native);
        EXPECT_SJIS_EQ(c.carried, carried);
        EXPECT_EQ(c.native, TextCodec::ToNativePath(carried));
        EXPECT_SJIS_EQ(c.shown, TextCodec::DisplayPath(carried));
    }
}

TEST(TextCodecPaths, MalformedEscapesAreTheCharacterItself)
{
    auto u8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    struct Case {
        const char* what;
        std::string carried;  // Shift-JIS
        std::string native;
    };
    const Case cases[] = {
        {"too few digits", "〓6d0", u8(u8"〓6d0")},
        {"no digits", "a〓", u8(u8"a〓")},
        {"slash", "a〓002fb", u8(u8"a〓002fb")},  // an escape never makes a separator
        {"lone high surrogate", "〓d83dx", u8(u8"〓d83dx")},
        {"raw byte below 0x80", "〓dc41", u8(u8"〓dc41")},
        {"upper-case digits", "〓6D01", u8(u8"洁")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.native, TextCodec::ToNativePath(c.carried));
    }
    // A byte with no character outside an escape still refuses the path.
    EXPECT_EQ("", TextCodec::ToNativePath(std::string("〓6d01\x82", 7)));
    EXPECT_EQ(6u, TextCodec::EscapeLength("a〓6d01", 1));
    EXPECT_EQ(12u, TextCodec::EscapeLength("〓d83d〓de00", 0));
    EXPECT_EQ(0u, TextCodec::EscapeLength("〓d83d", 0));
}

TEST(TextCodec, DecodesDeclaredEncodings)
{
    struct Case {
        const char* charset;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"GB18030", "\xB9\xC5\xC1\xA6", reinterpret_cast<const char*>(u8"古力")},
        {"BIG5", "\xAB\x5C\xD9\x79", "\xE4\xBF\x9E\xE6\x96\x8C"},
        {"CP949", "\xC0\xCC", reinterpret_cast<const char*>(u8"이")},
        {"ISO-2022-JP-2", "\x1B$B$\x22\x1B(B]", reinterpret_cast<const char*>(u8"あ]")},
        {"GB18030",
         "a\xFF"
         "b",
         "a?b"},  // a byte that does not decode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        std::string utf8;
        ASSERT_TRUE(TextCodec::ToUtf8From(c.charset, c.bytes, utf8, "?"));
        EXPECT_EQ(c.utf8, utf8);
    }
    std::string utf8;
    EXPECT_FALSE(TextCodec::ToUtf8From("no-such-charset", "abc", utf8, "?"));
}

TEST(TextCodec, EncodesIntoNamedEncodingsOnlyWhatTheyHold)
{
    struct Case {
        const char* charset;
        const char8_t* utf8;
        const char* bytes;  // nullptr: the encoding has no form for the text
    };
    const Case cases[] = {
        {"GB18030", u8"古力", "\xB9\xC5\xC1\xA6"},
        {"BIG5", u8"俞斌", "\xAB\x5C\xD9\x79"},
        {"BIG5", u8"刘", nullptr},
        {"GBK", u8"é", "\xA8\xA6"},
        {"ISO-8859-1", u8"José", "Jos\xE9"},
        {"ISO-8859-1", u8"段", nullptr},
        {"CP932", u8"段", "\x92\x69"},
        {"no-such-charset", u8"abc", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        std::string bytes = "left over";
        const bool converted =
            TextCodec::FromUtf8To(c.charset, reinterpret_cast<const char*>(c.utf8), bytes);
        EXPECT_EQ(c.bytes != nullptr, converted);
        EXPECT_EQ(c.bytes != nullptr ? c.bytes : "", bytes);
    }
}

}  // namespace
