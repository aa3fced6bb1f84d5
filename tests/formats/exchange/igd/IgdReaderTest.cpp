/*
 * Checks the reading of IGD files, along with the helpers for result words and for the pool of
 * texts. IgdBytes builds a file by byte offset, and SampleFile fills it with a small game that
 * most reader tests start from, either as it is or after damage. A file is a fixed block of 4862
 * bytes, then the pool of texts, then ten-byte variation entries; texts are given as start and end
 * positions in the pool, counted in characters. The tests compare the record, the reported
 * problems and the damaged flag, since a damaged file can still be read in part.
 */
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "formats/exchange/igd/IgdReader.h"
#include "formats/exchange/igd/IgdResult.h"
#include "formats/exchange/igd/IgdWriter.h"
#include "support/TestSupport.h"

namespace {

// An IGD file laid out by hand from the byte offsets of the format.
class IgdBytes {
public:
    // The fixed block is made of 134 bytes of information, 722 of board (361 points of two bytes),
    // the move count at 856, 500 move slots of eight bytes from 858, the variation count at 4858
    // and the pool length at 4860. Version 2 goes in at once, because another version is refused.
    IgdBytes() : bytes_(4862, '\0') { Put16(0, 2); }

    // Stores the low byte first. Negative values come out in two's complement, so -5 becomes FB
    // FF. The index is not checked, so the file must still reach offset + 1 when this is called.
    void Put16(size_t offset, int value)
    {
        bytes_[offset] = static_cast<char>(value & 0xFF);
        bytes_[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    }
    // Low half first: 18460911 is stored as 45295 at the offset and 281 two bytes later.
    void Put32(size_t offset, int value)
    {
        Put16(offset, value & 0xFFFF);
        Put16(offset + 2, (value >> 16) & 0xFFFF);
    }
    // The board runs row by row and x and y count from 1, so (4, 4) lands at 134 + 2 * 60 = 254.
    void PutStone(int x, int y, int colour) { Put16(134 + 2 * ((y - 1) * 19 + (x - 1)), colour); }
    // The index i counts from 1, so move 2 starts at 866. Column and row count from 0 here, unlike
    // in PutStone, and start and end cut the move's comment out of the pool.
    void PutMove(int i, int column, int row, int start, int end)
    {
        const size_t at = 858 + static_cast<size_t>(i - 1) * 8;
        Put16(at, column);
        Put16(at + 2, row);
        Put16(at + 4, start);
        Put16(at + 6, end);
    }
    void Append(const std::string& more) { bytes_ += more; }
    // Writes the ten bytes of a variation at the current end of the file, so the pool has to be
    // appended before the first entry. A parent of 0 names the first entry, while 16384 names
    // main-line move 1.
    void AppendEntry(int parent, int column, int row, int start, int end)
    {
        for (int value : {parent, column, row, start, end}) {
            bytes_ += static_cast<char>(value & 0xFF);
            bytes_ += static_cast<char>((value >> 8) & 0xFF);
        }
    }
    const std::string& Bytes() const { return bytes_; }
    // Lets a test shorten or overwrite the raw bytes in ways the Put functions do not offer.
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
    file.Put32(14, 18460911);
    file.Put16(18, 'B');
    file.Put16(20, 8);
    file.Put16(22, 11);
    file.Put16(24, 1);
    file.Put16(26, 65);
    file.Put16(28, 13);
    file.Put16(30, 16);
    file.Put16(60, 19);
    file.Put16(132, 1);
    file.PutStone(4, 4, 1);
    file.PutStone(16, 16, 2);
    file.Put16(856, 3);
    file.PutMove(1, 15, 3, 0, 0);
    // Column 20 marks a pass. The range 11 to 13 gives this move the comment 好手.
    file.PutMove(2, 20, 0, 11, 13);
    file.PutMove(3, 2, 15, 0, 0);
    file.Put16(4858, 2);
    // Counts characters, not bytes: the 16 characters appended next take 31 bytes, as only the
    // digit 3 is a single byte.
    file.Put16(4860, 16);
    file.Append("本因坊戦秀策丈和3目半好手碁会所");
    file.AppendEntry(16383 + 1, 2, 2, 4, 6);  // after move 1, at (3, 3), "秀策"
    file.AppendEntry(0, 20, 0, 0, 0);         // a pass after the first entry
    return file;
}

// Runs a reader on bytes in memory. The problems are copied after a refusal as well, so a caller
// can check why the file was not read.
bool ReadBytes(const std::string& bytes, GameRecord& record, StringArray* problems = nullptr)
{
    IgdReader reader;
    reader.target = &record;
    const bool ok = reader.ReadBytes(bytes);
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
    // The words 3目半 are turned into the number 3.5 and into the manner 'counted'.
    EXPECT_DOUBLE_EQ(3.5, game.result.margin);
    // The file holds 65, the komi in tenths.
    EXPECT_DOUBLE_EQ(6.5, game.rules.komi);
    EXPECT_EQ(1, game.rules.firstPlayer);
    EXPECT_EQ("44", game.rules.setup.black.Text());
    EXPECT_EQ("gg", game.rules.setup.white.Text());
    // The stored pair (15, 3) becomes (16, 4), written g4; the pass is 00, and (2, 15) becomes 3g.
    EXPECT_EQ(
        "g4"
        "00"
        "3g",
        record.mainLine.Text());
    ASSERT_EQ(1, record.annotations.GetCount());
    EXPECT_EQ(2, record.annotations[1].key);
    EXPECT_SJIS_EQ("好手", record.annotations[1].comment);
    // The file gives no evaluation with the text; the reader sets 3 itself.
    EXPECT_EQ(3, record.annotations[1].moveEvaluation);
    ASSERT_EQ(2, record.variations.GetCount());
    EXPECT_EQ(1, record.variations[1].key);
    EXPECT_EQ(Move::At(3, 3), record.variations[1].move);
    EXPECT_SJIS_EQ("秀策", record.variations[1].comment);
    // The first variation has the key 1001, so this entry, whose stored parent is 0, follows it.
    EXPECT_EQ(1001, record.variations[2].key);
    EXPECT_EQ(Move::kPass, record.variations[2].move.kind);
}

TEST(IgdReader, RefusesFilesItCannotReadAndLeavesTheRecord)
{
    IgdBytes version1 = SampleFile();
    version1.Put16(0, 1);
    // The second case is only the two version bytes. It must give the version message and not the
    // one for a short file, so the version is judged before the length.
    const std::string cases[] = {version1.Bytes(), version1.Bytes().substr(0, 2)};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        GameRecord record;
        // A value set beforehand shows whether a refused read has touched the record.
        record.game.title = "kept";
        StringArray problems;
        EXPECT_FALSE(ReadBytes(bytes, record, &problems));
        EXPECT_SJIS_EQ("kept", record.game.title);
        EXPECT_EQ(0, record.header.dataKind);
        ASSERT_EQ(1, problems.GetCount());
        EXPECT_SJIS_EQ("IGDファイルのバージョンが違います", problems[1]);
    }
}

// The sample file (4913 bytes: the fixed block of 4862, a pool of 16 characters in 31 bytes, two
// variation entries) cut at every boundary of its parts and inside each, and with counts and
// lengths that run past its data: what was read whole is kept, nothing is made up, and each
// cut is told. A file that ends before its move count gives nothing sound and is refused.
TEST(IgdReader, DamagedFilesKeepWhatWasReadWholeAndSaySo)
{
    struct Case {
        const char* what;
        std::function<void(IgdBytes&)> damage;
        bool read;
        const char* mainLine;
        int variations;
        const char* event;  // the first text of the pool
        const char* place;  // the last
        std::vector<std::string> problems;
    };
    // Both helpers return a function that does the damage later, when the loop has a fresh sample
    // file to hand to it.
    const auto cut = [](size_t size) { return [size](IgdBytes& f) { f.Bytes().resize(size); }; };
    const auto put = [](size_t offset, int value) {
        return [offset, value](IgdBytes& f) { f.Put16(offset, value); };
    };
    const std::string tooShort = "IGDファイルが短すぎます";
    // Broken texts are counted as far as they are known. A cut at 870 leaves only move 1, so just
    // the event, the players, the result and the place are lost, five in all; a cut at 882 also
    // leaves move 2, whose comment makes six. In the last two cases the high byte of a parent is
    // overwritten: the first entry then has parent 0, itself, and the second has 1792.
    const Case cases[] = {
        {"empty", cut(0), false, "", 0, "", "", {tooShort}},
        {"inside the version", cut(1), false, "", 0, "", "", {tooShort}},
        {"after the version", cut(2), false, "", 0, "", "", {tooShort}},
        {"inside the information", cut(70), false, "", 0, "", "", {tooShort}},
        {"after the information", cut(134), false, "", 0, "", "", {tooShort}},
        {"inside the board", cut(500), false, "", 0, "", "", {tooShort}},
        {"after the board", cut(856), false, "", 0, "", "", {tooShort}},
        {"after the move count",
         cut(858),
         true,
         "",
         0,
         "",
         "",
         {"ファイルが858バイトで切れています", "手数3のうち、ファイルにある0手までを読みます",
          "文字列5個が切れているので読みません"}},
        {"inside the second move",
         cut(870),
         true,
         "g4",
         0,
         "",
         "",
         {"ファイルが870バイトで切れています", "手数3のうち、ファイルにある1手までを読みます",
          "文字列5個が切れているので読みません"}},
        {"after the third move",
         cut(882),
         true,
         "g4003g",
         0,
         "",
         "",
         {"ファイルが882バイトで切れています", "文字列6個が切れているので読みません"}},
        {"after the move slots",
         cut(4858),
         true,
         "g4003g",
         0,
         "",
         "",
         {"ファイルが4858バイトで切れています", "文字列6個が切れているので読みません"}},
        {"after the variation count",
         cut(4860),
         true,
         "g4003g",
         0,
         "",
         "",
         {"ファイルが4860バイトで切れています", "変化2件のうち0件までを読みます",
          "文字列6個が切れているので読みません"}},
        {"after the fixed block",
         cut(4862),
         true,
         "g4003g",
         0,
         "",
         "",
         {"文字列がファイルの終わりで切れています（16文字のうち0文字）",
          "変化2件のうち0件までを読みます", "文字列6個が切れているので読みません"}},
        {"inside the pool, between the lead and the trail byte of its fifth character",
         cut(4871),
         true,
         "g4003g",
         0,
         "本因坊戦",
         "",
         {"文字列がファイルの終わりで切れています（16文字のうち4文字）",
          "変化2件のうち0件までを読みます", "文字列5個が切れているので読みません"}},
        {"after the pool",
         cut(4893),
         true,
         "g4003g",
         0,
         "本因坊戦",
         "碁会所",
         {"変化2件のうち0件までを読みます"}},
        {"inside the second variation",
         cut(4908),
         true,
         "g4003g",
         1,
         "本因坊戦",
         "碁会所",
         {"変化2件のうち1件までを読みます"}},
        {"whole", cut(4913), true, "g4003g", 2, "本因坊戦", "碁会所", {}},
        {"a move count past the slots",
         put(856, 600),
         true,
         "g4003g",
         2,
         "本因坊戦",
         "碁会所",
         {"手数600が正しくないので、使われている3手までを読みます"}},
        {"a huge move count",
         put(856, 32767),
         true,
         "g4003g",
         2,
         "本因坊戦",
         "碁会所",
         {"手数32767が正しくないので、使われている3手までを読みます"}},
        {"a negative move count",
         put(856, -5),
         true,
         "g4003g",
         2,
         "本因坊戦",
         "碁会所",
         {"手数-5が正しくないので、使われている3手までを読みます"}},
        // A count the file can hold is the file's word: an empty slot is a move at (1, 1).
        {"a move count past the moves the slots hold",
         put(856, 5),
         true,
         "g4003g1111",
         2,
         "本因坊戦",
         "碁会所",
         {}},
        {"a move count past the moves of a cut file",
         [](IgdBytes& f) {
             // 228 would fit the 500 slots, so here the file size sets the limit: the 42 bytes
             // after offset 858 hold five whole slots, two of them empty.
             f.Put16(856, 228);
             f.Bytes().resize(900);
         },
         true,
         "g4003g1111",
         0,
         "",
         "",
         {"ファイルが900バイトで切れています", "手数228のうち、ファイルにある5手までを読みます",
          "文字列6個が切れているので読みません"}},
        {"a variation count past the entries",
         put(4858, 3),
         true,
         "g4003g",
         2,
         "本因坊戦",
         "碁会所",
         {"変化3件のうち2件までを読みます"}},
        {"a huge variation count",
         put(4858, 32767),
         true,
         "g4003g",
         2,
         "本因坊戦",
         "碁会所",
         {"変化32767件のうち2件までを読みます"}},
        {"a negative variation count",
         put(4858, -1),
         true,
         "g4003g",
         0,
         "本因坊戦",
         "碁会所",
         {"変化の数-1が正しくないので、変化は読みません"}},
        // The pool takes the bytes of the entries as its characters, so no entry is left.
        {"a pool length past the data",
         put(4860, 100),
         true,
         "g4003g",
         0,
         "本因坊戦",
         "碁会所",
         {"文字列がファイルの終わりで切れています（100文字のうち36文字）",
          "変化2件のうち0件までを読みます"}},
        {"a negative pool length",
         put(4860, -2),
         true,
         "g4003g",
         0,
         "",
         "",
         {"文字列の長さ-2が正しくないので、文字列と変化は読みません",
          "文字列6個が切れているので読みません"}},
        {"a text past the pool's end",
         put(30, 17),
         true,
         "g4003g",
         2,
         "本因坊戦",
         "",
         {"文字列1個が切れているので読みません"}},
        {"a variation whose parent is itself",
         [](IgdBytes& f) { f.Bytes()[4862 + 32] = 0; },
         true,
         "g4003g",
         0,
         "本因坊戦",
         "碁会所",
         {"1件目の変化の親が正しくないので、そこから後の変化は読みません"}},
        {"a variation whose parent comes after it",
         [](IgdBytes& f) { f.Bytes()[4862 + 32 + 10] = 7; },
         true,
         "g4003g",
         1,
         "本因坊戦",
         "碁会所",
         {"2件目の変化の親が正しくないので、そこから後の変化は読みません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The damage works on a new copy each time, so the cases do not build on one another.
        IgdBytes file = SampleFile();
        c.damage(file);
        GameRecord record;
        StringArray problems;
        IgdReader reader;
        reader.target = &record;
        EXPECT_EQ(c.read, reader.ReadBytes(file.Bytes()));
        // The flag means that a file was read with losses; a refused file reports its problem but
        // leaves the flag unset.
        EXPECT_EQ(c.read && !c.problems.empty(), reader.damaged);
        EXPECT_EQ(c.mainLine, record.mainLine.Text());
        EXPECT_EQ(c.variations, record.variations.GetCount());
        EXPECT_SJIS_EQ(c.event, record.game.event.name);
        EXPECT_SJIS_EQ(c.place, record.game.place.name);
        if (c.read) {
            // The numbers of the fixed block and the setup board are whole in every file read.
            EXPECT_EQ(9, record.header.dataKind);
            EXPECT_DOUBLE_EQ(6.5, record.game.rules.komi);
            EXPECT_EQ("44", record.game.rules.setup.black.Text());
            EXPECT_EQ("gg", record.game.rules.setup.white.Text());
        } else {
            // dataKind is 9 after a successful read, so 0 shows that the refused file did not get
            // as far as the record.
            EXPECT_EQ(0, record.header.dataKind);
        }
        // Has to stop the test when the counts differ, since the loop below uses the reader's
        // count to index the expected list.
        ASSERT_EQ(static_cast<int>(c.problems.size()), reader.problems.GetCount());
        for (int i = 1; i <= reader.problems.GetCount(); ++i) {
            // StringArray counts from 1 and the vector from 0.
            EXPECT_SJIS_EQ(c.problems[static_cast<size_t>(i - 1)], reader.problems[i]);
        }
    }
}

// Every prefix of a file and files with noise in their counts: never a crash or a read past the
// end, never a move the slots do not hold; a count the file can hold gives that many moves (an
// empty slot being a move at the point (1, 1)), any other count the slots in use.
TEST(IgdReader, EveryCutAndNoisyCountIsReadSafely)
{
    const std::string good = SampleFile().Bytes();
    // Includes the full size, the one length at which the file is read and not marked as damaged.
    for (size_t size = 0; size <= good.size(); ++size) {
        GameRecord record;
        IgdReader reader;
        reader.target = &record;
        const bool read = reader.ReadBytes(good.substr(0, size));
        // 858 is the end of the move count and the shortest length that is accepted.
        EXPECT_EQ(size >= 858, read) << size;
        EXPECT_LE(record.mainLine.Count(), 3) << size;
        EXPECT_EQ(read && size < good.size(), reader.damaged) << size;
    }
    // A fixed seed gives the same 500 files in every run, so a failing round can be repeated.
    unsigned seed = 7;
    for (int round = 0; round < 500; ++round) {
        IgdBytes file = SampleFile();
        int count = 0;
        for (size_t offset : {856u, 4858u, 4860u}) {
            // Unsigned arithmetic wraps around without undefined behaviour, which this generator
            // depends on.
            seed = seed * 1103515245u + 12345u;
            file.Put16(offset, static_cast<int>(seed >> 16));
            // Keeps only the move count, as the signed 16-bit value the reader sees: 40000 becomes
            // -25536, which is out of range and leaves the three used slots.
            count = offset == 856u ? static_cast<int16_t>(seed >> 16) : count;
        }
        GameRecord record;
        IgdReader reader;
        reader.target = &record;
        EXPECT_TRUE(reader.ReadBytes(file.Bytes()));
        // 0 to 500 is taken at its word, even where slots are empty; other values fall back to the
        // three moves of the sample.
        EXPECT_EQ(count >= 0 && count <= 500 ? count : 3, record.mainLine.Count()) << round;
        EXPECT_LE(record.variations.GetCount(), 2) << round;
    }
}

TEST(IgdReader, ReadsAFileFromDiskWithItsName)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/game.igd";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the reader opens the file. Binary mode keeps them unchanged.
    std::ofstream(path, std::ios::binary) << SampleFile().Bytes();
    GameRecord record;
    IgdReader reader(path, record);
    EXPECT_TRUE(reader.Read());
    // Only the file name is stored, without its folder.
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
    // The literal is split after \x01 because the letter b would otherwise be read as another hex
    // digit. The ten bytes match the pool length set above.
    file.Append(
        std::string("a\x01"
                    "b\x80"
                    "x\r\ny\tz",
                    10));
    GameRecord record;
    StringArray problems;
    ASSERT_TRUE(ReadBytes(file.Bytes(), record, &problems));
    EXPECT_SJIS_EQ("a〓b〓", record.game.black.name);
    // The line break is kept and the TAB becomes a plain space. Neither is reported, so the
    // control character counted below is the \x01 in the name.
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
        // The letter alone decides the winner: W gives 2 even where the words are empty or
        // unknown.
        IgdResult::Read('W', c.words, result);
        EXPECT_EQ(2, result.winner);
        EXPECT_DOUBLE_EQ(c.margin, result.margin);
    }
    const char letters[] = "BWDNOAE";
    for (int winner = 1; winner <= 7; ++winner) {
        EXPECT_EQ(winner, IgdResult::WinnerFromLetter(letters[winner - 1]));
        // The letter E is read as winner 7 but is not written back; the writer gives 0 for it, so
        // the two directions match only for 1 to 6.
        EXPECT_EQ(winner <= 6 ? letters[winner - 1] : 0, IgdResult::WinnerLetter(winner));
    }
}

TEST(IgdStrings, AppendsUntilThePoolIsFull)
{
    IgdStrings pool;
    // In Shift-JIS the second byte of 表 and of ソ is 5C, the code of a backslash. The end of 3
    // shows that characters are counted, not the five bytes.
    const IgdTextRef a = pool.Append("表ソa");
    EXPECT_EQ(0, a.start);
    EXPECT_EQ(3, a.end);
    EXPECT_SJIS_EQ("ソa", pool.Cut(1, 3));
    EXPECT_SJIS_EQ("", pool.Cut(2, 2));
    // A range that runs past the pool gives an empty text, not the part that exists.
    EXPECT_SJIS_EQ("", pool.Cut(2, 9));
    // 3 + 32764 fills the pool to exactly 32767, the largest position a signed 16-bit field can
    // hold.
    const IgdTextRef big = pool.Append(std::string(32764, 'x'));
    EXPECT_EQ(3, big.start);
    EXPECT_EQ(32767, big.end);
    // One character more does not fit. The pool answers with the empty range 0 to 0 instead of
    // positions that a file could not store.
    const IgdTextRef refused = pool.Append("y");
    EXPECT_EQ(0, refused.start);
    EXPECT_EQ(0, refused.end);
}
