/*
 * Translates a game's result between the record's form and the letter and words of an IGD file.
 * Read takes the winner from the letter and the manner from the words, then fills the margin only
 * for a counted game and the remarks only for words it does not know.
 */
#include "formats/exchange/igd/IgdResult.h"

#include <cmath>

#include "formats/exchange/sgf/SgfResult.h"
#include "foundation/text/StrUtil.h"

namespace {

constexpr char kLetters[] = "BWDNOAE";

}  // namespace

int IgdResult::WinnerLetter(int winner)
{
    // Winner 1 gives B and 6 gives A; 7 gives 0, although WinnerFromLetter accepts E.
    return winner >= 1 && winner <= 6 ? kLetters[winner - 1] : 0;
}

int IgdResult::WinnerFromLetter(int letter)
{
    // The limit of 7 leaves out the string's closing zero, so that a letter of 0 means no winner
    // instead of 8.
    for (int i = 0; i < 7; ++i) {
        if (letter == kLetters[i]) {
            return i + 1;
        }
    }
    return 0;
}

std::string IgdResult::MannerText(const GameInfo& game)
{
    switch (game.result.manner) {
        case GameResult::kCounted:
            return game.result.MarginText();
        case GameResult::kResignation:
            return "中押";
        case GameResult::kJigo:
            return "ジゴ";
        case GameResult::kOnTime:
            return "時間切";
        case GameResult::kFoul:
            return "反則";
        case GameResult::kOtherManner:
            return game.result.remarks;
        default:
            return std::string();
    }
}

int IgdResult::MannerFromText(const std::string& text)
{
    // This form has a half but no number; it is caught here because MarginFromText would add 0.5
    // to a margin of 0.
    if (text.empty() || text == "　目半") {
        return 0;
    }
    if (text == "中押") {
        return GameResult::kResignation;
    }
    if (text == "ジゴ") {
        return GameResult::kJigo;
    }
    if (text == "時間切") {
        return GameResult::kOnTime;
    }
    if (text == "反則") {
        return GameResult::kFoul;
    }
    return MarginFromText(text) > 0.0 ? GameResult::kCounted : GameResult::kOtherManner;
}

double IgdResult::MarginFromText(const std::string& text)
{
    double margin = SgfResult::ParseReal(StrUtil::HalfWidthOf(text));
    // "3目半" is three and a half points, "半目" half a point.
    if (StrUtil::Find(text, "半") > 0 && margin == std::trunc(margin)) {
        // Only a whole number is raised: 3 becomes 3.5, while a margin already read as 3.5 stays.
        margin += 0.5;
    }
    return SgfResult::Saturated(margin, -SgfResult::kMaxPoints, SgfResult::kMaxPoints);
}

void IgdResult::Read(int letter, const std::string& words, GameResult& result)
{
    result.winner = WinnerFromLetter(letter);
    result.manner = MannerFromText(words);
    if (result.manner == GameResult::kCounted) {
        result.margin = MarginFromText(words);
    } else if (result.manner == GameResult::kOtherManner) {
        result.remarks = words;
    }
}
