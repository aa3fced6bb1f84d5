// Damaged input of every reader: cut-off and scrambled copies of real and hand-built files are
// read without a crash, a hang or a read past the end, and give records the model can hold.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/igd/IgdReader.h"
#include "formats/exchange/igd/IgdWriter.h"
#include "formats/exchange/sgf/SgfReader.h"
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
