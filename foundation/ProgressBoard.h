#pragma once

#include <string>

// The one program-wide board of short texts (10 rows of 5 cells) where long operations write
// what they do and how far they are. Every write lets waiting window events run, so that the
// timer of the window in front can fetch the board with GetText and show it meanwhile.
// All ProgressBoard objects share the one board; an object holds nothing itself. Each long
// operation (one that holds a `BusyGuard` while it runs, not nested in another) starts from an
// empty board with the cursors at (1, 1).
class ProgressBoard {
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 5;

    // Writes into the cell under the cursors, then runs the waiting window events.
    void SetText(const std::string& text);
    void SetTextZ(const char* text);
    void SetInt(int value);
    // Moves the cursors; a row step starts the column again from 0 before the column step is
    // added. Steps beyond the board are clamped; stepping below the last row scrolls up.
    void Move(int rowStep, int columnStep);
    void Show(int rowStep1, int columnStep1, const std::string& text, int rowStep2,
              int columnStep2);
    // Writes the value when it is a multiple of the step (step > 0).
    void ShowEvery(int value, int step);
    // Rows 1 to the row cursor, each the non-empty cells each followed by a blank, joined with
    // CR LF.
    std::string GetText() const;
    void ScrollUp();

    int GetRow() const;
    int GetColumn() const;
    const std::string& GetCell(int row, int column) const;
    // Empties the board and puts the cursors back at (1, 1), as at the start of the program.
    void Reset();
};
