#pragma once

#include <string>

#include "model/rules/IntBoard.h"

// Boards written as pictures in tests: one line per row from the top, one character per column
// ("." empty, "X" black, "O" white), blanks between characters ignored. The board's size is
// the number of rows.
namespace boarddiagram {

// The board of a picture (cleared first) and its number of lines.
IntBoard Parse(const std::string& picture, int* lines = nullptr);

// The first n rows and columns of a board as a picture in the same form, one line per row,
// characters separated by blanks.
std::string Render(const IntBoard& board, int n);

}  // namespace boarddiagram
