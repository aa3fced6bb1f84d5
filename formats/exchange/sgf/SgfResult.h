#pragma once

#include <string>

#include "foundation/values/Date.h"
#include "model/info/GameResult.h"

// The SGF forms of dates, numbers and results.
class SgfResult {
public:
    // The largest komi and margin a record takes from a file; a larger number is held to it.
    static constexpr double kMaxPoints = 1000.0;

    // Year, month and day from the first three numbers, separated by "-", "/" or "."
    // ("2005-12-22", "2005/12/22", "2005.12.22"); a missing part is 0. Values that cannot be a
    // date part stay 0.
    static void ParseDate(const std::string& text, Date& date);
    // Blanks, a sign, digits and one decimal point; anything after them is ignored and a text
    // without digits gives 0.
    static double ParseReal(const std::string& text);
    // "B+R", "W+3.5", "0", "Draw", "Void", "O"...; a text that says nothing known is kept as
    // the result's remarks, so it is not lost.
    static void ParseResult(const std::string& text, GameResult& result);
    // The RE value of a result; empty when there is nothing to say.
    static std::string ResultText(const GameResult& result);
    // The value held to low..high, cut toward zero; a value that is not a number gives low.
    // Every number read from a file goes through this (or Saturated) before it is cast.
    static int SaturatedInt(double value, int low, int high);
    static double Saturated(double value, double low, double high);
    // The number with one decimal: 6.5, 0.0, -3.0.
    static std::string OneDecimal(double value);
    // A TM value (seconds; "1:00:00" and "5:00" as older programs write them) as the whole
    // minutes the record keeps: rounded to the nearest minute, and a time under half a minute
    // kept as 1 so that it does not read as no time at all. Negative and unreadable give 0.
    static int ParseTimeLimit(const std::string& text);
    // The TM value of a main time in minutes: whole seconds, "0" for none.
    static std::string TimeLimitText(int minutes);
};
