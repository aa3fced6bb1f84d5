// The general game over a large collection: 100,000 records made by repeating the default
// collection (real games and classical problems).
//  - Opening the game selection (counting problems and game records) and building the survival
//    race's problem list, against a floor measured in the same run: one pass that reads each
//    record's data kind and setup stones.
//  - A judged click: from the click on the board to the board and the pane drawn again and
//    painted, in a running game dialog.
#include <string>

#include <benchmark/benchmark.h>

#include "app/shell/AppConfig.h"
#include "app/shell/DialogContext.h"
#include "app/shell/PlaySettings.h"
#include "formats/collection/CollectionDocument.h"
#include "games/problemgame/GameCandidates.h"
#include "games/problemgame/GameKind.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/stones/StoneBitmaps.h"

namespace {

constexpr int kRecords = 100000;

const std::string kResources = KIYO_RESOURCES_DIR;

CollectionDocument& LargeCollection()
{
    static CollectionDocument* document = [] {
        auto* large = new CollectionDocument;
        CollectionDocument source;
        source.path = kResources + "/def/_default.ki5";
        source.Open();
        const int n = source.records.GetCount();
        large->records.records.reserve(kRecords);
        for (int i = 0; n > 0 && i < kRecords; ++i) {
            large->records.records.push_back(source.records[i % n + 1]);
        }
        return large;
    }();
    return *document;
}

// The floor: each record's data kind and its setup stones read once.
void BM_Floor_KindAndSetup(benchmark::State& state)
{
    const CollectionDocument& document = LargeCollection();
    for (auto _ : state) {
        long sum = 0;
        for (const GameRecord& record : document.records.records) {
            sum += record.header.dataKind + record.game.rules.setup.white.Count();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = static_cast<double>(document.records.GetCount());
}
BENCHMARK(BM_Floor_KindAndSetup)->Unit(benchmark::kMillisecond);

// What the selection dialog reads when it opens, then the survival race's problem list as its
// game dialog builds it from what the selection dialog handed it, up to the problems the
// opening game shows (the first one posed, the pane's rows).
void BM_SelectCountsAndSurvivalList(benchmark::State& state)
{
    CollectionDocument& document = LargeCollection();
    DialogContext context;
    context.document = &document;
    GeneralGameDialog game;
    game.context = &context;
    for (auto _ : state) {
        const GameCandidates candidates = GameCandidates::Of(&document);
        GameKind::Find(1200)->MakeSettings(game.settings, candidates.Problems());
        game.problemPositions = &candidates.problemPositions;
        game.BuildProblemList();
        game.problems.Dealt(GeneralGameDialog::kPaneRows);
        benchmark::DoNotOptimize(game.problems.GetCount());
    }
    game.problemPositions = nullptr;
    state.counters["problems"] = static_cast<double>(game.problems.GetCount());
}
BENCHMARK(BM_SelectCountsAndSurvivalList)->Unit(benchmark::kMillisecond);

// An empty point that is no answer, in the board's pixels.
PixelPoint WrongPoint(const GeneralGameDialog& game)
{
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            const PointCell& cell = game.model.position.points.CellAt(Move::At(x, y));
            if (cell.info.stone == 0 && !cell.annotation.IsCandidate()) {
                const Point c = game.board.geometry.PointCentre(Point{x, y});
                return PixelPoint{game.board.geometry.rect.left + c.x,
                                  game.board.geometry.rect.top + c.y};
            }
        }
    }
    return PixelPoint{};
}

// One judged click (a wrong answer, so the board stays as posed) up to the painted dialog; the
// next problem is posed between the measured clicks.
void BM_JudgedClick(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    CollectionDocument& document = LargeCollection();
    AppConfig config;
    config.SetStartupValues();
    PlaySettings play;
    BoardDisplaySettings board;
    DialogContext context;
    context.appConfig = &config;
    context.playSettings = &play;
    context.boardSettings = &board;
    context.document = &document;
    StoneBitmaps stones;
    stones.CreateWorkBitmaps(nullptr);
    stones.Load(nullptr, kResources + "/bmp/");
    GeneralGameDialog game;
    game.environment->stones = &stones;
    game.environment->pictureFile = kResources + "/bmp/AQ020c.bmp";
    game.context = &context;
    GameKind::Find(1200)->MakeSettings(game.settings, document.records.CountNonEmpty());
    game.settings.allowedWrong = 0;
    game.settings.recordRanking = 0;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        for (auto _ : state) {
            state.PauseTiming();
            const PixelPoint p = WrongPoint(game);
            state.ResumeTiming();
            TestHooks::ClickAt(game.board, p.x, p.y);
            TestHooks::PumpEvents();
            d.UpdateWindow();
            state.PauseTiming();
            TestHooks::ClickItem(d, GeneralGameDialog::kNextId);
            TestHooks::PumpEvents();
            state.ResumeTiming();
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    TestHooks::Reset();
}
BENCHMARK(BM_JudgedClick)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
