// Speed of the rules: random legal games on 19 x 19, and the eight transforms of a full board.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/support/Xorshift.h"
#include "model/rules/IntBoard.h"
#include "model/rules/Orientation.h"
#include "model/rules/Position.h"
#include "model/rules/RulesBoard.h"
#include "model/rules/StoneColor.h"

namespace {

constexpr int kMovesPerGame = 300;

// A random legal point for the colour, or a pass after a few refused tries.
template <typename IsLegal>
Move RandomLegalMove(Xorshift& random, IsLegal isLegal)
{
    // The 40 draws are independent, so a refused point can come up again, and the pass below can
    // be returned while legal points remain. That pass has not been through isLegal, so the caller
    // must test it.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const Move move = Move::FromIndex(random.Below(361) + 1);
        if (isLegal(move)) {
            return move;
        }
    }
    return Move{Move::kPass, 0, 0};
}

void BM_RulesBoardRandomGame(benchmark::State& state)
{
    // Seeded once outside the timing loop: a run repeats the same games, but each iteration plays
    // a different one.
    Xorshift random(12345);
    int64_t moves = 0;
    int64_t captures = 0;
    for (auto _ : state) {
        RulesBoard rules;
        int colour = StoneColor::kBlack;
        for (int i = 0; i < kMovesPerGame; ++i) {
            Move move =
                RandomLegalMove(random, [&](const Move& m) { return rules.IsLegal(m, colour); });
            // A point from RandomLegalMove has already passed this test; the repeat is there for
            // the unchecked pass.
            if (!rules.IsLegal(move, colour)) {
                break;  // a second pass ends the game
            }
            const int captured = rules.Play(move, colour);
            rules.lastMove = move;
            // The loop keeps the ko state itself, after Play and before the next legality test:
            // one captured stone sets the flag, none or two clear it.
            rules.koFlag = captured == 1;
            captures += captured;
            ++moves;
            StoneColor::Toggle(colour);
        }
        benchmark::DoNotOptimize(rules.board);
    }
    // Passes count as moves here, and the time per move includes the refused draws.
    state.SetItemsProcessed(moves);
    state.counters["captures/game"] =
        benchmark::Counter(static_cast<double>(captures) / state.iterations());
}
BENCHMARK(BM_RulesBoardRandomGame);

void BM_PositionRandomGame(benchmark::State& state)
{
    // Same seed as the RulesBoard run, so both draw from the same number sequence.
    Xorshift random(12345);
    int64_t moves = 0;
    int64_t captures = 0;
    for (auto _ : state) {
        Position position;
        int colour = StoneColor::kBlack;
        for (int i = 0; i < kMovesPerGame; ++i) {
            Move move =
                RandomLegalMove(random, [&](const Move& m) { return position.IsLegal(m, colour); });
            if (!position.IsLegal(move, colour)) {
                break;
            }
            // Moves are numbered from 1, so i = 0 is played as move 1.
            position.PlayMove(move, colour, i + 1);
            ++moves;
            StoneColor::Toggle(colour);
        }
        // The position keeps running totals for both colours, so they are added once per game, not
        // per move.
        captures += position.captures.byBlack + position.captures.byWhite;
        benchmark::DoNotOptimize(position.points);
    }
    state.SetItemsProcessed(moves);
    state.counters["captures/game"] =
        benchmark::Counter(static_cast<double>(captures) / state.iterations());
}
BENCHMARK(BM_PositionRandomGame);

void BM_EightTransformsOfAFullBoard(benchmark::State& state)
{
    Xorshift random(777);
    IntBoard source;
    source.Clear();
    for (int cell = 0; cell < IntBoard::kPoints; ++cell) {
        source[cell] = 1 + random.Below(2);
    }
    IntBoard target;
    target.Clear();
    for (auto _ : state) {
        for (int s = 1; s <= 8; ++s) {
            Orientation orientation;
            orientation.symmetry = s;
            // Even symmetries also swap the colours: 2, 4, 6 and 8 do, 1, 3, 5 and 7 do not.
            orientation.colourSwap = (s & 1) == 0;
            target.TransformFrom(source, orientation, 19);
            benchmark::DoNotOptimize(target);
        }
    }
    // One item is one transform, not one round of eight.
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_EightTransformsOfAFullBoard);

}  // namespace

BENCHMARK_MAIN();
