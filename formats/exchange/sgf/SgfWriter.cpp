#include "formats/exchange/sgf/SgfWriter.h"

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

// A point as two letters, "a" = 1. The pass is "tt", which every reader takes as a pass on
// boards up to 19 lines; the other special moves keep their pairs ("`" = 0).
std::string PointText(const Move& move)
{
    const Move written = move.Normalized();
    if (written.kind == Move::kPass) {
        return "tt";
    }
    std::string text;
    text += static_cast<char>(written.x + 96);
    text += static_cast<char>(written.y + 96);
    return text;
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

bool SgfWriter::Write(const std::string& path, const GameRecord& record)
{
    return ExchangeFile::WriteAll(path, Text(record));
}

std::string SgfWriter::Text(const GameRecord& record)
{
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
    AppendInfo(out, record);
    AppendSetup(out, record);
    AppendMoves(out, record);
    out += ")";
    return out;
}

StringArray SgfWriter::LeftOut(const GameRecord& record)
{
    StringArray lines;
    const NodeList& annotations = record.annotations;
    // The root's comment is the game information's note; the start position has no other.
    if (annotations.GetCount() > 0 && annotations[1].key == 0 && !annotations[1].comment.empty()) {
        lines.Add("開始局面のコメントは書き出せません");
    }
    LeftOutParts::AddCount(lines, "変化図", record.variations.GetCount());
    // The colours of the moves show who moves first; without a move nothing does.
    TurnOrder order;
    order.Init(record.game.rules.firstPlayer);
    LeftOutParts::AddShared(lines, record, record.mainLine.IsEmpty() ? 0 : order.ColourAt(1));
    return lines;
}

void SgfWriter::AppendInfo(std::string& out, const GameRecord& record)
{
    const GameInfo& game = record.game;
    AppendProperty(out, "DT", DateText(game.dates.first.date));
    AppendProperty(out, "PC", game.place.name);
    AppendProperty(out, "EV", game.event.name);
    AppendProperty(out, "GN", game.event.subtitle);
    AppendProperty(out, "PB", game.black.name);
    AppendProperty(out, "BR", game.black.rank);
    AppendProperty(out, "PW", game.white.name);
    AppendProperty(out, "WR", game.white.rank);
    const BoardSize& size = game.rules.boardSize;
    // A board that is not square keeps its rows.
    AppendProperty(out, "SZ",
                   StrUtil::FromInt(size.x) +
                       (size.x != size.y ? ":" + StrUtil::FromInt(size.y) : std::string()));
    AppendProperty(out, "KM", SgfResult::OneDecimal(game.rules.komi));
    AppendProperty(out, "TM", SgfResult::TimeLimitText(game.time->mainTime));
    AppendProperty(out, "RE", SgfResult::ResultText(game.result));
    AppendProperty(out, "C", game.note);
    AppendProperty(out, "HA", HandicapText(record));
}

void SgfWriter::AppendSetup(std::string& out, const GameRecord& record)
{
    const SetupStones& setup = record.game.rules.setup;
    const MoveList* lists[] = {&setup.black, &setup.white};
    const char* ids[] = {"AB", "AW"};
    for (int i = 0; i < 2; ++i) {
        if (lists[i]->IsEmpty()) {
            continue;
        }
        out += ids[i];
        for (int n = 1; n <= lists[i]->Count(); ++n) {
            out += '[';
            out += PointText(lists[i]->MoveAt(n));
            out += ']';
        }
    }
}

void SgfWriter::AppendMoves(std::string& out, const GameRecord& record)
{
    TurnOrder order;
    order.Init(record.game.rules.firstPlayer);
    const NodeList& annotations = record.annotations;
    int next = 1;
    for (int i = 1; i <= record.mainLine.Count(); ++i) {
        out += order.ColourAt(i) == StoneColor::kBlack ? ";B[" : ";W[";
        out += PointText(record.mainLine.MoveAt(i));
        out += ']';
        // Annotations are kept in ascending key order.
        while (next <= annotations.GetCount() && annotations[next].key < i) {
            ++next;
        }
        if (next <= annotations.GetCount() && annotations[next].key == i &&
            !annotations[next].comment.empty()) {
            out += "C[";
            out += EscapeText(annotations[next].comment);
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

std::string SgfWriter::HandicapText(const GameRecord& record)
{
    const RulesInfo& rules = record.game.rules;
    const int stones = rules.setup.black.Count();
    if (!rules.boardSize.Is19() || rules.firstPlayer != StoneColor::kWhite || stones < 2 ||
        stones > 9 || !rules.setup.white.IsEmpty()) {
        return std::string();
    }
    if (!(rules.setup.black == HandicapPattern::Get(19, stones))) {
        return std::string();
    }
    return StrUtil::FromInt(stones);
}
