#pragma once

#include <string>
#include <string_view>

#include "model/info/RareText.h"

// The result of a game. Tagged text, in this order: "t" number of moves (for records whose
// move list is incomplete; 0 = not given), "c" winner, "n" manner, "m" margin in points,
// "s" remarks; numbers left out when 0, the text when empty.
struct GameResult {
    static constexpr int kBlackWins = 1;
    static constexpr int kWhiteWins = 2;
    static constexpr int kDraw = 3;
    static constexpr int kNoContest = 4;
    static constexpr int kSuspended = 5;
    static constexpr int kBothLose = 6;
    static constexpr int kOtherWinner = 7;

    static constexpr int kCounted = 1;
    static constexpr int kResignation = 2;
    static constexpr int kJigo = 3;
    static constexpr int kOnTime = 4;
    static constexpr int kFoul = 5;
    static constexpr int kOtherManner = 6;

    int moves = 0;
    int winner = 0;
    int manner = 0;
    double margin = 0.0;
    RareText remarks;

    bool operator==(const GameResult&) const = default;

    void Clear() { *this = GameResult(); }
    std::string Save() const;
    void Load(std::string_view text);

    // "6目半", "半目"; empty without a margin.
    std::string MarginText() const;
    // "黒6目半勝", "白中押勝", "引分(ジゴ)"...; empty when there is no winner.
    std::string OutcomeText() const;
    // The outcome followed by "(211手完)" when the number of moves is given.
    std::string MovesText() const;
    // MovesText, a blank and the remarks.
    std::string DisplayText() const;
    // The remarks alone when they already tell the result, else DisplayText.
    std::string ResultText() const;
};
