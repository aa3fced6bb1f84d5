/*
 * Translates evaluation codes between scales by fixed tables and folds position evaluations into
 * one value for the side to move. In the tables 0 means that a code has no counterpart, and in
 * Combine a running 0 means that nothing was folded yet.
 */
#include "model/rules/EvalCode.h"

#include <algorithm>

int EvalCode::WhiteLifeDeathCode(int kind6Code)
{
    switch (kind6Code) {
        case 10:
            return 6210;
        case 13:
            return 6213;
        case 15:
            return 6215;
        case 20:
            return 6220;
        case 25:
            return 6225;
        case 30:
            return 6230;
        case 40:
            return 6240;
        case 45:
            return 6245;
        case 55:
            return 6255;
        case 60:
            return 6260;
        case 70:
            return 6270;
        case 75:
            return 6225;
        // Three codes merge here, so the kind-6 code cannot be regained from 6290.
        case 80:
        case 85:
        case 90:
            return 6290;
        default:
            return 0;
    }
}

int EvalCode::SwapLifeDeath(int kind62Code)
{
    if (kind62Code == 6210) {
        return 6290;
    }
    if (kind62Code == 6290) {
        return 6210;
    }
    return 0;
}

int EvalCode::ToFiveStepMoveCode(int code)
{
    // The scales run in opposite directions: 10 becomes 5, the worst, and 90 becomes 1, the best.
    switch (code) {
        case 10:
            return 5;
        case 40:
            return 4;
        case 70:
        case 80:
            return 3;
        case 90:
            return 1;
        default:
            return 0;
    }
}

int EvalMinMax::Combine(int dataKind, bool blackToMove, int running, int value)
{
    // Kind 5, black to move, values 40 then 20: the first call returns 40, the second min(40, 20)
    // = 20.
    if (running == 0) {
        return value;
    }
    switch (dataKind) {
        // Low codes favour black: black picks the smallest, white the largest.
        case 4:
        case 5:
        case 9:
        case 21:
        case 61:
            return blackToMove ? std::min(running, value) : std::max(running, value);
        // Low codes favour white (白生 before 白死): black picks the largest.
        case 6:
        case 62:
            return blackToMove ? std::max(running, value) : std::min(running, value);
        default:
            // Reached only with a nonzero running value; the first value of an unlisted kind is
            // returned above.
            return 0;
    }
}
