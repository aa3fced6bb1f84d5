// Damaged input of every reader: cut-off and scrambled copies of real and hand-built files are
// read without a crash, a hang or a read past the end, and give records the model can hold. And
// damaged records, as a damaged collection line gives them, written by every writer: the files
// read back whole.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SgfBytes.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/common/ExportRepairs.h"
#include "formats/exchange/common/ImportedText.h"
#include "formats/exchange/igd/IgdReader.h"
#include "formats/exchange/igd/IgdWriter.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "formats/exchange/sgf/SgfWriter.h"
#include "support/TestSupport.h"

namespace {

class Scrambler {
public:
    explicit Scrambler(uint32_t seed) : state_(seed) {}
    uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // A copy with a few bytes changed, preferring the bytes the formats give meaning to.
    std::string Damage(const std::string& bytes)
    {
        static const char kSpecial[] = "()[];\\:\x81\x5C\x83\xE0\x00\xFF";
        std::string copy = bytes;
        const int changes = 1 + static_cast<int>(Next() % 8);
        for (int i = 0; i < changes && !copy.empty(); ++i) {
            const size_t at = Next() % copy.size();
            copy[at] = Next() % 2 == 0 ? kSpecial[Next() % (sizeof kSpecial - 1)]
                                       : static_cast<char>(Next() & 0xFF);
        }
        return copy;
    }

private:
    uint32_t state_;
};

// A point on the record's board or a special move: no record holds a point off its board.
bool OnTheBoard(const GameRecord& record, const Move& move)
{
    return move.IsSpecial() ||
           (move.kind == Move::kPoint && record.game.rules.boardSize.Contains(move));
}

void ExpectHoldable(const GameRecord& record)
{
    EXPECT_LE(record.mainLine.Count(), 1000);
    EXPECT_TRUE(record.game.rules.boardSize.IsValid());
    for (int i = 1; i <= record.mainLine.Count(); ++i) {
        EXPECT_TRUE(OnTheBoard(record, record.mainLine.MoveAt(i))) << i;
    }
    for (const MoveList* stones :
         {&record.game.rules.setup.black, &record.game.rules.setup.white}) {
        for (int i = 1; i <= stones->Count(); ++i) {
            EXPECT_TRUE(OnTheBoard(record, stones->MoveAt(i))) << stones->Text();
        }
    }
    for (int i = 1; i <= record.variations.GetCount(); ++i) {
        EXPECT_TRUE(OnTheBoard(record, record.variations[i].move)) << "variation " << i;
    }
    // Every variation hangs from a position before it.
    for (int i = 1; i <= record.variations.GetCount(); ++i) {
        const int key = record.variations[i].key;
        EXPECT_TRUE(key <= record.mainLine.Count() || (key > 1000 && key < 1000 + i)) << key;
    }
}

std::vector<std::string> RealSgfBytes()
{
    std::vector<std::string> contents;
    for (const std::string& file : testsupport::RealDataFiles("sgf")) {
        std::string bytes;
        EXPECT_TRUE(ExchangeFile::ReadAll(testsupport::RealDataPath(file), bytes));
        contents.push_back(bytes);
    }
    return contents;
}

}  // namespace

TEST(DamagedInput, SgfFilesCutOrScrambledStillRead)
{
    Scrambler scrambler(12345);
    for (const std::string& bytes : RealSgfBytes()) {
        std::vector<std::string> variants;
        for (int cut = 1; cut <= 7; ++cut) {
            variants.push_back(bytes.substr(0, bytes.size() * static_cast<size_t>(cut) / 8));
        }
        for (int i = 0; i < 12; ++i) {
            variants.push_back(scrambler.Damage(bytes));
        }
        for (const std::string& variant : variants) {
            GameRecord record;
            SgfReader reader;
            reader.target = &record;
            reader.ReadBytes(variant);
            ExpectHoldable(record);
            if (HasFailure()) {
                return;
            }
        }
    }
}

TEST(DamagedInput, IgdFilesCutOrScrambledStillRead)
{
    GameRecord source;
    source.game.black.name = "黒の名前";
    source.game.note = "備考";
    for (int i = 0; i < 60; ++i) {
        source.mainLine.AppendMove(Move::At(i % 19 + 1, i / 19 + 1));
    }
    VariationNode node;
    node.key = 3;
    node.move = Move::At(10, 10);
    node.comment = "変化";
    source.variations.Add(node);
    node.key = 1001;
    source.variations.Add(node);
    IgdWriter writer;
    writer.source = &source;
    const std::string bytes = writer.Bytes();

    Scrambler scrambler(777);
    for (int round = 0; round < 400; ++round) {
        std::string variant = scrambler.Damage(bytes);
        // Scramble the board size, the counts and the variation entries more often than the
        // rest.
        const size_t hot[] = {60,
                              856,
                              857,
                              4858,
                              4859,
                              4860,
                              4861,
                              variant.size() - 10,
                              variant.size() - 9,
                              variant.size() - 20};
        variant[hot[scrambler.Next() % std::size(hot)]] =
            static_cast<char>(scrambler.Next() & 0xFF);
        if (round % 5 == 0) {
            variant.resize(4862 + scrambler.Next() % (variant.size() - 4862));
        }
        GameRecord record;
        IgdReader reader;
        reader.target = &record;
        reader.ReadBytes(variant);
        ExpectHoldable(record);
        if (HasFailure()) {
            return;
        }
    }
}

namespace {

// A text of a few pieces, lead bytes alone and before bytes that cannot end a character among
// them.
std::string ScrambledText(Scrambler& scrambler)
{
    static const char* const kPieces[] = {"\x8e", "\x83", "\xe0", "]",  "\\", "a",
                                          " ",    "1",    "\r\n", "あ", "ソ", "\x8e]"};
    std::string text;
    const uint32_t pieces = scrambler.Next() % 7;
    for (uint32_t i = 0; i < pieces; ++i) {
        text += kPieces[scrambler.Next() % std::size(kPieces)];
    }
    return text;
}

// A pair of base-36 digits, 0 to 35 each: a point, a special move or a pair off the board.
std::string ScrambledPair(Scrambler& scrambler)
{
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string pair;
    for (int i = 0; i < 2; ++i) {
        pair += kDigits[scrambler.Next() % 36];
    }
    return pair;
}

GameRecord ScrambledRecord(Scrambler& scrambler)
{
    GameRecord record;
    GameInfo& game = record.game;
    for (std::string* text : {&game.black.name, &game.black.rank, &game.white.name,
                              &game.white.rank, &game.event.name, &game.place.name}) {
        *text = ScrambledText(scrambler);
    }
    game.event.subtitle = ScrambledText(scrambler);
    game.note = ScrambledText(scrambler);
    game.dates.remarks = ScrambledText(scrambler);
    game.rules.boardSize.SetSquare(scrambler.Next() % 2 == 0 ? 19 : 9);
    std::string stones;
    std::string moves;
    for (int i = 0; i < 3; ++i) {
        stones += ScrambledPair(scrambler);
    }
    for (int i = 0; i < 12; ++i) {
        moves += ScrambledPair(scrambler);
    }
    game.rules.setup.black = MoveList(stones);
    record.mainLine = MoveList(moves);
    for (int key = 0; key <= 12; ++key) {
        VariationNode node;
        node.key = key;
        node.comment = ScrambledText(scrambler);
        record.annotations.Add(node);
    }
    VariationNode variation;
    variation.key = 1;
    variation.move = Move::FromText(ScrambledPair(scrambler));
    variation.comment = ScrambledText(scrambler);
    record.variations.Add(variation);
    return record;
}

// The moves a file gives back: each point on the board as the record holds it, and every other
// move (the special moves, which neither file tells from the pass, and the points off the board)
// as the pass.
void ExpectMovesBack(const GameRecord& record, const MoveList& back)
{
    ASSERT_EQ(record.mainLine.Count(), back.Count());
    for (int i = 1; i <= back.Count(); ++i) {
        const Move move = record.mainLine.MoveAt(i);
        const Move read = back.MoveAt(i);
        const bool kept = move.kind == Move::kPoint && record.game.rules.boardSize.Contains(move);
        EXPECT_TRUE(kept ? read == move : read.kind == Move::kPass)
            << i << ": " << record.mainLine.Text() << ", read " << back.Text();
    }
}

// The keys of the main-line annotations whose comments hold more than lone lead bytes.
std::vector<int> CommentedMoves(const GameRecord& record, bool withStart)
{
    std::vector<int> keys;
    for (int i = 1; i <= record.annotations.GetCount(); ++i) {
        const VariationNode& node = record.annotations[i];
        if (!ExportRepairs::Whole(node.comment).empty() && (withStart || node.key > 0)) {
            keys.push_back(node.key);
        }
    }
    return keys;
}

}  // namespace

// Records whose texts end in lead bytes or hold them before bytes that cannot end a character,
// and whose moves lie off the board: every value of the written files ends where it should, so
// both files read back with all their moves and comments, and the IGD pool with all its texts.
TEST(DamagedInput, ScrambledRecordsWriteFilesThatReadBackWhole)
{
    Scrambler scrambler(2024);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const GameRecord record = ScrambledRecord(scrambler);
        const GameRecord fromSgf = ReadSgfBytes(SgfWriter::Text(record));
        ExpectMovesBack(record, fromSgf.mainLine);
        std::vector<int> keys;
        for (int i = 1; i <= fromSgf.annotations.GetCount(); ++i) {
            keys.push_back(fromSgf.annotations[i].key);
        }
        EXPECT_EQ(CommentedMoves(record, false), keys);

        IgdWriter writer;
        writer.source = &record;
        GameRecord fromIgd;
        IgdReader igd;
        igd.target = &fromIgd;
        ASSERT_TRUE(igd.ReadBytes(writer.Bytes()));
        EXPECT_FALSE(igd.damaged) << testsupport::Readable(testsupport::OnePerLine(igd.problems));
        ExpectMovesBack(record, fromIgd.mainLine);
        keys.clear();
        for (int i = 1; i <= fromIgd.annotations.GetCount(); ++i) {
            keys.push_back(fromIgd.annotations[i].key);
        }
        EXPECT_EQ(CommentedMoves(record, true), keys);
        EXPECT_EQ(1, fromIgd.variations.GetCount());
        // Each text comes back as the writer wrote it, as the reader keeps any text.
        ImportedText kept;
        EXPECT_SJIS_EQ(kept.Storable(ExportRepairs::Whole(record.game.black.name), false),
                       fromIgd.game.black.name);
        EXPECT_SJIS_EQ(kept.Storable(ExportRepairs::Whole(record.game.note), true),
                       fromIgd.game.note);
        if (HasFailure()) {
            return;
        }
    }
}
