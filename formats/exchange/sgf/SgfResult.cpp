/*
 * Turns the text of SGF game information into record values and back: dates, real numbers, time
 * limits and results. The parsers read from the left and stop at the first character that does not
 * fit, so trailing words do no harm; they report no error, and unreadable input shows only as
 * zeros, as untouched fields or as remarks. Time limits and win margins both go through ParseReal,
 * and Saturated bounds a number before it is narrowed or stored. Nothing is shared between calls.
 */
#include "formats/exchange/sgf/SgfResult.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "foundation/text/StrUtil.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The manner and margin of the text after "B+" or "W+".
void ParseWinMargin(const std::string& rest, GameResult& result)
{
    // A bare "B" or "B+" names a winner only, so manner and margin stay as they were.
    if (rest.empty()) {
        return;
    }
    // The first letter decides, so "R" and "Resign" read alike.
    switch (rest[0]) {
        case 'R':
        case 'r':
            result.manner = GameResult::kResignation;
            return;
        case 'T':
        case 't':
            result.manner = GameResult::kOnTime;
            return;
        case 'F':
        case 'f':
            result.manner = GameResult::kFoul;
            return;
        default:
            break;
    }
    // Anything else is tried as a number: "3.5" gives a counted win by 3.5, while "?" gives margin
    // 0 and leaves the manner alone.
    result.margin = SgfResult::Saturated(SgfResult::ParseReal(rest), -SgfResult::kMaxPoints,
                                         SgfResult::kMaxPoints);
    if (result.margin != 0.0) {
        result.manner = GameResult::kCounted;
    }
}

// Equal texts, letters compared without regard to case; the name is in upper case.
bool SameLetters(const std::string& text, const char* name)
{
    size_t i = 0;
    for (; i < text.size() && name[i] != 0; ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? text[i] - 'a' + 'A' : text[i];
        if (c != name[i]) {
            return false;
        }
    }
    // Both texts must end together, or "DRA" and "DRAWN" would pass for "DRAW".
    return i == text.size() && name[i] == 0;
}

// "h:mm:ss" or "m:ss" at the start of the text, blanks before it allowed; -1 for any other form.
double ClockSeconds(const std::string& text)
{
    // Empty or blank text gives npos here, which skips the loop and ends in -1.
    size_t i = text.find_first_not_of(" \t");
    double seconds = 0.0;
    int fields = 0;
    while (i < text.size() && IsDigit(text[i]) && fields < 3) {
        double field = 0.0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            field = field * 10.0 + (text[i] - '0');
        }
        // Each further field moves the earlier ones up by 60: "1:30:00" runs 1, 90, 5400.
        seconds = seconds * 60.0 + field;
        ++fields;
        if (i >= text.size() || text[i] != ':') {
            break;
        }
        ++i;
    }
    // A single field is no clock form; "3600" is left to the caller to read as plain seconds.
    return fields >= 2 ? seconds : -1.0;
}

}  // namespace

int SgfResult::ParseTimeLimit(const std::string& text)
{
    double seconds = ClockSeconds(text);
    if (seconds < 0.0) {
        seconds = ParseReal(text);
    }
    if (!(seconds > 0.0)) {
        return 0;
    }
    // Rounds to the nearest minute, halves up: 90 seconds give 2. A limit of 20 seconds would
    // round to 0, which stands for no limit read, so it is raised to 1.
    return std::max(1, SaturatedInt(std::floor(seconds / 60.0 + 0.5), 0, INT_MAX));
}

std::string SgfResult::TimeLimitText(int minutes)
{
    return StrUtil::FromLong(std::max(0L, static_cast<long>(minutes) * 60L));
}

int SgfResult::SaturatedInt(double value, int low, int high)
{
    // The bounds come first because casting a double outside the range of int is undefined; the
    // cast then drops the fraction.
    return static_cast<int>(Saturated(value, low, high));
}

double SgfResult::Saturated(double value, double low, double high)
{
    if (!(value >= low)) {
        return low;  // below, or not a number
    }
    return value > high ? high : value;
}

std::string SgfResult::OneDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

void SgfResult::ParseDate(const std::string& text, Date& date)
{
    int parts[3] = {0, 0, 0};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        size_t digits = 0;
        // Eight digits at most keep the value within an int.
        while (pos < text.size() && IsDigit(text[pos]) && digits < 8) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            break;
        }
        parts[i] = value;
        // Without a separator the date ends here: "2024-05" leaves the day 0, and "2024-05-12,13"
        // keeps the first day.
        if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/' && text[pos] != '.')) {
            break;
        }
        ++pos;
    }
    // Each part is checked by itself, so "2024-13-05" keeps year and day and gets month 0.
    date.year = parts[0] <= 9999 ? parts[0] : 0;
    date.month = parts[1] <= 12 ? parts[1] : 0;
    date.day = parts[2] <= 31 ? parts[2] : 0;
}

double SgfResult::ParseReal(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    double sign = 1.0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        sign = text[pos] == '-' ? -1.0 : 1.0;
        ++pos;
    }
    double value = 0.0;
    double scale = 0.0;
    int digits = 0;
    for (; pos < text.size() && digits < 15; ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            // A scale of 0 means the point has not been met. "6.25" goes 6, 6.2, 6.25 as the scale
            // falls from 0.1 to 0.01; a second point ends the number.
            if (scale == 0.0) {
                value = value * 10.0 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10.0;
            }
            ++digits;
        } else if (c == '.' && scale == 0.0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return sign * value;
}

void SgfResult::ParseResult(const std::string& text, GameResult& result)
{
    if (text.empty()) {
        return;
    }
    const char first = text[0];
    if (first == 'B' || first == 'W') {
        const size_t plus = text.find('+');
        // Words such as "Black wins", with no "+", fall through to the remarks.
        if (plus != std::string::npos || text.size() == 1) {
            result.winner = first == 'B' ? GameResult::kBlackWins : GameResult::kWhiteWins;
            ParseWinMargin(plus != std::string::npos ? text.substr(plus + 1) : std::string(),
                           result);
            return;
        }
    } else if (first == '0' || SameLetters(text, "DRAW") || SameLetters(text, "JIGO")) {
        result.winner = GameResult::kDraw;
        result.manner = GameResult::kJigo;
        return;
    } else if (first == 'V' || first == 'v') {
        result.winner = GameResult::kNoContest;
        return;
    } else if (first == 'O') {
        result.winner = GameResult::kBothLose;
        return;
    }
    result.remarks = text;
}

std::string SgfResult::ResultText(const GameResult& result)
{
    std::string manner;
    switch (result.manner) {
        case GameResult::kCounted:
            manner = OneDecimal(result.margin);
            break;
        case GameResult::kResignation:
            manner = "R";
            break;
        case GameResult::kJigo:
            manner = "0";
            break;
        case GameResult::kOnTime:
            manner = "T";
            break;
        case GameResult::kFoul:
            manner = "F";
            break;
        // An unknown manner stays empty, giving "B+", which ParseResult reads back as a win
        // without a manner.
        default:
            break;
    }
    switch (result.winner) {
        // A win whose manner is not known still names the winner.
        case GameResult::kBlackWins:
            return "B+" + manner;
        case GameResult::kWhiteWins:
            return "W+" + manner;
        case GameResult::kDraw:
            return "0";
        case GameResult::kNoContest:
            return "V";
        case GameResult::kBothLose:
            return "O";
        default:
            // A result only told in words goes out as those words.
            return result.winner == 0 ? result.remarks.str() : std::string();
    }
}
