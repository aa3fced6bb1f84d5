#pragma once

#include <array>
#include <string>

#include "foundation/containers/Rect.h"
#include "model/rules/Move.h"
#include "model/rules/PointCell.h"

struct ByteBoard;
struct IntBoard;
struct SetupStones;

// Black and white stones counted together.
struct StoneCounts {
    int black = 0;
    int white = 0;

    bool operator==(const StoneCounts&) const = default;
};

// The annotated board of one position: cells 0..360 the points, cell (x - 1) * 19 + (y - 1);
// cell 361 the off-board cell that every access for an invalid point reaches; cells 362..364
// the special moves of kinds 2, 3, 4. Operations over "all cells" visit the 364 cells of the
// linear indexes 1..364, never the off-board cell. Stones are counted on the points only.
class PointTable {
public:
    static constexpr int kCells = 365;
    static constexpr int kOffBoard = 361;

    std::array<PointCell, kCells> cells;

    bool operator==(const PointTable&) const = default;

    // Cell access: a point, a special cell, or the off-board cell.
    static int CellIndexOf(int kind, int x, int y);
    PointCell& CellOf(int kind, int x, int y) { return cells[CellIndexOf(kind, x, y)]; }
    const PointCell& CellOf(int kind, int x, int y) const { return cells[CellIndexOf(kind, x, y)]; }
    PointCell& CellAt(const Move& m) { return CellOf(m.kind, m.x, m.y); }
    const PointCell& CellAt(const Move& m) const { return CellOf(m.kind, m.x, m.y); }
    // (0, 0), (1, 0), (2, 0) reach the special cells.
    PointCell& CellAtXY(int x, int y) { return CellOf(Move::KindOfPair(x, y), x, y); }
    const PointCell& CellAtXY(int x, int y) const { return CellOf(Move::KindOfPair(x, y), x, y); }
    // The cell of a linear index (Move::FromIndex): points 1..361 lie one below their index,
    // the special moves on theirs; anything else reaches the off-board cell.
    static constexpr int CellIndexOfLinear(int index)
    {
        if (index >= 1 && index <= kOffBoard) {  // 361 points
            return index - 1;
        }
        return index >= Move::kPassIndex && index <= Move::kSpecial4Index ? index : kOffBoard;
    }
    PointCell& CellByIndex(int index) { return cells[CellIndexOfLinear(index)]; }
    const PointCell& CellByIndex(int index) const { return cells[CellIndexOfLinear(index)]; }

    void ClearAll();
    void ClearSpecials();
    // A cell with a stone loses only its state bytes; every other cell is cleared.
    void ClearKeepStones();
    // Copies whole the cells of the other table that hold a stone (every cell with the flag).
    void CopyAnnotated(const PointTable& other, bool all);
    void SwapColours();
    StoneCounts CountStones() const;
    StoneCounts CountStonesInRect(int y1, int y2, int x1, int x2) const;

    // Candidates, in linear-index order.
    void ClearCandidates();
    int CountCandidates() const;
    Move NthCandidate(int n) const;
    // The first candidate with the smallest non-zero code, or the first candidate when every
    // code is 0; kind 0 when there is none.
    Move BestCandidate() const;
    void CandidatesWithCode(MoveVector& moves, int code) const;
    Move FirstFlaggedCandidate() const;

    void ClearMarks();
    int CountMarks() const;
    Move NthMark(int n) const;
    void FlagStartStones();
    // The smallest rectangle of the points with content; the whole board when there is none.
    Rect UsedRect() const;

    // Selection. With nothing selected the byte board is filled with 1.
    void SelectionToByteBoard(ByteBoard& board) const;
    void SelectionFromByteBoard(const ByteBoard& board);
    void SelectRect(const Rect& rect);
    void ClearSelection();
    // Selects the size x size tile (tiles start at 1, size + 1, ...) that holds the move's
    // point; nothing for a size below 1 or a move that is not on the board.
    void SelectTile(const Move& move, int size);
    void SelectSquare(int x, int y, int r);
    void SelectAroundStones(int r);
    int CountSelected() const;

    // The stones of the points and the special cells; the off-board cell is not written.
    void ToIntBoard(IntBoard& board) const;
    // Every point's stone and start-stone flag, and the special cells' stones.
    void FromIntBoard(const IntBoard& board, bool startStone);
    void ToSetupStones(SetupStones& stones) const;
    std::string SetupStonesText() const;
    void PlaceSetupStones(const SetupStones& stones, bool clear, bool startStone);
    void ApplySetupStones(const SetupStones& stones) { PlaceSetupStones(stones, true, true); }

    // A key-less list of elements: two base-36 characters x and y, then the point's tagged
    // text. Cells not named keep their contents.
    void LoadCells(const std::string& text);
    // The points with a stone, annotation or mark in that form.
    std::string SaveCells() const;
    // "16,4_4,16_": the candidates' display pairs.
    std::string CandidatesText() const;
};
