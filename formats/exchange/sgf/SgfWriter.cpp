#include "formats/exchange/sgf/SgfWriter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/common/LeftOutParts.h"
#include "formats/exchange/sgf/SgfResult.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/HandicapPattern.h"
#include "model/rules/StoneColor.h"
#include "model/rules/TurnOrder.h"

namespace {

const char* const kLineEnd = "\r\n";

void AppendProperty(std::string& out, const char* id, const std::string& value)
{
    if (value.empty()) {
        return;
    }
    out += id;
    out += '[';
    out += SgfWriter::EscapeText(value);
    out += ']';
    out += kLineEnd;
}

// A text of the record, in whole characters; `name` names it when it was not.
void AppendText(std::string& out, const char* id, const std::string& value, const char* name,
                ExportRepairs& repairs)
{
    AppendProperty(out, id, repairs.Text(value, name));
}

// A point as two letters, "a" = 1. The pass is "tt", which every reader takes as a pass on
// boards up to 19 lines; every other move that is no point reaches here as the pass
// (ExportRepairs).
std::string PointText(const Move& move)
{
    if (move.kind == Move::kPass) {
        return "tt";
    }
    std::string text;
    text += static_cast<char>(move.x + 96);
    text += static_cast<char>(move.y + 96);
    return text;
}

// The setup stones of one colour that the file holds: those on the board.
MoveList WrittenStones(const MoveList& stones, const BoardSize& board)
{
    MoveList written;
    for (int n = 1; n <= stones.Count(); ++n) {
        const Move stone = stones.MoveAt(n);
        if (ExportRepairs::IsOnBoard(stone, board)) {
            written.AppendMove(stone);
        }
    }
    return written;
}

// The points of the list as a sorted set of their pairs, so that two lists of the same stones
// compare equal whatever order they were placed in.
std::vector<std::string> PointSet(const MoveList& stones)
{
    std::vector<std::string> points;
    points.reserve(stones.Count());
    for (int n = 0; n < stones.Count(); ++n) {
        points.push_back(stones.Text().substr(2 * n, 2));
    }
    std::sort(points.begin(), points.end());
    return points;
}

std::string DateText(const Date& date)
{
    if (date.IsEmpty()) {
        return std::string();
    }
    return StrUtil::FromIntWidth(date.year, 4, true) + "-" +
           StrUtil::FromIntWidth(date.month, 2, true) + "-" +
           StrUtil::FromIntWidth(date.day, 2, true);
}

}  // namespace

bool SgfWriter::Write(const std::string& path, const GameRecord& record, StringArray* changed,
                      int* error)
{
    return ExchangeFile::WriteAll(path, Text(record, changed), error);
}

std::string SgfWriter::Text(const GameRecord& record, StringArray* changed)
{
    ExportRepairs repairs;
    std::string out;
    out.reserve(64 + record.mainLine.Count() * 8);
    out += "(;";
    out += kLineEnd;
    out += "GM[1]";
    out += kLineEnd;
    out += "FF[1]";
    out += kLineEnd;
    // The texts are Shift-JIS; saying so lets other programs read the names.
    out += "CA[SHIFT_JIS]";
    out += kLineEnd;
    AppendInfo(out, record, repairs);
    // The moves' colours tell who plays first; a position without a move says it when it is
    // White, Black being what a reader takes without a word.
    if (record.mainLine.IsEmpty() && FirstColourShown(record) == StoneColor::kWhite) {
        AppendProperty(out, "PL", "W");
    }
    AppendSetup(out, record, repairs);
    AppendMoves(out, record, repairs);
    out += ")";
    if (changed != nullptr) {
        repairs.Report(*changed);
    }
    return out;
}

StringArray SgfWriter::LeftOut(const GameRecord& record)
{
    StringArray lines;
    const GameResult& result = record.game.result;
    LeftOutParts::InfoPlaces places;
    // The colours of the moves show who moves first; without a move PL does.
    places.firstPlayer = true;
    places.winner = !SgfResult::ResultText(result).empty();
    // A result told only in words goes out as those words.
    places.resultRemarks = result.winner == 0;
    LeftOutParts::AddInfoFields(lines, record.game, places);
    const NodeList& annotations = record.annotations;
    // The root's comment is the game information's note; the start position has no other.
    if (annotations.GetCount() > 0 && annotations[1].key == 0 && !annotations[1].comment.empty()) {
        lines.Add("開始局面のコメントは書き出せません");
    }
    LeftOutParts::AddCount(lines, "変化図", record.variations.GetCount());
    LeftOutParts::AddShared(lines, record, FirstColourShown(record));
    return lines;
}

void SgfWriter::AppendInfo(std::string& out, const GameRecord& record, ExportRepairs& repairs)
{
    const GameInfo& game = record.game;
    AppendProperty(out, "DT", DateText(game.dates.first.date));
    AppendText(out, "PC", game.place.name, "対局場所", repairs);
    AppendText(out, "EV", game.event.name, "棋戦名", repairs);
    AppendText(out, "GN", game.event.subtitle, "副題", repairs);
    AppendText(out, "PB", game.black.name, "黒番棋士名", repairs);
    AppendText(out, "BR", game.black.rank, "黒番の段位・称号", repairs);
    AppendText(out, "PW", game.white.name, "白番棋士名", repairs);
    AppendText(out, "WR", game.white.rank, "白番の段位・称号", repairs);
    const BoardSize& size = game.rules.boardSize;
    // A board that is not square keeps its rows.
    AppendProperty(out, "SZ",
                   StrUtil::FromInt(size.x) +
                       (size.x != size.y ? ":" + StrUtil::FromInt(size.y) : std::string()));
    AppendProperty(out, "KM", SgfResult::OneDecimal(game.rules.komi));
    AppendProperty(out, "TM", SgfResult::TimeLimitText(game.time->mainTime));
    AppendText(out, "RE", SgfResult::ResultText(game.result), "対局結果", repairs);
    AppendText(out, "C", game.note, "備考", repairs);
    AppendProperty(out, "HA", HandicapText(record));
}

void SgfWriter::AppendSetup(std::string& out, const GameRecord& record, ExportRepairs& repairs)
{
    const SetupStones& setup = record.game.rules.setup;
    const BoardSize& board = record.game.rules.boardSize;
    const MoveList* lists[] = {&setup.black, &setup.white};
    const char* ids[] = {"AB", "AW"};
    for (int i = 0; i < 2; ++i) {
        std::string values;
        for (int n = 1; n <= lists[i]->Count(); ++n) {
            const Move stone = lists[i]->MoveAt(n);
            if (repairs.KeepsStone(i + 1, stone, board)) {
                values += '[';
                values += PointText(stone);
                values += ']';
            }
        }
        if (!values.empty()) {
            out += ids[i];
            out += values;
        }
    }
}

void SgfWriter::AppendMoves(std::string& out, const GameRecord& record, ExportRepairs& repairs)
{
    const BoardSize& board = record.game.rules.boardSize;
    TurnOrder order;
    order.Init(record.game.rules.firstPlayer);
    const NodeList& annotations = record.annotations;
    int next = 1;
    for (int i = 1; i <= record.mainLine.Count(); ++i) {
        out += order.ColourAt(i) == StoneColor::kBlack ? ";B[" : ";W[";
        out += PointText(repairs.MainLineMove(record.mainLine.MoveAt(i), i, board));
        out += ']';
        // Annotations are kept in ascending key order.
        while (next <= annotations.GetCount() && annotations[next].key < i) {
            ++next;
        }
        const std::string comment = next <= annotations.GetCount() && annotations[next].key == i
                                        ? repairs.MoveComment(annotations[next].comment, i)
                                        : std::string();
        if (!comment.empty()) {
            out += "C[";
            out += EscapeText(comment);
            out += ']';
        }
        out += kLineEnd;
    }
}

std::string SgfWriter::EscapeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (StrUtil::IsLeadByte(static_cast<unsigned char>(c)) && pos + 1 < text.size()) {
            out.append(text, pos, 2);
            pos += 2;
            continue;
        }
        if (c == ']' || c == '\\') {
            out += '\\';
        }
        out += c;
        ++pos;
    }
    return out;
}

int SgfWriter::FirstColourShown(const GameRecord& record)
{
    TurnOrder order;
    order.Init(record.game.rules.firstPlayer);
    if (!record.mainLine.IsEmpty()) {
        return order.ColourAt(1);
    }
    return order.ColourAt(1) == StoneColor::kWhite ? StoneColor::kWhite : 0;
}

std::string SgfWriter::HandicapText(const GameRecord& record)
{
    const RulesInfo& rules = record.game.rules;
    // Judged on the stones the file holds: a stone off the board is left out of it.
    const MoveList black = WrittenStones(rules.setup.black, rules.boardSize);
    const int stones = black.Count();
    if (!rules.boardSize.Is19() || rules.firstPlayer != StoneColor::kWhite || stones < 2 ||
        stones > 9 || !WrittenStones(rules.setup.white, rules.boardSize).IsEmpty()) {
        return std::string();
    }
    // Real files list the handicap stones in every order; the stones, not their order, make the
    // handicap.
    if (PointSet(black) != PointSet(HandicapPattern::Get(19, stones))) {
        return std::string();
    }
    return StrUtil::FromInt(stones);
}
