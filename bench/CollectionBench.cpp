// Loading and saving a large collection file: what opening and saving the open collection does.
// The file is built once, in a temporary folder, from the real games of the shared data (read by
// a small main-line reader here), repeated to 100,000 records. Each figure is set against its
// floor, measured in the same run: reading the file and splitting it into lines, and writing
// the same bytes through the same safe replacement.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/BenchGames.h"
#include "formats/CollectionFile.h"
#include "foundation/ReplacingFile.h"
#include "model/Collection.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kRecords = 100000;

// ---- A small SGF main-line reader: enough to fill records with real moves and texts --------

struct SgfGame {
    std::string event, black, white, result, date;
    std::vector<std::pair<int, int>> moves;             // (x, y), (0, 0) a pass
    std::vector<std::pair<int, std::string>> comments;  // move number, comment
};

class SgfMainLine {
public:
    explicit SgfMainLine(const std::string& text) : text_(text) {}

    // Every game of the file; the first variation of each.
    std::vector<SgfGame> Games()
    {
        std::vector<SgfGame> games;
        while (Skip('(')) {
            SgfGame game;
            Sequence(game);
            if (!game.moves.empty()) {
                games.push_back(game);
            }
        }
        return games;
    }

private:
    bool Skip(char c)
    {
        pos_ = text_.find(c, pos_);
        if (pos_ == std::string::npos) {
            return false;
        }
        ++pos_;
        return true;
    }
    void SkipBlanks()
    {
        while (pos_ < text_.size() && std::strchr(" \t\r\n", text_[pos_]) != nullptr) {
            ++pos_;
        }
    }
    std::string Value()
    {
        std::string value;
        for (++pos_; pos_ < text_.size() && text_[pos_] != ']'; ++pos_) {
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                ++pos_;
            }
            value += text_[pos_];
        }
        ++pos_;
        return value;
    }
    void Node(SgfGame& game)
    {
        std::string ident;
        for (SkipBlanks(); pos_ < text_.size(); SkipBlanks()) {
            const char c = text_[pos_];
            if (c >= 'A' && c <= 'Z') {
                ident.clear();
                while (pos_ < text_.size() && text_[pos_] >= 'A' && text_[pos_] <= 'Z') {
                    ident += text_[pos_++];
                }
            } else if (c >= 'a' && c <= 'z') {
                ++pos_;
            } else if (c == '[') {
                Property(game, ident, Value());
            } else {
                return;
            }
        }
    }
    void Property(SgfGame& game, const std::string& ident, const std::string& value)
    {
        if (ident == "B" || ident == "W") {
            const bool point = value.size() == 2 && value != "tt";
            game.moves.emplace_back(point ? value[0] - 'a' + 1 : 0, point ? value[1] - 'a' + 1 : 0);
        } else if (ident == "C") {
            game.comments.emplace_back(static_cast<int>(game.moves.size()), value);
        } else if (ident == "EV") {
            game.event = value;
        } else if (ident == "PB") {
            game.black = value;
        } else if (ident == "PW") {
            game.white = value;
        } else if (ident == "RE") {
            game.result = value;
        } else if (ident == "DT") {
            game.date = value;
        }
    }
    // Nodes, then the first variation followed and the others skipped.
    void Sequence(SgfGame& game)
    {
        for (SkipBlanks(); pos_ < text_.size(); SkipBlanks()) {
            const char c = text_[pos_];
            if (c == ';') {
                ++pos_;
                Node(game);
            } else if (c == '(') {
                ++pos_;
                Sequence(game);
                SkipSiblings();
                return;
            } else {
                ++pos_;
                if (c == ')') {
                    return;
                }
            }
        }
    }
    void SkipSiblings()
    {
        int depth = 1;  // inside the parent's sequence
        while (pos_ < text_.size() && depth > 0) {
            const char c = text_[pos_];
            if (c == '[') {
                Value();
                continue;
            }
            depth += c == '(' ? 1 : (c == ')' ? -1 : 0);
            ++pos_;
        }
    }

    const std::string& text_;
    size_t pos_ = 0;
};

std::string Sjis(const std::string& text)
{
    std::string sjis;
    TextCodec::Utf8ToSjisReplacing(text, sjis, "?");
    return sjis;
}

GameRecord ToRecord(const SgfGame& game)
{
    GameRecord record;
    record.header.dataKind = 9;
    record.game.title = Sjis(game.event);
    record.game.event.name = Sjis(game.event);
    record.game.black.name = Sjis(game.black);
    record.game.white.name = Sjis(game.white);
    record.game.note = Sjis(game.date + " " + game.result);
    for (const auto& [x, y] : game.moves) {
        record.mainLine.AppendMove(Move{x == 0 ? Move::kPass : Move::kPoint, x, y});
    }
    for (const auto& [number, comment] : game.comments) {
        VariationNode node;
        node.key = number;
        node.comment = Sjis(comment);
        record.annotations.InsertOrdered(node);
    }
    return record;
}

void Bind(CollectionFile& file, const std::string& path, CollectionHeader& header,
          Collection& collection)
{
    file.path = path;
    file.header = &header;
    file.collection = &collection;
}

struct Fixture {
    std::string folder;
    std::string path;
    long fileSize = 0;
    int games = 0;

    Fixture()
    {
        char pattern[] = "/tmp/kiyo-collection-bench-XXXXXX";
        folder = mkdtemp(pattern);
        path = folder + "/large.ki5";
        std::vector<GameRecord> samples;
        for (const std::string& sgf : bench::SgfPaths()) {
            const std::string text = bench::ReadBytes(sgf);
            for (const SgfGame& game : SgfMainLine(text).Games()) {
                samples.push_back(ToRecord(game));
            }
        }
        games = static_cast<int>(samples.size());
        // Commented games are long; keeping the comments of one repetition in 16 brings the
        // file to about 70 MB, the size of a large collection.
        const size_t commented = samples.size();
        for (size_t i = 0; i < commented; ++i) {
            GameRecord bare = samples[i];
            bare.annotations.Clear();
            for (int copy = 1; copy < 16; ++copy) {
                samples.push_back(bare);
            }
        }
        Write(samples);
    }
    ~Fixture()
    {
        std::remove(path.c_str());
        std::remove((path + ".copy").c_str());
        rmdir(folder.c_str());
    }
    void Write(const std::vector<GameRecord>& samples)
    {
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
        Bind(file, path, header, collection);
        file.Write();
        fileSize = static_cast<long>(bench::ReadBytes(path).size());
    }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

long StatusKb(const char* key)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = 0;
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, key, std::strlen(key)) == 0) {
            value = std::atol(line + std::strlen(key));
        }
    }
    if (status != nullptr) {
        std::fclose(status);
    }
    return value;
}

void ResetPeak()
{
    malloc_trim(0);
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

void SetFileCounters(benchmark::State& state)
{
    state.counters["file_MB"] = TheFixture().fileSize / 1e6;
    state.counters["games"] = TheFixture().games;
    state.SetBytesProcessed(state.iterations() * TheFixture().fileSize);
}

void BM_ReadAndSplitFloor(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string bytes = bench::ReadBytes(TheFixture().path);
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
            const size_t length = end - start - (end > start && bytes[end - 1] == '\r' ? 1 : 0);
            lines.emplace_back(bytes, start, length);
        }
        benchmark::DoNotOptimize(lines.data());
    }
    SetFileCounters(state);
}

// The record parser alone, on lines already split: the share of the load that lies in the
// records' own text form rather than in the file layer.
void BM_ParseRecordsOnly(benchmark::State& state)
{
    const std::string bytes = bench::ReadBytes(TheFixture().path);
    std::vector<std::string> lines;
    size_t start = bytes.find('\n') + 1;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.emplace_back(bytes, start, end - start - 1);
    }
    for (auto _ : state) {
        std::vector<GameRecord> records;
        records.reserve(lines.size());
        for (const std::string& line : lines) {
            records.emplace_back().Load(line);
        }
        benchmark::DoNotOptimize(records.data());
        state.PauseTiming();
        records = std::vector<GameRecord>();
        state.ResumeTiming();
    }
    SetFileCounters(state);
}

void BM_Load(benchmark::State& state)
{
    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        const long baseKb = StatusKb("VmRSS:");
        state.ResumeTiming();
        {
            CollectionHeader header;
            Collection collection;
            CollectionFile file;
            Bind(file, TheFixture().path, header, collection);
            file.Read();
            benchmark::DoNotOptimize(collection.records.data());
            state.PauseTiming();
            peakKb = std::max(peakKb, StatusKb("VmHWM:") - baseKb);
        }
        state.ResumeTiming();
    }
    SetFileCounters(state);
    state.counters["peak_MB"] = peakKb * 1024 / 1e6;
    state.counters["peak_per_file"] = peakKb * 1024.0 / TheFixture().fileSize;
}

void BM_WriteFloor(benchmark::State& state)
{
    const std::string bytes = bench::ReadBytes(TheFixture().path);
    for (auto _ : state) {
        ReplacingFile file(TheFixture().path + ".copy");
        file.Open();
        file.Write(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(file.Commit());
    }
    SetFileCounters(state);
}

void BM_SaveUnmodified(benchmark::State& state)
{
    CollectionHeader header;
    Collection collection;
    CollectionFile file;
    Bind(file, TheFixture().path, header, collection);
    file.Read();
    file.path = TheFixture().path + ".copy";
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.Write());
    }
    SetFileCounters(state);
}

}  // namespace

BENCHMARK(BM_ReadAndSplitFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ParseRecordsOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WriteFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveUnmodified)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TheFixture();  // built before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
