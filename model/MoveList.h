#pragma once

#include <string>

#include "model/Move.h"

class ByteBoard;

// A sequence of moves as it is stored in every tagged text: two base-36 digits per move, x then
// y. Moves are numbered 1..Count(); a trailing odd character is not a move. Every operation that
// writes a move gives a special move its fixed pair first.
struct MoveList {
    std::string text;

    MoveList() = default;
    explicit MoveList(std::string listText) : text(std::move(listText)) {}
    bool operator==(const MoveList&) const = default;

    int Count() const { return static_cast<int>(text.size() / 2); }
    bool IsEmpty() const { return Count() == 0; }
    // Move i; kind 0 at (0, 0) outside 1..Count().
    Move MoveAt(int i) const;

    void AppendMove(const Move& move);
    // Appends the pair as it stands.
    void Append(int x, int y);
    void AppendAll(const MoveList& other);
    void Prepend(const Move& move);
    // Overwrites move i; nothing outside 1..Count().
    void SetAt(int i, const Move& move);
    // Inserts before move i, which it becomes; nothing outside 1..Count() (it never appends).
    void InsertAt(int i, const Move& move);
    // Deletes moves a..b inclusive, clipped to the list.
    void DeleteRange(int a, int b);
    // Keeps moves 1..n - 1; nothing for n <= 0.
    void Truncate(int n);
    MoveList Left(int n) const;
    MoveList From(int i) const;
    MoveList Mid(int i, int n) const;

    // Whether every move of 1..count that is a selected point can move one step in the
    // direction (1 left, 2 right, 3 up, 4 down) on a board of n lines.
    bool CanShift(const ByteBoard& selection, int count, int n, int direction) const;
    // The same on a board of `columns` x `rows` lines: a vertical step is bounded by the rows.
    bool CanShift(const ByteBoard& selection, int count, int columns, int rows,
                  int direction) const;
    // Moves those moves one step when all of them can; returns whether it did.
    bool Shift(const ByteBoard& selection, int count, int n, int direction);
    bool Shift(const ByteBoard& selection, int count, int columns, int rows, int direction);
};
