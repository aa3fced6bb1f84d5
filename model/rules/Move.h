#pragma once

#include <string>
#include <string_view>

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"

// One move: a board point (kind 1) or one of the special moves that occupy no point (kind 2 the
// pass, kinds 3 and 4 two further moves whose order the rules fix). Kind 0 is no move.
//
// A special move is written with a fixed pair: kind 2 as (0, 0), kind 3 as (1, 0), kind 4 as
// (2, 0). Every write and every comparison uses that pair, so a special move never changes kind
// on its way through a text.
struct Move {
    static constexpr int kNone = 0;
    static constexpr int kPoint = 1;
    static constexpr int kPass = 2;
    static constexpr int kSpecial3 = 3;
    static constexpr int kSpecial4 = 4;

    // Linear indexes: 1..361 the points column by column, then the three special moves.
    static constexpr int kPassIndex = 362;
    static constexpr int kSpecial3Index = 363;
    static constexpr int kSpecial4Index = 364;

    int kind = kNone;
    int x = 0;
    int y = 0;

    bool operator==(const Move&) const = default;

    void Set(int newKind, const Point& point);
    void SetKindXY(int newKind, int newX, int newY);
    // Kind by the pair (Move::KindOfPair); the coordinates as given.
    void SetFromPair(int newX, int newY);

    // (0, 0), (1, 0), (2, 0) are the special moves; a pair on the 19 x 19 board is a point;
    // anything else is no move.
    static int KindOfPair(int x, int y);
    // 1..361 a point, 362..364 the special moves (with their fixed pairs), else kind 0 at
    // (-1, -1).
    static Move FromIndex(int index);
    static Move FromText(std::string_view text);
    static Move At(int x, int y) { return Move{kPoint, x, y}; }

    // Gives a special move its fixed pair; other kinds are unchanged.
    void Normalize();
    // This move with its fixed pair when it is special.
    Move Normalized() const;

    bool IsSet() const { return kind != kNone; }
    bool IsSpecial() const { return kind == kPass || kind == kSpecial3 || kind == kSpecial4; }
    bool IsBoardPoint() const;
    // Equal written pairs (kinds are not compared; a special move compares by its fixed pair).
    bool SamePoint(const Move& other) const;
    // 1..364 as above; 0 for no move or a point off the 19 x 19 board.
    int Index() const;

    // The two base-36 digits of the written pair; a coordinate outside 0..35 gives a blank.
    std::string ToChars() const;
    std::string ToText() const { return ToChars(); }
    // Where the board view shows the move: a point as it is, the special moves at their pairs,
    // anything else (-1, -1).
    Point ToDisplayPair() const;
    // The column in digits, "の" and the row in kanji, for example 16の十七.
    std::string JapaneseText() const;
};

// A 1-based list of moves whose default element is no move; where candidate moves are
// collected.
using MoveVector = OneBasedList<Move>;
