// The opening search over 100,000 records of a collection that looks like a real one (see
// bench/support/SearchCollection.h: real games of 150..300 moves, a third of them handicap
// games with setup stones): seven patterns, under all eight symmetries, colours as given.
// Each pattern runs three ways:
//   Search      the pattern test as a search uses it (signatures first: their filter of first
//               stones near the corners and the corner quarters' changes; then the moves
//               where they leave the record open, a replay where those cannot confirm a match),
//               after an earlier search over the same records;
//   FirstSearch the first search after the collection was read: each repetition reads the
//               collection file anew (not timed) and times one search over what the read
//               made, signatures included;
//   Replay      the plain per-record replay: the one-replay scanner on every record.
// Repetitions of all of them run interleaved in random order (unless the command line says
// otherwise), so that a change of the machine's load falls on every way alike; pin the process
// to one core (taskset -c N) for figures worth comparing.
//
// The summary at the end gives microseconds per record (CPU time: min, median and max over the
// repetitions), the ratios to the same run's Replay, the first search against a later one, the
// share of records the signatures settle alone, filter included (of all, and of the handicap
// records), and the share still replayed. Before timing, the three ways must find the same
// records, and the per-image replay must agree with them on every different record.
//
// Row c is a real joseki, a line of the joseki collection of the test data
// (multi-game/joseki-collection-3-3.sgf): black 3-4, white's high approach, black attaches
// below and extends: B qd, W od, B pd, W oe, B oc, W nc, drawn in the lower left corner.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGames.h"
#include "bench/support/SearchCollection.h"
#include "formats/collection/CollectionFile.h"
#include "model/record/GameRecord.h"
#include "model/search/Collection.h"
#include "model/search/PatternScanner.h"
#include "model/search/ScanBoard.h"
#include "model/search/SearchCondition.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kNoLimit = 100000;
constexpr int kRepetitions = 9;
constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

const bench::SearchCollection& Made()
{
    return bench::MakeSearchCollection(kRecords);
}

// The made records in a collection file of a temporary folder, removed at the end.
struct CollectionFixture {
    std::string folder = bench::MakeTempFolder("kiyo-search-bench");
    std::string path = folder + "/search.ki5";

    CollectionFixture()
    {
        Collection collection;
        collection.records = Made().records;
        CollectionHeader header;
        header.recordCount = collection.GetCount();
        Read(path, header, collection, true);
    }
    ~CollectionFixture() { std::filesystem::remove_all(folder); }

    // Writes the collection to the path, or reads it from there.
    static void Read(const std::string& path, CollectionHeader& header, Collection& collection,
                     bool write = false)
    {
        CollectionFile file;
        file.path = path;
        file.header = &header;
        file.collection = &collection;
        if (!(write ? file.Write() : file.Read())) {
            std::fprintf(stderr, "cannot %s %s\n", write ? "write" : "read", path.c_str());
            std::exit(1);
        }
    }
};

const CollectionFixture& TheFile()
{
    static const CollectionFixture fixture;
    return fixture;
}

// The records as opening the collection makes them.
Collection& TheCollection()
{
    static Collection collection = [] {
        Collection read;
        CollectionHeader header;
        CollectionFixture::Read(TheFile().path, header, read);
        return read;
    }();
    return collection;
}

const std::vector<GameRecord>& Records()
{
    return TheCollection().records;
}

struct Stone {
    int x, y, colour;
};

struct PatternCase {
    const char* name;
    std::vector<Stone> stones;
    // The area: the corner square 1..corner, or the stones alone for 0.
    int corner;
    int moveLimit;
    // The target in microseconds per record.
    double target;
};

const std::vector<PatternCase>& Cases()
{
    static const std::vector<Stone> a = {{4, 4, B}, {3, 3, W}};
    static const std::vector<Stone> c = {{3, 4, B}, {5, 4, W}, {4, 4, B},
                                         {5, 5, W}, {5, 3, B}, {6, 3, W}};
    static const std::vector<Stone> d = {{4, 4, B}, {6, 3, W}};
    static const std::vector<PatternCase> cases = {
        {"a_B44_W33_corner4", a, 4, kNoLimit, 0.6},
        {"b_B44_W33_corner4_limit40", a, 4, 40, 0.3},
        {"c_joseki_corner7", c, 7, kNoLimit, 0.05},
        {"c_joseki_corner7_limit40", c, 7, 40, 0.05},
        {"d_B44_W63_corner10", d, 10, kNoLimit, 0.3},
        {"d_B44_W63_corner10_limit40", d, 10, 40, 0.3},
        {"d_B44_W63_stones_only", d, 0, kNoLimit, 0.6},
    };
    return cases;
}

SearchCondition MakeCondition(const PatternCase& pattern)
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.patternTest = true;
    condition.oneOrientationOnly = false;
    condition.moveLimit = pattern.moveLimit;
    for (const Stone& s : pattern.stones) {
        condition.pattern[IntBoard::CellAt(s.x, s.y)] = s.colour;
        condition.patternArea.Set(s.x, s.y, 1);
    }
    for (int x = 1; x <= pattern.corner; ++x) {
        for (int y = 1; y <= pattern.corner; ++y) {
            condition.patternArea.Set(x, y, 1);
        }
    }
    condition.PreparePatterns();
    return condition;
}

int SearchHits(SearchCondition& condition)
{
    int hits = 0;
    for (const GameRecord& record : Records()) {
        hits += condition.Matches(record) ? 1 : 0;
    }
    return hits;
}

int ReplayHits(SearchCondition& condition)
{
    int hits = 0;
    for (const GameRecord& record : Records()) {
        hits += condition.MatchPatternByReplay(record) ? 1 : 0;
    }
    return hits;
}

bool ByEachImage(const SearchCondition& condition, const GameRecord& record)
{
    for (int s = 1; s <= 8; ++s) {
        if (condition.MatchPatternAt(record, s)) {
            return true;
        }
    }
    return false;
}

struct CaseFacts {
    int hits = 0;
    // The shares of records settled by the signature alone (of all records, and of those with
    // setup stones), and of those left to a replay after the moves were read.
    double settled = 0;
    double settledHandicap = 0;
    double replayed = 0;
};

bool HasSetup(const GameRecord& record)
{
    const SetupStones& setup = record.game.rules.setup;
    return !setup.black.IsEmpty() || !setup.white.IsEmpty();
}

// What the signature settles of one record: 0 settled, 1 settled after reading the moves, 2
// left to a replay.
int HowSettled(PatternScanner& scanner, const SearchCondition& condition, const GameRecord& record)
{
    if (!OpeningSignatureCache::Serves(record)) {
        return 2;
    }
    OpeningSignature signature;
    const RulesInfo& rules = record.game.rules;
    signature.Build(scanner.Board(), rules.boardSize, rules.firstPlayer, rules.setup.black,
                    record.mainLine);
    if (signature.SetupUnlisted()) {
        return 2;
    }
    int limit = std::min(record.mainLine.Count(), condition.moveLimit);
    PatternScanner::Pending pending;
    if (scanner.Decide(signature, limit, &pending).result != PatternScanner::Verdict::kUndecided) {
        return 0;
    }
    return scanner.MayMatchAfter(signature, pending, record.mainLine, limit, rules.firstPlayer) ? 2
                                                                                                : 1;
}

CaseFacts Shares(const SearchCondition& condition)
{
    PatternScanner scanner;
    scanner.Prepare(condition.patternImages, condition.areaImages, condition.boardSize, 8);
    int settled = 0;
    int settledHandicap = 0;
    int handicap = 0;
    int replayed = 0;
    for (const GameRecord& record : Records()) {
        const int how = HowSettled(scanner, condition, record);
        settled += how == 0 ? 1 : 0;
        replayed += how == 2 ? 1 : 0;
        if (HasSetup(record)) {
            handicap += 1;
            settledHandicap += how == 0 ? 1 : 0;
        }
    }
    const double records = static_cast<double>(Records().size());
    return CaseFacts{0, settled / records,
                     handicap > 0 ? settledHandicap / static_cast<double>(handicap) : 0.0,
                     replayed / records};
}

// Hits per case, after checking that every way agrees; empty when one does not.
std::map<std::string, CaseFacts> CheckedFacts()
{
    std::map<std::string, CaseFacts> facts;
    for (const PatternCase& pattern : Cases()) {
        SearchCondition condition = MakeCondition(pattern);
        int found = SearchHits(condition);
        int again = SearchHits(condition);
        int replayed = ReplayHits(condition);
        int disagreeing = 0;
        for (const GameRecord& record : Made().distinct) {
            disagreeing += condition.Matches(record) != ByEachImage(condition, record) ? 1 : 0;
        }
        if (found != again || found != replayed || disagreeing != 0) {
            std::fprintf(stderr, "%s: search %d, again %d, replay %d, %d of %zu disagree\n",
                         pattern.name, found, again, replayed, disagreeing, Made().distinct.size());
            return {};
        }
        facts[pattern.name] = Shares(condition);
        facts[pattern.name].hits = found;
    }
    return facts;
}

void Search(benchmark::State& state, const PatternCase& pattern)
{
    SearchCondition condition = MakeCondition(pattern);
    condition.UseSignatures(TheCollection().Signatures());
    int hits = SearchHits(condition);
    condition.PreparePatterns();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchHits(condition));
    }
    state.counters["hits"] = hits;
}

void FirstSearch(benchmark::State& state, const PatternCase& pattern)
{
    int64_t builds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Collection collection;
        CollectionHeader header;
        CollectionFixture::Read(TheFile().path, header, collection);
        SearchCondition condition = MakeCondition(pattern);
        condition.UseSignatures(collection.Signatures());
        const int64_t built = collection.Signatures()->BuildCount();
        state.ResumeTiming();
        int hits = 0;
        for (const GameRecord& record : collection.records) {
            hits += condition.Matches(record) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
        state.PauseTiming();
        builds += collection.Signatures()->BuildCount() - built;
        // The collection and its signatures are let go of before the timer runs again.
        condition = SearchCondition();
        collection = Collection();
        state.ResumeTiming();
    }
    // Signatures the search had to build itself: none when the read made them all.
    state.counters["builds"] = static_cast<double>(builds);
}

void Replay(benchmark::State& state, const PatternCase& pattern)
{
    SearchCondition condition = MakeCondition(pattern);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReplayHits(condition));
    }
}

// The floor: reading the fields of every record that any pattern test must read (the moves'
// count and stamp, not the moves).
void ReadFieldsOnly(benchmark::State& state)
{
    const std::vector<GameRecord>& records = Records();
    for (auto _ : state) {
        long sum = 0;
        for (const GameRecord& record : records) {
            sum += record.game.rules.firstPlayer + record.game.rules.boardSize.x +
                   record.game.rules.setup.white.Count() + record.mainLine.Count() +
                   static_cast<long>(record.mainLine.Stamp());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sizeof(GameRecord)"] = sizeof(GameRecord);
}

void BuildOnly(benchmark::State& state)
{
    ScanBoard board;
    long spans = 0;
    for (auto _ : state) {
        spans = 0;
        for (const GameRecord& record : Records()) {
            OpeningSignature signature;
            const RulesInfo& rules = record.game.rules;
            signature.Build(board, rules.boardSize, rules.firstPlayer, rules.setup.black,
                            record.mainLine);
            spans += signature.completeThrough[0];
        }
    }
    state.counters["listed_through"] = static_cast<double>(spans) / Records().size();
}

// The signatures' memory per record, as a later search finds it.
void SignatureMemory(benchmark::State& state)
{
    SearchCondition condition = MakeCondition(Cases().front());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchHits(condition));
    }
    condition.PreparePatterns();
    const OpeningSignatureCache* cache = condition.Signatures();
    state.counters["bytes/record"] = static_cast<double>(cache->MemoryBytes()) / cache->Count();
    state.counters["sizeof(OpeningSignature)"] = sizeof(OpeningSignature);
}

// Keeps the per-record CPU times of every repetition for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                times_[run.run_name.function_name].push_back(
                    run.cpu_accumulated_time / static_cast<double>(run.iterations) /
                    static_cast<double>(Records().size()) * 1e6);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary(const std::map<std::string, CaseFacts>& facts)
    {
        std::printf("\n%s\n", bench::Describe(Made()).c_str());
        std::printf("\n%-28s %5s %7s %7s %7s | %-20s | %-20s | %-5s | %-12s | %s\n",
                    "us per record", "hits", "settled", "of hcp", "replay", "search min/med/max",
                    "replay min/med/max", "ratio", "first, x later", "target");
        for (const PatternCase& pattern : Cases()) {
            const std::string name = pattern.name;
            const Spread search = SpreadOf("Search/" + name);
            const Spread replay = SpreadOf("Replay/" + name);
            const Spread first = SpreadOf("FirstSearch/" + name);
            const CaseFacts& fact = facts.at(name);
            std::printf(
                "%-28s %5d %6.1f%% %6.1f%% %6.1f%% | %6.3f %6.3f %6.3f | %6.3f %6.3f %6.3f | "
                "%5.3f | %6.3f %4.2fx | %4.2f %s\n",
                pattern.name, fact.hits, 100 * fact.settled, 100 * fact.settledHandicap,
                100 * fact.replayed, search.min, search.median, search.max, replay.min,
                replay.median, replay.max, search.median / replay.median, first.median,
                first.median / search.median, pattern.target,
                search.median <= pattern.target ? "met" : "missed");
        }
    }

private:
    struct Spread {
        double min = 0;
        double median = 0;
        double max = 0;
    };

    Spread SpreadOf(const std::string& name)
    {
        std::vector<double> values = times_[name];
        if (values.empty()) {
            return Spread{};
        }
        std::sort(values.begin(), values.end());
        return Spread{values.front(), values[values.size() / 2], values.back()};
    }

    std::map<std::string, std::vector<double>> times_;
};

void Register()
{
    benchmark::RegisterBenchmark("ReadFieldsOnly", ReadFieldsOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BuildOnly", BuildOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SignatureMemory", SignatureMemory)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    using Way = void (*)(benchmark::State&, const PatternCase&);
    const std::pair<const char*, Way> ways[] = {
        {"Search/", Search}, {"Replay/", Replay}, {"FirstSearch/", FirstSearch}};
    for (const PatternCase& pattern : Cases()) {
        for (auto [way, run] : ways) {
            benchmark::internal::Benchmark* bench =
                benchmark::RegisterBenchmark((way + std::string(pattern.name)).c_str(), run,
                                             pattern)
                    ->Unit(benchmark::kMillisecond)
                    ->Repetitions(kRepetitions);
            // A first search is one search: the read before it is not timed.
            if (run == FirstSearch) {
                bench->Iterations(1);
            } else {
                bench->MinTime(std::getenv("SEARCH_BENCH_LONG") ? 3.0 : 0.05);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Repetitions interleaved in random order unless the command line chooses.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool chosen = false;
    for (char* argument : arguments) {
        chosen =
            chosen || std::strncmp(argument, "--benchmark_enable_random_interleaving", 38) == 0;
    }
    if (!chosen) {
        arguments.insert(arguments.begin() + 1, interleave);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // "--quick" skips the agreement checks and the shares, for profiling one case (the first
    // benchmark run then also makes the records); SEARCH_BENCH_LONG set in the environment
    // runs each repetition for three seconds, for a profiler.
    bool quick = count > 1 && std::string(arguments[1]) == "--quick";
    std::printf("%s\n", bench::Describe(Made()).c_str());
    std::map<std::string, CaseFacts> facts;
    if (quick) {
        for (const PatternCase& pattern : Cases()) {
            facts[pattern.name] = CaseFacts{};
        }
    } else {
        facts = CheckedFacts();
    }
    if (facts.empty()) {
        return 1;
    }
    Register();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary(facts);
    const OpeningSignatureCache& signatures = *TheCollection().Signatures();
    std::printf(
        "search aids: %.1f bytes a record (%zu bytes for %zu records)\n",
        static_cast<double>(signatures.MemoryBytes()) / static_cast<double>(Records().size()),
        signatures.MemoryBytes(), Records().size());
    benchmark::Shutdown();
    return 0;
}
