/*
 * Checks the IGD reader on byte images built in memory, and the helpers for result words and
 * pooled text. IgdBytes writes words into a fixed block of 4862 bytes, SampleFile fills it with a
 * small game, and ReadBytes runs a reader over the result. Texts stand in a pool behind the block,
 * and fields name them by character positions. The variation entries follow the pool, so their
 * byte offsets depend on its length.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "formats/exchange/IgdReader.h"
#include "formats/exchange/IgdResult.h"
#include "formats/exchange/IgdWriter.h"
#include "support/TestSupport.h"

namespace {

// An IGD file laid out by hand from the byte offsets of the format.
class IgdBytes {
public:
    // The block starts as zeros, so a field that a test leaves alone reads as 0. The word at 0 is
    // the version: 2 is read, 1 is refused.
    IgdBytes() : bytes_(4862, '\0') { Put16(0, 2); }

    // Low byte first. A negative value goes in as two's complement: -5 becomes FB FF, which the
    // reader must take as signed.
    void Put16(size_t offset, int value)
    {
        bytes_[offset] = static_cast<char>(value & 0xFF);
        bytes_[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    }
    void Put32(size_t offset, int value)
    {
        Put16(offset, value & 0xFFFF);
        Put16(offset + 2, (value >> 16) & 0xFFFF);
    }
    // Points count from 1 and rows are 19 words long: (4, 4) lands at 134 + 2 * 60 = 254. The last
    // point ends at 856, where the move count stands.
    void PutStone(int x, int y, int colour) { Put16(134 + 2 * ((y - 1) * 19 + (x - 1)), colour); }
    // Here i counts from 1 but column and row from 0, unlike PutStone: column 15, row 3 reads back
    // as (16, 4).
    void PutMove(int i, int column, int row, int start, int end)
    {
        // Eight bytes a move, so move 2 is at 866. There is room for 500: 858 + 500 * 8 = 4858,
        // where the entry count stands.
        const size_t at = 858 + static_cast<size_t>(i - 1) * 8;
        Put16(at, column);
        Put16(at + 2, row);
        Put16(at + 4, start);
        Put16(at + 6, end);
    }
    void Append(const std::string& more) { bytes_ += more; }
    // Entries are ten bytes each and go behind the pool, so all pool text must be appended before
    // the first one.
    void AppendEntry(int parent, int column, int row, int start, int end)
    {
        for (int value : {parent, column, row, start, end}) {
            bytes_ += static_cast<char>(value & 0xFF);
            bytes_ += static_cast<char>((value >> 8) & 0xFF);
        }
    }
    const std::string& Bytes() const { return bytes_; }
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

// 本因坊戦 (0..4) 秀策 (4..6) 丈和 (6..8) 3目半 (8..11) 好手 (11..13) 碁会所 (13..16)
IgdBytes SampleFile()
{
    IgdBytes file;
    file.Put16(2, 0);
    file.Put16(4, 4);
    file.Put16(6, 4);
    file.Put16(8, 6);
    file.Put16(10, 6);
    file.Put16(12, 8);
    // The date is one decimal number, year, month, day: 18460911 reads back as 1846-09-11.
    file.Put32(14, 18460911);
    file.Put16(18, 'B');
    file.Put16(20, 8);
    file.Put16(22, 11);
    file.Put16(24, 1);
    // Komi in tenths: 65 reads back as 6.5.
    file.Put16(26, 65);
    file.Put16(28, 13);
    file.Put16(30, 16);
    file.Put16(60, 19);
    file.Put16(132, 1);
    file.PutStone(4, 4, 1);
    file.PutStone(16, 16, 2);
    file.Put16(856, 3);
    file.PutMove(1, 15, 3, 0, 0);
    // Column 20 is off the board and reads as a pass. Its text, characters 11 to 13, becomes the
    // annotation of move 2.
    file.PutMove(2, 20, 0, 11, 13);
    file.PutMove(3, 2, 15, 0, 0);
    file.Put16(4858, 2);
    // The pool length counts characters, not bytes: these 16 take 31 bytes in Shift-JIS, 15 of two
    // bytes and the digit of one.
    file.Put16(4860, 16);
    file.Append("本因坊戦秀策丈和3目半好手碁会所");
    // Parent 16383 + n stands for move n; a small parent is the index of an entry, counted from 0.
    file.AppendEntry(16383 + 1, 2, 2, 4, 6);  // after move 1, at (3, 3), "秀策"
    file.AppendEntry(0, 20, 0, 0, 0);         // a pass after the first entry
    return file;
}

bool ReadBytes(const std::string& bytes, GameRecord& record, StringArray* problems = nullptr)
{
    IgdReader reader;
    reader.target = &record;
    const bool ok = reader.ReadBytes(bytes);
    // Problems are handed over on failure too, since the refusal test counts them.
    if (problems != nullptr) {
        *problems = reader.problems;
    }
    return ok;
}

}  // namespace

TEST(IgdReader, ReadsAHandBuiltFile)
{
    GameRecord record;
    ASSERT_TRUE(ReadBytes(SampleFile().Bytes(), record));
    const GameInfo& game = record.game;
    EXPECT_EQ(9, record.header.dataKind);
    EXPECT_SJIS_EQ("本因坊戦", game.event.name);
    EXPECT_SJIS_EQ("秀策", game.black.name);
    EXPECT_SJIS_EQ("丈和", game.white.name);
    EXPECT_SJIS_EQ("碁会所", game.place.name);
    EXPECT_EQ((Date{1846, 9, 11}), game.dates.first.date);
    EXPECT_EQ(GameResult::kBlackWins, game.result.winner);
    EXPECT_EQ(GameResult::kCounted, game.result.manner);
    EXPECT_DOUBLE_EQ(3.5, game.result.margin);
    EXPECT_DOUBLE_EQ(6.5, game.rules.komi);
    EXPECT_EQ(1, game.rules.firstPlayer);
    EXPECT_EQ("44", game.rules.setup.black.Text());
    EXPECT_EQ("gg", game.rules.setup.white.Text());
    EXPECT_EQ(
        "g4"
        "00"
        "3g",
        record.mainLine.Text());
    ASSERT_EQ(1, record.annotations.GetCount());
    EXPECT_EQ(2, record.annotations[1].key);
    EXPECT_SJIS_EQ("好手", record.annotations[1].comment);
    EXPECT_EQ(3, record.annotations[1].moveEvaluation);
    ASSERT_EQ(2, record.variations.GetCount());
    EXPECT_EQ(1, record.variations[1].key);
    EXPECT_EQ(Move::At(3, 3), record.variations[1].move);
    EXPECT_SJIS_EQ("秀策", record.variations[1].comment);
    // 1000 plus the number of the parent variation, where the plain 1 above means move 1.
    EXPECT_EQ(1001, record.variations[2].key);
    EXPECT_EQ(Move::kPass, record.variations[2].move.kind);
}

TEST(IgdReader, RefusesFilesItCannotReadAndLeavesTheRecord)
{
    IgdBytes version1 = SampleFile();
    version1.Put16(0, 1);
    // 4000 bytes end inside the move table, short of the fixed block.
    const std::string shortFile = SampleFile().Bytes().substr(0, 4000);
    const std::string cases[] = {version1.Bytes(), shortFile, std::string()};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        GameRecord record;
        record.game.title = "kept";
        StringArray problems;
        EXPECT_FALSE(ReadBytes(bytes, record, &problems));
        EXPECT_SJIS_EQ("kept", record.game.title);
        EXPECT_EQ(0, record.header.dataKind);
        EXPECT_EQ(1, problems.GetCount());
    }
}

TEST(IgdReader, CutsCountsThatRunPastTheData)
{
    struct Case {
        const char* name;
        void (*damage)(IgdBytes&);
        int moves;
        int variations;
        const char* place;
    };
    // 600 moves are cut to the 500 the table holds, and the zero slots still count as moves.
    // Without moves, entry 1 loses its parent and entry 2 falls with it. The pool case keeps 30 of
    // 31 bytes, which splits the last character of the place. Byte 4862 + 32 is the high byte of
    // entry 1's parent: 0 turns 16384 into 0, the entry itself. Ten bytes on, 7 makes entry 2's
    // parent 1792, far ahead of it.
    const Case cases[] = {
        {"moves", [](IgdBytes& f) { f.Put16(856, 600); }, 500, 2, "碁会所"},
        {"negative moves", [](IgdBytes& f) { f.Put16(856, -5); }, 0, 0, "碁会所"},
        {"entries", [](IgdBytes& f) { f.Put16(4858, 3000); }, 3, 2, "碁会所"},
        {"pool", [](IgdBytes& f) { f.Bytes().resize(4862 + 30); }, 3, 0, ""},
        {"parent is itself", [](IgdBytes& f) { f.Bytes()[4862 + 32] = 0; }, 3, 0, "碁会所"},
        {"parent ahead", [](IgdBytes& f) { f.Bytes()[4862 + 32 + 10] = 7; }, 3, 1, "碁会所"},
        {"parent past the moves", [](IgdBytes& f) { f.Put16(856, 0); }, 0, 0, "碁会所"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IgdBytes file = SampleFile();
        c.damage(file);
        GameRecord record;
        StringArray problems;
        // Damaged counts do not fail the read: what fits is kept and a problem is reported.
        EXPECT_TRUE(ReadBytes(file.Bytes(), record, &problems));
        EXPECT_EQ(c.moves, record.mainLine.Count());
        EXPECT_EQ(c.variations, record.variations.GetCount());
        EXPECT_SJIS_EQ(c.place, record.game.place.name);
        EXPECT_FALSE(problems.IsEmpty());
    }
}

TEST(IgdReader, ReadsAFileFromDiskWithItsName)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/game.igd";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // reader opens the file.
    std::ofstream(path, std::ios::binary) << SampleFile().Bytes();
    GameRecord record;
    IgdReader reader(path, record);
    EXPECT_TRUE(reader.Read());
    EXPECT_EQ("game.igd", record.header.sourceFile);
    IgdReader missing(folder.Path() + "/none.igd", record);
    EXPECT_FALSE(missing.Read());
}

// A name with a control byte and a byte that starts no Shift-JIS character, a note with a TAB
// and a line break: what a record cannot keep becomes "〓" and is reported.
TEST(IgdReader, TextsAreMadeFitForTheRecordAndWhatWasReplacedIsReported)
{
    IgdBytes file;
    file.Put16(6, 0);  // black name: characters 0 to 4
    file.Put16(8, 4);
    file.Put16(128, 4);  // note: characters 4 to 10
    file.Put16(130, 10);
    file.Put16(60, 19);
    file.Put16(4860, 10);
    // The literal is split after \x01 because a following b would be read as another hex digit.
    file.Append(
        std::string("a\x01"
                    "b\x80"
                    "x\r\ny\tz",
                    10));
    GameRecord record;
    StringArray problems;
    ASSERT_TRUE(ReadBytes(file.Bytes(), record, &problems));
    EXPECT_SJIS_EQ("a〓b〓", record.game.black.name);
    // The line break stays and the TAB becomes a space; the TAB is not among the control
    // characters counted below.
    EXPECT_SJIS_EQ("x\r\ny z", record.game.note);
    ASSERT_EQ(2, problems.GetCount());
    EXPECT_SJIS_EQ("1文字をシフトJISに変換できません", problems[1]);
    EXPECT_SJIS_EQ("制御文字1個を〓に置き換えました", problems[2]);
}

TEST(IgdResult, ReadsAndWritesTheWords)
{
    struct Case {
        const char* words;
        int manner;
        double margin;
    };
    // Digits may be ASCII or full-width, and 半 adds a half. Blank forms without a number give 0,
    // and words that fit no known manner give 6.
    const Case cases[] = {
        {"", 0, 0.0},
        {"　目半", 0, 0.0},
        {"中押", 2, 0.0},
        {"ジゴ", 3, 0.0},
        {"時間切", 4, 0.0},
        {"反則", 5, 0.0},
        {"3目半", 1, 3.5},
        {"半目", 1, 0.5},
        {"12目", 1, 12.0},
        {"封じ手", 6, 0.0},
        // A margin far outside any board is held to the largest the record takes.
        {"100000000000目", 1, 1000.0},
        {"１００００００００００００目半", 1, 1000.0},
        {"99999999999999999目", 1, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(c.manner, IgdResult::MannerFromText(c.words));
        GameResult result;
        IgdResult::Read('W', c.words, result);
        EXPECT_EQ(2, result.winner);
        EXPECT_DOUBLE_EQ(c.margin, result.margin);
    }
    const char letters[] = "BWDNOAE";
    for (int winner = 1; winner <= 7; ++winner) {
        EXPECT_EQ(winner, IgdResult::WinnerFromLetter(letters[winner - 1]));
        // The seventh letter is read as 7 but has no way back: WinnerLetter gives 0 for it.
        EXPECT_EQ(winner <= 6 ? letters[winner - 1] : 0, IgdResult::WinnerLetter(winner));
    }
}

TEST(IgdStrings, AppendsUntilThePoolIsFull)
{
    IgdStrings pool;
    // Positions count characters: these three take five bytes, and the second byte of 表 and of ソ
    // is the code of a backslash.
    const IgdTextRef a = pool.Append("表ソa");
    EXPECT_EQ(0, a.start);
    EXPECT_EQ(3, a.end);
    EXPECT_SJIS_EQ("ソa", pool.Cut(1, 3));
    EXPECT_SJIS_EQ("", pool.Cut(2, 2));
    // A range that runs past the end gives an empty text, not the part that exists.
    EXPECT_SJIS_EQ("", pool.Cut(2, 9));
    // 3 + 32764 = 32767, the largest position a signed 16-bit word can hold. One more character is
    // refused whole, with the empty range 0 to 0.
    const IgdTextRef big = pool.Append(std::string(32764, 'x'));
    EXPECT_EQ(3, big.start);
    EXPECT_EQ(32767, big.end);
    const IgdTextRef refused = pool.Append("y");
    EXPECT_EQ(0, refused.start);
    EXPECT_EQ(0, refused.end);
}
