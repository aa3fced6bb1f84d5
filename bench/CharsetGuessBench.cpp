// Speed of the charset guess of SGF files that name no encoding, per file: the real files of the
// shared data without their CA (and their texts beyond ASCII written in GB18030, Big5, EUC-JP and
// Shift-JIS), and records that hold nothing but two players' names in the legacy encodings.
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGames.h"
#include "formats/exchange/sgf/CharsetGuess.h"
#include "platform/text/TextCodec.h"
#include "tests/formats/SgfBytes.h"

namespace {

bool HasHighBytes(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

const char* const kLegacy[] = {"GB18030", "BIG5", "EUC-JP-MS", "CP932"};

// Each real file without its CA; each that is UTF-8 beyond ASCII also in every legacy encoding
// that can write its text.
std::vector<std::string> RealFiles()
{
    std::vector<std::string> files;
    for (const std::string& path : bench::SgfPaths()) {
        const std::string bytes = WithoutCharsetLabel(bench::ReadBytes(path));
        files.push_back(bytes);
        if (!HasHighBytes(bytes) || !CharsetGuess::IsUtf8(bytes)) {
            continue;
        }
        for (const char* charset : kLegacy) {
            std::string converted;
            if (TextCodec::FromUtf8To(charset, bytes, converted)) {
                files.push_back(converted);
            }
        }
    }
    return files;
}

// Records of two players' names (one with a rank) from the tests' list of real names, in the
// encodings their scripts are written in.
std::vector<std::string> NamesOnlyRecords()
{
    const std::string list = bench::ReadBytes(std::string(KIYO_RESOURCES_DIR) +
                                              "/../tests/data/unlabelled/player-names.tsv");
    struct Script {
        std::string_view name;
        const char* charset;
    };
    const Script scripts[] = {{"zh-hans", "GB18030"}, {"zh-hant", "BIG5"},
                              {"ko", "CP949"},        {"ko-hanja", "CP949"},
                              {"ja", "EUC-JP-MS"},    {"ja-kana", "EUC-JP-MS"}};
    std::vector<std::string> records;
    std::string previous;
    for (const auto& [scriptName, name] : ScriptedNames(list)) {
        for (const Script& script : scripts) {
            std::string bytes;
            const std::string utf8 = "(;GM[1]FF[4]SZ[19]PB[" + name + "]BR[9d]PW[" + previous +
                                     "]RE[B+R];B[pd];W[dd];B[pq];W[dp])";
            if (scriptName == script.name && TextCodec::FromUtf8To(script.charset, utf8, bytes)) {
                records.push_back(bytes);
            }
        }
        previous = name;
    }
    return records;
}

void GuessAll(benchmark::State& state, const std::vector<std::string>& files,
              const std::string& what)
{
    for (auto _ : state) {
        for (const std::string& bytes : files) {
            benchmark::DoNotOptimize(CharsetGuess::Of(bytes));
        }
    }
    // Seconds per file.
    state.counters["file"] = benchmark::Counter(
        static_cast<double>(files.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(files.size()) + " " + what);
}

void BM_CharsetGuessRealFiles(benchmark::State& state)
{
    static const std::vector<std::string> files = RealFiles();
    GuessAll(state, files, "files of " + bench::DataSetName());
}
BENCHMARK(BM_CharsetGuessRealFiles)->Unit(benchmark::kMillisecond);

void BM_CharsetGuessNamesOnly(benchmark::State& state)
{
    static const std::vector<std::string> records = NamesOnlyRecords();
    GuessAll(state, records, "names-only records");
}
BENCHMARK(BM_CharsetGuessNamesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
