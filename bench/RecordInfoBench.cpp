// The pick lists of the game information dialog on a large collection: 100,000 records made
// from the real games of the shared data, with titles, subtitles and players numbered so that
// every one is distinct (the worst case for counting). Each list is timed against a floor in
// the same run: one pass putting the same texts into a hash set. Counters: the floor and the
// figure per pass and the median of their ratios.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>

#include "bench/support/BenchMemory.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "support/BenchGames.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kRecentCount = 5;

double Seconds(const std::function<void()>& pass)
{
    const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
    pass();
    return bench::ClockSeconds(CLOCK_MONOTONIC) - start;
}

// The collection, made once; empty without the shared data.
const CollectionDocument& Document()
{
    static CollectionDocument document = [] {
        CollectionDocument made;
        if (!std::filesystem::is_directory(KIYO_SHARED_DATA "/sgf")) {
            return made;
        }
        std::vector<GameRecord> games;
        for (const std::string& path : bench::SgfPaths()) {
            GameRecord record;
            if (SgfReader(path, record).Read()) {
                games.push_back(record);
            }
        }
        made.records.records.reserve(kRecords);
        for (int i = 0; i < kRecords && !games.empty(); ++i) {
            GameRecord record = games[i % games.size()];
            const std::string n = std::to_string(i + 1);
            record.game.title += " 第" + n + "局";
            record.game.event.subtitle += " 第" + n + "番";
            record.game.black.name += " " + n;
            record.game.white.name += " " + n + "w";
            made.records.records.push_back(std::move(record));
        }
        made.records.StorePositions();
        return made;
    }();
    return document;
}

// Alternates the floor and the figure; the figure's time is the benchmark's.
void RunPair(benchmark::State& state, const std::function<void()>& floor,
             const std::function<void()>& figure)
{
    if (Document().records.GetCount() == 0) {
        state.SkipWithError("no shared SGF folder: " KIYO_SHARED_DATA "/sgf");
        return;
    }
    std::vector<double> ratios;
    double floorTotal = 0.0;
    double figureTotal = 0.0;
    for (auto _ : state) {
        const double f = Seconds(floor);
        const double g = Seconds(figure);
        state.SetIterationTime(g);
        floorTotal += f;
        figureTotal += g;
        ratios.push_back(g / f);
    }
    std::sort(ratios.begin(), ratios.end());
    const double n = static_cast<double>(ratios.size());
    state.counters["floor_ms"] = floorTotal / n * 1e3;
    state.counters["figure_ms"] = figureTotal / n * 1e3;
    state.counters["ratio"] = ratios[ratios.size() / 2];
}

template <typename Texts>
void Floor(Texts texts)
{
    std::unordered_set<std::string> seen;
    for (const GameRecord& record : Document().records.records) {
        texts(record, seen);
    }
    benchmark::DoNotOptimize(seen.size());
}

void BM_PersonPicker(benchmark::State& state)
{
    RunPair(
        state,
        [] {
            Floor([](const GameRecord& r, std::unordered_set<std::string>& seen) {
                for (const PlayerInfo* p : CollectionDocument::PersonsOf(r.game)) {
                    if (!p->code.empty() || !p->name.empty()) {
                        seen.insert(p->code.empty() ? p->name : p->code.str());
                    }
                }
            });
        },
        [] {
            CodeTable table;
            Document().MergePlayerTable(table, true, true);
            benchmark::DoNotOptimize(table.GetCount());
        });
}

void BM_TitlePicker(benchmark::State& state)
{
    RunPair(
        state,
        [] {
            Floor([](const GameRecord& r, std::unordered_set<std::string>& seen) {
                if (!r.game.title.empty()) {
                    seen.insert(r.game.title);
                }
            });
        },
        [] {
            CodeTable table;
            Document().CountTitles(table);
            benchmark::DoNotOptimize(table.GetCount());
        });
}

void BM_RecentSubtitles(benchmark::State& state)
{
    RunPair(
        state,
        [] {
            Floor([](const GameRecord& r, std::unordered_set<std::string>& seen) {
                if (!r.game.event.subtitle.empty()) {
                    seen.insert(r.game.event.subtitle);
                }
            });
        },
        [] {
            CodeTable table;
            const int recent = Document().CountRecentSubtitles(table, kRecords / 2, kRecentCount);
            benchmark::DoNotOptimize(recent);
        });
}

}  // namespace

BENCHMARK(BM_PersonPicker)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_TitlePicker)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_RecentSubtitles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

BENCHMARK_MAIN();
