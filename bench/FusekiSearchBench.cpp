// The opening search dialog's "検索実行" over a collection of 100,000 records made of the real
// games of the shared SGF folder (19 lines), two ways each:
//   Command  the whole command inside the running dialog: the controls read into the condition,
//            the search over the collection, the full-width count and the result grid filled
//            (one row per hit) and painted;
//   Floor    the model's own search of the same condition over the same records, measured in
//            the same run: the condition's test of every record, counting the hits.
// Two patterns: the corner pattern (black 4-4, white 3-3, the area around the stones, all eight
// symmetries, within the first 40 moves), and no stone on the whole board (the empty board
// before the first move), which every record without set-up stones passes, so that the grid
// gets a row for nearly every one of the 100,000 records. The target is Command ≤ 2 × Floor for
// both.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "editor/tools/FusekiSearchDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "model/rules/PointTable.h"
#include "model/search/SearchCondition.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/BenchGames.h"

namespace {

constexpr int kRecords = 100000;

CollectionDocument& Document()
{
    static CollectionDocument* document = [] {
        auto* d = new CollectionDocument;
        std::vector<GameRecord> games;
        for (GameRecord& game : bench::RealGames()) {
            if (game.game.rules.boardSize.x == 19 && game.mainLine.Count() >= 20) {
                games.push_back(std::move(game));
            }
        }
        for (int i = 0; i < kRecords && !games.empty(); ++i) {
            d->records.records.push_back(games[static_cast<size_t>(i) % games.size()]);
        }
        return d;
    }();
    return *document;
}

SearchCondition CornerCondition()
{
    SearchCondition c;
    c.conditionOn = true;
    c.patternTest = true;
    c.boardSize.x = c.boardSize.y = 19;
    c.pattern[IntBoard::CellAt(4, 4)] = StoneColor::kBlack;
    c.pattern[IntBoard::CellAt(3, 3)] = StoneColor::kWhite;
    PointTable points;
    points.CellOf(Move::kPoint, 4, 4).info.stone = StoneColor::kBlack;
    points.CellOf(Move::kPoint, 3, 3).info.stone = StoneColor::kWhite;
    points.SelectAroundStones(1);
    points.SelectionToByteBoard(c.patternArea);
    return c;
}

// No stone drawn and the whole board compared: the empty board before the first move, which
// every record without set-up stones has.
SearchCondition EveryRecordCondition()
{
    SearchCondition c;
    c.conditionOn = true;
    c.patternTest = true;
    c.boardSize.x = c.boardSize.y = 19;
    c.patternArea.Fill(1);
    return c;
}

void Floor(benchmark::State& state, SearchCondition condition)
{
    Collection& records = Document().records;
    if (records.GetCount() == 0) {
        state.SkipWithError("no real 19-line games");
        return;
    }
    condition.PreparePatterns();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 1; i <= records.GetCount(); ++i) {
            hits += condition.Matches(records[i]) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

void Command(benchmark::State& state, SearchCondition condition)
{
    CollectionDocument& document = Document();
    if (document.records.GetCount() == 0) {
        state.SkipWithError("no real 19-line games");
        return;
    }
    Platform::EnsureApplication();
    TestHooks::Reset();
    FusekiSearchDialog dialog;
    dialog.document = &document;
    dialog.listCondition = &condition;
    int hits = 0;
    TestHooks::OnDialogOpen(FusekiSearchDialog::kResourceId, [&](Dialog&) {
        for (auto _ : state) {
            dialog.RunSearch();
            dialog.resultGrid.UpdateWindow();
        }
        hits = dialog.searchModel.view.Count();
        dialog.EndDialog(DialogResult::Cancel);
    });
    dialog.DoModal();
    state.counters["hits"] = hits;
}

void BM_CornerPatternFloor(benchmark::State& state)
{
    Floor(state, CornerCondition());
}

void BM_CornerPatternCommand(benchmark::State& state)
{
    Command(state, CornerCondition());
}

void BM_EveryRecordFloor(benchmark::State& state)
{
    Floor(state, EveryRecordCondition());
}

void BM_EveryRecordCommand(benchmark::State& state)
{
    Command(state, EveryRecordCondition());
}

}  // namespace

BENCHMARK(BM_CornerPatternFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CornerPatternCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EveryRecordFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EveryRecordCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
