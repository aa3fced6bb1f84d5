#include "formats/exchange/common/ExportRepairs.h"

#include "foundation/text/StrUtil.h"

namespace {

// The second byte of a Shift-JIS double-byte character: 0x40-0x7E or 0x80-0xFC. Control
// bytes, blanks, digits and the bytes past 0xFC never are.
bool IsTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The position of the first lead byte without a trail byte at or after `pos`, or the text's
// length when there is none.
size_t LoneLeadByte(std::string_view text, size_t pos)
{
    while (pos < text.size()) {
        if (!StrUtil::IsLeadByte(static_cast<unsigned char>(text[pos]))) {
            ++pos;
        } else if (pos + 1 < text.size() &&
                   IsTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
            pos += 2;
        } else {
            return pos;
        }
    }
    return text.size();
}

}  // namespace

bool ExportRepairs::IsWhole(std::string_view text)
{
    return LoneLeadByte(text, 0) == text.size();
}

std::string ExportRepairs::Whole(std::string_view text)
{
    std::string whole;
    whole.reserve(text.size());
    size_t from = 0;
    while (from < text.size()) {
        const size_t lone = LoneLeadByte(text, from);
        whole.append(text.substr(from, lone - from));
        from = lone + 1;
    }
    return whole;
}

bool ExportRepairs::IsOnBoard(const Move& move, const BoardSize& board)
{
    return move.IsBoardPoint() && (!board.IsValid() || board.Contains(move));
}

namespace {

// The text in whole characters; what it is told by goes to `told` when it was not.
template <typename Name>
std::string WholeText(const std::string& text, std::vector<Name>& told, const Name& name)
{
    if (ExportRepairs::IsWhole(text)) {
        return text;
    }
    told.push_back(name);
    return ExportRepairs::Whole(text);
}

// The move itself when it is the pass or a point on the board, else the pass: `number` is told
// in `special` for the other special moves, in `offBoard` for anything else.
template <typename TellOffBoard>
Move WrittenMove(const Move& move, const BoardSize& board, int number, std::vector<int>& special,
                 TellOffBoard offBoard)
{
    if (move.kind == Move::kPass || ExportRepairs::IsOnBoard(move, board)) {
        return move;
    }
    if (move.IsSpecial()) {
        special.push_back(number);
    } else {
        offBoard();
    }
    return Move{Move::kPass, 0, 0};
}

}  // namespace

std::string ExportRepairs::Text(const std::string& text, const std::string& name)
{
    return WholeText(text, texts_, name);
}

std::string ExportRepairs::MoveComment(const std::string& text, int number)
{
    return WholeText(text, moveComments_, number);
}

std::string ExportRepairs::VariationComment(const std::string& text, int number)
{
    return WholeText(text, variationComments_, number);
}

Move ExportRepairs::MainLineMove(const Move& move, int number, const BoardSize& board)
{
    return WrittenMove(move, board, number, specialMoves_, [&] { offBoard_.AddMove(number); });
}

Move ExportRepairs::VariationMove(const Move& move, int number, const BoardSize& board)
{
    return WrittenMove(move, board, number, specialVariations_,
                       [&] { offBoard_.AddVariation(number); });
}

bool ExportRepairs::KeepsStone(int colour, const Move& stone, const BoardSize& board)
{
    if (IsOnBoard(stone, board)) {
        return true;
    }
    offBoard_.AddStone(colour, stone.x, stone.y);
    return false;
}

void ExportRepairs::Report(StringArray& problems) const
{
    std::string names;
    auto add = [&names](const std::string& name) { names += (names.empty() ? "" : "、") + name; };
    for (const std::string& name : texts_) {
        add(name);
    }
    if (!moveComments_.empty()) {
        add(StrUtil::NumberList(moveComments_) + "手目のコメント");
    }
    if (!variationComments_.empty()) {
        add(StrUtil::NumberList(variationComments_) + "件目の変化のコメント");
    }
    if (!names.empty()) {
        problems.Add(names + "の壊れた文字を除いて書き出しました");
    }
    offBoard_.ReportWritten(problems);
    const char* const asPass = "の特殊な着手をパスとして書き出しました";
    if (!specialMoves_.empty()) {
        problems.Add(StrUtil::NumberList(specialMoves_) + "手目" + asPass);
    }
    if (!specialVariations_.empty()) {
        problems.Add(StrUtil::NumberList(specialVariations_) + "件目の変化" + asPass);
    }
}
