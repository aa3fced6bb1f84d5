// The record game on the longest main line among the real games: "早戻" at the end of the
// record (10 moves back, which replays the game from the start), and a judged correct click,
// each with the window's refresh (board, pane, bar, buttons) and paint.
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "games/recordgame/GameModeDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/BenchBoardDialogs.h"
#include "support/BenchGames.h"
#include "ui/controls/NotifyWnd.h"

namespace {

// The real game whose main line the record game plays longest.
const GameRecord& LongestGame()
{
    // Searched once, on the first call, and kept as a copy, so later runs skip reading and
    // comparing the games.
    static const GameRecord longest = [] {
        GameRecord best;
        RecordGame probe;
        // Starting below zero lets even a record whose main line ends at 0 be taken; the strict
        // comparison keeps the first of equally long ones.
        int bestEnd = -1;
        for (GameRecord& record : bench::RealGames()) {
            probe.record = &record;
            if (probe.MainLineEnd() > bestEnd) {
                bestEnd = probe.MainLineEnd();
                best = record;
            }
        }
        return best;
    }();
    return longest;
}

// Runs body while the dialog is open: the hook must be set before DoModal, and it ends the dialog
// once body returns, which lets DoModal return.
void WithGame(benchmark::State& state, const std::function<void(GameModeDialog&)>& body)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    bench::BoardDialogWorld world;
    // A copy, since the dialog is given a non-const pointer; declared before the dialog, so it
    // outlives it.
    GameRecord record = LongestGame();
    const std::string folder = bench::MakeTempFolder("kiyorin-game-mode");
    GameModeDialog dialog;
    dialog.environment = &world.environment;
    world.Fill(dialog.context, &record);
    dialog.rankingPath = folder + "/bench_gkifu.kg5";
    TestHooks::OnDialogOpen(GameModeDialog::kResourceId, [&](Dialog&) {
        dialog.engine.sounds.enabled = 0;
        TestHooks::PumpEvents();
        body(dialog);
        dialog.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    state.counters["moves"] = dialog.engine.MainLineEnd();
}

void BM_GameModeBackManyAtEnd(benchmark::State& state)
{
    WithGame(state, [&](GameModeDialog& dialog) {
        for (auto _ : state) {
            state.PauseTiming();
            // Untimed return to the last move, so that each timed jump starts from the same
            // position.
            dialog.engine.ToEnd();
            dialog.Refresh();
            state.ResumeTiming();
            dialog.OnNavigate(NavigationBar::kBackFast);
            dialog.UpdateWindow();
        }
    });
}

void BM_GameModeJudgedClick(benchmark::State& state)
{
    WithGame(state, [&](GameModeDialog& dialog) {
        RecordGame& engine = dialog.engine;
        // With a main line ending at move 300 this stands at move 280, and the click below plays
        // move 281.
        engine.GoTo(engine.MainLineEnd() - 20);
        dialog.gameSession.autoBlack = engine.ColourToMove() == StoneColor::kBlack ? 0 : 1;
        dialog.running = 1;
        dialog.gameSession.Start();
        const int at = engine.MoveNumber();
        for (auto _ : state) {
            state.PauseTiming();
            // Taking the record's own next move makes the click a correct one; at stays fixed, so
            // it is the same move in each iteration.
            const Move next = engine.record->mainLine.MoveAt(at + 1);
            state.ResumeTiming();
            dialog.HandleClick(ControlEvent::kLeftDown, next);
            dialog.UpdateWindow();
            state.PauseTiming();
            // Undoes the click outside the timing: the move is taken back and the pending reply
            // cleared before the next click.
            engine.BackOne();
            dialog.gameSession.ClearReplyPending();
            dialog.Refresh();
            state.ResumeTiming();
        }
    });
}

}  // namespace

BENCHMARK(BM_GameModeBackManyAtEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameModeJudgedClick)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
