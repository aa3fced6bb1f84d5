#pragma once

#include <string>

// The largest handicap offered on a board of the size: 5 on 9 and 13 lines, 9 on 19, none on
// any other size.
int MaxHandicapForBoardSize(int boardSize);

// The handicap choice's label, "1: なし" and "2: ２子" to "9: ９子"; empty for other numbers.
std::string HandicapName(int handicap);
