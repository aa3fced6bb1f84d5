/*
 * Turns one record into the bytes of an IGD file: a fixed block of 16-bit fields, then a pool of
 * texts, then the variation entries. The block and the entries hold no text themselves, only start
 * and end references into the pool that all the writing steps share and append to. Variations are
 * first put in an order where parents precede children, and the entries are then built from that
 * order. What does not fit is cut and noted in `problems`, which starts afresh with each build.
 */
#include "formats/exchange/IgdWriter.h"

#include <algorithm>

#include "formats/exchange/ExchangeFile.h"
#include "formats/exchange/IgdResult.h"
#include "formats/exchange/SgfResult.h"
#include "foundation/text/StrUtil.h"

namespace {

// Parent value of a variation that leaves the main line: the move number is added to it, so move 0
// gives 16383 and move 5 gives 16388. Smaller values are 0-based positions of variation entries.
constexpr int kMainLineParent = 16383;

// Appends the low byte first whatever the machine's byte order: 300 (0x012C) becomes 2C 01. The
// unsigned conversion keeps negative values in two's complement, so -1 becomes FF FF.
void AppendInt16(std::string& bytes, int value)
{
    const auto v = static_cast<uint16_t>(value);
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
}

}  // namespace

bool IgdWriter::Write()
{
    if (source == nullptr) {
        return false;
    }
    return ExchangeFile::WriteAll(path, Bytes());
}

std::string IgdWriter::Bytes()
{
    problems.Clear();
    IgdRecord block;
    IgdStrings pool;
    if (source == nullptr) {
        return std::string();
    }
    block[IgdRecord::kVersion] = 2;
    WriteInfo(block, pool);
    WriteSetup(block);
    // The number of moves really written, not the length of the main line, decides which
    // variations still have a parent to hang on.
    const int moves = WriteMainLine(block, pool);
    const std::vector<int> order = VariationOrder(moves);
    block[IgdRecord::kVariationCount] = static_cast<int16_t>(order.size());
    const std::string entries = VariationEntries(order, pool);
    // Taken only now because VariationEntries also appends its comments to the pool; an earlier
    // length would leave them out, and a reader would look for the entries too soon.
    block[IgdRecord::kPoolLength] = static_cast<int16_t>(pool.Length());
    std::string bytes;
    bytes.reserve(IgdRecord::kBytes + pool.Bytes().size() + entries.size());
    block.Pack(bytes);
    bytes += pool.Bytes();
    bytes += entries;
    return bytes;
}

// A text takes two neighbouring fields, its start at `field` and its end in the next one.
void IgdWriter::SetText(IgdRecord& block, int field, IgdStrings& pool, const std::string& text)
{
    const IgdTextRef ref = pool.Append(text);
    block[field] = static_cast<int16_t>(ref.start);
    block[field + 1] = static_cast<int16_t>(ref.end);
}

void IgdWriter::SetMove(IgdRecord& block, int field, const Move& move)
{
    int column = 0;
    int row = 0;
    MovePair(move, column, row);
    block[field] = static_cast<int16_t>(column);
    block[field + 1] = static_cast<int16_t>(row);
}

// Board coordinates count from 1 in the record and from 0 in the file, so point (4, 16) becomes
// (3, 15). The pass is column 20, row 0, a pair no point of a 19-line board gives.
void IgdWriter::MovePair(const Move& move, int& column, int& row)
{
    // Every move that is not a board point (the pass and the other special moves) is the pass.
    if (move.kind == Move::kPoint) {
        column = move.x - 1;
        row = move.y - 1;
    } else {
        column = 20;
        row = 0;
    }
}

void IgdWriter::WriteInfo(IgdRecord& block, IgdStrings& pool) const
{
    const GameInfo& game = source->game;
    std::string event = game.event.name;
    // The space goes in only between two non-empty parts, so a missing name or subtitle leaves no
    // stray blank.
    if (!event.empty() && !game.event.subtitle.empty()) {
        event += " ";
    }
    SetText(block, IgdRecord::kEvent, pool, event + game.event.subtitle);
    SetText(block, IgdRecord::kBlackName, pool, game.black.name);
    SetText(block, IgdRecord::kWhiteName, pool, game.white.name);
    const Date& date = game.dates.first.date;
    // Packs the date into one decimal number: 5 March 2024 becomes 20240305.
    block.SetDate(date.year * 10000 + date.month * 100 + date.day);
    block[IgdRecord::kWinner] = static_cast<int16_t>(IgdResult::WinnerLetter(game.result.winner));
    SetText(block, IgdRecord::kResultWords, pool, IgdResult::MannerText(game));
    block[IgdRecord::kKomiExponent] = 1;
    // A komi read from a collection line may be any real, infinities and NaN included.
    block[IgdRecord::kKomi] =
        static_cast<int16_t>(SgfResult::SaturatedInt(game.rules.komi * 10.0, -32768, 32767));
    SetText(block, IgdRecord::kPlace, pool, game.place.name);
    SetText(block, IgdRecord::kTimeText, pool, game.time->DisplayText());
    SetText(block, IgdRecord::kFirstTimeText, pool, game.time->FirstPlayerText());
    SetText(block, IgdRecord::kSecondTimeText, pool, game.time->SecondPlayerText());
    SetText(block, IgdRecord::kDateRemarks, pool, game.dates.remarks);
    SetText(block, IgdRecord::kRecorder, pool, game.staff->recorder.name);
    block[IgdRecord::kBoardSize] = static_cast<int16_t>(game.rules.boardSize.x);
    // Key 0 is the position before the first move. Looking at the first annotation alone is enough
    // as long as the list is sorted by key.
    const VariationNode* start =
        source->annotations.GetCount() > 0 && source->annotations[1].key == 0
            ? &source->annotations[1]
            : nullptr;
    SetText(block, IgdRecord::kStartComment, pool, start != nullptr ? start->comment : "");
    SetText(block, IgdRecord::kBlackRank, pool, game.black.rank);
    SetText(block, IgdRecord::kWhiteRank, pool, game.white.rank);
    SetText(block, IgdRecord::kNote, pool, game.note);
    block[IgdRecord::kFirstPlayer] = static_cast<int16_t>(game.rules.firstPlayer);
}

void IgdWriter::WriteSetup(IgdRecord& block) const
{
    const SetupStones& setup = source->game.rules.setup;
    const MoveList* lists[] = {&setup.black, &setup.white};
    // Black's stones are stored as 1 and White's as 2. White comes second, so a point in both
    // lists ends up white.
    for (int colour = 1; colour <= 2; ++colour) {
        const MoveList& list = *lists[colour - 1];
        for (int i = 1; i <= list.Count(); ++i) {
            const Move stone = list.MoveAt(i);
            if (stone.kind == Move::kPoint) {
                block[IgdRecord::BoardField(stone.x, stone.y)] = static_cast<int16_t>(colour);
            }
        }
    }
}

// Walks moves and annotations side by side in one pass, which relies on annotations in ascending
// key order. Returns the number of moves written, at most kMaxMoves.
int IgdWriter::WriteMainLine(IgdRecord& block, IgdStrings& pool)
{
    const MoveList& line = source->mainLine;
    const int count = std::min(line.Count(), IgdRecord::kMaxMoves);
    if (line.Count() > count) {
        problems.Add(StrUtil::FromInt(count + 1) + "手目からは書き出せません");
    }
    block[IgdRecord::kMoveCount] = static_cast<int16_t>(count);
    const NodeList& annotations = source->annotations;
    int next = 1;
    for (int i = 1; i <= count; ++i) {
        const int field = IgdRecord::MoveField(i);
        SetMove(block, field, line.MoveAt(i));
        // Skips key 0, which went out as the start comment, and further annotations of an earlier
        // move. With keys 0, 3, 3, move 3 takes the first comment of key 3 and move 4 steps over
        // the second.
        while (next <= annotations.GetCount() && annotations[next].key < i) {
            ++next;
        }
        if (next <= annotations.GetCount() && annotations[next].key == i) {
            // A move's column and row fill the first two fields, so its comment reference starts
            // two further on.
            SetText(block, field + 2, pool, annotations[next].comment);
        }
    }
    return count;
}

// Returns node indices in file order. A key up to 1000 is the main-line move a node follows; a
// larger one means node key - 1000. With keys 1002 and 7 and at least 7 moves written, the first
// pass takes only node 2, the second takes node 1, and the order is 2, 1.
std::vector<int> IgdWriter::VariationOrder(int writtenMoves)
{
    // Passes over the list, each taking the nodes whose parent is already written: a list
    // that puts parents first keeps its order, and nothing is written before its parent.
    const NodeList& nodes = source->variations;
    std::vector<int> order;
    // Holds each node's 1-based place in the order, 0 while it is unwritten; index 0 is unused.
    std::vector<int> written(static_cast<size_t>(nodes.GetCount()) + 1, 0);
    bool added = true;
    // A pass that adds nothing ends the loop, so nodes that name each other as parents, or hang on
    // a move that was cut, cannot keep it running.
    while (added && static_cast<int>(order.size()) < IgdRecord::kMaxVariations) {
        added = false;
        for (int i = 1; i <= nodes.GetCount(); ++i) {
            const int key = nodes[i].key;
            const bool parentWritten =
                key <= 1000 ? key >= 0 && key <= writtenMoves
                            : key - 1000 <= nodes.GetCount() && written[key - 1000] > 0;
            if (written[i] == 0 && parentWritten &&
                static_cast<int>(order.size()) < IgdRecord::kMaxVariations) {
                order.push_back(i);
                written[i] = static_cast<int>(order.size());
                added = true;
            }
        }
    }
    if (static_cast<int>(order.size()) < nodes.GetCount()) {
        problems.Add("変化" + StrUtil::FromInt(nodes.GetCount() - static_cast<int>(order.size())) +
                     "手は書き出せません");
    }
    return order;
}

// Needs an order from VariationOrder, where a node's parent has a place before it. Each entry is
// five 16-bit values, 10 bytes: parent, column, row, comment start and comment end.
std::string IgdWriter::VariationEntries(const std::vector<int>& order, IgdStrings& pool) const
{
    const NodeList& nodes = source->variations;
    // The written position of every node, for the parent references.
    std::vector<int> writtenAt(static_cast<size_t>(nodes.GetCount()) + 1, 0);
    for (size_t j = 0; j < order.size(); ++j) {
        writtenAt[static_cast<size_t>(order[j])] = static_cast<int>(j) + 1;
    }
    std::string bytes;
    for (int index : order) {
        const VariationNode& node = nodes[index];
        // For the order 2, 1 with keys 1002 and 7, node 2 gets 16383 + 7 = 16390, and node 1 gets
        // 0, the 0-based place of node 2.
        const int parent = node.key <= 1000 ? kMainLineParent + node.key
                                            : writtenAt[static_cast<size_t>(node.key - 1000)] - 1;
        int column = 0;
        int row = 0;
        MovePair(node.move, column, row);
        const IgdTextRef ref = pool.Append(node.comment);
        AppendInt16(bytes, parent);
        AppendInt16(bytes, column);
        AppendInt16(bytes, row);
        AppendInt16(bytes, ref.start);
        AppendInt16(bytes, ref.end);
    }
    return bytes;
}
