#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameTestSupport.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/files/kinds/Kd6File.h"
#include "games/results/GameFiles.h"
#include "games/results/RankingTable.h"
#include "support/TestSupport.h"

// Two players sharing one collection's game files, each in a program of its own, ending games
// at overlapping moments.
namespace {

constexpr int kResults = 100;
constexpr int kWriters = 2;

// A writer's results have scores and times no other result has, spread over the whole range,
// so that the best fifty come from every moment of the run.
ResultRecord ResultOf(int writer, int i, bool recordGame)
{
    const int k = writer * kResults + i;
    ResultRecord result;
    result.dataNumber = recordGame ? k + 1 : 0;
    result.playedAt.SetNow();
    result.score = (k * 73) % (kWriters * kResults) + 0.5;
    result.time = recordGame ? 0 : 1000 + k;
    return result;
}

// What a writer says of each result, one a line: "W" written (the result's text), "R" refused,
// "N" its name written too, "L" its log line written, "X" the log line refused.
void Report(std::FILE* report, char what, const std::string& text)
{
    std::fprintf(report, "%c%s\n", what, text.c_str());
    std::fflush(report);
}

// One program's games, as the game ends them: the result into the ranking file (the record game
// also after its last record), a name for a ranked result, and a line of the result log.
int Play(int writer, bool recordGame, const std::string& path, const std::string& log,
         std::FILE* report)
{
    RankingTable table;
    table.path = path;
    if (!table.Load()) {
        return 3;
    }
    for (int i = 0; i < kResults; ++i) {
        const ResultRecord result = ResultOf(writer, i, recordGame);
        const bool kept = table.Keep(result, recordGame) == RankingTable::kSaved;
        Report(report, kept ? 'W' : 'R', result.ToText());
        const int rank = table.LastRank();
        if (kept && rank > 0) {
            table.list[rank].comment = "w" + std::to_string(writer) + "-" + std::to_string(i);
            if (table.Save() == RankingTable::kSaved) {
                Report(report, 'N', result.ToText());
            }
        }
        const std::string line = std::to_string(writer) + "," + std::to_string(i);
        Report(report, GameFiles::AppendLine(log, line) ? 'L' : 'X', line);
    }
    return 0;
}

struct Said {
    std::vector<std::string> written;
    std::vector<std::string> refused;
    std::vector<std::string> named;
    std::vector<std::string> logged;
    std::vector<std::string> notLogged;
};

Said ReadReports(const std::vector<std::string>& reports)
{
    Said said;
    for (const std::string& report : reports) {
        const std::string bytes = gametest::ReadBytes(report);
        size_t at = 0;
        while (at < bytes.size()) {
            const size_t end = bytes.find('\n', at);
            const std::string text = bytes.substr(at + 1, end - at - 1);
            std::map<char, std::vector<std::string>*> lists = {{'W', &said.written},
                                                               {'R', &said.refused},
                                                               {'N', &said.named},
                                                               {'L', &said.logged},
                                                               {'X', &said.notLogged}};
            lists.at(bytes[at])->push_back(text);
            at = end + 1;
        }
    }
    return said;
}

// The texts of the file's top list and of its records after it.
void ReadFile(const std::string& path, std::vector<ResultRecord>& top,
              std::vector<std::string>& appended)
{
    Kd6File file(path);
    ASSERT_TRUE(file.Open(false));
    bool ended = false;
    for (int n = 21; n <= file.GetCount(); ++n) {
        std::string text;
        ASSERT_TRUE(file.TryRead(n, text)) << file.GetLastError();
        if (n > 70) {
            appended.push_back(text);
            continue;
        }
        ended = ended || text.empty();
        if (!ended) {
            ResultRecord entry;
            entry.FromText(text);
            top.push_back(entry);
        }
    }
}

std::string WithoutName(ResultRecord entry)
{
    entry.comment.clear();
    return entry.ToText();
}

std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

struct Sharing {
    const char* name;
    bool recordGame;
    bool fileThere;  // else the two make it
};

class SharedResultsTest : public testing::TestWithParam<Sharing> {
protected:
    testsupport::TempFolder temp;
    std::string path = temp.Path() + "/default_gq10m.kg5";
    std::string log = temp.Path() + "/default_gq10m_Rec.txt";
};

// Every result a writer said was written is in the file and none it said was refused, also when
// both make the file as their first game opens; the top
// list is the best fifty of those written, in rank order, each once, named where the writer
// said the name was written; the record game's file holds every result written after its list,
// once; the result log holds every line said written, once; and the file takes a later result.
TEST_P(SharedResultsTest, TwoProgramsEndingGamesAtOnceLoseNoResult)
{
    const bool recordGame = GetParam().recordGame;
    if (GetParam().fileThere) {
        RankingTable made;
        made.path = path;
        ASSERT_TRUE(made.Load());
    }
    int start[2];
    ASSERT_EQ(0, pipe(start));
    std::vector<pid_t> children;
    std::vector<std::string> reports;
    for (int writer = 0; writer < kWriters; ++writer) {
        reports.push_back(temp.Path() + "/report" + std::to_string(writer) + ".txt");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(start[1]);
            char go = 0;
            (void)!read(start[0], &go, 1);  // both start when the test closes the pipe
            std::FILE* report = std::fopen(reports.back().c_str(), "w");
            _exit(report == nullptr ? 4 : Play(writer, recordGame, path, log, report));
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(0, WEXITSTATUS(status));
    }
    const Said said = ReadReports(reports);
    EXPECT_EQ(said.written.size() + said.refused.size(), size_t(kWriters * kResults));
    std::vector<ResultRecord> top;
    std::vector<std::string> appended;
    ReadFile(path, top, appended);

    std::vector<ResultRecord> best;
    for (const std::string& text : said.written) {
        ResultRecord entry;
        entry.FromText(text);
        best.push_back(entry);
    }
    std::sort(best.begin(), best.end(),
              [](const ResultRecord& a, const ResultRecord& b) { return a.score > b.score; });
    best.resize(std::min<size_t>(best.size(), RankingTable::kCapacity));
    ASSERT_EQ(top.size(), best.size());
    for (size_t k = 0; k < top.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(WithoutName(top[k]), best[k].ToText());
        const bool named = std::count(said.named.begin(), said.named.end(), best[k].ToText()) > 0;
        EXPECT_EQ(top[k].comment.empty(), !named);
    }
    EXPECT_EQ(Sorted(appended), recordGame ? Sorted(said.written) : std::vector<std::string>());
    std::vector<std::string> inLog;
    const std::string logBytes = gametest::ReadBytes(log);
    for (size_t at = 0; at < logBytes.size();) {
        const size_t end = logBytes.find("\r\n", at);
        inLog.push_back(logBytes.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_EQ(Sorted(inLog), Sorted(said.logged));

    RankingTable later;
    later.path = path;
    ASSERT_TRUE(later.Load());
    EXPECT_TRUE(later.UnreadRanks().empty());
    ResultRecord record;
    record.score = 1000.0;
    ASSERT_EQ(later.Keep(record, recordGame), RankingTable::kSaved);
    EXPECT_EQ(later.LastRank(), 1);
    // Nothing but the files, the folder's lock file and the reports is left in the folder.
    const std::vector<std::string> names = {".kiyo-lock", "default_gq10m.kg5",
                                            "default_gq10m_Rec.txt", "report0.txt", "report1.txt"};
    EXPECT_EQ(filetest::NamesIn(temp.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(Games, SharedResultsTest,
                         testing::Values(Sharing{"GeneralGame", false, true},
                                         Sharing{"RecordGame", true, true},
                                         Sharing{"ANewFile", false, false}),
                         [](const testing::TestParamInfo<Sharing>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
