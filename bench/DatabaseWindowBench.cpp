// The database window over a large collection: 100,000 records cut from the real games of the
// shared data (the SGF files read by the program's own reader, repeated), written once into a
// temporary program folder. The window runs for real (its dialog, list grid, scroll bar and
// quick view on an offscreen display); each figure is set against its floor in the same run:
//   - opening the file until its first page is painted, against `CollectionDocument::Open` of
//     the same file (the floor);
//   - a header sort by 黒番 or 手数 with the refresh, against the same floor;
//   - a page change (↓次頁, 100頁進, a scroll line) near rows 1, 50,000 and 99,976, unsorted and
//     sorted, without and with the quick view, against one frame of 16 ms.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "database/DatabaseDialog.h"
#include "database/DatabaseIds.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/BenchGames.h"
#include "support/BenchMemory.h"
#include "support/BenchProgramFolder.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kBlackField = 8;
constexpr int kMovesField = 13;

bool HaveSharedGames()
{
    return std::filesystem::is_directory(KIYO_SHARED_DATA "/sgf");
}

using Fixture = bench::ProgramFolderWithCollection;

Fixture& TheFixture()
{
    static Fixture fixture("kiyo-db-bench", kRecords);
    return fixture;
}

bool Prepare(benchmark::State& state)
{
    Platform::EnsureApplication();
    if (!HaveSharedGames()) {
        state.SkipWithError("no real records: ../shared/data/sgf is missing");
        return false;
    }
    TheFixture();
    TestHooks::Reset();
    return true;
}

// Runs the window on the large collection and the body inside its loop.
void InWindow(const std::function<void(DatabaseDialog&)>& body)
{
    DatabaseDialog window;
    window.document.path = TheFixture().path;
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog&) {
        TestHooks::PumpEvents();
        // The controls take their places a moment after the window was fitted to the screen.
        for (int waited = 0; window.relayoutPending && waited < 5000; waited += 50) {
            TestHooks::PumpEventsFor(50);
        }
        body(window);
        window.EndDialog(DialogResult::Cancel);
    });
    window.DoModal();
}

void SetCounters(benchmark::State& state)
{
    state.counters["records"] = kRecords;
}

void BM_OpenFloor(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    for (auto _ : state) {
        CollectionDocument document;
        document.path = TheFixture().path;
        benchmark::DoNotOptimize(document.Open());
    }
    SetCounters(state);
}

// What opening a collection does in the window: the reading dialog loads it (its first tick
// comes 300 ms after it shows, so that it is painted first), the view state is restored and
// the first page is built and painted.
void BM_OpenToFirstPage(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    const bool withDialog = state.range(0) != 0;
    InWindow([&](DatabaseDialog& w) {
        for (auto _ : state) {
            if (withDialog) {
                w.LoadCollection();
            } else {
                w.document.Open();
            }
            w.RestoreViewState();
            w.RefreshList(true);
            w.grid.UpdateWindow();
        }
        state.counters["rows"] = w.listModel.view.Count();
    });
    SetCounters(state);
}

void BM_HeaderSort(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    const int field = static_cast<int>(state.range(0));
    InWindow([&](DatabaseDialog& w) {
        for (auto _ : state) {
            w.SortByColumn(field, true, true);
            w.RefreshList(true);
            w.grid.UpdateWindow();
        }
    });
    SetCounters(state);
}

// One page change from a start row: 0 ↓次頁, 1 100頁進, 2 a scroll line down. Sorted by 黒番
// and with the quick view when asked.
void BM_PageChange(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    const int start = static_cast<int>(state.range(0));
    const int action = static_cast<int>(state.range(1));
    const bool sorted = state.range(2) != 0;
    const bool quickView = state.range(3) != 0;
    InWindow([&](DatabaseDialog& w) {
        if (sorted) {
            w.SortByColumn(kBlackField, true, true);
        }
        w.quickViewCheck.SetCheck(quickView);
        for (auto _ : state) {
            state.PauseTiming();
            w.listModel.SetCurrentRow(start);
            w.listModel.pager.top = start;
            w.RefreshList(true);
            w.grid.UpdateWindow();
            state.ResumeTiming();
            if (action == 0) {
                w.OnPageButton(DatabaseIds::kNextPageButton);
            } else if (action == 1) {
                w.OnPageButton(DatabaseIds::kForward100Button);
            } else {
                TestHooks::Scroll(w.scrollBar, ScrollCode::LineDown);
            }
            w.grid.UpdateWindow();
        }
        state.counters["top_after"] = w.listModel.pager.top;
        state.counters["quick_view"] = w.grid.quickViewShown ? 1 : 0;
    });
    SetCounters(state);
}

}  // namespace

BENCHMARK(BM_OpenFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenToFirstPage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HeaderSort)
    ->Arg(kBlackField)
    ->Arg(kMovesField)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_PageChange)
    ->ArgsProduct({{1, 50000, 99976}, {0, 1, 2}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_MAIN();
