#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/rules/Move.h"

class ByteBoard;

// A sequence of moves as it is stored in every tagged text: two base-36 digits per move, x then
// y. Moves are numbered 1..Count(); a trailing odd character is not a move. Every operation that
// writes a move gives a special move its fixed pair first.
//
// The text changes only through the member functions, and each change gives the list a new
// stamp: a number that no other text ever had in this process. Lists with the same stamp hold
// the same text (a copy keeps the stamp; an empty list, a list moved from included, has stamp
// 0), so whoever keeps something derived from the moves can tell by the stamp alone, without
// reading them, that they did not change.
struct MoveList {
    MoveList() = default;
    explicit MoveList(std::string listText);
    MoveList(const MoveList& other) = default;
    MoveList(MoveList&& other) noexcept;
    MoveList& operator=(const MoveList& other) = default;
    MoveList& operator=(MoveList&& other) noexcept;
    bool operator==(const MoveList& other) const
    {
        return stamp_ == other.stamp_ || text_ == other.text_;
    }

    const std::string& Text() const { return text_; }
    uint64_t Stamp() const { return stamp_; }

    int Count() const { return static_cast<int>(text_.size() / 2); }
    bool IsEmpty() const { return Count() == 0; }
    // Move i; kind 0 at (0, 0) outside 1..Count().
    Move MoveAt(int i) const;

    // Replaces the whole text, as it stands (pairs that are no move included).
    void SetText(std::string listText);
    // Appends characters as they stand.
    void AppendText(std::string_view characters);
    void Clear();
    void Reserve(size_t characters) { text_.reserve(characters); }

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

private:
    // Called after every change of the text.
    void Restamp();

    std::string text_;
    uint64_t stamp_ = 0;
};
