// Speed of the SGF import: 10,000 game files (the real files of the shared data, copied round
// until there are that many) read into records, from disk and from memory, and through the
// import command into a collection.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGames.h"
#include "formats/ExchangeFile.h"
#include "formats/RecordImport.h"
#include "formats/SgfReader.h"
#include "foundation/StringArray.h"

namespace {

constexpr int kFiles = 10000;

// The copies live in a temporary folder for the whole run.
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
    ~GameFiles() { std::filesystem::remove_all(folder_); }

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

// Parse and conversion alone: the bytes are already in memory.
void BM_SgfParseAndConvert(benchmark::State& state)
{
    const GameFiles& files = Files();
    for (auto _ : state) {
        for (const std::string& bytes : files.contents) {
            GameRecord record;
            SgfReader reader;
            reader.target = &record;
            reader.ReadBytes(bytes);
            benchmark::DoNotOptimize(record.mainLine.text.data());
        }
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
            benchmark::DoNotOptimize(record.mainLine.text.data());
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
        Collection collection;
        SgfImport batch(collection);
        batch.Run(files.paths);
        benchmark::DoNotOptimize(collection.records.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.paths.GetCount()));
}
BENCHMARK(BM_SgfImportCommand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
