#include <fstream>

#include <gtest/gtest.h>

#include "SgfBytes.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/rules/HandicapPattern.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

namespace {

std::string Utf8(const char8_t* text)
{
    return std::string(reinterpret_cast<const char*>(text));
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace

TEST(SgfReader, FollowsTheFirstVariationAtEveryBranch)
{
    struct Case {
        const char* sgf;
        const char* mainLine;
    };
    const Case cases[] = {
        {"(;SZ[19];B[aa](;W[bb];B[cc])(;W[dd];B[ee]))", "112233"},
        {"(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))", "112233"},
        {"(;B[aa];W[bb])(;B[cc];W[dd])", "1122"},
        {"Text (with brackets) before the game\n(;B[aa]C[(;W[zz\\])];W[bb])", "1122"},
        {"(;B[aa];W[bb]", "1122"},  // never closed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        EXPECT_EQ(c.mainLine, ReadSgfBytes(c.sgf).mainLine.Text());
    }
}

// Only the main line is read; every variation left out is named by the move it starts at (in
// the main line as read) and the moves it holds, its own variations included.
TEST(SgfReader, NamesEveryVariationItLeavesOut)
{
    struct Case {
        const char* sgf;
        const char* mainLine;
        std::vector<const char*> problems;
    };
    const Case cases[] = {
        {"(;SZ[19];B[aa](;W[bb];B[cc])(;W[dd];B[ee]))",
         "112233",
         {"2手目からの変化（2手）は読みません"}},
        // Named in the order of the main line, although the deeper branch comes first in the
        // file.
        {"(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee])(;W[ff]))",
         "112233",
         {"2手目からの変化（1手）は読みません", "2手目からの変化（1手）は読みません",
          "3手目からの変化（1手）は読みません"}},
        {"(;GM[1](;B[aa];W[bb])(;B[cc];W[dd];B[ee]))",
         "1122",
         {"1手目からの変化（3手）は読みません"}},
        // A variation's own branches and a move in a long old-style name count with it.
        {"(;B[aa](;W[bb])(;W[cc](;Black[dd])(;B[ee];W[ff])))",
         "1122",
         {"2手目からの変化（4手）は読みません"}},
        {"(;B[aa](;W[bb])(;AB[cc]C[setup only]))",
         "1122",
         {"2手目からの変化（着手なし）は読みません"}},
        // Brackets and parentheses inside a value are text.
        {"(;B[aa](;W[bb])(;W[cc]C[(;B[dd\\](;W[ee\\]) ]))",
         "1122",
         {"2手目からの変化（1手）は読みません"}},
        // The number is the one of the main line as read, a pass put in included.
        {"(;B[aa];B[bb](;W[cc])(;W[dd]))",
         "11002233",
         {"2手目に同じ色の着手が続くのでパスを入れました", "4手目からの変化（1手）は読みません"}},
        {"(;B[aa](;W[bb])(;W[cc]))(;B[dd])",
         "1122",
         {"2手目からの変化（1手）は読みません", "2つ目以降の棋譜は読みません"}},
        {"(;B[aa];W[bb])", "1122", {}},
        {"(;B[aa](;W[bb]", "1122", {"ファイルが途中で切れています"}},  // cut in the first variation
        {"(;GM[2];B[aa](;W[bb])(;W[cc]))", "", {"囲碁の棋譜ではありません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        StringArray problems;
        EXPECT_EQ(c.mainLine, ReadSgfBytes(c.sgf, &problems).mainLine.Text());
        ASSERT_EQ(static_cast<int>(c.problems.size()), problems.GetCount());
        for (int i = 1; i <= problems.GetCount(); ++i) {
            EXPECT_SJIS_EQ(c.problems[static_cast<size_t>(i - 1)], problems[i]);
        }
    }
}

// The shape of a real game record: two branches at move 99, the first a comment and the
// game's own continuation, the second one move of its own.
TEST(SgfReader, KeepsTheGamesContinuationAndNamesTheOtherBranch)
{
    std::string sgf = "(;GM[1]FF[4]SZ[19]PB[AlphaGo]PW[Lee Sedol]";
    MoveList expected;
    for (int i = 0; i < 98; ++i) {
        const char x = static_cast<char>('a' + i % 19);
        const char y = static_cast<char>('a' + i / 19);
        sgf += std::string(i % 2 == 0 ? ";B[" : ";W[") + x + y + "]";
        expected.AppendMove(Move::At(i % 19 + 1, i / 19 + 1));
    }
    sgf +=
        "(;B[pp]C[Operator error. See variation.];W[qq];B[rr])(;B[oo]C[AlphaGo recommended this "
        "move.]))";
    StringArray problems;
    const GameRecord record = ReadSgfBytes(sgf, &problems);
    EXPECT_EQ(expected.Text() + "gghhii", record.mainLine.Text());
    ASSERT_EQ(1, record.annotations.GetCount());
    EXPECT_EQ(99, record.annotations[1].key);
    EXPECT_SJIS_EQ("Operator error. See variation.", record.annotations[1].comment);
    ASSERT_EQ(1, problems.GetCount());
    EXPECT_SJIS_EQ("99手目からの変化（1手）は読みません", problems[1]);
}

TEST(SgfReader, PassesKeepTheColoursOfLaterMoves)
{
    struct Case {
        const char* sgf;
        const char* mainLine;
    };
    const Case cases[] = {
        {"(;SZ[19];B[aa];W[];B[tt];W[bb])", "11000022"},
        {"(;SZ[9];B[aa];W[tt];B[bb])", "110022"},
        // Our own special moves come back as they were written.
        {"(;B[``];W[a`];B[b`])", "001020"},
        // A point off the board plays no stone; it stays in the line as a pass.
        {"(;SZ[13];B[zz];W[];B[aa])", "000011"},
        // Two moves of one colour in a row get a pass between them.
        {"(;B[aa];B[bb];W[cc])", "11002233"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        const GameRecord record = ReadSgfBytes(c.sgf);
        EXPECT_EQ(c.mainLine, record.mainLine.Text());
        EXPECT_EQ(1, record.game.rules.firstPlayer);
    }
}

TEST(SgfReader, KeepsTheMoveOfANodeThatStartsWithAnotherProperty)
{
    const GameRecord record =
        ReadSgfBytes("(;GM[1]C[about the game];C[first]B[aa];BL[30]W[bb]C[second];C[after])");
    EXPECT_EQ("1122", record.mainLine.Text());
    EXPECT_SJIS_EQ("about the game", record.game.note);
    ASSERT_EQ(2, record.annotations.GetCount());
    EXPECT_EQ(1, record.annotations[1].key);
    EXPECT_SJIS_EQ("first", record.annotations[1].comment);
    EXPECT_EQ(3, record.annotations[1].moveEvaluation);
    EXPECT_EQ(0, record.annotations[1].positionEvaluation);
    EXPECT_EQ(2, record.annotations[2].key);
    EXPECT_SJIS_EQ("second\r\nafter", record.annotations[2].comment);
}

TEST(SgfReader, FirstWhiteMoveMakesWhiteTheFirstPlayer)
{
    const GameRecord record = ReadSgfBytes("(;HA[2];W[pp];B[dd])");
    EXPECT_EQ(2, record.game.rules.firstPlayer);
    EXPECT_EQ("gg44", record.mainLine.Text());
}

TEST(SgfReader, ResolvesEscapesAsTheFormatDefines)
{
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"a\\]b", "a]b"},
        {"a\\\\b", "a\\b"},
        {"ends with \\\\", "ends with \\"},
        {"soft\\\nbreak", "softbreak"},
        {"two\nlines", "two\r\nlines"},
        {"two\r\nlines", "two\r\nlines"},
        {"\\:colon", ":colon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const GameRecord record = ReadSgfBytes(std::string("(;C[") + c.value + "]EV[" + c.value +
                                               "];B[aa]C[" + c.value + "])");
        EXPECT_SJIS_EQ(c.text, record.game.note);
        EXPECT_SJIS_EQ(c.text, record.annotations[1].comment);
        EXPECT_EQ("11", record.mainLine.Text());
    }
    // Simple texts take line breaks as blanks.
    EXPECT_SJIS_EQ("two lines", ReadSgfBytes("(;PB[two\r\nlines ])").game.black.name);
}

TEST(SgfReader, DoubleByteCharactersEndingInBackslashOrBracketDoNotEscape)
{
    // ソ and 表 end in the byte of "\"; the value must still end at the next "]".
    const GameRecord record = ReadSgfBytes("(;PB[ソ]PW[表]C[申];B[aa])");
    EXPECT_SJIS_EQ("ソ", record.game.black.name);
    EXPECT_SJIS_EQ("表", record.game.white.name);
    EXPECT_SJIS_EQ("申", record.game.note);
    EXPECT_EQ("11", record.mainLine.Text());
}

TEST(SgfReader, ConvertsTextsOfUtf8FilesToShiftJis)
{
    const std::string name = Utf8(u8"井山裕太");
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct Case {
        std::string sgf;
        const char* black;
    };
    const Case cases[] = {
        {"(;CA[UTF-8]PB[" + name + "]PW[x" + emoji + "y];B[aa])", "井山裕太"},
        {"(;CA[utf8]PB[" + name + "];B[aa])", "井山裕太"},
        {"\xEF\xBB\xBF(;PB[" + name + "];B[aa])", "井山裕太"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        const GameRecord record = ReadSgfBytes(c.sgf);
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_EQ("11", record.mainLine.Text());
    }
    StringArray problems;
    EXPECT_SJIS_EQ("x〓y", ReadSgfBytes(cases[0].sgf, &problems).game.white.name);
    EXPECT_EQ(1, problems.GetCount());
    // A broken sequence never swallows the "]" after it.
    EXPECT_SJIS_EQ("〓", ReadSgfBytes("(;CA[UTF-8]PB[\xE4\xBA];B[aa])").game.black.name);
}

// A file that does not say its encoding is read in the one its bytes show; whatever a record
// cannot keep (no Shift-JIS form, no character at all, control bytes) becomes "〓", reported.
TEST(SgfReader, FileWithoutCharsetIsReadInTheEncodingItsBytesShow)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string sgf;
        const char* black;
        const char* note;
        int problems;
    };
    const Case cases[] = {
        {"Shift-JIS", "(;PB[山下敬吾]C[名局];B[aa])", "山下敬吾", "名局", 0},
        {"UTF-8", "(;PB[" + Utf8(u8"山下x") + "]C[" + Utf8(u8"名局") + "];B[aa])", "山下x", "名局",
         0},
        // GBK 古力, 妙手: read as Shift-JIS, half-width kana.
        {"GBK", "(;PB[\xB9\xC5\xC1\xA6]C[\xC3\xEE\xCA\xD6];B[aa])", "古力", "妙手", 1},
        {"Latin-1", "(;PB[Jos\xE9]C[Tr\xE8s bien];B[aa])", "Jos〓", "Tr〓s bien", 2},
        {"labelled Shift-JIS but UTF-8",
         "(;CA[Shift_JIS]PB[" + Utf8(u8"山下") + "]C[" + Utf8(u8"名局") + "];B[aa])", "山下",
         "名局", 0},
        {"labelled ASCII but Latin-1", "(;CA[ASCII]PB[Jos\xE9]C[ok];B[aa])", "Jos〓", "ok", 1},
        {"Shift-JIS with stray bytes", "(;PB[山下\x80]C[x\ty\x00z\x7F];B[aa])"s, "山下〓",
         "x y〓z〓", 2},
        {"UTF-8 with a control byte",
         "(;CA[UTF-8]PB[a\x1B"
         "b]C[ok];B[aa])",
         "a〓b", "ok", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringArray problems;
        const GameRecord record = ReadSgfBytes(c.sgf, &problems);
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_SJIS_EQ(c.note, record.game.note);
        EXPECT_EQ("11", record.mainLine.Text());
        EXPECT_EQ(c.problems, problems.GetCount());
    }
    StringArray problems;
    ReadSgfBytes("(;PB[山下\x80]C[x\ty\x00z\x7F];B[aa])"s, &problems);
    ASSERT_EQ(2, problems.GetCount());
    EXPECT_SJIS_EQ("1文字をシフトJISに変換できません", problems[1]);
    EXPECT_SJIS_EQ("制御文字2個を〓に置き換えました", problems[2]);
    ReadSgfBytes(cases[3].sgf, &problems);
    ASSERT_EQ(2, problems.GetCount());
    EXPECT_SJIS_EQ("文字コードの指定がないため、Windows-1252として読みました", problems[1]);
    EXPECT_SJIS_EQ("2文字をシフトJISに変換できません", problems[2]);
}

// A file without a CA that its bytes show to be in an encoding other than Shift-JIS and UTF-8
// says so first among its problems, naming the encoding as a CA names it, so that a wrong guess
// can be seen and mended. A file whose CA names its encoding gets no such line, nor does one of
// Shift-JIS, UTF-8 or plain ASCII.
TEST(SgfReader, NamesTheEncodingItGuessed)
{
    struct Case {
        const char* what;
        std::string sgf;
        const char* black;
        const char* named;  // the encoding the first problem names; empty for none
    };
    const Case cases[] = {
        // GB2312 柯洁.
        {"GB2312", "(;PB[\xBF\xC2\xBD\xE0]PW[x];B[pd];W[dp])", "柯〓", "GB18030"},
        // Big5 俞斌 with a rank.
        {"Big5", "(;PB[\xAB\x5C\xD9\x79]BR[\xA4\x45\xAC\x71]PW[x];B[pd];W[dp])", "〓斌", "Big5"},
        // EUC-JP 囲碁の本.
        {"EUC-JP with kana", "(;PB[\xB0\xCF\xB8\xEB\xA4\xCE\xCB\xDC]PW[x];B[pd];W[dp])", "囲碁の本",
         "EUC-JP"},
        // ISO-2022-JP ぽ, which its escapes show: no control byte is left to replace.
        {"ISO-2022-JP", "(;PB[\x1B$B$]\x1B(B]PW[x];B[pd];W[dp])", "ぽ", "ISO-2022-JP"},
        {"labelled GB2312", "(;CA[GB2312]PB[\xBF\xC2\xBD\xE0]PW[x];B[pd];W[dp])", "柯〓", ""},
        {"labelled ISO-2022-JP", "(;CA[ISO-2022-JP]PB[\x1B$B$]\x1B(B]PW[x];B[pd];W[dp])", "ぽ", ""},
        // A CA the system does not know is a CA all the same: the guess reads the bytes.
        {"labelled with an unknown name", "(;CA[foo]PB[\xBF\xC2\xBD\xE0]PW[x];B[pd];W[dp])", "柯〓",
         ""},
        {"Shift-JIS", "(;PB[囲碁]PW[x];B[pd];W[dp])", "囲碁", ""},
        {"UTF-8", "(;PB[" + Utf8(u8"囲碁") + "]PW[x];B[pd];W[dp])", "囲碁", ""},
        {"ASCII", "(;PB[Go]PW[x];B[pd];W[dp])", "Go", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringArray problems;
        const GameRecord record = ReadSgfBytes(c.sgf, &problems);
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_EQ("g44g", record.mainLine.Text());
        const std::string line =
            std::string("文字コードの指定がないため、") + c.named + "として読みました";
        const std::string first = problems.GetCount() > 0 ? problems[1] : std::string();
        if (*c.named == '\0') {
            EXPECT_EQ(std::string::npos, first.find("文字コードの指定"))
                << testsupport::Readable(first);
        } else {
            EXPECT_SJIS_EQ(line, first);
        }
        for (int i = 2; i <= problems.GetCount(); ++i) {
            EXPECT_EQ(std::string::npos, problems[i].find("文字コードの指定"));
            EXPECT_EQ(std::string::npos, problems[i].find("制御文字"));
        }
    }
}

// Properties written after "(" without the ";" of the root node are the root node's; a trail
// byte 0x5C of a Shift-JIS character just before "]" escapes nothing.
TEST(SgfReader, PropertiesBeforeTheFirstSemicolonAreTheRootNode)
{
    struct Case {
        const char* what;
        std::string sgf;
        const char* black;
        const char* moves;
    };
    const Case cases[] = {
        {"no semicolon", "(\r\nPB[申眞ソ]\r\nBR[九段]\n;B[pd];W[dp])", "申眞ソ", "g44g"},
        {"right after the parenthesis", "(PB[ソ]PW[x];B[pd])", "ソ", "g4"},
        {"with a semicolon", "(;PB[ソ];B[pd])", "ソ", "g4"},
        {"prose before the game", "see (this) and (those [1]) (PB[ソ];B[pd])", "ソ", "g4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringArray problems;
        const GameRecord record = ReadSgfBytes(c.sgf, &problems);
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_EQ(c.moves, record.mainLine.Text());
        EXPECT_TRUE(problems.IsEmpty()) << testsupport::Readable(problems[1]);
    }
}

// A record of a national Go association as it publishes them: Shift-JIS without CA, the root's
// properties with no ";" before them, names whose last byte is 0x5C. Every text comes into
// the record byte for byte.
TEST(SgfReader, ReadsTheAssociationsRecordByteForByte)
{
    const std::string path = testsupport::TestDataPath("sgf/encoding/sjis-noca-nihonkiin-2025.sgf");
    GameRecord record;
    SgfReader reader(path, record);
    ASSERT_TRUE(reader.Read());
    EXPECT_TRUE(reader.problems.IsEmpty()) << testsupport::Readable(reader.problems[1]);
    const GameInfo& game = record.game;
    EXPECT_SJIS_EQ("\x90\x5C\xE1\xC1\x83\x5C", game.black.name);  // 申眞ソ
    EXPECT_SJIS_EQ("\x8B\xE3\x92\x69", game.black.rank);          // 九段
    EXPECT_SJIS_EQ("\x93\x7D\x8B\x42\x94\xF2", game.white.name);  // 党毅飛
    EXPECT_SJIS_EQ("\x8B\xE3\x92\x69", game.white.rank);
    EXPECT_SJIS_EQ("\x8A\xD8\x8D\x91\x8A\xFB\x89\x40", game.place.name);  // 韓国棋院
    EXPECT_EQ(
        "g44g3h4h"
        "3g4f2e44",
        record.mainLine.Text());
    EXPECT_EQ(1, game.rules.firstPlayer);
    EXPECT_EQ("sjis-noca-nihonkiin-2025.sgf", record.header.sourceFile);
}

TEST(SgfReader, ReadsUtf16Files)
{
    const std::string text = Utf8(u8"(;PB[本因坊];B[aa])");
    std::string utf16 = "\xFF\xFE";
    std::u16string wide = u"(;PB[本因坊];B[aa])";
    for (char16_t c : wide) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    const GameRecord record = ReadSgfBytes(utf16);
    EXPECT_SJIS_EQ("本因坊", record.game.black.name);
    EXPECT_EQ("11", record.mainLine.Text());
}

TEST(SgfReader, HandicapPlacesStandardStonesOnlyWithoutSetupStones)
{
    struct Case {
        const char* sgf;
        MoveList black;
    };
    const Case cases[] = {
        {"(;HA[4];W[aa])", HandicapPattern::Get(19, 4)},
        {"(;HA[4]AB[aa][bb];W[cc])", MoveList("1122")},
        {"(;HA[4];AB[aa][bb];W[cc])", MoveList("1122")},  // stones in the second node
        {"(;SZ[9]HA[3];W[aa])", HandicapPattern::Get(9, 3)},
        {"(;SZ[13]HA[5];W[aa])", HandicapPattern::Get(13, 5)},
        {"(;SZ[7]HA[2];W[aa])", MoveList()},  // no pattern for 7 lines: nothing off the board
        {"(;HA[1];B[aa])", MoveList()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        EXPECT_EQ(c.black, ReadSgfBytes(c.sgf).game.rules.setup.black);
    }
    EXPECT_FALSE(HandicapPattern::Get(9, 3).IsEmpty());
}

TEST(SgfReader, HandicapIsNotCarriedIntoTheNextFile)
{
    GameRecord first;
    GameRecord second;
    SgfReader reader;
    reader.target = &first;
    reader.ReadBytes("(;HA[4];W[aa])");
    EXPECT_EQ(4, reader.handicap);
    reader.target = &second;
    reader.ReadBytes("(;B[aa])");
    EXPECT_EQ(0, reader.handicap);
    EXPECT_TRUE(second.game.rules.setup.black.IsEmpty());
}

TEST(SgfReader, ReadsSetupStonesAndCompressedLists)
{
    const GameRecord record = ReadSgfBytes("(;SZ[9]AB[aa:bb][ee]AW[cc][zz];B[dd])");
    EXPECT_EQ(
        "11122122"
        "55",
        record.game.rules.setup.black.Text());
    EXPECT_EQ("33", record.game.rules.setup.white.Text());
}

TEST(SgfReader, ReadsResults)
{
    struct Case {
        const char* value;
        int winner;
        int manner;
        double margin;
        const char* remarks;
    };
    const Case cases[] = {
        {"W+R", 2, 2, 0.0, ""},
        {"W+Resign", 2, 2, 0.0, ""},
        {"B+3.5", 1, 1, 3.5, ""},
        {"B+", 1, 0, 0.0, ""},
        {"B+T", 1, 4, 0.0, ""},
        {"W+F", 2, 5, 0.0, ""},
        {"0", 3, 3, 0.0, ""},
        {"Draw", 3, 3, 0.0, ""},
        {"draw", 3, 3, 0.0, ""},
        {"Void", 4, 0, 0.0, ""},
        {"O", 6, 0, 0.0, ""},
        {"?", 0, 0, 0.0, "?"},
        {"黒中押勝", 0, 0, 0.0, "黒中押勝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const GameResult result = ReadSgfBytes(std::string("(;RE[") + c.value + "])").game.result;
        EXPECT_EQ(c.winner, result.winner);
        EXPECT_EQ(c.manner, result.manner);
        EXPECT_DOUBLE_EQ(c.margin, result.margin);
        EXPECT_SJIS_EQ(c.remarks, result.remarks);
    }
}

TEST(SgfReader, ReadsDatesKomiAndBoardSize)
{
    struct Case {
        const char* properties;
        const char* date;
        double komi;
        int columns;
        int rows;
    };
    const Case cases[] = {
        {"DT[2005-12-22]KM[6.5]", "2005/12/22", 6.5, 19, 19},
        {"DT[2005/12/22]KM[-0.5]SZ[9]", "2005/12/22", -0.5, 9, 9},
        {"DT[1996-10-18,19]KM[ 5.5 ]SZ[13]", "1996/10/18", 5.5, 13, 13},
        {"DT[1941]KM[nan]SZ[7]", "1941/00/00", 0.0, 7, 7},
        {"DT[ever]KM[0]SZ[19:13]", "0000/00/00", 0.0, 19, 13},
        {"DT[2018.04.27]", "2018/04/27", 0.0, 19, 19},
        {"DT[2018.4.7,8]", "2018/04/07", 0.0, 19, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        const GameInfo info = ReadSgfBytes(std::string("(;") + c.properties + ")").game;
        EXPECT_EQ(c.date, info.dates.first.date.Format());
        EXPECT_DOUBLE_EQ(c.komi, info.rules.komi);
        EXPECT_EQ(c.columns, info.rules.boardSize.x);
        EXPECT_EQ(c.rows, info.rules.boardSize.y);
    }
}

TEST(SgfReader, RefusesMovesItCannotHold)
{
    struct Case {
        const char* sgf;
    };
    const Case cases[] = {{"(;SZ[25];B[aa];W[yy])"}, {"(;GM[2];B[aa])"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        StringArray problems;
        const GameRecord record = ReadSgfBytes(c.sgf, &problems);
        EXPECT_TRUE(record.mainLine.IsEmpty());
        EXPECT_FALSE(problems.IsEmpty());
    }
}

// A file that ends before its game is closed is named as cut; a value the file ends inside is
// not read (a cut point makes no move, a cut text is not kept in part), and whatever was read
// whole stays.
TEST(SgfReader, AFileCutShortIsNamedAndItsCutValueIsNotRead)
{
    struct Case {
        const char* sgf;
        const char* mainLine;
        const char* black;
        int comments;
        const char* cut;  // the last problem line; nullptr: no line
    };
    const Case cases[] = {
        {"(;B[aa];W[bb])", "1122", "", 0, nullptr},
        {"(;B[aa];W[bb]", "1122", "", 0, "ファイルが途中で切れています"},
        {"(;B[aa];W[bb]C", "1122", "", 0, "ファイルが途中で切れています"},
        {"(;B[aa];W[b", "11", "", 0, "ファイルが2手目の途中で切れているので、1手までを読みます"},
        {"(;B[aa];W[bb];", "1122", "", 0, "ファイルが途中で切れています"},
        {"(;B[", "", "", 0, "ファイルが1手目の途中で切れているので、着手は読みません"},
        {"(;B[aa]C[good];W[bb]C[half a comm", "1122", "", 1,
         "ファイルが途中で切れているので、最後のC[…]は読みません"},
        {"(;PB[Hon", "", "", 0, "ファイルが途中で切れているので、最後のPB[…]は読みません"},
        {"(;PB[A]AB[aa][b", "", "A", 0, "ファイルが途中で切れているので、最後のAB[…]は読みません"},
        {"(;PB[A];B[aa]C[x\\]", "11", "A", 0,
         "ファイルが途中で切れているので、最後のC[…]は読みません"},
        // The main line is whole; a variation after it is cut.
        {"(;B[aa](;W[bb])(;W[c", "1122", "", 0, "ファイルが途中で切れています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        StringArray problems;
        const GameRecord record = ReadSgfBytes(c.sgf, &problems);
        EXPECT_EQ(c.mainLine, record.mainLine.Text());
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_EQ(c.comments, record.annotations.GetCount());
        for (const std::string& line : problems) {
            EXPECT_EQ(std::string::npos, line.find("パス")) << testsupport::Readable(line);
        }
        if (c.cut == nullptr) {
            EXPECT_TRUE(problems.IsEmpty());
        } else {
            ASSERT_FALSE(problems.IsEmpty());
            EXPECT_SJIS_EQ(c.cut, problems[problems.GetCount()]);
        }
    }
}

TEST(SgfReader, LongMainLineStopsAtTheRecordLimit)
{
    std::string sgf = "(;SZ[19]";
    for (int i = 0; i < 1100; ++i) {
        sgf += i % 2 == 0 ? ";B[]" : ";W[]";
    }
    sgf += ")";
    StringArray problems;
    const GameRecord record = ReadSgfBytes(sgf, &problems);
    EXPECT_EQ(SgfReader::kMaxMoves, record.mainLine.Count());
    EXPECT_EQ(1, problems.GetCount());
}

TEST(SgfReader, FileWithoutGameGivesAnEmptyGameRecord)
{
    testsupport::TempFolder folder;
    const char* texts[] = {"no game here", "(no node)", ""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string path = folder.Path() + "/empty.sgf";
        WriteFile(path, text);
        GameRecord record;
        SgfReader reader(path, record);
        EXPECT_TRUE(reader.Read());
        EXPECT_EQ(9, record.header.dataKind);
        EXPECT_EQ("empty.sgf", record.header.sourceFile);
        EXPECT_TRUE(record.mainLine.IsEmpty());
        EXPECT_TRUE(record.annotations.IsEmpty());
        EXPECT_FALSE(reader.problems.IsEmpty());
    }
}

TEST(SgfReader, MissingFileLeavesTheRecordAlone)
{
    GameRecord record;
    record.game.title = "kept";
    SgfReader reader("/no/such/folder/x.sgf", record);
    EXPECT_FALSE(reader.Read());
    EXPECT_SJIS_EQ("kept", record.game.title);
    EXPECT_EQ(0, record.header.dataKind);
    EXPECT_SJIS_EQ("ファイルを開けません", reader.problems[1]);
}

// HA places the standard stones only where they can be meant: a whole 2 to 9, no black stones
// of the file, and White to play first (or no moves). What is not placed is reported.
TEST(SgfReader, HandicapStonesOnlyForAWholeCountBeforeWhitesFirstMove)
{
    struct Case {
        const char* sgf;
        MoveList black;
        const char* mainLine;
        int problems;
    };
    const Case cases[] = {
        {"(;HA[4];W[pp])", HandicapPattern::Get(19, 4), "gg", 0},
        {"(;HA[4])", HandicapPattern::Get(19, 4), "", 0},
        {"(;HA[4.0];W[pp])", HandicapPattern::Get(19, 4), "gg", 0},
        {"(;HA[ 9 ];W[pp])", HandicapPattern::Get(19, 9), "gg", 0},
        // A komi in the wrong property: an even game whose moves stay where they were played.
        {"(;HA[7.5];B[dd];W[pp];B[dp])", MoveList(), "44gg4g", 1},
        // Free placement: the handicap stones are Black's first moves.
        {"(;HA[3];B[dd];B[pd];B[dp];W[pp])", MoveList(), "4400g4004ggg", 2},  // passes noted
        {"(;HA[10];W[pp])", MoveList(), "gg", 1},
        {"(;HA[-2];W[pp])", MoveList(), "gg", 1},
        {"(;HA[5555555555];W[pp])", MoveList(), "gg", 1},
        {"(;HA[two];W[pp])", MoveList(), "gg", 1},
        {"(;HA[0];B[dd])", MoveList(), "44", 0},
        {"(;HA[1];B[dd])", MoveList(), "44", 0},
        {"(;HA[3]AB[dd][pd];B[dp])", MoveList("44g4"), "4g", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sgf);
        StringArray problems;
        const GameRecord record = ReadSgfBytes(c.sgf, &problems);
        EXPECT_EQ(c.black, record.game.rules.setup.black);
        EXPECT_EQ(c.mainLine, record.mainLine.Text());
        EXPECT_EQ(c.problems, problems.GetCount());
    }
}

// Every number taken from a file is held to its field's range before it is stored or cast.
TEST(SgfReader, NumbersOutsideTheirFieldsSaturate)
{
    struct Case {
        const char* property;
        const char* value;
        double komi;
        int mainTime;
        int handicap;
        double margin;
    };
    const Case cases[] = {
        {"KM", "5555555555", 1000.0, 0, 0, 0.0},
        {"KM", "-99999999999999999", -1000.0, 0, 0, 0.0},
        {"KM", "nan", 0.0, 0, 0, 0.0},
        {"KM", "", 0.0, 0, 0, 0.0},
        {"TM", "5555555555", 0.0, 92592593, 0, 0.0},
        {"TM", "-600", 0.0, 0, 0, 0.0},
        {"TM", "inf", 0.0, 0, 0, 0.0},
        {"TM", "1e999", 0.0, 1, 0, 0.0},
        {"HA", "5555555555", 0.0, 0, 361, 0.0},
        {"HA", "-3", 0.0, 0, 0, 0.0},
        {"HA", "NaN", 0.0, 0, 0, 0.0},
        {"HA", "", 0.0, 0, 0, 0.0},
        {"RE", "B+5555555555", 0.0, 0, 0, 1000.0},
        {"RE", "W+-99999999999", 0.0, 0, 0, -1000.0},
        {"RE", "B+nan", 0.0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + "[" + c.value + "]");
        GameRecord record;
        SgfReader reader;
        reader.target = &record;
        reader.ReadBytes(std::string("(;") + c.property + "[" + c.value + "])");
        EXPECT_DOUBLE_EQ(c.komi, record.game.rules.komi);
        EXPECT_EQ(c.mainTime, record.game.time->mainTime);
        EXPECT_EQ(c.handicap, reader.handicap);
        EXPECT_DOUBLE_EQ(c.margin, record.game.result.margin);
    }
}

// A UTF-8 byte-order mark makes a file UTF-8 unless its bytes are no UTF-8 and its CA names
// another encoding the system knows: a program that wrote Shift-JIS or GB2312 put the mark in
// front. Bytes that are UTF-8, or a CA that names nothing known, leave the file UTF-8.
TEST(SgfReader, ByteOrderMarkGivesWayToTheCharsetOfBytesThatAreNoUtf8)
{
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string sgf;
        const char* black;
        int problems;
    };
    const Case cases[] = {
        {"Shift-JIS", mark + "(;CA[SHIFT_JIS]PB[囲碁]PW[x];B[pd];W[dp])", "囲碁", 0},
        {"GB2312", mark + "(;CA[GB2312]PB[\xBF\xC2\xBD\xE0]PW[x];B[pd];W[dp])", "柯〓", 1},
        {"UTF-8 labelled Shift-JIS",
         mark + "(;CA[SHIFT_JIS]PB[" + Utf8(u8"囲碁") + "]PW[x];B[pd];W[dp])", "囲碁", 0},
        {"UTF-8", mark + "(;PB[" + Utf8(u8"囲碁") + "]PW[x];B[pd];W[dp])", "囲碁", 0},
        // Shift-JIS 囲碁 (88 CD 8C E9) read as UTF-8: a lone byte, a sequence that makes a
        // combining mark, a cut sequence.
        {"Shift-JIS without a CA", mark + "(;PB[囲碁]PW[x];B[pd];W[dp])", "〓〓〓", 1},
        {"Shift-JIS labelled with an unknown name", mark + "(;CA[foo]PB[囲碁]PW[x];B[pd];W[dp])",
         "〓〓〓", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringArray problems;
        const GameRecord record = ReadSgfBytes(c.sgf, &problems);
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_EQ("g44g", record.mainLine.Text());
        EXPECT_EQ(c.problems, problems.GetCount());
    }
}

// A file that declares its encoding in CA is converted whole before it is parsed, so a
// double-byte character can never take a "]" with it.
TEST(SgfReader, ReadsFilesInTheEncodingTheyDeclare)
{
    struct Case {
        const char* what;
        std::string sgf;
        const char* black;
        const char* white;
    };
    const Case cases[] = {
        // GB2312 柯洁: the last byte E0 is a Shift-JIS lead byte that took the "]" along, so
        // B[pd] was lost and White seemed to move first.
        {"GB2312 after the names", "(;PB[\xBF\xC2\xBD\xE0]PW[x]CA[GB2312];B[pd];W[dp])", "柯〓",
         "x"},
        {"gb2312 before", "(;CA[gb2312]PB[\xBF\xC2\xBD\xE0]PW[x];B[pd];W[dp])", "柯〓", "x"},
        {"GBK", "(;CA[GBK]PB[\xD3\xE1\xB1\xF3]PW[x];B[pd];W[dp])", "〓斌", "x"},
        {"GB18030", "(;CA[GB18030]PB[\xD3\xE1\xB1\xF3]PW[x];B[pd];W[dp])", "〓斌", "x"},
        // Big5 俞斌: the first character ends in the byte of "\".
        {"Big5", "(;CA[Big5]PB[\xAB\x5C\xD9\x79]PW[x];B[pd];W[dp])", "〓斌", "x"},
        {"EUC-KR", "(;CA[EUC-KR]PB[\xC0\xCC\xBC\xBC\xB5\xB9]PW[x];B[pd];W[dp])", "〓〓〓", "x"},
        {"EUC-JP", "(;CA[EUC-JP]PB[\xB0\xCF\xB8\xEB]PW[x];B[pd];W[dp])", "囲碁", "x"},
        // ISO-2022-JP ぽ is the bytes "$]" between its escapes.
        {"ISO-2022-JP", "(;CA[ISO-2022-JP]PB[\x1B$B$]\x1B(B]PW[x];B[pd];W[dp])", "ぽ", "x"},
        {"Shift_JIS", "(;CA[Shift_JIS]PB[囲碁]PW[x];B[pd];W[dp])", "囲碁", "x"},
        {"unknown", "(;CA[foo]PB[囲碁]PW[x];B[pd];W[dp])", "囲碁", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRecord record = ReadSgfBytes(c.sgf);
        EXPECT_SJIS_EQ(c.black, record.game.black.name);
        EXPECT_SJIS_EQ(c.white, record.game.white.name);
        EXPECT_EQ(1, record.game.rules.firstPlayer);
        EXPECT_EQ("g4", record.mainLine.Text().substr(0, 2));
        EXPECT_EQ(2, record.mainLine.Count());
    }
}
