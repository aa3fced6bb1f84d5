/*
 * Checks the data files the program ships with against the code that makes and reads them. The
 * default collection is opened once for the suite and shared by its tests, which look records up
 * by title or source file and compare them with fixed facts or with a fresh import of the same
 * sources. Those comparisons go through the text a record saves, so a change in importing or in
 * writing shows up as a difference from the committed file. The remaining tests check the symbol
 * set, the phrase table and the folder the build lays out.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ProgramFolderCopy.h"
#include "database/DefaultCollection.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/CollectionFile.h"
#include "formats/collection/SymbolSet.h"
#include "foundation/text/StrUtil.h"
#include "model/info/DataKind.h"
#include "support/TestSupport.h"

namespace {

std::string ResourcePath(const std::string& relative)
{
    // The path climbs from the test data folder to the resources, so the committed files are read
    // and not the build's copies of them.
    return std::string(KIYO_TEST_DATA) + "/../../resources/" + relative;
}

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps line ends as they are on disk, which the byte for byte comparisons below
    // rely on. A file that cannot be opened reads as an empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The committed default collection, read as the program reads it.
class DefaultCollectionTest : public testing::Test {
protected:
    // The collection is read once for all tests of the suite. They share this one object, so a
    // test must not change it, or the result of the next would depend on the order they run in.
    static void SetUpTestSuite()
    {
        committed = new CollectionDocument;
        committed->path = ResourcePath("def/_default.ki5");
        committed->Open();
    }
    // The pointer is cleared after the delete, so no stale address is left when the suite is set
    // up again, as in a repeated run.
    static void TearDownTestSuite()
    {
        delete committed;
        committed = nullptr;
    }

    // The committed record whose title is the text.
    static const GameRecord* Titled(const std::string& title)
    {
        for (const GameRecord& record : committed->records.records) {
            if (record.game.title == title) {
                return &record;
            }
        }
        // Null tells the caller that no record has the title; the tests assert on it before they
        // dereference the result. With several equal titles the first row wins.
        return nullptr;
    }
    // Finds a game record by the bare name of its source file, without a folder. Records of
    // another kind are passed over even when their file name matches, so problems have to be
    // looked up by title.
    static const GameRecord* FromFile(const std::string& file)
    {
        for (const GameRecord& record : committed->records.records) {
            if (record.header.sourceFile == file && record.header.dataKind == 9) {
                return &record;
            }
        }
        return nullptr;
    }
    // The record's text apart from the collection's record code.
    static std::string TextOf(GameRecord record)
    {
        // The record came by value, so clearing the code touches the copy alone. The code follows
        // the row in the collection: a game in row 5 carries 5 there, but need not when it is
        // imported alone.
        record.header.autoCode = 0;
        return record.Save();
    }

    static CollectionDocument* committed;
};

CollectionDocument* DefaultCollectionTest::committed = nullptr;

}  // namespace

// The program wrote every record, so each reads to its end: opening it names none as damaged.
TEST_F(DefaultCollectionTest, EveryRecordReadsToItsEnd)
{
    // The count comes first and ends the test when it fails, since a collection that did not open
    // would have no cut records either and would pass the checks below.
    ASSERT_GT(committed->records.GetCount(), 400);
    EXPECT_TRUE(committed->cutRecords.IsEmpty()) << "row " << committed->cutRecords[1];
    EXPECT_EQ(0, committed->undecipherableLines);
    EXPECT_EQ(0, committed->damagedBoardSizes);
}

// Fixes the order other tests build on: rows 1 to Games().size() are the games, the rows after
// them the problems, and row i carries the code i.
TEST_F(DefaultCollectionTest, HoldsTheGamesThenTheProblems)
{
    const Collection& records = committed->records;
    const int games = static_cast<int>(DefaultCollection::Games().size());
    ASSERT_GT(records.GetCount(), 400);
    for (int i = 1; i <= records.GetCount(); ++i) {
        SCOPED_TRACE(i);
        const GameRecord& record = records[i];
        EXPECT_EQ(record.header.autoCode, i);
        EXPECT_GT(record.MainLineCount(), 0);
        EXPECT_EQ(record.header.dataKind, i <= games ? DataKind::kGameRecord : 6);
        if (i <= games) {
            EXPECT_EQ(record.annotations.GetCount(), 0) << "games carry no commentary";
            EXPECT_TRUE(record.game.note.empty());
        } else {
            // 10 stands for Black to move first and 20 for White, as the cases of the problem
            // import below show.
            EXPECT_TRUE(record.problem->statement == 10 || record.problem->statement == 20);
            EXPECT_TRUE(record.HasContent());
        }
    }
    int nine = 0;
    int thirteen = 0;
    for (int i = 1; i <= games; ++i) {
        nine += records[i].game.rules.boardSize.x == 9 ? 1 : 0;
        thirteen += records[i].game.rules.boardSize.x == 13 ? 1 : 0;
    }
    EXPECT_EQ(nine, 1);
    EXPECT_EQ(thirteen, 1);
}

// Imports each game again from its copied source and compares the text with the committed record,
// so a change in the import is noticed even without the shared data folder.
TEST_F(DefaultCollectionTest, ReimportingTheCopiedGamesGivesTheSameRecords)
{
    for (const DefaultCollection::Game& game : DefaultCollection::Games()) {
        const std::string name = std::filesystem::path(game.file).filename().string();
        const std::string copy = testsupport::TestDataPath("app/sgf/" + name);
        if (!std::filesystem::exists(copy)) {
            continue;  // not every source may be copied
        }
        SCOPED_TRACE(name);
        Collection again;
        StringArray errors;
        // The collection is new for each game, so the imported record is its row 1.
        DefaultCollection::AddGame(again, copy, game, errors);
        const GameRecord* kept = FromFile(name);
        ASSERT_NE(kept, nullptr);
        EXPECT_SJIS_EQ(TextOf(*kept), TextOf(again[1]));
    }
    const GameRecord* famous = Titled("耳赤の一局");
    ASSERT_NE(famous, nullptr);
    EXPECT_SJIS_EQ("本因坊秀策", famous->game.black.name);
}

TEST_F(DefaultCollectionTest, TheGamesNameTheirPlayersAndEventsInJapanese)
{
    const struct {
        const char* file;
        const char* black;
        const char* blackRank;
        const char* white;
        const char* whiteRank;
        const char* event;  // with the subtitle
        // Days are compared as eight digits of year, month and day, with zeros for what is not
        // given: 19410000 is a year alone, and 00000000 as last day means the game has no second
        // date.
        const char* firstDay;
        const char* lastDay;
    } cases[] = {
        {"blood-vomiting-game-1835.sgf", "赤星因徹", "七段", "本因坊丈和", "名人", "松平家碁会",
         "18350727", "00000000"},
        {"ff3-ear-reddening-1846.sgf", "本因坊秀策", "四段", "井上幻庵因碩", "八段", "", "18460911",
         "18460913"},
        {"honinbo-1941-g1.sgf", "加藤信", "", "関山利一", "", "第1期本因坊戦 決勝第1局", "19410000",
         "00000000"},
        {"sjis-ca-mingren-1988-ja.sgf", "兪斌", "九段", "劉小光", "九段",
         "第一期中国名人戦決勝第一局", "19880302", "00000000"},
        {"meijin-1996-g2-figures.sgf", "武宮正樹", "九段", "趙治勲", "九段", "第21期名人戦 第2局",
         "19961018", "19961019"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const GameRecord* record = FromFile(c.file);
        ASSERT_NE(record, nullptr);
        const GameInfo& game = record->game;
        EXPECT_SJIS_EQ(c.black, game.black.name);
        EXPECT_SJIS_EQ(c.blackRank, game.black.rank);
        EXPECT_SJIS_EQ(c.white, game.white.name);
        EXPECT_SJIS_EQ(c.whiteRank, game.white.rank);
        EXPECT_SJIS_EQ(c.event, game.event.DisplayText(false));
        EXPECT_EQ(c.firstDay, game.dates.first.date.ToText());
        EXPECT_EQ(c.lastDay, game.dates.last->date.ToText());
    }
    // No English is left in the games of people: names and ranks have no Latin letter, events
    // and places are written in Japanese (an event may keep a sponsor's letters, as KAT杯). The
    // two games between programs keep the programs' names.
    const auto hasLatin = [](const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (StrUtil::IsLeadByte(c)) {
                // In Shift_JIS the katakana ア is the bytes 83 41 (hex), and 41 alone would read as
                // the letter A. Stepping over the trail byte keeps such names from counting as
                // Latin.
                ++i;  // a trail byte may look like a letter
            } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                return true;
            }
        }
        return false;
    };
    // True for an empty text too, which is why the check of events and places asks for emptiness
    // first.
    const auto isAscii = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    for (int i = 1; i <= static_cast<int>(DefaultCollection::Games().size()); ++i) {
        const GameInfo& game = committed->records[i].game;
        SCOPED_TRACE(committed->records[i].header.sourceFile);
        // The board size picks out the two games between programs, one on 9 and one on 13 lines.
        if (game.rules.boardSize.x != 19) {
            continue;
        }
        for (const std::string& text :
             {game.black.name, game.black.rank, game.white.name, game.white.rank}) {
            EXPECT_FALSE(hasLatin(text)) << testsupport::Readable(text);
        }
        for (const std::string& text : {game.event.DisplayText(false), game.place.name}) {
            // One character outside ASCII is enough here, so KAT杯 passes while an event written
            // only in Latin letters fails.
            EXPECT_TRUE(text.empty() || !isAscii(text)) << text;
        }
    }
}

// A problem names its work in three places that must agree: the source code, the event and the
// start of the title. Finding the text at position 0 proves the last, as in "玄玄碁経 第7問".
TEST_F(DefaultCollectionTest, TheProblemsNameTheirWorkAsSourceAndEvent)
{
    int problems = 0;
    for (const GameRecord& record : committed->records.records) {
        if (record.header.dataKind != DataKind::kLifeAndDeath) {
            continue;
        }
        SCOPED_TRACE(testsupport::Readable(record.game.title));
        ++problems;
        const std::string& work = record.header.codes->sourceCode;
        EXPECT_TRUE(work == "玄玄碁経" || work == "官子譜") << testsupport::Readable(work);
        EXPECT_SJIS_EQ(work, record.game.event.DisplayText(false));
        EXPECT_EQ(0u, record.game.title.str().find(work + " 第"));
    }
    // The exact count catches a problem lost or added, which the loop alone would let pass.
    EXPECT_EQ(497, problems);
}

TEST_F(DefaultCollectionTest, ReimportingTheCopiedProblemsGivesTheSameRecords)
{
    const struct {
        const char* file;
        const char* work;
        int statement;
    } cases[] = {
        {"xuanxuan-qijing/prob0003.sgf", "玄玄碁経", 10},  // PL[B]
        {"xuanxuan-qijing/prob0007.sgf", "玄玄碁経", 10},  // variations: the first is the answer
        {"xuanxuan-qijing/prob0316.sgf", "玄玄碁経", 20},  // no PL: White moves first
        {"xuanxuan-qijing/prob0342.sgf", "玄玄碁経", 20},  // PL[2]
        {"guanzi-pu/prob0001.sgf", "官子譜", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = testsupport::TestDataPath(std::string("app/problems/") + c.file);
        const int number = DefaultCollection::ProblemNumber(path, 0);
        Collection again;
        StringArray errors;
        DefaultCollection::AddProblem(again, path, c.work, number, errors);
        const GameRecord& record = again[1];
        EXPECT_EQ(record.problem->statement, c.statement);
        EXPECT_EQ(record.header.dataKind, DataKind::kLifeAndDeath);
        EXPECT_SJIS_EQ(c.work, record.header.codes->sourceCode);
        // The title links the new record to the committed one, because FromFile returns game
        // records only.
        const GameRecord* kept = Titled(record.game.title);
        ASSERT_NE(kept, nullptr) << testsupport::Readable(record.game.title);
        EXPECT_SJIS_EQ(TextOf(*kept), TextOf(record));
    }
    ASSERT_NE(Titled("玄玄碁経 第7問"), nullptr);
    // The number comes from the digits of the file name; a name without digits gives the second
    // argument, here 9.
    EXPECT_EQ(DefaultCollection::ProblemNumber("/a/prob0342.sgf", 9), 342);
    EXPECT_EQ(DefaultCollection::ProblemNumber("/a/problem.sgf", 9), 9);
}

// Rebuilds the whole collection from the shared sources and compares it with the committed file.
// Without both source folders the test is skipped, not failed.
TEST_F(DefaultCollectionTest, IsWrittenByteForByteFromTheSharedData)
{
    const std::string shared = testsupport::SharedDataPath(".");
    if (!std::filesystem::exists(shared + "/sgf") ||
        !std::filesystem::exists(shared + "/problems")) {
        GTEST_SKIP() << "no shared data folder at " << shared;
    }
    CollectionDocument built;
    StringArray errors;
    ASSERT_TRUE(DefaultCollection::Build(built, shared + "/sgf/", shared + "/problems/", errors));
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/" + DefaultCollection::kFileName;
    ASSERT_TRUE(DefaultCollection::Write(built, path));
    // The comparison is made inside EXPECT_TRUE, so a difference prints the hint below and not the
    // contents of two whole collections.
    EXPECT_TRUE(ReadBytes(path) == ReadBytes(ResourcePath("def/_default.ki5")))
        << "run scripts/make_default_files and commit resources/def";
}

TEST(DefaultFiles, SymbolSetsAreTheDefaultsAsSymbolSetWritesThem)
{
    testsupport::TempFolder folder;
    SymbolSet symbols;
    symbols.SetDefaults();
    // Save writes to fileName, so it is set to the temporary folder first and the committed file
    // stays untouched.
    symbols.fileName = folder.Path() + "/kigou.txt";
    ASSERT_TRUE(symbols.Save());
    EXPECT_TRUE(ReadBytes(symbols.fileName) == ReadBytes(ResourcePath("kigou.txt")));
}

TEST(DefaultFiles, PhrasesAreACodeTableWithReadings)
{
    CodeTable phrases;
    phrases.fileName = ResourcePath("coment.txt");
    phrases.Load();
    ASSERT_GT(phrases.GetCount(), 20);
    for (int i = 1; i <= phrases.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(phrases.RowAt(i).reading.empty());
        EXPECT_FALSE(phrases.RowAt(i).name.empty());
        // A phrase row has a reading and a name but no code, unlike a table whose rows are
        // referred to by code.
        EXPECT_TRUE(phrases.RowAt(i).code.empty());
    }
    EXPECT_GT(phrases.FindByName("好手", false, 1), 0);
}

// Looks at the built folder and not at the resources, so a file that is committed but not copied
// by the build fails here. Data and help need only exist as folders.
TEST(DefaultFiles, TheBuildLaysOutTheProgramFolder)
{
    const std::string bin = ProgramFolderCopy::BuiltFolder() + "/";
    for (const char* file : {"Kiyorin", "coment.txt", "kigou.txt", "bmp/AQ020c.bmp",
                             "bmp/Icon128.bmp", "bmp/StB040.bmp", "wav/IshiOto.wav",
                             "wav/PinPon.wav", "wav/BuBuu.wav", "def/_default.ki5"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(bin + file));
    }
    for (const char* dir : {"Data", "help", "def", "bmp", "wav"}) {
        SCOPED_TRACE(dir);
        EXPECT_TRUE(std::filesystem::is_directory(bin + dir));
    }
}
