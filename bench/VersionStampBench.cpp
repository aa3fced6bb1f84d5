// The version of a program file, as バージョン情報 shows it: read from a program file of
// 100 megabytes whose stamp lies near its end, from the Kiyorin the build lays out in the
// program folder (with its debugging information, over a hundred megabytes), and the about box
// opened and closed as its command opens it.
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/AboutDialog.h"
#include "platform/Platform.h"
#include "platform/system/VersionStamp.h"
#include "platform/windows/TestHooks.h"
#include "tests/support/ProgramFileImage.h"

namespace {

void ReadEveryTime(benchmark::State& state, const std::string& path)
{
    std::error_code error;
    state.counters["MB"] = double(std::filesystem::file_size(path, error)) / (1 << 20);
    for (auto _ : state) {
        VersionNumbers numbers;
        if (!VersionStamp::Read(path, numbers)) {
            state.SkipWithError(("no stamp in " + path).c_str());
            break;
        }
        benchmark::DoNotOptimize(numbers);
    }
}

void BM_ReadStampOfA100MegabyteProgram(benchmark::State& state)
{
    const std::string path =
        std::filesystem::temp_directory_path() / ("kiyo-version-bench-" + std::to_string(getpid()));
    testsupport::WriteProgramFile(path, "\n@KiyoProgramVersion:2.1.1.0;", 100ull << 20);
    ReadEveryTime(state, path);
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadStampOfA100MegabyteProgram)->Unit(benchmark::kMicrosecond);

void BM_ReadStampOfTheBuiltProgram(benchmark::State& state)
{
    ReadEveryTime(state, std::string(KIYO_BIN_DIR) + "/Kiyorin");
}
BENCHMARK(BM_ReadStampOfTheBuiltProgram)->Unit(benchmark::kMicrosecond);

void BM_AboutBoxOpens(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    for (auto _ : state) {
        TestHooks::OnDialogOpen(AboutDialog::kResourceId,
                                [](Dialog& d) { d.EndDialog(DialogResult::Ok); });
        AboutDialog dialog;
        benchmark::DoNotOptimize(dialog.DoModal());
    }
    TestHooks::Reset();
}
BENCHMARK(BM_AboutBoxOpens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
