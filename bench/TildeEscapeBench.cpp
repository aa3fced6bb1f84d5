// The one-line escape of collection lines: every record line is unescaped on load and escaped
// on save.
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/text/StrUtil.h"

namespace {

std::string SampleLine()
{
    std::string line;
    for (int i = 0; i < 200; ++i) {
        line += "_c245ここで表の手が最善。ソ×の変化~も考えられる。\r\nin41005";
    }
    return line;
}

void BM_EscapeTilde(benchmark::State& state)
{
    const std::string line = SampleLine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrUtil::EscapeTilde(line));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_EscapeTilde);

void BM_UnescapeTilde(benchmark::State& state)
{
    const std::string escaped = StrUtil::EscapeTilde(SampleLine());
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrUtil::UnescapeTilde(escaped));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(escaped.size()));
}
BENCHMARK(BM_UnescapeTilde);

// The floor: a plain copy of the same bytes.
void BM_CopyLine(benchmark::State& state)
{
    const std::string line = SampleLine();
    for (auto _ : state) {
        std::string copy = line;
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_CopyLine);

}  // namespace

BENCHMARK_MAIN();
