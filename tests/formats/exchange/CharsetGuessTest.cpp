#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileBytes.h"
#include "formats/exchange/CharsetGuess.h"
#include "formats/exchange/SgfReader.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

namespace {

using Encoding = CharsetGuess::Encoding;

std::string Utf8(const char8_t* text)
{
    return std::string(reinterpret_cast<const char*>(text));
}

// The UTF-8 text in the named encoding; the test fails when it has no form there.
std::string Encoded(const char* charset, const std::string& utf8)
{
    std::string bytes;
    EXPECT_TRUE(TextCodec::FromUtf8To(charset, utf8, bytes)) << charset;
    return bytes;
}

// The encodings a text is made unlabelled in: the system's name of each, and the CA label of
// the labelled twin.
struct Form {
    const char* name;
    const char* charset;
    const char* label;
};

const Form kForms[] = {
    {"UTF-8", "UTF-8", "UTF-8"}, {"Shift-JIS", "CP932", "Shift_JIS"},     {"GBK", "GBK", "GBK"},
    {"Big5", "BIG5", "Big5"},    {"Latin-1", "ISO-8859-1", "ISO-8859-1"},
};

// The text without any CA property.
std::string WithoutLabel(std::string text)
{
    for (size_t at = text.find("CA["); at != std::string::npos; at = text.find("CA[", at)) {
        const size_t end = text.find(']', at);
        if ((at > 0 && text[at - 1] >= 'A' && text[at - 1] <= 'Z') || end == std::string::npos) {
            at += 3;
            continue;
        }
        text.erase(at, end + 1 - at);
    }
    return text;
}

// The text with CA[label] as the first property of its first node; empty when it has none.
std::string WithLabel(const std::string& text, const char* label)
{
    const size_t tree = text.find('(');
    const size_t node = tree == std::string::npos ? tree : text.find(';', tree);
    if (node == std::string::npos) {
        return std::string();
    }
    return text.substr(0, node + 1) + "CA[" + label + "]" + text.substr(node + 1);
}

// What the reader makes of a file: the record's text and the problems it tells.
struct Reading {
    std::string record;
    std::string problems;

    bool operator==(const Reading&) const = default;
};

Reading Read(std::string_view bytes)
{
    GameRecord record;
    SgfReader reader;
    reader.target = &record;
    reader.ReadBytes(bytes);
    Reading reading{record.Save(), ""};
    for (int i = 1; i <= reader.problems.GetCount(); ++i) {
        reading.problems += reader.problems[i] + "\n";
    }
    return reading;
}

// Where two readings part, readably.
std::string Difference(const Reading& expected, const Reading& actual)
{
    if (expected.problems != actual.problems) {
        return "problems: " + testsupport::Readable(expected.problems) + " / " +
               testsupport::Readable(actual.problems);
    }
    size_t at = 0;
    while (at < expected.record.size() && at < actual.record.size() &&
           expected.record[at] == actual.record[at]) {
        ++at;
    }
    const size_t from = at > 40 ? at - 40 : 0;
    return "record from byte " + std::to_string(from) + ": " +
           testsupport::Readable(expected.record.substr(from, 100)) + " / " +
           testsupport::Readable(actual.record.substr(from, 100));
}

// The encoding a real file is written in: UTF-16 by its byte-order mark or zero bytes, the one
// its CA names, or, for the files that name none, the one their source gives. Empty when the
// test cannot tell.
std::string SourceCharset(const std::string& file, const std::string& bytes)
{
    if (bytes.size() >= 2 &&
        (bytes[0] == '\0' || bytes[1] == '\0' || bytes.compare(0, 2, "\xFF\xFE") == 0 ||
         bytes.compare(0, 2, "\xFE\xFF") == 0)) {
        return bytes[0] == '\0' ? "UTF-16BE" : bytes[1] == '\0' ? "UTF-16LE" : "UTF-16";
    }
    static const std::map<std::string, std::string> kUnlabelled = {
        {"sjis-noca-nihonkiin-2025.sgf", "CP932"},  {"gbk-noca-multigo-problem.sgf", "GB18030"},
        {"glgo-9stones-gbk-noca.sgf", "GB18030"},   {"latin1-noca-maxigos.sgf", "ISO-8859-1"},
        {"oteai-1950-411-moves.sgf", "ISO-8859-1"}, {"13x13-latin1-zz-moves.sgf", "ISO-8859-1"},
    };
    const std::string name = std::filesystem::path(file).filename().string();
    if (const auto found = kUnlabelled.find(name); found != kUnlabelled.end()) {
        return found->second;
    }
    const size_t ca = bytes.find("CA[");
    if (ca == std::string::npos) {
        return "UTF-8";
    }
    std::string label = bytes.substr(ca + 3, bytes.find(']', ca) - ca - 3);
    for (char& c : label) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    static const std::map<std::string, std::string> kNames = {
        {"ASCII", "UTF-8"},    {"SHIFT_JIS", "CP932"}, {"MS_KANJI", "CP932"},
        {"GB2312", "GB18030"}, {"GBK", "GB18030"},     {"UTF16LE", "UTF-16LE"},
    };
    const auto known = kNames.find(label);
    return known != kNames.end() ? known->second : label;
}

// The text of a real file in UTF-8 (its byte-order mark dropped); empty when the file does not
// decode whole in its encoding (damaged files, files of several encodings) or is plain ASCII,
// which reads the same in every encoding.
std::string SourceText(const std::string& file)
{
    const std::string bytes = filebytes::Read(testsupport::RealDataPath(file));
    std::string text;
    int replaced = 0;
    if (!TextCodec::ToUtf8From(SourceCharset(file, bytes), bytes, text, "?", &replaced) ||
        replaced > 0) {
        return std::string();
    }
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? std::string() : text;
}

}  // namespace

// Each reading of short unlabelled texts that look like the records of each kind of program.
TEST(CharsetGuess, TakesTheEncodingInWhichTheTextMakesSense)
{
    struct Case {
        const char* what;
        const char* charset;  // the bytes are the text in this encoding
        std::string text;
        const char* guessed;
    };
    const Case cases[] = {
        {"Taiwanese names and ranks", "BIG5",
         Utf8(u8"(;PB[周俊勳]BR[九段]PW[林至涵]WR[八段];B[pd])"), "BIG5"},
        {"a short Taiwanese name and rank", "BIG5", Utf8(u8"(;PB[黑嘉嘉]BR[七段];B[pd])"), "BIG5"},
        // 俞 ends in the byte of "\": read as Shift-JIS it escapes the "]".
        {"a Big5 name ending in a backslash", "BIG5", Utf8(u8"(;PB[俞]PW[x];B[pd])"), "BIG5"},
        {"Chinese names and ranks", "GBK", Utf8(u8"(;PB[柯洁]BR[九段]PW[朴廷桓]WR[九段];B[pd])"),
         "GB18030"},
        // 萱 ends in a Shift-JIS lead byte, which would take the "]" and BR with it.
        {"traditional names in GBK", "GBK", Utf8(u8"(;PB[楊子萱]BR[9d]PW[陳詩淵]WR[9d];B[pd])"),
         "GB18030"},
        {"Japanese in GBK", "GBK", Utf8(u8"(;PB[井山裕太]C[ここは白の好手です。];B[pd])"),
         "GB18030"},
        {"Western words in GBK's pinyin letters", "GBK", Utf8(u8"(;C[partie jouée à Paris];B[pd])"),
         "GB18030"},
        {"Japanese", "CP932", Utf8(u8"(;PB[井山裕太]BR[名人]C[黒中押し勝ち];B[pd])"), ""},
        // Read as GBK, EUC-JP's kana are the same kana and its kanji mostly common hanzi.
        {"Japanese in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[井山裕太]BR[名人]C[黒中押し勝ち];B[pd])"),
         "EUC-JP"},
        {"kanji-only names in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[張栩]PW[高尾紳路];B[pd])"),
         "EUC-JP"},
        {"a kanji-only name in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[井山裕太];B[pd])"), "EUC-JP"},
        {"a two-kanji name in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[張栩];B[pd])"), "EUC-JP"},
        {"half-width kana", "CP932", Utf8(u8"(;C[ｱｹﾞﾊﾏ];B[pd])"), ""},
        {"a Japanese name ending in a backslash", "CP932", Utf8(u8"(;PB[申]PW[x];B[pd])"), ""},
        {"French", "ISO-8859-1", Utf8(u8"(;PB[José]C[Très bien];B[pd])"), "WINDOWS-1252"},
        {"a capital with an accent", "ISO-8859-1", Utf8(u8"(;PB[Ängel];B[pd])"), "WINDOWS-1252"},
        {"UTF-8", "UTF-8", Utf8(u8"(;PB[柯洁];B[pd])"), "UTF-8"},
        {"ASCII", "UTF-8", "(;PB[Lee Sedol];B[pd])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.guessed, CharsetGuess::Of(Encoded(c.charset, c.text)));
    }
}

TEST(CharsetGuess, CountsTheClosingBracketsAReadingSwallows)
{
    struct Case {
        std::string bytes;
        Encoding encoding;
        int swallowed;
    };
    const Case cases[] = {
        // GBK 洁 ends in E0, a Shift-JIS lead byte.
        {"(;PB[\xBD\xE0]BR[9d])", Encoding::ShiftJis, 1},
        {"(;PB[\xBD\xE0]BR[9d])", Encoding::Gbk, 0},
        {"(;PB[\xBD\xE0])", Encoding::ShiftJis, 1},
        {"(;AB[\xBD\xE0][aa])", Encoding::ShiftJis, 1},
        {"(;PB[\xBD\xE0];B[aa])", Encoding::ShiftJis, 1},
        // A "]" that text follows is no value's end.
        {"(;C[\xBD\xE0]ok])", Encoding::ShiftJis, 0},
        // Big5 俞 ends in the byte of "\".
        {"(;PB[\xAB\x5C]PW[x])", Encoding::Big5, 0},
        {"(;PB[\xAB\x5C]PW[x])", Encoding::Gbk, 0},
        {"(;PB[\xAB\x5C]PW[x])", Encoding::ShiftJis, 1},
        {"(;PB[\xAB\x5C]PW[x])", Encoding::Latin1, 1},
        {"(;PB[a\\]PW[x])", Encoding::Latin1, 1},
        {"(;PB[a\\]b]PW[x])", Encoding::Latin1, 0},
        // No EUC-JP character holds a "]" or a backslash, which escapes as in Latin-1.
        {"(;PB[\xBD\xE0]BR[9d])", Encoding::EucJp, 0},
        {"(;PB[\xAB\x5C]PW[x])", Encoding::EucJp, 1},
        {"(;PB[\x8F\xA2\xB7]PW[x])", Encoding::EucJp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes) + " as " +
                     std::to_string(static_cast<int>(c.encoding)));
        EXPECT_EQ(c.swallowed, CharsetGuess::SwallowedBrackets(c.encoding, c.bytes));
    }
}

// EUC-JP is weighed from its bytes alone: each two-byte code it counts as lost (a weight below
// nothing) is one the system cannot read, reads as a private-use character or cannot hold in
// Shift-JIS, and every other code reads as a character the collection holds.
TEST(CharsetGuess, EucJpLosesWhatTheSystemCannotRead)
{
    int lost = 0;
    for (unsigned lead = 0xA1; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            std::string utf8;
            int replaced = 0;
            TextCodec::ToUtf8From("EUC-JP-MS", code, utf8, "?", &replaced);
            // U+E000 to U+F8FF.
            const auto first = static_cast<unsigned char>(utf8[0]);
            const bool privateUse =
                first == 0xEE || (first == 0xEF && static_cast<unsigned char>(utf8[1]) < 0xA4);
            std::string sjis;
            const bool read = replaced == 0 && !privateUse &&
                              TextCodec::Utf8ToSjisReplacing(utf8, sjis, "?") == 0;
            const bool weighedLost = CharsetGuess::Weight(Encoding::EucJp, code) < 0;
            EXPECT_EQ(!read, weighedLost) << std::hex << lead << trail;
            lost += weighedLost ? 1 : 0;
        }
    }
    // The empty rows and cells, and the ten rows of private use.
    EXPECT_EQ(934 + 940, lost);
    // Half-width kana; JIS X 0212's tilde, which Shift-JIS holds, and its "Â", which it does not.
    EXPECT_EQ(0, CharsetGuess::Weight(Encoding::EucJp, "\x8E\xB1"));
    EXPECT_EQ(0, CharsetGuess::Weight(Encoding::EucJp, "\x8F\xA2\xB7"));
    EXPECT_GT(0, CharsetGuess::Weight(Encoding::EucJp, "\x8F\xAA\xA4"));
}

// Small records of each kind of program, written without a label: each reads as it does with
// its label.
TEST(CharsetGuess, UnlabelledFixturesReadAsTheirLabelledTwins)
{
    struct Case {
        const char* file;
        const char* label;
        const char* black;
        const char* blackRank;
        const char* white;
    };
    const Case cases[] = {
        {"big5-hoho-cup-final.sgf", "Big5", "王立誠", "九段", "林海峰"},
        {"gbk-traditional-names.sgf", "GBK", "楊子萱", "9d", "陳詩淵"},
        {"shiftjis-meijin-game1.sgf", "Shift_JIS", "井山裕太", "名人", "一力遼"},
        {"eucjp-meijin-game1.sgf", "EUC-JP", "井山裕太", "名人", "一力遼"},
        // Read as GBK: 磨〓 and 光〓柯〓.
        {"eucjp-kanji-names.sgf", "EUC-JP", "張栩", "", "高尾紳路"},
        {"utf8-fox-game.sgf", "UTF-8", "柯〓", "9段", "申真〓"},
        {"latin1-french-league.sgf", "ISO-8859-1", "Benjamin Dr〓an-Gu〓na〓zia", "5d",
         "Motoki Noguchi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes =
            filebytes::Read(testsupport::TestDataPath(std::string("unlabelled/") + c.file));
        ASSERT_FALSE(bytes.empty());
        const Reading unlabelled = Read(bytes);
        const Reading labelled = Read(WithLabel(bytes, c.label));
        EXPECT_TRUE(labelled == unlabelled) << Difference(labelled, unlabelled);
        GameRecord record;
        SgfReader reader;
        reader.target = &record;
        reader.ReadBytes(bytes);
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_SJIS_EQ(c.blackRank, record.game.black.rank);
        EXPECT_SJIS_EQ(c.white, record.game.white.name);
        EXPECT_EQ(4, record.mainLine.Count());
    }
}

// The Chinese and Japanese files of the real encoding set, stripped of their label, read as they
// do with it (the two without a label as with the one their source gives); each Japanese one,
// made EUC-JP and unlabelled, reads as the file itself, no character lost.
TEST(CharsetGuess, EncodingSetReadsAsWithItsLabels)
{
    struct Case {
        const char* file;
        const char* label;     // for a file that has none
        const char* japanese;  // the encoding of a Japanese file, else null
    };
    const Case cases[] = {
        {"gbk-ca-libsgfc.sgf", nullptr, nullptr},
        {"gbk-noca-multigo-problem.sgf", "GBK", nullptr},
        {"gb2312-ca-sabaki-chinese.sgf", nullptr, nullptr},
        {"gb18030-ca-mingren-1988-zh-hans.sgf", nullptr, nullptr},
        {"big5-ca-mingren-1988-zh-hant.sgf", nullptr, nullptr},
        {"sjis-ca-libsgfc.sgf", nullptr, "CP932"},
        {"sjis-ca-mingren-1988-ja.sgf", nullptr, "CP932"},
        {"sjis-ca-sabaki-japanese.sgf", nullptr, "CP932"},
        {"sjis-noca-nihonkiin-2025.sgf", "Shift_JIS", "CP932"},
        {"utf8-ca-mingren-1988-ja.sgf", nullptr, "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = testsupport::RealDataPath(std::string("sgf/encoding/") + c.file);
        if (path.empty()) {
            GTEST_SKIP() << testsupport::NoSharedData();
        }
        const std::string bytes = filebytes::Read(path);
        const std::string labelled = c.label != nullptr ? WithLabel(bytes, c.label) : bytes;
        const Reading expected = Read(labelled);
        const Reading unlabelled = Read(WithoutLabel(bytes));
        EXPECT_TRUE(expected == unlabelled) << Difference(expected, unlabelled);
        if (c.japanese == nullptr) {
            continue;
        }
        std::string text;
        ASSERT_TRUE(TextCodec::ToUtf8From(c.japanese, WithoutLabel(bytes), text, "?"));
        const Reading eucJp = Read(Encoded("EUC-JP-MS", text));
        EXPECT_TRUE(expected == eucJp) << "in EUC-JP: " << Difference(expected, eucJp);
    }
}

// Every real file whose text is not plain ASCII, made unlabelled in each encoding that can hold
// its text, reads as the same file labelled with that encoding. The table of files tried and
// read alike is printed.
TEST(CharsetGuess, UnlabelledRealFilesReadAsTheirLabelledTwins)
{
    struct Count {
        int tried = 0;
        int same = 0;
    };
    Count counts[std::size(kForms)];
    int files = 0;
    for (const std::string& file : testsupport::RealDataFiles("sgf")) {
        const std::string text = SourceText(file);
        if (text.empty()) {
            continue;
        }
        ++files;
        for (size_t i = 0; i < std::size(kForms); ++i) {
            const Form& form = kForms[i];
            std::string unlabelled;
            std::string labelled;
            const std::string bare = WithoutLabel(text);
            if (!TextCodec::FromUtf8To(form.charset, bare, unlabelled) ||
                !TextCodec::FromUtf8To(form.charset, WithLabel(bare, form.label), labelled) ||
                labelled.empty()) {
                continue;
            }
            ++counts[i].tried;
            const Reading expected = Read(labelled);
            const Reading actual = Read(unlabelled);
            if (expected == actual) {
                ++counts[i].same;
            } else {
                ADD_FAILURE() << file << " in " << form.name << ": "
                              << Difference(expected, actual);
            }
        }
    }
    std::printf("%d real files with text beyond ASCII, made unlabelled:\n", files);
    for (size_t i = 0; i < std::size(kForms); ++i) {
        std::printf("  %-9s %2d tried, %2d read as the labelled file\n", kForms[i].name,
                    counts[i].tried, counts[i].same);
    }
    EXPECT_GT(files, 10);
}
