/*
 * Converts a move between its forms: kind with pair, linear index, two-character text and display
 * text. Only the pair goes into the text, and reading derives the kind from it again through
 * KindOfPair. Normalizing a special move before writing is therefore what lets its kind survive
 * the round trip.
 */
#include "model/rules/Move.h"

#include "foundation/text/StrUtil.h"

namespace {

// The row words of the Japanese coordinate text, two full-width characters each; the blank
// that pads the one-character words is dropped.
constexpr const char* kRowWords[] = {"一",   "二",   "三",   "四",   "五",   "六",   "七",
                                     "八",   "九",   "十",   "十一", "十二", "十三", "十四",
                                     "十五", "十六", "十七", "十八", "十九", "二十", "二一",
                                     "二二", "二三", "二四", "二五"};

constexpr int kLines = 19;

}  // namespace

void Move::Set(int newKind, const Point& point)
{
    SetKindXY(newKind, point.x, point.y);
}

void Move::SetKindXY(int newKind, int newX, int newY)
{
    kind = newKind;
    x = newX;
    y = newY;
}

void Move::SetFromPair(int newX, int newY)
{
    SetKindXY(KindOfPair(newX, newY), newX, newY);
}

int Move::KindOfPair(int x, int y)
{
    // Row 0 is off the board, so these pairs cannot clash with points: (1, 0) gives 2 + 1 = kind
    // 3.
    if (y == 0 && x >= 0 && x <= 2) {
        return kPass + x;
    }
    if (x >= 1 && x <= kLines && y >= 1 && y <= kLines) {
        return kPoint;
    }
    return kNone;
}

Move Move::FromIndex(int index)
{
    if (index >= 1 && index <= kLines * kLines) {
        // Index 20 gives 19 / 19 + 1 = 2 and 19 % 19 + 1 = 1, the point (2, 1); Index() turns it
        // back with (2 - 1) * 19 + 1.
        return Move{kPoint, (index - 1) / kLines + 1, (index - 1) % kLines + 1};
    }
    if (index >= kPassIndex && index <= kSpecial4Index) {
        // Built with its fixed pair at once, so that it cannot be written as a pass.
        return Move{kPass + index - kPassIndex, 0, 0}.Normalized();
    }
    return Move{kNone, -1, -1};
}

Move Move::FromText(std::string_view text)
{
    Move move;
    if (text.size() >= 2) {
        move.SetFromPair(StrUtil::Base36Value(text[0]), StrUtil::Base36Value(text[1]));
    } else {
        // Text that is too short reads as the pass, not as no move, so a caller that needs the
        // difference must check the length first.
        move.SetFromPair(0, 0);
    }
    return move;
}

void Move::Normalize()
{
    if (IsSpecial()) {
        x = kind - kPass;
        y = 0;
    }
}

Move Move::Normalized() const
{
    Move copy = *this;
    copy.Normalize();
    return copy;
}

bool Move::IsBoardPoint() const
{
    return kind == kPoint && x >= 1 && x <= kLines && y >= 1 && y <= kLines;
}

bool Move::SamePoint(const Move& other) const
{
    // Kinds play no part, so a default move of kind 0 at (0, 0) matches the pass.
    const Move a = Normalized();
    const Move b = other.Normalized();
    return a.x == b.x && a.y == b.y;
}

int Move::Index() const
{
    if (IsSpecial()) {
        return kPassIndex + kind - kPass;
    }
    if (IsBoardPoint()) {
        return (x - 1) * kLines + y;
    }
    return 0;
}

std::string Move::ToChars() const
{
    // The kind is lost here: a default move of kind 0 writes the same pair as the pass and is read
    // back as the pass.
    const Move written = Normalized();
    std::string text;
    text += StrUtil::Base36Digit(written.x);
    text += StrUtil::Base36Digit(written.y);
    return text;
}

Point Move::ToDisplayPair() const
{
    Point pair;
    // Only the kind is tested, so a point off the board keeps its coordinates.
    if (kind == kPoint) {
        pair.x = x;
        pair.y = y;
    } else if (IsSpecial()) {
        pair.x = kind - kPass;
        pair.y = 0;
    } else {
        pair.x = -1;
        pair.y = -1;
    }
    return pair;
}

std::string Move::JapaneseText() const
{
    std::string text = StrUtil::FromInt(x) + "の";
    // Row 17 takes word 16 of the 0-based table; a row outside 1..25 leaves the text ending in
    // "の".
    if (y >= 1 && y <= 25) {
        text += kRowWords[y - 1];
    }
    return text;
}
