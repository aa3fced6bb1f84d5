// Opening the overall information dialog on a large collection and stepping through records in
// it and in the life-and-death classification dialog. The collection is 100,000 real games
// (read by the program's own SGF reader, repeated), written once to a file of its own and
// loaded through the collection document, whose load time is reported beside the dialog's
// opening time ("open/load" below 1 is what is asked). A step is the press of "次のデータ":
// the shown record's fields (or classification) stored, its list line rebuilt, the next
// record put on the board and drawn; one frame is 16 ms.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>

#include "app/collection/OverallInfoDialog.h"
#include "app/lifedeath/LifeDeathClassDialog.h"
#include "bench/support/BenchGames.h"
#include "bench/support/BenchMemory.h"
#include "bench/support/BenchStones.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/CollectionFile.h"
#include "formats/collection/DataListModel.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"

namespace {

constexpr int kRecords = 100000;

struct Fixture {
    std::string folder = bench::MakeTempFolder("kiyo-record-dialog-bench");
    CollectionDocument document;
    double loadSeconds = 0;

    Fixture()
    {
        std::vector<GameRecord> samples = bench::RealGames();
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
        file.path = folder + "/large.ki5";
        file.header = &header;
        file.collection = &collection;
        file.Write();
        document.path = file.path;
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        document.Open();
        loadSeconds = bench::ClockSeconds(CLOCK_MONOTONIC) - start;
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

AppEnvironment& Environment()
{
    static AppEnvironment environment = [] {
        AppEnvironment e;
        e.stones = &bench::Stones();
        e.pictureOn = 0;
        return e;
    }();
    return environment;
}

void OpenOverallInformation(benchmark::State& state)
{
    Platform::EnsureApplication();
    Fixture& fixture = TheFixture();
    for (auto _ : state) {
        TestHooks::Reset();
        OverallInfoDialog dialog;
        dialog.environment = &Environment();
        dialog.document = &fixture.document;
        double opened = 0;
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        TestHooks::OnDialogOpen(OverallInfoDialog::kResourceId, [&](Dialog& d) {
            opened = bench::ClockSeconds(CLOCK_MONOTONIC) - start;
            d.EndDialog(DialogResult::Ok);
        });
        dialog.DoModal();
        state.SetIterationTime(opened);
        state.counters["open_ms"] = opened * 1000;
        state.counters["load_ms"] = fixture.loadSeconds * 1000;
        state.counters["open/load"] = opened / fixture.loadSeconds;
    }
}
BENCHMARK(OpenOverallInformation)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void OverallInformationNext(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    OverallInfoDialog dialog;
    dialog.environment = &Environment();
    dialog.document = &TheFixture().document;
    TestHooks::OnDialogOpen(OverallInfoDialog::kResourceId, [&](Dialog& d) {
        int step = 0;
        for (auto _ : state) {
            // Every step changes the title, so the store and the line rebuild run.
            d.SetItemText(1172, "title " + std::to_string(++step));
            TestHooks::ClickItem(d, OverallInfoDialog::kNextId);
            d.UpdateWindow();
        }
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
}
BENCHMARK(OverallInformationNext)->Unit(benchmark::kMillisecond);

void ClassificationNext(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    Fixture& fixture = TheFixture();
    DataListModel list;
    list.document = &fixture.document;
    list.view = SelectionView(fixture.document.records);
    list.view.SelectAll();
    LifeDeathClassDialog dialog;
    dialog.environment = &Environment();
    dialog.context.document = &fixture.document;
    dialog.context.listModel = &list;
    TestHooks::OnDialogOpen(LifeDeathClassDialog::kResourceId, [&](Dialog& d) {
        for (auto _ : state) {
            TestHooks::ClickItem(d, LifeDeathClassDialog::kCornerId);
            TestHooks::ClickItem(d, LifeDeathClassDialog::kNextId);
            d.UpdateWindow();
        }
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
}
BENCHMARK(ClassificationNext)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
