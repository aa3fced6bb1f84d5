#pragma once

#include <string>

#include "model/info/GameInfo.h"

// The result of a game as an IGD file holds it: a winner letter and the words of the manner.
class IgdResult {
public:
    // 1 "B", 2 "W", 3 "D", 4 "N", 5 "O", 6 "A"; any other winner 0 (no letter).
    static int WinnerLetter(int winner);
    // "B" 1, "W" 2, "D" 3, "N" 4, "O" 5, "A" 6, "E" 7; any other letter 0.
    static int WinnerFromLetter(int letter);
    // 1 the margin text ("3目半"), 2 "中押", 3 "ジゴ", 4 "時間切", 5 "反則", 6 the remarks.
    static std::string MannerText(const GameInfo& game);
    // "" and "　目半" 0, "中押" 2, "ジゴ" 3, "時間切" 4, "反則" 5; a text with a margin
    // ("3目半", "半目") 1; any other text 6.
    static int MannerFromText(const std::string& text);
    // The margin the words tell: the leading number, and a half point for "半".
    static double MarginFromText(const std::string& text);
    // Winner, manner and margin or remarks from the letter and the words.
    static void Read(int letter, const std::string& words, GameResult& result);
};
