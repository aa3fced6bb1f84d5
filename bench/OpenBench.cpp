// The program's start on a large collection: 100,000 records of the real games of the shared
// data as a large collection of imported games holds them (the SGF files imported by the
// program's own import, without comments, repeated: about 530 bytes a record, as a collection
// of 100,000 real games has), written once into a temporary program folder. The collection is
// described in the output. One run is what the start does: the database
// window is made and initialised (its settings, the reading dialog, whose first tick comes
// 300 ms after it shows and loads the collection, the view state), and its first list page
// is painted. Each run is measured from the window's making until that page, on the wall
// clock and in the CPU time of the thread, with the peak memory above what the process held
// before, set against the file's size.
//
// Several runs in one process; what is reported is the median with the lowest and highest.
// The collection's own reading (`CollectionDocument::Open`) is measured the same way beside
// it, without the window.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "database/DatabaseDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/BenchGames.h"
#include "support/BenchMemory.h"
#include "support/BenchProgramFolder.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kRuns = 7;

using Fixture = bench::ProgramFolderWithCollection;

Fixture& TheFixture()
{
    static Fixture fixture("kiyo-open-bench", kRecords, Fixture::Games::Imported);
    return fixture;
}

// One run's figures.
struct Run {
    double wall = 0;
    double cpu = 0;
    double peakBytes = 0;
};

// The runs' figures, reported as medians with their lowest and highest.
struct Runs {
    std::vector<double> walls;
    std::vector<double> cpus;
    std::vector<double> peaks;

    void Add(const Run& run)
    {
        walls.push_back(run.wall);
        cpus.push_back(run.cpu);
        peaks.push_back(run.peakBytes);
    }
    static void Put(benchmark::State& state, const std::string& name, std::vector<double> values,
                    double scale)
    {
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        const double median =
            n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
        state.counters[name + "_median"] = median * scale;
        state.counters[name + "_low"] = values.front() * scale;
        state.counters[name + "_high"] = values.back() * scale;
    }
    void Report(benchmark::State& state) const
    {
        if (walls.empty()) {
            return;
        }
        const double file = static_cast<double>(TheFixture().fileSize);
        Put(state, "wall_ms", walls, 1e3);
        Put(state, "cpu_ms", cpus, 1e3);
        Put(state, "peak_per_file", peaks, 1.0 / file);
        state.counters["file_MB"] = file / 1e6;
        state.counters["records"] = kRecords;
        state.counters["bytes_per_record"] = file / kRecords;
    }
};

bool Prepare(benchmark::State& state)
{
    Platform::EnsureApplication();
    if (bench::SgfPaths().empty()) {
        state.SkipWithError("no real games to build the collection from");
        return false;
    }
    static const bool described = [] {
        std::printf("collection: %s\n", TheFixture().description.c_str());
        return true;
    }();
    TestHooks::Reset();
    return described;
}

// From the making of the window until its first list page is painted.
Run StartOnce()
{
    Run run;
    const long baseKb = bench::ResetPeak();
    const double wall = bench::ClockSeconds(CLOCK_MONOTONIC);
    const double cpu = bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
    DatabaseDialog window;
    window.document.path = TheFixture().path;
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog&) {
        TestHooks::PumpEvents();
        window.grid.UpdateWindow();
        run.cpu = bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
        run.wall = bench::ClockSeconds(CLOCK_MONOTONIC) - wall;
        run.peakBytes = static_cast<double>(bench::StatusKb("VmHWM:") - baseKb) * 1024;
        benchmark::DoNotOptimize(window.listModel.view.Count());
        window.EndDialog(DialogResult::Cancel);
    });
    window.DoModal();
    return run;
}

void BM_StartToFirstPage(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    Runs runs;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            runs.Add(StartOnce());
        }
    }
    runs.Report(state);
}

// The collection's reading alone.
void BM_OpenDocument(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    Runs runs;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            Run run;
            const long baseKb = bench::ResetPeak();
            const double wall = bench::ClockSeconds(CLOCK_MONOTONIC);
            const double cpu = bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
            {
                CollectionDocument document;
                document.path = TheFixture().path;
                benchmark::DoNotOptimize(document.Open());
                run.cpu = bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
                run.wall = bench::ClockSeconds(CLOCK_MONOTONIC) - wall;
                run.peakBytes = static_cast<double>(bench::StatusKb("VmHWM:") - baseKb) * 1024;
            }
            runs.Add(run);
        }
    }
    runs.Report(state);
}

}  // namespace

BENCHMARK(BM_StartToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
