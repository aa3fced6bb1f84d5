// Splitting a comment of many lines, as a pasted log or an analysis dump gives it, and the other
// searches that walk a text on its characters: every occurrence of a text, and the tokens of a
// separated list. Each should take time in proportion to the text's length. Arg: the lines (or
// tokens).
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/containers/IntArray.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "foundation/text/Tokenizer.h"

namespace {

std::string ManyLines(int64_t count)
{
    std::string text;
    for (int64_t i = 1; i <= count; ++i) {
        text += "手" + std::to_string(i) + "：黒Ｑ１６ 勝率0.52、白Ｄ４ 0.48\r\n";
    }
    return text;
}

void BM_SplitManyLines(benchmark::State& state)
{
    const std::string text = ManyLines(state.range(0));
    for (auto _ : state) {
        StringArray lines;
        lines.Split(text, "\r\n", true);
        benchmark::DoNotOptimize(lines.GetCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitManyLines)->Arg(3000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FindAllLineBreaks(benchmark::State& state)
{
    const std::string text = ManyLines(state.range(0));
    for (auto _ : state) {
        IntArray found;
        StrUtil::FindAll(text, "\r\n", found);
        benchmark::DoNotOptimize(found.GetCount());
    }
}
BENCHMARK(BM_FindAllLineBreaks)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TokenizeManyFields(benchmark::State& state)
{
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) {
        text += "黒番" + std::to_string(i) + ",";
    }
    for (auto _ : state) {
        Tokenizer tokens(std::string_view(text), ',');
        int count = 0;
        while (!tokens.Next().empty()) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_TokenizeManyFields)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
