// Speed of a record's one-line text form: GameRecord::Load and GameRecord::Save over 100,000
// realistic record lines (about 250 moves, a few variations with comments and marks, full game
// information), reported in bytes per second.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Xorshift.h"
#include "model/record/GameRecord.h"

namespace {

constexpr int kRecords = 100000;

// Both coordinates run from 1 to 19. Points may repeat, so a made main line has realistic length
// but need not be legal play.
Move RandomPoint(Xorshift& random)
{
    return Move::At(random.Below(19) + 1, random.Below(19) + 1);
}

std::string RandomComment(Xorshift& random)
{
    static const char* kPhrases[] = {"ここは手筋です。",       "黒の好手",      "白やや厚い。",
                                     "この一手で形勢が傾いた", "~の記号も入る", "上辺の折衝が焦点",
                                     "ヨセの手順に注意"};
    std::string comment;
    int phrases = 1 + random.Below(3);
    for (int i = 0; i < phrases; ++i) {
        // The bound must match the number of phrases above; a phrase may be picked more than once.
        comment += kPhrases[random.Below(7)];
    }
    return comment;
}

void AddGameInformation(GameRecord& record, Xorshift& random, int serial)
{
    record.header.dataKind = 9;
    record.header.autoCode = serial;
    record.header.codes.Edit().sourceCode = "KGS-" + std::to_string(serial);
    GameInfo& game = record.game;
    // The first number cycles through 1 to 70: serial 69 gives 70, serial 70 gives 1.
    game.title = "第" + std::to_string(serial % 70 + 1) + "期名人戦 第" +
                 std::to_string(random.Below(7) + 1) + "局";
    game.dates.first.date.year = 1950 + random.Below(70);
    game.dates.first.date.month = random.Below(12) + 1;
    // Stopping at 28 keeps the day valid in every month.
    game.dates.first.date.day = random.Below(28) + 1;
    game.event.name = "名人戦";
    game.place.name = "東京・日本棋院";
    game.black.name = "大竹英雄";
    game.black.rank = "名人";
    game.white.name = "石田芳夫";
    game.white.rank = "九段";
    game.rules.komi = 5.5;
    game.result.winner = random.Below(3) + 1;
    game.result.manner = random.Below(2) + 1;
    game.note = "解説付き";
}

// Adds 2 to 5 branches of 3 to 10 nodes each. The main line must be filled first, because each
// branch starts from a random number below its move count.
void AddVariations(GameRecord& record, Xorshift& random)
{
    int variations = 2 + random.Below(4);
    for (int v = 0; v < variations; ++v) {
        int parent = random.Below(record.MainLineCount());
        int length = 3 + random.Below(8);
        for (int i = 0; i < length; ++i) {
            VariationNode node;
            node.key = parent;
            node.move = RandomPoint(random);
            node.moveEvaluation = random.Below(6);
            // Only the last node of a branch carries an evaluation, a comment and a mark.
            if (i == length - 1) {
                node.positionEvaluation = random.Below(5) + 1;
                node.comment = RandomComment(random);
                CellMark mark;
                mark.text = "△";
                node.marks.SetMark(RandomPoint(random), mark);
            }
            record.variations.Add(node);
            // Chains the next node to the one just added: after the first node of the record the
            // key is 1001, after the second 1002. Main-line numbers stay below 300 here, so the
            // two kinds of key cannot collide.
            parent = 1000 + record.variations.GetCount();
        }
    }
}

GameRecord RealisticRecord(int serial)
{
    // The seed depends on the serial alone, so every run makes the same records. The unsigned
    // product wraps, and the odd multiplier keeps the seeds of different serials distinct. All
    // helpers draw from this one generator, so reordering the calls changes the data.
    Xorshift random(static_cast<uint32_t>(serial) * 2654435761u + 1);
    GameRecord record;
    AddGameInformation(record, random, serial);
    int moves = 200 + random.Below(100);
    for (int i = 0; i < moves; ++i) {
        record.mainLine.AppendMove(RandomPoint(random));
    }
    AddVariations(record, random);
    for (int i = 0; i < 4; ++i) {
        VariationNode annotation;
        // Spreads the four annotations evenly in ascending order: 250 moves give keys 50, 100, 150
        // and 200.
        annotation.key = (i + 1) * moves / 5;
        annotation.positionEvaluation = random.Below(5) + 1;
        annotation.comment = RandomComment(random);
        record.annotations.InsertOrdered(annotation);
    }
    ReferenceDiagram diagram;
    diagram.anchor = moves / 2;
    diagram.moves.AppendMove(RandomPoint(random));
    diagram.moves.AppendMove(RandomPoint(random));
    diagram.comment = "参考図";
    record.diagrams.Add(diagram);
    return record;
}

// Built on the first call and shared by both benchmarks, which call it before their timed loops so
// that making the records is not measured.
const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        made.reserve(kRecords);
        for (int i = 1; i <= kRecords; ++i) {
            made.push_back(RealisticRecord(i).Save());
        }
        return made;
    }();
    return lines;
}

int64_t TotalBytes(const std::vector<std::string>& lines)
{
    int64_t bytes = 0;
    for (const std::string& line : lines) {
        bytes += static_cast<int64_t>(line.size());
    }
    return bytes;
}

void BM_GameRecordLoad(benchmark::State& state)
{
    const std::vector<std::string>& lines = Lines();
    for (auto _ : state) {
        for (const std::string& line : lines) {
            // A new record for each line, so nothing carries over from the line before; its
            // construction and destruction are part of the measured time.
            GameRecord record;
            record.Load(line);
            benchmark::DoNotOptimize(record);
        }
    }
    // One iteration goes through all the lines, so the total is the iteration count times the size
    // of the whole set.
    state.SetBytesProcessed(state.iterations() * TotalBytes(lines));
    state.counters["bytes_per_record"] =
        static_cast<double>(TotalBytes(lines)) / static_cast<double>(lines.size());
}
BENCHMARK(BM_GameRecordLoad)->Unit(benchmark::kMillisecond);

void BM_GameRecordSave(benchmark::State& state)
{
    const std::vector<std::string>& lines = Lines();
    // Parsed before the timed loop, so only Save is measured; all records are held in memory at
    // once.
    std::vector<GameRecord> records(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        records[i].Load(lines[i]);
    }
    for (auto _ : state) {
        for (const GameRecord& record : records) {
            std::string line = record.Save();
            benchmark::DoNotOptimize(line);
        }
    }
    // Counts the bytes of the lines the records were loaded from, not of the strings saved in the
    // loop.
    state.SetBytesProcessed(state.iterations() * TotalBytes(lines));
}
BENCHMARK(BM_GameRecordSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
