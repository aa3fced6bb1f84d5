/*
 * Gives the highest handicap for a board size and the label of each handicap, the label for n
 * being table entry n - 1.
 */
#include "app/recordinfo/Handicap.h"

int MaxHandicapForBoardSize(int boardSize)
{
    if (boardSize == 9 || boardSize == 13) {
        return 5;
    }
    return boardSize == 19 ? 9 : 0;
}

std::string HandicapName(int handicap)
{
    static const char* const kNames[] = {"1: なし", "2: ２子", "3: ３子", "4: ４子", "5: ５子",
                                         "6: ６子", "7: ７子", "8: ８子", "9: ９子"};
    if (handicap < 1 || handicap > 9) {
        return {};
    }
    return kNames[handicap - 1];
}
