// Loading and saving a large collection file: what opening and saving the open collection does.
// The file is built once, in a temporary folder of its own, from the real games (read by the
// program's own SGF reader), repeated to 100,000 records. A second file holds the collection
// of the search benchmark (bench/support/SearchCollection.h: real games of 150..300 moves, a
// third of them handicap games), a third one the real games as a large collection of imported
// games holds them (bench::WriteImportedCollection: about 530 bytes a record); their loads are
// measured the same way. What each file holds is printed before the figures.
//
// Each figure is set against its floor: reading the file and splitting it into lines for the
// load, writing the same bytes through the same safe replacement for the save. On a busy
// machine the floor alone varies by a factor of two between runs, so a floor and its figure are
// measured in pairs, one right after the other, and what is reported is the median ratio of
// the pairs with its spread (lowest and highest ratio). The same ratio of the CPU time the
// thread spent is reported beside it: other processes on the machine move it far less.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include "bench/support/BenchGames.h"
#include "bench/support/BenchMemory.h"
#include "bench/support/SearchCollection.h"
#include "formats/collection/CollectionFile.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "model/search/Collection.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kPairs = 9;

// Wall-clock and thread CPU time, read together.
struct Stopwatch {
    double wall = bench::ClockSeconds(CLOCK_MONOTONIC);
    double cpu = bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID);

    // The time since the stopwatch was made: wall-clock, and CPU into cpuOut.
    double Elapsed(double& cpuOut) const
    {
        cpuOut = bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
        return bench::ClockSeconds(CLOCK_MONOTONIC) - wall;
    }
};

// A step's wall-clock and CPU time.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

void Bind(CollectionFile& file, const std::string& path, CollectionHeader& header,
          Collection& collection)
{
    file.path = path;
    file.header = &header;
    file.collection = &collection;
}

struct Fixture {
    enum class Games { Repeated, Search, Imported };

    std::string folder;
    std::string path;
    std::string copyPath;
    long fileSize = 0;
    int games = 0;

    explicit Fixture(Games kind)
    {
        folder = bench::MakeTempFolder("kiyo-collection-bench");
        path = folder + "/large.ki5";
        copyPath = folder + "/copy.ki5";
        if (kind == Games::Search) {
            const bench::SearchCollection& made = bench::MakeSearchCollection(kRecords);
            std::printf("search collection: %s\n", bench::Describe(made).c_str());
            games = made.evenGames + made.handicapGames;
            Write(made.records);
            return;
        }
        if (kind == Games::Imported) {
            const bench::WrittenCollection written = bench::WriteImportedCollection(path, kRecords);
            std::printf("imported collection: %s\n", written.description.c_str());
            fileSize = written.bytes;
            games = written.games;
            return;
        }
        std::vector<GameRecord> samples;
        for (GameRecord& game : bench::RealGames()) {
            if (!game.mainLine.IsEmpty()) {
                samples.push_back(std::move(game));
            }
        }
        games = static_cast<int>(samples.size());
        // Commented games are long; keeping the comments of one repetition in 16 brings the
        // file to the size of a large collection.
        const size_t commented = samples.size();
        for (size_t i = 0; i < commented; ++i) {
            GameRecord bare = samples[i];
            bare.annotations.Clear();
            for (int copy = 1; copy < 16; ++copy) {
                samples.push_back(bare);
            }
        }
        Write(samples);
        std::printf(
            "repeated collection: %d records: the %d games of %s read by the SGF "
            "reader, with their comments on one repetition in 16; %.1f MB, %.0f bytes a "
            "record\n",
            kRecords, games, bench::DataSetName().c_str(), fileSize / 1e6,
            fileSize / static_cast<double>(kRecords));
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    void Write(const std::vector<GameRecord>& samples)
    {
        Collection collection;
        collection.records.reserve(kRecords);
        for (int i = 0; i < kRecords && !samples.empty(); ++i) {
            GameRecord& record = collection.records.emplace_back(samples[i % samples.size()]);
            record.header.autoCode = i + 1;
        }
        CollectionHeader header;
        header.recordCount = kRecords;
        header.lastRecordCode = kRecords;
        CollectionFile file;
        Bind(file, path, header, collection);
        file.Write();
        fileSize = static_cast<long>(bench::ReadBytes(path).size());
    }
};

Fixture& TheFixture()
{
    static Fixture fixture(Fixture::Games::Repeated);
    return fixture;
}

Fixture& SearchFixture()
{
    static Fixture fixture(Fixture::Games::Search);
    return fixture;
}

Fixture& ImportedFixture()
{
    static Fixture fixture(Fixture::Games::Imported);
    return fixture;
}

// The lowest, middle and highest of the values.
struct Spread {
    double low = 0;
    double median = 0;
    double high = 0;
};

Spread SpreadOf(std::vector<double> values)
{
    if (values.empty()) {
        return Spread{};
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    return Spread{values.front(), median, values.back()};
}

// The pairs' figures: the floor's and the measured step's times, and their ratios.
struct Pairs {
    std::vector<double> floors;
    std::vector<double> figures;
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    std::vector<double> cpus;

    void Add(const Timing& floor, const Timing& figure)
    {
        floors.push_back(floor.wall);
        figures.push_back(figure.wall);
        cpus.push_back(figure.cpu);
        ratios.push_back(figure.wall / floor.wall);
        cpuRatios.push_back(figure.cpu / floor.cpu);
    }
    void Report(benchmark::State& state, const char* name) const
    {
        const Spread ratio = SpreadOf(ratios);
        const Spread cpu = SpreadOf(cpuRatios);
        state.counters["floor_ms"] = SpreadOf(floors).median * 1e3;
        state.counters[std::string(name) + "_ms"] = SpreadOf(figures).median * 1e3;
        state.counters["ratio_median"] = ratio.median;
        state.counters["ratio_low"] = ratio.low;
        state.counters["ratio_high"] = ratio.high;
        state.counters["cpu_ratio_median"] = cpu.median;
        state.counters["cpu_ratio_low"] = cpu.low;
        state.counters["cpu_ratio_high"] = cpu.high;
    }
};

void SetFileCounters(benchmark::State& state, const Fixture& fixture = TheFixture())
{
    state.counters["file_MB"] = fixture.fileSize / 1e6;
    state.counters["games"] = fixture.games;
}

// The floor of the load: the file read whole and split into lines.
Timing ReadAndSplit(const Fixture& fixture)
{
    // From the same memory state as the load (which hands the heap back first to measure its
    // peak): otherwise the floor reuses the pages the previous load left and the load alone
    // pays for fresh ones.
    malloc_trim(0);
    const Stopwatch watch;
    const std::string bytes = bench::ReadBytes(fixture.path);
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t end; (end = bytes.find('\n', begin)) != std::string::npos; begin = end + 1) {
        const size_t length = end - begin - (end > begin && bytes[end - 1] == '\r' ? 1 : 0);
        lines.emplace_back(bytes, begin, length);
    }
    benchmark::DoNotOptimize(lines.data());
    Timing timing;
    timing.wall = watch.Elapsed(timing.cpu);
    return timing;
}

// Opening the collection; also the peak memory above what the process held before, in KB.
Timing Load(const Fixture& fixture, long& peakKb)
{
    const long baseKb = bench::ResetPeak();
    CollectionHeader header;
    Collection collection;
    CollectionFile file;
    Bind(file, fixture.path, header, collection);
    const Stopwatch watch;
    file.Read();
    Timing timing;
    timing.wall = watch.Elapsed(timing.cpu);
    benchmark::DoNotOptimize(collection.records.data());
    peakKb = std::max(peakKb, bench::StatusKb("VmHWM:") - baseKb);
    return timing;
}

void LoadAgainstFloor(benchmark::State& state, const Fixture& fixture)
{
    Pairs pairs;
    long peakKb = 0;
    for (auto _ : state) {
        const Timing floor = ReadAndSplit(fixture);
        const Timing load = Load(fixture, peakKb);
        pairs.Add(floor, load);
        state.SetIterationTime(load.wall);
    }
    SetFileCounters(state, fixture);
    pairs.Report(state, "load");
    state.counters["load_cpu_ms"] = SpreadOf(pairs.cpus).median * 1e3;
    state.counters["peak_MB"] = peakKb * 1024 / 1e6;
    state.counters["peak_per_file"] = peakKb * 1024.0 / fixture.fileSize;
}

void BM_LoadAgainstFloor(benchmark::State& state)
{
    LoadAgainstFloor(state, TheFixture());
}

// The search benchmark's collection: a third handicap games, every record with a signature.
void BM_LoadSearchCollectionAgainstFloor(benchmark::State& state)
{
    LoadAgainstFloor(state, SearchFixture());
}

// The real games as a large collection of imported games holds them.
void BM_LoadImportedCollectionAgainstFloor(benchmark::State& state)
{
    LoadAgainstFloor(state, ImportedFixture());
}

// The record parser alone, on lines already split: the share of the load that lies in the
// records' own text form rather than in the file layer.
void BM_ParseRecordsOnly(benchmark::State& state)
{
    const std::string bytes = bench::ReadBytes(TheFixture().path);
    std::vector<std::string> lines;
    size_t start = bytes.find('\n') + 1;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.emplace_back(bytes, start, end - start - 1);
    }
    for (auto _ : state) {
        std::vector<GameRecord> records;
        records.reserve(lines.size());
        for (const std::string& line : lines) {
            records.emplace_back().Load(line);
        }
        benchmark::DoNotOptimize(records.data());
        state.PauseTiming();
        records = std::vector<GameRecord>();
        state.ResumeTiming();
    }
    SetFileCounters(state);
    state.SetBytesProcessed(state.iterations() * TheFixture().fileSize);
}

// The floor of the save: the file's bytes written through the safe replacement.
Timing WriteFloor(const std::string& bytes)
{
    const Stopwatch watch;
    ReplacingFile file(TheFixture().copyPath);
    file.Open();
    file.Write(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(file.Commit());
    Timing timing;
    timing.wall = watch.Elapsed(timing.cpu);
    return timing;
}

void BM_SaveUnmodifiedAgainstFloor(benchmark::State& state)
{
    const std::string bytes = bench::ReadBytes(TheFixture().path);
    CollectionHeader header;
    Collection collection;
    CollectionFile file;
    Bind(file, TheFixture().path, header, collection);
    file.Read();
    file.path = TheFixture().copyPath;
    Pairs pairs;
    for (auto _ : state) {
        const Timing floor = WriteFloor(bytes);
        const Stopwatch watch;
        benchmark::DoNotOptimize(file.Write());
        Timing save;
        save.wall = watch.Elapsed(save.cpu);
        pairs.Add(floor, save);
        state.SetIterationTime(save.wall);
    }
    SetFileCounters(state);
    pairs.Report(state, "save");
    state.counters["same_bytes"] = bench::ReadBytes(TheFixture().copyPath) == bytes ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_LoadAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(kPairs)->UseManualTime();
BENCHMARK(BM_LoadSearchCollectionAgainstFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPairs)
    ->UseManualTime();
BENCHMARK(BM_LoadImportedCollectionAgainstFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPairs)
    ->UseManualTime();
BENCHMARK(BM_ParseRecordsOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveUnmodifiedAgainstFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPairs)
    ->UseManualTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The files are made before any timing starts.
    TheFixture();
    SearchFixture();
    ImportedFixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
