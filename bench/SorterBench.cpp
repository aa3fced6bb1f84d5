// IntSorter and StringSorter on a million keys, each against std::stable_sort producing the
// same order (the indexes of the keys in sorted order) from the same keys in the same run.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/containers/IntSorter.h"
#include "foundation/text/StringSorter.h"

namespace {

constexpr int kKeys = 1000000;

unsigned NextRandom(unsigned& seed)
{
    seed = seed * 1103515245u + 12345u;
    return seed >> 1;
}

// Keys like the list's integer columns: record codes, dates as YYYYMMDD, move counts, with
// some negative values and many repeats.
const std::vector<int>& IntKeys()
{
    static const std::vector<int> keys = [] {
        std::vector<int> made;
        unsigned seed = 7;
        for (int i = 0; i < kKeys; ++i) {
            unsigned r = NextRandom(seed);
            switch (i % 4) {
                case 0:
                    made.push_back(static_cast<int>(r % 2000000000u));
                    break;
                case 1:
                    made.push_back(19000101 + static_cast<int>(r % 1300000u));
                    break;
                case 2:
                    made.push_back(static_cast<int>(r % 400u));
                    break;
                default:
                    made.push_back(-static_cast<int>(r % 100000u));
                    break;
            }
        }
        return made;
    }();
    return keys;
}

// Keys like the list's text columns: player and event names (Shift-JIS), often repeated,
// with shared beginnings.
const std::vector<std::string>& StringKeys()
{
    static const std::vector<std::string> keys = [] {
        const char* family[] = {"本因坊", "井山", "張", "趙", "小林", "武宮", "Lee", "Cho"};
        const char* given[] = {"秀策", "裕太", "栩", "治勲", "光一", "正樹", "Sedol", "Hunhyun"};
        std::vector<std::string> made;
        unsigned seed = 11;
        for (int i = 0; i < kKeys; ++i) {
            unsigned r = NextRandom(seed);
            std::string key = std::string(family[r % 8]) + given[(r >> 3) % 8];
            if ((r >> 6) % 2 == 0) {
                key += std::to_string((r >> 7) % 100000);
            }
            made.push_back(key);
        }
        return made;
    }();
    return keys;
}

// The sorter's own work only: filling its keys is not timed.
template <typename Sorter, typename Key>
void SorterOnMillion(benchmark::State& state, const std::vector<Key>& keys)
{
    for (auto _ : state) {
        state.PauseTiming();
        Sorter sorter;
        sorter.Resize(kKeys);
        std::copy(keys.begin(), keys.end(), sorter.Keys().Items().begin());
        state.ResumeTiming();
        sorter.Sort();
        benchmark::DoNotOptimize(sorter.Order(1));
    }
}

// The same 1-based order of the keys by std::stable_sort.
template <typename Key>
void StableSortOnMillion(benchmark::State& state, const std::vector<Key>& keys)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int> order(kKeys);
        state.ResumeTiming();
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return keys[a - 1] < keys[b - 1]; });
        benchmark::DoNotOptimize(order[0]);
    }
}

void IntSorterOnMillion(benchmark::State& state)
{
    SorterOnMillion<IntSorter>(state, IntKeys());
}

void StableSortIntOnMillion(benchmark::State& state)
{
    StableSortOnMillion(state, IntKeys());
}

void StringSorterOnMillion(benchmark::State& state)
{
    SorterOnMillion<StringSorter>(state, StringKeys());
}

void StableSortStringOnMillion(benchmark::State& state)
{
    StableSortOnMillion(state, StringKeys());
}

}  // namespace

BENCHMARK(IntSorterOnMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortIntOnMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(StringSorterOnMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortStringOnMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
