// The territory count of finished 19 x 19 games: the automatic count (dead stones found) and the
// recount with the marks it left. The positions are the final positions of the real games in
// the shared SGF folder, played out with captures; the main line is read by
// the benchmarks' tiny reader.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGames.h"
#include "model/rules/Position.h"
#include "model/territory/TerritoryBoard.h"

namespace {

// The final positions of the finished 19 x 19 games, played out with captures.
const std::vector<Position>& Positions()
{
    static const std::vector<Position> positions = [] {
        std::vector<Position> made;
        for (const bench::MainLine& line : bench::MainLines()) {
            if (line.lines == 19 && line.moves.Count() >= 150) {
                Position position;
                position.PlayMoveList(line.moves, 1, 1);
                made.push_back(position);
            }
        }
        return made;
    }();
    return positions;
}

void Count(benchmark::State& state)
{
    TerritoryBoard board;
    size_t i = 0;
    for (auto _ : state) {
        board.Init();
        board.LoadPosition(Positions()[i++ % Positions().size()]);
        board.Count();
        benchmark::DoNotOptimize(board.CountOwned(1));
    }
    state.counters["positions"] = static_cast<double>(Positions().size());
}
BENCHMARK(Count)->Unit(benchmark::kMicrosecond);

void Recount(benchmark::State& state)
{
    TerritoryBoard board;
    size_t i = 0;
    for (auto _ : state) {
        board.Init();
        board.LoadPosition(Positions()[i++ % Positions().size()]);
        board.Recount();
        benchmark::DoNotOptimize(board.CountOwned(1));
    }
}
BENCHMARK(Recount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
