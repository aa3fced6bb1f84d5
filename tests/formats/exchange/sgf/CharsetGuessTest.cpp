#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileBytes.h"
#include "SgfBytes.h"
#include "formats/exchange/sgf/CharsetGuess.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "formats/exchange/sgf/SgfText.h"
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

// The encodings a text is made unlabelled in: the system's name of each, the CA label of the
// labelled twin, and the name the reading of the unlabelled one gives its guess (none for the
// encodings that need no guess to be read).
struct Form {
    const char* name;
    const char* charset;
    const char* label;
    const char* named;
};

const Form kForms[] = {
    {"UTF-8", "UTF-8", "UTF-8", ""},
    {"Shift-JIS", "CP932", "Shift_JIS", ""},
    {"GBK", "GBK", "GBK", "GB18030"},
    {"Big5", "BIG5", "Big5", "Big5"},
    {"Latin-1", "ISO-8859-1", "ISO-8859-1", "Windows-1252"},
};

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

// What the reader makes of a file: the record's text, the encoding the line of a guess names
// (empty without that line) and the other problems it tells.
struct Reading {
    std::string record;
    std::string named;
    std::string problems;

    // The same record and the same problems, whatever the guess line names.
    bool SameAs(const Reading& other) const
    {
        return record == other.record && problems == other.problems;
    }
};

// The encoding the guess line names, empty when the problem is another.
std::string NamedEncoding(const std::string& problem)
{
    const std::string start = "文字コードの指定がないため、";
    const std::string end = "として読みました";
    if (problem.size() < start.size() + end.size() ||
        problem.compare(0, start.size(), start) != 0 ||
        problem.compare(problem.size() - end.size(), end.size(), end) != 0) {
        return std::string();
    }
    return problem.substr(start.size(), problem.size() - start.size() - end.size());
}

Reading Read(std::string_view bytes)
{
    GameRecord record;
    SgfReader reader;
    reader.target = &record;
    reader.ReadBytes(bytes);
    Reading reading{record.Save(), "", ""};
    for (int i = 1; i <= reader.problems.GetCount(); ++i) {
        const std::string named = NamedEncoding(reader.problems[i]);
        if (i == 1 && !named.empty()) {
            reading.named = named;
        } else {
            reading.problems += reader.problems[i] + "\n";
        }
    }
    return reading;
}

// The label a file read by a guess that names `named` reads as: its own, where the two name one
// encoding (or the guess names none), else the one named.
std::string ReadAsLabel(const std::string& label, const std::string& named)
{
    const bool same =
        named.empty() || SgfText::ConversionName(named) == SgfText::ConversionName(label);
    return same ? label : named;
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
        {"kana names in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[ぶんぶん]PW[塔矢アキラ];B[pd])"),
         "EUC-JP"},
        // 古力 in GBK makes the common kanji 硬薦 in EUC-JP: the two readings weigh alike, and
        // the kana make the tie EUC-JP's (the line of the guess names it).
        {"a kana name beside a Chinese one in GBK: a tie", "GBK",
         Utf8(u8"(;GM[1]FF[4]SZ[19]PB[ひかる]PW[古力]RE[B+R];B[pd];W[dd])"), "EUC-JP"},
        {"a result in words in EUC-JP", "EUC-JP-MS",
         Utf8(u8"(;PB[張栩]PW[高尾紳路]RE[白中押し勝ち];B[pd])"), "EUC-JP"},
        // Kanji alone are no Japanese text: the same bytes are common hanzi in GBK, as Chinese
        // names are common kanji in EUC-JP.
        {"kanji-only names in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[張栩]PW[高尾紳路];B[pd])"),
         "GB18030"},
        {"a kanji-only name in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[井山裕太];B[pd])"), "GB18030"},
        {"a two-kanji name in EUC-JP", "EUC-JP-MS", Utf8(u8"(;PB[張栩];B[pd])"), "GB18030"},
        // Chinese names whose bytes make first-level kanji in EUC-JP (紳準 / 愨蠹輸, 署谷霞編,
        // 鈍姫), alone and with a rank.
        {"Chinese names in GB2312", "GB2312", Utf8(u8"(;PB[柯洁]PW[芈昱廷];B[pd])"), "GB18030"},
        {"a server nickname in GB2312", "GB2312", Utf8(u8"(;PB[金毛测试]PW[darkhorse7];B[pd])"),
         "GB18030"},
        {"a short nickname and a rank in GB2312", "GB2312",
         Utf8(u8"(;PB[七杀]BR[九段]PW[Eason];B[pd])"), "GB18030"},
        {"Korean names in EUC-KR", "EUC-KR", Utf8(u8"(;PB[이세돌]PW[박정환];B[pd])"), "GB18030"},
        {"ISO-2022-JP", "ISO-2022-JP", Utf8(u8"(;PB[井山裕太]C[黒中押し勝ち];B[pd])"),
         "ISO-2022-JP"},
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
// its label, and names the encoding it was guessed in (nothing for Shift-JIS and UTF-8).
TEST(CharsetGuess, UnlabelledFixturesReadAsTheirLabelledTwins)
{
    struct Case {
        const char* file;
        const char* label;
        const char* named;
        const char* black;
        const char* blackRank;
        const char* white;
    };
    const Case cases[] = {
        {"big5-hoho-cup-final.sgf", "Big5", "Big5", "王立誠", "九段", "林海峰"},
        {"gbk-traditional-names.sgf", "GBK", "GB18030", "楊子萱", "9d", "陳詩淵"},
        {"shiftjis-meijin-game1.sgf", "Shift_JIS", "", "井山裕太", "名人", "一力遼"},
        {"eucjp-meijin-game1.sgf", "EUC-JP", "EUC-JP", "井山裕太", "名人", "一力遼"},
        // Kanji alone read as GBK (磨〓 and 光〓柯〓), named so that a CA can mend them.
        {"eucjp-kanji-names.sgf", "EUC-JP", "GB18030", "磨〓", "", "光〓柯〓"},
        {"utf8-fox-game.sgf", "UTF-8", "", "柯〓", "9段", "申真〓"},
        {"latin1-french-league.sgf", "ISO-8859-1", "Windows-1252", "Benjamin Dr〓an-Gu〓na〓zia",
         "5d", "Motoki Noguchi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes =
            filebytes::Read(testsupport::TestDataPath(std::string("unlabelled/") + c.file));
        ASSERT_FALSE(bytes.empty());
        const Reading unlabelled = Read(bytes);
        EXPECT_SJIS_EQ(c.named, unlabelled.named);
        const Reading labelled = Read(WithLabel(bytes, ReadAsLabel(c.label, c.named).c_str()));
        EXPECT_TRUE(labelled.SameAs(unlabelled)) << Difference(labelled, unlabelled);
        EXPECT_SJIS_EQ("", labelled.named);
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

// The Chinese, Japanese and Korean files of the real encoding set, stripped of their label, read
// as they do with it (the two without a label as with the one their source gives) and name the
// encoding guessed; the Korean one, which no guess reads as Korean, names the one it was read
// in. Each Japanese one, made EUC-JP and unlabelled, reads as the file itself, no character lost,
// where it holds kana; made of kanji alone it reads as Chinese, named.
TEST(CharsetGuess, EncodingSetReadsAsWithItsLabels)
{
    struct Case {
        const char* file;
        const char* label;     // for a file that has none
        const char* named;     // by the line of the guess
        const char* japanese;  // the encoding of a Japanese file, else null
        const char* eucJpNamed;
    };
    const Case cases[] = {
        {"gbk-ca-libsgfc.sgf", nullptr, "GB18030", nullptr, nullptr},
        {"gbk-noca-multigo-problem.sgf", "GBK", "GB18030", nullptr, nullptr},
        {"gb2312-ca-sabaki-chinese.sgf", nullptr, "GB18030", nullptr, nullptr},
        {"gb18030-ca-mingren-1988-zh-hans.sgf", nullptr, "GB18030", nullptr, nullptr},
        {"big5-ca-mingren-1988-zh-hant.sgf", nullptr, "Big5", nullptr, nullptr},
        {"euckr-ca-sabaki-korean.sgf", nullptr, "GB18030", nullptr, nullptr},
        {"iso2022jp-ca-libsgfc.sgf", nullptr, "ISO-2022-JP", nullptr, nullptr},
        {"sjis-ca-libsgfc.sgf", nullptr, "", "CP932", "EUC-JP"},
        {"sjis-ca-mingren-1988-ja.sgf", nullptr, "", "CP932", "GB18030"},
        {"sjis-ca-sabaki-japanese.sgf", nullptr, "", "CP932", "GB18030"},
        {"sjis-noca-nihonkiin-2025.sgf", "Shift_JIS", "", "CP932", "EUC-JP"},
        {"utf8-ca-mingren-1988-ja.sgf", nullptr, "", "UTF-8", "GB18030"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = testsupport::RealDataPath(std::string("sgf/encoding/") + c.file);
        if (path.empty()) {
            GTEST_SKIP() << testsupport::NoSharedData();
        }
        const std::string bytes = filebytes::Read(path);
        const std::string bare = WithoutCharsetLabel(bytes);
        const Reading unlabelled = Read(bare);
        EXPECT_SJIS_EQ(c.named, unlabelled.named);
        const Reading original = Read(c.label != nullptr ? WithLabel(bytes, c.label) : bytes);
        EXPECT_SJIS_EQ("", original.named);
        const std::string label = c.label != nullptr ? c.label : SgfText::DeclaredCharset(bytes);
        const std::string readAs = ReadAsLabel(label, c.named);
        const Reading labelled = readAs == label ? original : Read(WithLabel(bare, readAs.c_str()));
        EXPECT_TRUE(labelled.SameAs(unlabelled)) << Difference(labelled, unlabelled);
        if (c.japanese == nullptr) {
            continue;
        }
        std::string text;
        ASSERT_TRUE(TextCodec::ToUtf8From(c.japanese, bare, text, "?"));
        const std::string eucJpBytes = Encoded("EUC-JP-MS", text);
        const Reading eucJp = Read(eucJpBytes);
        EXPECT_SJIS_EQ(c.eucJpNamed, eucJp.named);
        const Reading expected = std::string_view(c.eucJpNamed) == "EUC-JP"
                                     ? original
                                     : Read(WithLabel(eucJpBytes, c.eucJpNamed));
        EXPECT_TRUE(expected.SameAs(eucJp)) << "in EUC-JP: " << Difference(expected, eucJp);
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
            const std::string bare = WithoutCharsetLabel(text);
            if (!TextCodec::FromUtf8To(form.charset, bare, unlabelled) ||
                !TextCodec::FromUtf8To(form.charset, WithLabel(bare, form.label), labelled) ||
                labelled.empty()) {
                continue;
            }
            ++counts[i].tried;
            const Reading expected = Read(labelled);
            const Reading actual = Read(unlabelled);
            // (Where Shift-JIS reads the few bytes beyond ASCII alike, the guess may leave it.)
            if (expected.SameAs(actual) && (actual.named == form.named || actual.named.empty())) {
                ++counts[i].same;
            } else {
                ADD_FAILURE() << file << " in " << form.name << ": named "
                              << testsupport::Readable(actual.named) << ", "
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

namespace {

// The names of one script in the list of real players' names (UTF-8).
std::vector<std::string> PlayerNames(std::string_view script)
{
    const std::string list =
        filebytes::Read(testsupport::TestDataPath("unlabelled/player-names.tsv"));
    std::vector<std::string> names;
    for (const auto& [lineScript, name] : ScriptedNames(list)) {
        if (lineScript == script) {
            names.push_back(name);
        }
    }
    return names;
}

// The characters of a UTF-8 text that are not ASCII.
std::string BeyondAscii(const std::string& utf8)
{
    std::string beyond;
    std::copy_if(utf8.begin(), utf8.end(), std::back_inserter(beyond),
                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyond;
}

// The records made of each name: beside the next name of the list, the two with ranks, and
// beside a server nickname of ASCII letters.
std::vector<std::string> NamesOnlyRecords(const std::vector<std::string>& names,
                                          const std::string& rank)
{
    static const char* const kNicknames[] = {"Eason", "darkhorse7", "maker", "ch990901"};
    std::vector<std::string> records;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string& next = names[(i + 1) % names.size()];
        const std::string ranks = "BR[" + rank + "]WR[" + rank + "]";
        const std::string nickname = kNicknames[i % std::size(kNicknames)];
        for (const std::string& info :
             {"PB[" + name + "]PW[" + next + "]", "PB[" + name + "]PW[" + next + "]" + ranks,
              "PB[" + nickname + "]PW[" + name + "]"}) {
            records.push_back("(;GM[1]FF[4]SZ[19]" + info + "RE[B+R];B[pd];W[dd];B[pq];W[dp])");
        }
    }
    return records;
}

}  // namespace

// Records that hold nothing but real players' names (and a rank), as servers and programs write
// them without a CA: Chinese names in GB2312, GBK and Big5, Korean ones in EUC-KR, Japanese ones
// in EUC-JP with kana and without. Each reads as with its label, or names the encoding it was
// read in (and reads as the file labelled with that). A Chinese or Korean name, whose bytes make
// common kanji in EUC-JP as well, is never read as Japanese.
TEST(CharsetGuess, NamesAloneReadAsWithTheirLabelOrNameTheGuess)
{
    struct Set {
        const char* script;
        const char* charset;
        const char* label;
        const char8_t* rank;
        // What every record of the set names; null where the set is read by no one guess.
        const char* named;
    };
    const Set sets[] = {
        {"zh-hans", "GB2312", "GB2312", u8"九段", "GB18030"},
        {"zh-hans", "GBK", "GBK", u8"九段", "GB18030"},
        {"zh-hant", "BIG5", "Big5", u8"九段", "Big5"},
        {"ja-kana", "EUC-JP-MS", "EUC-JP", u8"初段", "EUC-JP"},
        // Kanji alone, as Hangul, make common hanzi in GBK: the collection holds some of them,
        // and the line tells the encoding they were taken in.
        {"ja", "EUC-JP-MS", "EUC-JP", u8"九段", nullptr},
        {"ko", "EUC-KR", "EUC-KR", u8"9단", nullptr},
    };
    // Names that no guess reads as their label when they are all the record holds beyond ASCII,
    // and the encoding each is read in.
    struct Exception {
        const char8_t* name;
        const char* charset;
        const char* named;
    };
    const Exception exceptions[] = {
        // Their GB2312 bytes are well-formed UTF-8 too (the characters they make are lost, told).
        {u8"时越", "GB2312", ""},
        {u8"檀啸", "GB2312", ""},
        {u8"时越", "GBK", ""},
        {u8"檀啸", "GBK", ""},
        // 一力辽 makes common hanzi in Big5 too.
        {u8"一力辽", "GB2312", "Big5"},
        {u8"一力辽", "GBK", "Big5"},
        {u8"陳耀燁", "BIG5", "GB18030"},
        // 琬 has no place in JIS X 0208: EUC-JP writes it in three bytes, and the name reads as
        // Shift-JIS half-width kana and a kanji, which no guess can tell wrong.
        {u8"王銘琬", "EUC-JP-MS", ""},
    };
    for (const Set& set : sets) {
        const std::vector<std::string> names = PlayerNames(set.script);
        ASSERT_FALSE(names.empty()) << set.script;
        for (const std::string& utf8 : NamesOnlyRecords(names, Utf8(set.rank))) {
            std::string bytes;
            if (!TextCodec::FromUtf8To(set.charset, utf8, bytes)) {
                continue;  // a name the encoding cannot write
            }
            SCOPED_TRACE(std::string(set.charset) + " " + utf8);
            const Reading reading = Read(bytes);
            const char* named = set.named;
            for (const Exception& exception : exceptions) {
                if (std::string_view(exception.charset) == set.charset &&
                    BeyondAscii(utf8) == Utf8(exception.name)) {
                    named = exception.named;
                }
            }
            if (named != nullptr) {
                EXPECT_SJIS_EQ(named, reading.named);
            } else {
                EXPECT_NE("", reading.named);
                EXPECT_NE("EUC-JP", reading.named);
            }
            if (reading.named.empty()) {
                continue;  // read as UTF-8 or Shift-JIS, as the exceptions say
            }
            const Reading asNamed = Read(WithLabel(bytes, reading.named.c_str()));
            EXPECT_TRUE(asNamed.SameAs(reading)) << Difference(asNamed, reading);
            if (named == set.named && named != nullptr) {
                const Reading labelled = Read(WithLabel(bytes, set.label));
                EXPECT_TRUE(labelled.SameAs(reading)) << Difference(labelled, reading);
            }
        }
    }
}
