#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "foundation/files/kinds/Kd6File.h"
#include "games/results/RankingTable.h"
#include "games/results/ResultFile.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

// Ranking files damaged as a person, a failing disk or another program damages them, and the
// results the games keep in them afterwards.
namespace {

class DamagedRankingFileTest : public testing::Test {
protected:
    // A top list of n results, the i-th of score 100 - i named "R<i>", and `played` results
    // after it.
    void MakeList(int n, int played = 0)
    {
        std::filesystem::remove(path);
        RankingTable table;
        table.path = path;
        ASSERT_TRUE(table.Load());
        for (int i = 1; i <= n; ++i) {
            ResultRecord entry;
            entry.score = 100 - i;
            entry.comment = "R" + std::to_string(i);
            table.list.Add(entry);
        }
        ASSERT_EQ(table.Save(), RankingTable::kSaved);
        for (int i = 1; i <= played; ++i) {
            ResultRecord result;
            result.dataNumber = i;
            ASSERT_TRUE(table.Append(result));
        }
    }
    // Where record n's data line starts.
    long LineOf(int n)
    {
        Kd6File file(path);
        Kd6IndexEntry entry;
        EXPECT_TRUE(file.Open(false) && file.ReadEntry(n, entry));
        return entry.position;
    }
    // Three bytes of the row's result overwritten: its text no longer reads.
    void DamageRow(int row)
    {
        std::string bytes = gametest::ReadBytes(path);
        bytes.replace(static_cast<size_t>(LineOf(20 + row)) + 5, 3, "###");
        gametest::WriteBytes(path, bytes);
    }
    std::string Record(int n)
    {
        Kd6File file(path);
        EXPECT_TRUE(file.Open(false));
        return file.Read(n);
    }
    int Count()
    {
        Kd6File file(path);
        EXPECT_TRUE(file.Open(false));
        return file.GetCount();
    }
    std::vector<std::string> Comments(const RankingTable& table)
    {
        std::vector<std::string> comments;
        for (const ResultRecord& entry : table.list.Items()) {
            comments.push_back(entry.comment);
        }
        return comments;
    }

    testsupport::TempFolder temp;
    std::string path = temp.Path() + "/default_gkifu.kg5";
};

// No damage makes a ranking file refuse results for good: after each kind of damage a person,
// a failing disk or another program leaves, three record-game results in a row are all kept,
// each after the last record and each ranked in the list the file then holds, and the file
// reads afterwards. Damage the container refuses a change for is set aside whole beside the
// file, once.
TEST_F(DamagedRankingFileTest, NoDamageRefusesResultsForGood)
{
    const std::string aside = temp.Path() + "/default_gkifu_壊れていたファイル.kg5";
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool setAside;
    };
    const Case cases[] = {
        {"a full list with a damaged row",
         [&] {
             MakeList(50);
             DamageRow(3);
         },
         false},
        {"a file cut inside its last line",
         [&] {
             MakeList(5, 2);
             const std::string bytes = gametest::ReadBytes(path);
             gametest::WriteBytes(path, bytes.substr(0, bytes.size() - 6));
         },
         true},
        {"a file of 25 records",
         [&] {
             std::filesystem::remove(path);
             Kd6File file(path);
             ASSERT_TRUE(file.Create(25, true));
         },
         false},
        {"a garbage line among the empty rows",
         [&] {
             MakeList(5, 3);
             std::string bytes = gametest::ReadBytes(path);
             bytes.insert(static_cast<size_t>(LineOf(45)), "garbage garbage\r\n");
             gametest::WriteBytes(path, bytes);
         },
         false},
        {"an index entry naming another record's line",
         [&] {
             MakeList(5);
             std::string bytes = gametest::ReadBytes(path);
             const size_t entry21 = 250 + 20 * 25;
             bytes.replace(entry21 + 25, 23, bytes.substr(entry21, 23));
             gametest::WriteBytes(path, bytes);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(TextCodec::ToNativePath(aside));
        c.damage();
        const std::string damaged = gametest::ReadBytes(path);
        RankingTable table;
        table.path = path;
        ASSERT_TRUE(table.Load());
        int setAside = 0;
        for (int game = 1; game <= 3; ++game) {
            SCOPED_TRACE(game);
            ResultRecord result;
            result.dataNumber = game;
            result.score = 99.5 - game;
            const ResultList before = table.list;
            ASSERT_EQ(table.Keep(result, true), RankingTable::kSaved)
                << testsupport::Readable(table.FailureReason());
            setAside += table.SetAsidePath().empty() ? 0 : 1;
            EXPECT_EQ(Record(Count()), result.ToText());
            ASSERT_GE(table.LastRank(), 1);
            const int entry = ResultFile::EntryAt(table.LastRank(), table.UnreadRanks());
            ASSERT_GE(entry, 1);
            EXPECT_EQ(table.list[entry].ToText(), result.ToText());
            RankingTable reread;
            reread.path = path;
            ASSERT_TRUE(reread.Load());
            EXPECT_EQ(reread.list.GetCount(), table.list.GetCount());
        }
        EXPECT_EQ(setAside, c.setAside ? 1 : 0);
        if (c.setAside) {
            EXPECT_EQ(gametest::ReadBytes(TextCodec::ToNativePath(aside)), damaged);
        }
    }
}

// A full list whose 3rd row cannot be read has the room of 49 results, and its places count the
// row: a result that does not enter it is still added after the last record, and no rank is
// given for it; one that enters takes its place in the file (the 11th, past ten readable results
// and the damaged row), the last result drops out, and the damaged row keeps its bytes. Every
// later result is taken the same way.
TEST_F(DamagedRankingFileTest, AFullListWithADamagedRowRanksInTheRoomItHas)
{
    struct Case {
        const char* what;
        double score;
        int place;         // 0: it does not enter
        std::string last;  // the comment of the list's last entry afterwards
    };
    const Case cases[] = {
        {"the worst result", 1.0, 0, "R50"},
        {"a result past the tenth", 89.5, 11, "R49"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeList(50);
        DamageRow(3);
        const std::string bytes = gametest::ReadBytes(path);
        const std::string damagedBytes = bytes.substr(static_cast<size_t>(LineOf(23)), 20);
        RankingTable table;
        table.path = path;
        ASSERT_TRUE(table.Load());
        ASSERT_EQ(table.UnreadRanks(), std::vector<int>{3});
        EXPECT_EQ(table.Room(), 49);
        ResultRecord result;
        result.score = c.score;
        result.dataNumber = 7;
        for (int game = 1; game <= 2; ++game) {
            SCOPED_TRACE(game);
            ASSERT_EQ(table.Keep(result, true), RankingTable::kSaved);
            EXPECT_EQ(table.LastRank(), game == 1 ? c.place : c.place == 0 ? 0 : c.place + 1);
            EXPECT_EQ(table.list.GetCount(), 49);
            EXPECT_EQ(Count(), 70 + game);
            EXPECT_EQ(Record(70 + game), result.ToText());
        }
        EXPECT_EQ(table.list[49].comment, c.place == 0 ? c.last : "R48");
        if (c.place > 0) {
            EXPECT_EQ(table.list[10].ToText(), result.ToText());
            EXPECT_EQ(table.PlaceOf(10), c.place);
        }
        EXPECT_NE(gametest::ReadBytes(path).find(damagedBytes), std::string::npos);
        EXPECT_EQ(table.UnreadRanks(), std::vector<int>{3});
        EXPECT_SJIS_EQ("（3位の壊れた成績も数えた順位）",
                       "（" + table.UnreadAbove(11) + "の壊れた成績も数えた順位）");
        EXPECT_SJIS_EQ("", table.UnreadAbove(3));
    }
}

// A ranking file of fewer records than its list's last row (made elsewhere, or cut after its
// list): a result added after its last record goes after record 70, and the list's new row never
// lands on it.
TEST_F(DamagedRankingFileTest, AShortFileKeepsTheResultAddedAfterItsList)
{
    {
        Kd6File file(path);
        ASSERT_TRUE(file.Create(25, true));
        ASSERT_TRUE(file.Open());
        for (int k = 1; k <= 5; ++k) {
            ResultRecord entry;
            entry.score = 100 - k;
            ASSERT_TRUE(file.Write(20 + k, entry.ToText()));
        }
        ASSERT_TRUE(file.Close());
    }
    RankingTable table;
    table.path = path;
    ASSERT_TRUE(table.Load());
    ASSERT_EQ(table.list.GetCount(), 5);
    ResultRecord result;
    result.score = 200;
    result.dataNumber = 3;
    result.players = "●黒 ○白";
    ASSERT_EQ(table.Keep(result, true), RankingTable::kSaved);
    EXPECT_EQ(table.LastRank(), 1);
    EXPECT_EQ(Count(), 71);
    EXPECT_EQ(Record(71), result.ToText());
    EXPECT_EQ(Record(21), result.ToText());
    EXPECT_EQ(Record(26), table.list[6].ToText());
    EXPECT_EQ(Record(27), "");
    EXPECT_EQ(Record(70), "");
}

// Bytes put into a record game's file before the empty rows of its list shift their lines: the
// rows that held results are told as damaged, the empty ones are not (they are empty rows still),
// and the file takes the next result, made anew from what reads when it must be.
TEST_F(DamagedRankingFileTest, EmptyRowsAreNeverToldAsDamaged)
{
    MakeList(5, 3);
    std::string bytes = gametest::ReadBytes(path);
    bytes.insert(static_cast<size_t>(LineOf(45)), "garbage garbage\r\n");
    gametest::WriteBytes(path, bytes);
    RankingTable table;
    table.path = path;
    ASSERT_TRUE(table.Load());
    for (int row : table.UnreadRanks()) {
        EXPECT_LE(row, 5) << "an empty row told as damaged";
    }
    const std::string told = table.OpeningText(true);
    EXPECT_EQ(told.find("50位"), std::string::npos) << testsupport::Readable(told);
    ResultRecord result;
    result.score = 50;
    ASSERT_EQ(table.Keep(result, true), RankingTable::kSaved);
    EXPECT_GE(table.LastRank(), 1);
    RankingTable reread;
    reread.path = path;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.list.GetCount(), table.list.GetCount());
    EXPECT_EQ(Record(Count()), result.ToText());
}

// Two players sharing the file end games with results equal in every field, and each types a
// name for the entry the game showed: the name typed second goes to its own writer's entry,
// whichever wrote first.
TEST_F(DamagedRankingFileTest, TwoEqualResultsEachTakeTheirOwnName)
{
    for (const bool firstNamesFirst : {true, false}) {
        SCOPED_TRACE(firstNamesFirst ? "named in the order written" : "named the other way");
        MakeList(3);
        RankingTable first;
        RankingTable second;
        for (RankingTable* table : {&first, &second}) {
            table->path = path;
            ASSERT_TRUE(table->Load());
        }
        ResultRecord result;
        result.score = 97.5;
        result.playedAt.SetNow();
        ASSERT_EQ(first.Keep(result, false), RankingTable::kSaved);
        ASSERT_EQ(second.Keep(result, false), RankingTable::kSaved);
        ASSERT_EQ(first.LastRank(), 3);
        ASSERT_EQ(second.LastRank(), 4);
        first.list[first.LastRank()].comment = "先";
        second.list[second.LastRank()].comment = "後";
        for (RankingTable* table : firstNamesFirst ? std::vector<RankingTable*>{&first, &second}
                                                   : std::vector<RankingTable*>{&second, &first}) {
            ASSERT_EQ(table->Save(), RankingTable::kSaved);
        }
        RankingTable reread;
        reread.path = path;
        ASSERT_TRUE(reread.Load());
        const std::vector<std::string> names = {"R1", "R2", "先", "後", "R3"};
        EXPECT_EQ(Comments(reread), names);
    }
}

}  // namespace
