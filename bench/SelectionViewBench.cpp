// Speed of SelectionView::Sort over a view of 100,000 records, by each of its five keys.
#include <string>

#include <benchmark/benchmark.h>

#include "model/search/Collection.h"
#include "model/search/SelectionView.h"

namespace {

constexpr int kRecords = 100000;

// A collection whose notes and classification texts repeat often (many equal keys, as real
// collections have) and share long prefixes.
Collection& SortableCollection()
{
    static Collection collection = [] {
        static const char* kPlaces[] = {"隅", "辺", "中", "隅の曲がり四目", "辺の二線", ""};
        static const char* kNotes[] = {"", "解説付き", "名局", "名局・解説付き", "棋聖戦"};
        Collection made;
        made.records.resize(kRecords);
        uint32_t state = 12345;
        for (GameRecord& record : made.records) {
            state = state * 1103515245u + 12345u;
            record.game.note = kNotes[(state >> 8) % 5];
            record.classification.Edit().textS = kPlaces[(state >> 12) % 6];
            record.classification.Edit().textT = "型" + std::to_string((state >> 16) % 500);
            record.classification.Edit().textU = std::to_string(state % 100000);
        }
        made.StorePositions();
        return made;
    }();
    return collection;
}

void BM_SelectionViewSort(benchmark::State& state)
{
    const int key = static_cast<int>(state.range(0));
    Collection& collection = SortableCollection();
    SelectionView view = collection.MakeView();
    for (auto _ : state) {
        state.PauseTiming();
        view.Clear();
        for (int i = kRecords; i >= 1; --i) {
            view.Add(i);
        }
        state.ResumeTiming();
        view.Sort(key);
        benchmark::DoNotOptimize(view.PositionAt(1));
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SelectionViewSort)
    ->ArgName("key")
    ->DenseRange(SelectionView::kByNumber, SelectionView::kByClassU)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
