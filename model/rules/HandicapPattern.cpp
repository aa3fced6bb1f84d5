#include "model/rules/HandicapPattern.h"

namespace {

// The full pattern of each board size; n stones take its first n points (with the exceptions
// for 6 to 9 stones on 19 lines below).
constexpr const char* kPattern9 = "7337773355";
constexpr const char* kPattern13 = "a44aaa4477";
constexpr const char* kPattern19 = "g44ggg44aa";
constexpr const char* kPattern19Many[] = {"g44ggg444aga", "g44ggg444agaaa", "g44ggg444agaa4ag",
                                          "g44ggg444agaa4agaa"};

}  // namespace

MoveList HandicapPattern::Get(int boardSize, int stones)
{
    const char* pattern = nullptr;
    int maxStones = 5;
    switch (boardSize) {
        case 9:
            pattern = kPattern9;
            break;
        case 13:
            pattern = kPattern13;
            break;
        case 19:
            pattern = kPattern19;
            maxStones = 9;
            break;
        default:
            return MoveList();
    }
    if (stones < 2 || stones > maxStones) {
        return MoveList();
    }
    if (stones >= 6) {
        return MoveList(kPattern19Many[stones - 6]);
    }
    return MoveList(std::string(pattern, 2 * stones));
}
