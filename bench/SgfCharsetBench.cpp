// Reading an SGF file without CA whose comment is ten megabytes of text, as a long analysis or
// a damaged file gives it: Shift-JIS, accented Latin text (read as Windows-1252) and random
// high bytes (most of which Shift-JIS cannot hold). The reading's time should follow the text's
// length whatever the encoding, and each lost character is still counted.
#include <string>

#include <benchmark/benchmark.h>

#include "formats/exchange/sgf/SgfReader.h"
#include "model/record/GameRecord.h"

namespace {

enum Kind { kShiftJis, kLatin, kRandomHighBytes };

std::string Comment(int kind, size_t bytes)
{
    std::string text;
    text.reserve(bytes + 100);
    if (kind == kRandomHighBytes) {
        unsigned seed = 12345;
        while (text.size() < bytes) {
            seed = seed * 1103515245 + 12345;
            const auto byte = static_cast<char>(0x80 + ((seed >> 16) & 0x7F));
            // Above 0x7F: no "]" or "\\" of SGF's own among them.
            text += byte;
        }
        return text;
    }
    const char* piece = "黒は右辺を守らず、中央の白を攻めながら地を作る方針である。";
    if (kind == kLatin) {
        // "Très bien joué : à ce moment, noir élargit sa zone — ça coûte cher."
        piece = "Tr\xE8s bien jou\xE9 : \xE0 ce moment, noir \xE9largit sa zone \x97 \xE7"
                "a co\xFBte cher. ";
    }
    while (text.size() < bytes) {
        text += piece;
    }
    return text;
}

const char* KindName(int kind)
{
    return kind == kShiftJis ? "Shift-JIS" : kind == kLatin ? "Windows-1252" : "random high bytes";
}

// Args: the comment's size in megabytes, the kind of text.
void BM_ReadSgfWithLongComment(benchmark::State& state)
{
    const auto bytes = static_cast<size_t>(state.range(0)) * 1000 * 1000;
    const int kind = static_cast<int>(state.range(1));
    const std::string file = "(;GM[1]FF[4]SZ[19]PB[Black]PW[White];B[pd]C[" +
                             Comment(kind, bytes) + "];W[dp])";
    size_t commentBytes = 0;
    int problems = 0;
    for (auto _ : state) {
        GameRecord record;
        SgfReader reader;
        reader.target = &record;
        reader.ReadBytes(file);
        commentBytes = record.Save().size();
        problems = reader.problems.GetCount();
        benchmark::DoNotOptimize(commentBytes);
    }
    state.SetLabel(std::string(KindName(kind)) + ", record of " + std::to_string(commentBytes) +
                   " bytes, " + std::to_string(problems) + " problem lines");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadSgfWithLongComment)
    ->ArgsProduct({{1, 10}, {kShiftJis, kLatin, kRandomHighBytes}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
