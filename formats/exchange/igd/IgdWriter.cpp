#include "formats/exchange/igd/IgdWriter.h"

#include <algorithm>

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/common/LeftOutParts.h"
#include "formats/exchange/igd/IgdResult.h"
#include "formats/exchange/sgf/SgfResult.h"
#include "foundation/text/StrUtil.h"

namespace {

constexpr int kMainLineParent = 16383;

void AppendInt16(std::string& bytes, int value)
{
    const auto v = static_cast<uint16_t>(value);
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
}

bool Fits(const std::string& text, const IgdTextRef& ref)
{
    // The pool gives a text it holds an end past 0; an empty text needs no room.
    return text.empty() || ref.end > 0;
}

// The name of the event text, which holds the event name and the subtitle.
const char* EventName(const EventInfo& event)
{
    if (event.subtitle.empty()) {
        return "棋戦名";
    }
    return event.name.empty() ? "副題" : "棋戦名と副題";
}

}  // namespace

bool IgdWriter::Write(int* error)
{
    if (source == nullptr) {
        return false;
    }
    return ExchangeFile::WriteAll(path, Bytes(), error);
}

std::string IgdWriter::Bytes()
{
    problems.Clear();
    repairs_ = ExportRepairs();
    IgdRecord block;
    IgdStrings pool;
    if (source == nullptr) {
        return std::string();
    }
    block[IgdRecord::kVersion] = 2;
    NameInfoLeftOut();
    WriteInfo(block, pool);
    WriteSetup(block);
    const int moves = WriteMainLine(block, pool);
    const std::vector<int> order = VariationOrder(moves);
    block[IgdRecord::kVariationCount] = static_cast<int16_t>(order.size());
    const std::string entries = VariationEntries(order, pool);
    block[IgdRecord::kPoolLength] = static_cast<int16_t>(pool.Length());
    LeftOutParts::AddShared(problems, *source, source->game.rules.firstPlayer);
    repairs_.Report(problems);
    std::string bytes;
    bytes.reserve(IgdRecord::kBytes + pool.Bytes().size() + entries.size());
    block.Pack(bytes);
    bytes += pool.Bytes();
    bytes += entries;
    return bytes;
}

bool IgdWriter::SetText(IgdRecord& block, int field, IgdStrings& pool, const std::string& text)
{
    const IgdTextRef ref = pool.Append(text);
    block[field] = static_cast<int16_t>(ref.start);
    block[field + 1] = static_cast<int16_t>(ref.end);
    return Fits(text, ref);
}

void IgdWriter::SetMove(IgdRecord& block, int field, const Move& move)
{
    int column = 0;
    int row = 0;
    MovePair(move, column, row);
    block[field] = static_cast<int16_t>(column);
    block[field + 1] = static_cast<int16_t>(row);
}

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

void IgdWriter::WriteInfo(IgdRecord& block, IgdStrings& pool)
{
    // The texts left out, by the names the game information gives them.
    std::string leftOut;
    auto text = [&](int field, const std::string& value, const char* name) {
        if (!SetText(block, field, pool, repairs_.Text(value, name))) {
            leftOut += (leftOut.empty() ? "" : "、") + std::string(name);
        }
    };
    const GameInfo& game = source->game;
    std::string event = game.event.name;
    if (!event.empty() && !game.event.subtitle.empty()) {
        event += " ";
    }
    text(IgdRecord::kEvent, event + game.event.subtitle, EventName(game.event));
    text(IgdRecord::kBlackName, game.black.name, "黒番棋士名");
    text(IgdRecord::kWhiteName, game.white.name, "白番棋士名");
    const Date& date = game.dates.first.date;
    block.SetDate(date.year * 10000 + date.month * 100 + date.day);
    block[IgdRecord::kWinner] = static_cast<int16_t>(IgdResult::WinnerLetter(game.result.winner));
    text(IgdRecord::kResultWords, IgdResult::MannerText(game), "対局結果");
    block[IgdRecord::kKomiExponent] = 1;
    // A komi read from a collection line may be any real, infinities and NaN included.
    block[IgdRecord::kKomi] =
        static_cast<int16_t>(SgfResult::SaturatedInt(game.rules.komi * 10.0, -32768, 32767));
    text(IgdRecord::kPlace, game.place.name, "対局場所");
    text(IgdRecord::kTimeText, game.time->DisplayText(), "持ち時間");
    text(IgdRecord::kFirstTimeText, game.time->FirstPlayerText(), "黒の消費時間");
    text(IgdRecord::kSecondTimeText, game.time->SecondPlayerText(), "白の消費時間");
    text(IgdRecord::kDateRemarks, game.dates.remarks, "対局日の備考");
    text(IgdRecord::kRecorder, game.staff->recorder.name, "記録係");
    WriteBoardSize(block);
    const VariationNode* start =
        source->annotations.GetCount() > 0 && source->annotations[1].key == 0
            ? &source->annotations[1]
            : nullptr;
    text(IgdRecord::kStartComment, start != nullptr ? start->comment : "", "開始局面のコメント");
    text(IgdRecord::kBlackRank, game.black.rank, "黒番の段位・称号");
    text(IgdRecord::kWhiteRank, game.white.rank, "白番の段位・称号");
    text(IgdRecord::kNote, game.note, "備考");
    block[IgdRecord::kFirstPlayer] = static_cast<int16_t>(game.rules.firstPlayer);
    if (!leftOut.empty()) {
        problems.Add(leftOut + "は書き出せません");
    }
}

void IgdWriter::NameInfoLeftOut()
{
    const GameResult& result = source->game.result;
    LeftOutParts::InfoPlaces places;
    places.dateRemarks = true;
    places.recorderName = true;
    places.timeTexts = true;
    places.firstPlayer = true;
    places.winner = IgdResult::WinnerLetter(result.winner) != 0;
    // The words of the result are its remarks only where the manner is "other".
    places.resultRemarks = result.manner == GameResult::kOtherManner;
    LeftOutParts::AddInfoFields(problems, source->game, places);
}

void IgdWriter::WriteBoardSize(IgdRecord& block)
{
    // One field holds both sides, written from the first. A board that is not square is written
    // as the square of its longer side, which holds every one of its points (its shorter side
    // would leave the moves beyond it off the board), and named; so is a side no board has (a
    // damaged record line's).
    const BoardSize& size = source->game.rules.boardSize;
    block[IgdRecord::kBoardSize] = static_cast<int16_t>(size.x);
    if (size.IsValid() && size.x == size.y) {
        return;
    }
    if (size.IsValid()) {
        const int side = std::max(size.x, size.y);
        block[IgdRecord::kBoardSize] = static_cast<int16_t>(side);
        problems.Add(size.JapaneseText() + "は書き出せないので、" + StrUtil::FromInt(side) +
                     "路盤として書き出します");
    } else {
        problems.Add(size.JapaneseText() + "は書き出せません");
    }
}

void IgdWriter::WriteSetup(IgdRecord& block)
{
    const SetupStones& setup = source->game.rules.setup;
    const BoardSize& board = source->game.rules.boardSize;
    const MoveList* lists[] = {&setup.black, &setup.white};
    for (int colour = 1; colour <= 2; ++colour) {
        const MoveList& list = *lists[colour - 1];
        for (int i = 1; i <= list.Count(); ++i) {
            const Move stone = list.MoveAt(i);
            if (repairs_.KeepsStone(colour, stone, board)) {
                block[IgdRecord::BoardField(stone.x, stone.y)] = static_cast<int16_t>(colour);
            }
        }
    }
}

int IgdWriter::WriteMainLine(IgdRecord& block, IgdStrings& pool)
{
    const MoveList& line = source->mainLine;
    const int count = std::min(line.Count(), IgdRecord::kMaxMoves);
    if (line.Count() > count) {
        problems.Add(StrUtil::FromInt(count + 1) + "手目からは書き出せません");
    }
    block[IgdRecord::kMoveCount] = static_cast<int16_t>(count);
    const NodeList& annotations = source->annotations;
    const BoardSize& board = source->game.rules.boardSize;
    std::vector<int> leftOut;
    int next = 1;
    for (int i = 1; i <= count; ++i) {
        const int field = IgdRecord::MoveField(i);
        SetMove(block, field, repairs_.MainLineMove(line.MoveAt(i), i, board));
        while (next <= annotations.GetCount() && annotations[next].key < i) {
            ++next;
        }
        if (next <= annotations.GetCount() && annotations[next].key == i &&
            !SetText(block, field + 2, pool, repairs_.MoveComment(annotations[next].comment, i))) {
            leftOut.push_back(i);
        }
    }
    if (!leftOut.empty()) {
        problems.Add(StrUtil::NumberList(leftOut) + "手目のコメントは書き出せません");
    }
    return count;
}

std::vector<int> IgdWriter::VariationOrder(int writtenMoves)
{
    // Passes over the list, each taking the nodes whose parent is already written: a list
    // that puts parents first keeps its order, and nothing is written before its parent.
    const NodeList& nodes = source->variations;
    std::vector<int> order;
    std::vector<int> written(static_cast<size_t>(nodes.GetCount()) + 1, 0);
    bool added = true;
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

std::string IgdWriter::VariationEntries(const std::vector<int>& order, IgdStrings& pool)
{
    const NodeList& nodes = source->variations;
    const BoardSize& board = source->game.rules.boardSize;
    // The written position of every node, for the parent references.
    std::vector<int> writtenAt(static_cast<size_t>(nodes.GetCount()) + 1, 0);
    for (size_t j = 0; j < order.size(); ++j) {
        writtenAt[static_cast<size_t>(order[j])] = static_cast<int>(j) + 1;
    }
    std::string bytes;
    // The entries whose comments were left out, by their numbers in the file's order, as the
    // import names the file's variations.
    std::vector<int> leftOut;
    for (int index : order) {
        const VariationNode& node = nodes[index];
        const int parent = node.key <= 1000 ? kMainLineParent + node.key
                                            : writtenAt[static_cast<size_t>(node.key - 1000)] - 1;
        const int number = writtenAt[static_cast<size_t>(index)];
        int column = 0;
        int row = 0;
        MovePair(repairs_.VariationMove(node.move, number, board), column, row);
        const std::string comment = repairs_.VariationComment(node.comment, number);
        const IgdTextRef ref = pool.Append(comment);
        if (!Fits(comment, ref)) {
            leftOut.push_back(number);
        }
        AppendInt16(bytes, parent);
        AppendInt16(bytes, column);
        AppendInt16(bytes, row);
        AppendInt16(bytes, ref.start);
        AppendInt16(bytes, ref.end);
    }
    if (!leftOut.empty()) {
        problems.Add(StrUtil::NumberList(leftOut) + "件目の変化のコメントは書き出せません");
    }
    return bytes;
}
