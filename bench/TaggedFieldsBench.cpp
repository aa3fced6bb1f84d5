// Reading and writing records in the tagged-field form: what every collection load and save
// does once per record and once per nested part.
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/text/TaggedFields.h"

namespace {

// A record shaped like a game record: a header, game information, a main line of 250 moves and
// a list of 60 variation nodes with comments.
std::string SampleRecord()
{
    TaggedFields header;
    header.PutInt('A', 1234);
    header.PutInt('T', 9);
    header.PutString('N', "第12期棋聖戦挑戦手合七番勝負第3局");
    TaggedFields info;
    info.PutString('B', "黒番棋士");
    info.PutString('W', "白番棋士");
    info.PutDouble('K', 6.5);
    info.PutString('R', "黒中押し勝ち");
    std::string moves;
    for (int i = 0; i < 250; ++i) {
        // Two letters a move, each from 'a' to 's': i = 3 gives 'd' and, as 21 % 19 = 2, 'c'. The
        // 250 moves make 500 bytes.
        moves += static_cast<char>('a' + i % 19);
        moves += static_cast<char>('a' + (i * 7) % 19);
    }
    TaggedFields nodes;
    for (int i = 0; i < 60; ++i) {
        TaggedFields node;
        node.PutInt('n', 1001 + i);
        // The first node hangs from key 40; each later one names the 'n' of the node before it (i
        // = 1: n 1002, q 1001), so the 60 nodes form one chain.
        node.PutInt('q', i == 0 ? 40 : 1000 + i);
        node.PutString('p', "cd");
        node.PutInt('e', i % 5);
        node.PutString('c', "ここで表の手が最善。ソ×の変化も考えられる。");
        // Added without a tag, so the reader walks the nodes with HasMore and Next rather than by
        // a letter.
        nodes.PutText(node.GetBuffer());
    }
    TaggedFields record;
    record.PutString('H', header.GetBuffer());
    record.PutString('I', info.GetBuffer());
    record.PutString('M', moves);
    record.PutString('V', nodes.GetBuffer());
    return record.GetBuffer();
}

void BM_ReadRecord(benchmark::State& state)
{
    // Built once before the loop, so that only the reading is timed.
    const std::string text = SampleRecord();
    for (auto _ : state) {
        TaggedFields record(text);
        std::string header = record.GetText('H');
        std::string info = record.GetText('I');
        std::string moves = record.GetText('M');
        std::string nodesText = record.GetText('V');
        TaggedFields h(header);
        TaggedFields in(info);
        // The cast drops the half of 6.5, so the sum starts at 1234 + 9 + 6 = 1249.
        int sum = h.GetInt('A') + h.GetInt('T') + static_cast<int>(in.GetDouble('K'));
        TaggedFields nodes(nodesText);
        while (nodes.HasMore()) {
            std::string nodeText = nodes.Next();
            TaggedFields node(nodeText);
            sum += node.GetInt('n') + node.GetInt('q') + node.GetInt('e');
            benchmark::DoNotOptimize(node.GetText('c'));
        }
        // The sum depends on every number read; handing it over keeps the compiler from dropping
        // those reads.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(moves);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadRecord);

void BM_WriteRecord(benchmark::State& state)
{
    // Outlives the loop's text; each pass builds the same record, so the last size stands for all
    // passes.
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SampleRecord();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteRecord);

}  // namespace

BENCHMARK_MAIN();
