// The opening search over 100,000 records of real size: the pattern test of SearchCondition
// with a move limit of 40, for corner patterns of 2 to 8 stones, under all eight symmetries
// and under one. The one-replay scanner (what Matches uses) runs beside the straightforward
// replay per symmetry with the rules board, and both must find the same records.
//
// The records are the main lines of the real games in the shared SGF folder, read by the
// benchmarks' tiny reader, each copy turned by one of the eight symmetries so that the corners
// differ.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGames.h"
#include "model/GameRecord.h"
#include "model/Orientation.h"
#include "model/SearchCondition.h"

namespace {

constexpr int kRecords = 100000;

// Real games of full size: 19 lines and an opening worth searching.
std::vector<GameRecord> RealGames()
{
    std::vector<GameRecord> games;
    for (bench::MainLine& line : bench::MainLines()) {
        if (line.lines == 19 && line.moves.Count() >= 60) {
            GameRecord record;
            record.game.rules.boardSize.SetSquare(line.lines);
            record.mainLine = std::move(line.moves);
            games.push_back(std::move(record));
        }
    }
    return games;
}

const std::vector<GameRecord>& Records()
{
    static const std::vector<GameRecord> records = [] {
        std::vector<GameRecord> games = RealGames();
        std::vector<GameRecord> made;
        made.reserve(kRecords);
        for (int i = 0; i < kRecords && !games.empty(); ++i) {
            const GameRecord& game = games[i % games.size()];
            Orientation orientation;
            orientation.symmetry = (i / static_cast<int>(games.size())) % 8 + 1;
            GameRecord copy;
            copy.game.rules = game.game.rules;
            copy.mainLine.text.reserve(game.mainLine.text.size());
            for (int g = 1; g <= game.mainLine.Count(); ++g) {
                Move m = game.mainLine.MoveAt(g);
                copy.mainLine.AppendMove(m.IsBoardPoint() ? orientation.TransformPoint(19, m, true)
                                                          : m);
            }
            made.push_back(copy);
        }
        return made;
    }();
    return records;
}

struct Stone {
    int x, y, colour;
};

struct PatternCase {
    const char* name;
    std::vector<Stone> stones;
    // The area: the stones alone, or the corner square 1..corner.
    int corner;
};

const std::vector<PatternCase>& Cases()
{
    static const std::vector<PatternCase> cases = {
        {"B44_W33_stones", {{4, 4, 1}, {3, 3, 2}}, 0},
        {"B44_W33_corner7", {{4, 4, 1}, {3, 3, 2}}, 7},
        {"B44_W63_corner8", {{4, 4, 1}, {6, 3, 2}}, 8},
        {"B34_W54_corner7", {{3, 4, 1}, {5, 4, 2}}, 7},
        {"4stones_corner9", {{4, 4, 1}, {6, 3, 2}, {3, 6, 1}, {9, 3, 2}}, 9},
        {"4stones_stones", {{4, 4, 1}, {6, 3, 2}, {3, 6, 1}, {9, 3, 2}}, 0},
        {"8stones_corner9",
         {{4, 4, 1}, {6, 3, 2}, {3, 6, 1}, {9, 3, 2}, {4, 3, 1}, {5, 3, 2}, {3, 3, 1}, {5, 2, 2}},
         9},
    };
    return cases;
}

SearchCondition MakeCondition(const PatternCase& pattern, bool oneOrientation)
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.patternTest = true;
    condition.oneOrientationOnly = oneOrientation;
    condition.moveLimit = 40;
    for (const Stone& s : pattern.stones) {
        condition.pattern[IntBoard::CellAt(s.x, s.y)] = s.colour;
        condition.patternArea.Set(s.x, s.y, 1);
    }
    for (int x = 1; x <= pattern.corner; ++x) {
        for (int y = 1; y <= pattern.corner; ++y) {
            condition.patternArea.Set(x, y, 1);
        }
    }
    condition.PreparePatterns();
    return condition;
}

int OracleHits(const SearchCondition& condition)
{
    int hits = 0;
    int images = condition.oneOrientationOnly ? 1 : 8;
    for (const GameRecord& record : Records()) {
        for (int s = 1; s <= images; ++s) {
            if (condition.MatchPatternAt(record, s)) {
                ++hits;
                break;
            }
        }
    }
    return hits;
}

void Search(benchmark::State& state, const PatternCase& pattern, bool oneOrientation, bool oracle)
{
    SearchCondition condition = MakeCondition(pattern, oneOrientation);
    const std::vector<GameRecord>& records = Records();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        if (oracle) {
            hits = OracleHits(condition);
        } else {
            for (const GameRecord& record : records) {
                hits += condition.Matches(record) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    if (!oracle && hits != OracleHits(condition)) {
        state.SkipWithError("the scanner and the per-symmetry replay disagree");
        return;
    }
    state.counters["hits"] = hits;
    state.counters["records/s"] = benchmark::Counter(
        static_cast<double>(records.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.counters["ns/record"] = benchmark::Counter(
        static_cast<double>(records.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The floor: reading the fields of every record that any pattern test must read.
void ReadFieldsOnly(benchmark::State& state)
{
    const std::vector<GameRecord>& records = Records();
    for (auto _ : state) {
        long sum = 0;
        for (const GameRecord& record : records) {
            sum += record.game.rules.firstPlayer + record.game.rules.boardSize.x +
                   record.game.rules.setup.white.Count() + record.mainLine.text[0] +
                   record.mainLine.text[79];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sizeof(GameRecord)"] = sizeof(GameRecord);
    state.counters["ns/record"] = benchmark::Counter(
        static_cast<double>(records.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReadFieldsOnly)->Unit(benchmark::kMillisecond);

const bool kRegistered = [] {
    for (const PatternCase& pattern : Cases()) {
        std::string name = pattern.name;
        benchmark::RegisterBenchmark(("Scanner_8sym/" + name).c_str(), Search, pattern, false,
                                     false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Scanner_1sym/" + name).c_str(), Search, pattern, true, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PerSymmetryReplay_8sym/" + name).c_str(), Search, pattern,
                                     false, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
