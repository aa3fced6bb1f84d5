// Speed of the SGF import: 10,000 game files (the real files of the shared data, copied round
// until there are that many, into a folder of this run) read into records, from memory and from
// disk, and through the import command into a collection.
//
// BM_SgfImportVersusParse is the figure to report: it runs the import command and the parse
// and conversion of the same files in memory by turns, several rounds in one process, and
// gives the median of the rounds' rate ratios (import / parse and convert) with its spread, so
// that a busy machine slows both sides of each ratio alike.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/BenchGames.h"
#include "formats/exchange/RecordImport.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/text/StringArray.h"

namespace {

constexpr int kFiles = 10000;
constexpr int kRounds = 11;

// Seconds on the wall clock, or of this process's processor time (its own work and the
// system's work for it, reading files included), which a busy machine disturbs far less.
double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// The copies live in a folder of their own for the whole run.
class GameFiles {
public:
    GameFiles()
    {
        namespace fs = std::filesystem;
        const std::vector<std::string> sources = bench::SgfPaths();
        folder_ = bench::MakeTempFolder("kiyo-sgf-bench");
        for (int i = 0; i < kFiles && !sources.empty(); ++i) {
            const fs::path target = folder_ / ("game" + std::to_string(i) + ".sgf");
            fs::copy_file(sources[static_cast<size_t>(i) % sources.size()], target);
            paths.Add(target.string());
            std::string bytes;
            ExchangeFile::ReadAll(target.string(), bytes);
            totalBytes += bytes.size();
            contents.push_back(std::move(bytes));
        }
    }
    ~GameFiles()
    {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }

    StringArray paths;
    std::vector<std::string> contents;
    size_t totalBytes = 0;

private:
    std::filesystem::path folder_;
};

GameFiles& Files()
{
    static GameFiles files;
    return files;
}

void ParseAndConvertAll(const GameFiles& files)
{
    for (const std::string& bytes : files.contents) {
        GameRecord record;
        SgfReader reader;
        reader.target = &record;
        reader.ReadBytes(bytes);
        benchmark::DoNotOptimize(record.mainLine.Text().data());
    }
}

void ImportAll(const GameFiles& files)
{
    Collection collection;
    SgfImport batch(collection);
    batch.Run(files.paths);
    benchmark::DoNotOptimize(collection.records.data());
}

// Parse and conversion alone: the bytes are already in memory.
void BM_SgfParseAndConvert(benchmark::State& state)
{
    const GameFiles& files = Files();
    for (auto _ : state) {
        ParseAndConvertAll(files);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.contents.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(files.totalBytes));
}
BENCHMARK(BM_SgfParseAndConvert)->Unit(benchmark::kMillisecond);

// Each file read from disk into its record.
void BM_SgfReadFiles(benchmark::State& state)
{
    const GameFiles& files = Files();
    for (auto _ : state) {
        for (const std::string& path : files.paths) {
            GameRecord record;
            SgfReader reader(path, record);
            reader.Read();
            benchmark::DoNotOptimize(record.mainLine.Text().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.paths.GetCount()));
}
BENCHMARK(BM_SgfReadFiles)->Unit(benchmark::kMillisecond);

// The import command: every file a new record of a collection, with progress and error lines.
void BM_SgfImportCommand(benchmark::State& state)
{
    const GameFiles& files = Files();
    for (auto _ : state) {
        ImportAll(files);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.paths.GetCount()));
}
BENCHMARK(BM_SgfImportCommand)->Unit(benchmark::kMillisecond);

// The import command against the same run's parse and conversion, round by round.
void BM_SgfImportVersusParse(benchmark::State& state)
{
    const GameFiles& files = Files();
    const double count = static_cast<double>(files.paths.GetCount());
    struct Side {
        std::vector<double> parseRates;
        std::vector<double> importRates;
        std::vector<double> ratios;
    };
    Side wall;
    Side cpu;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            // Which side goes first alternates, so neither always meets a warmer cache.
            double times[2][2] = {};  // [parse, import][wall, processor]
            for (int step = 0; step < 2; ++step) {
                const int side = (step + round) % 2;
                // Each side starts with the memory the last one freed handed back, as the
                // program's first import after its start does: otherwise the import, which
                // keeps every record it makes, reuses the pages the previous round left.
                malloc_trim(0);
                const double wallStart = Seconds(CLOCK_MONOTONIC);
                const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
                side == 0 ? ParseAndConvertAll(files) : ImportAll(files);
                times[side][1] = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
                times[side][0] = Seconds(CLOCK_MONOTONIC) - wallStart;
            }
            for (int clock = 0; clock < 2; ++clock) {
                Side& s = clock == 0 ? wall : cpu;
                s.parseRates.push_back(count / times[0][clock]);
                s.importRates.push_back(count / times[1][clock]);
                s.ratios.push_back(s.importRates.back() / s.parseRates.back());
            }
        }
    }
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    for (int clock = 0; clock < 2; ++clock) {
        const Side& s = clock == 0 ? wall : cpu;
        const std::string name = clock == 0 ? "wall_" : "cpu_";
        state.counters[name + "ratio_median"] = median(s.ratios);
        state.counters[name + "ratio_min"] = *std::min_element(s.ratios.begin(), s.ratios.end());
        state.counters[name + "ratio_max"] = *std::max_element(s.ratios.begin(), s.ratios.end());
        state.counters[name + "import_files_per_s"] = median(s.importRates);
        state.counters[name + "parse_files_per_s"] = median(s.parseRates);
    }
}
BENCHMARK(BM_SgfImportVersusParse)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
