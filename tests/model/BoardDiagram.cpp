/*
 * Turns board pictures into boards and boards back into pictures, so tests can state and compare
 * positions as text.
 */
#include "BoardDiagram.h"

#include <sstream>

#include "model/rules/StoneColor.h"

namespace boarddiagram {

IntBoard Parse(const std::string& picture, int* lines)
{
    IntBoard board;
    board.Clear();
    std::istringstream in(picture);
    std::string line;
    int y = 0;
    while (std::getline(in, line)) {
        int x = 0;
        for (char c : line) {
            // Skipping the carriage return lets pictures with CRLF line ends parse alike.
            if (c == ' ' || c == '\t' || c == '\r') {
                continue;
            }
            ++x;
            const int value = c == 'X' ? StoneColor::kBlack : (c == 'O' ? StoneColor::kWhite : 0);
            board[IntBoard::CellAt(x, y + 1)] = value;
        }
        // A line with nothing but blanks is no row, so a picture may start or end with empty
        // lines.
        if (x > 0) {
            ++y;
        }
    }
    if (lines != nullptr) {
        *lines = y;
    }
    return board;
}

std::string Render(const IntBoard& board, int n)
{
    std::string picture;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const int value = board.ValueAt(x, y);
            // A value that is neither empty nor a stone shows as a question mark instead of
            // passing for an empty point.
            picture += value == StoneColor::kBlack   ? 'X'
                       : value == StoneColor::kWhite ? 'O'
                       : value == 0                  ? '.'
                                                     : '?';
            picture += x < n ? " " : "\n";
        }
    }
    return picture;
}

}  // namespace boarddiagram
