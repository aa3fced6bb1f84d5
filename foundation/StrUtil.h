#pragma once

#include <string>
#include <string_view>

// Text functions on Shift-JIS byte strings. Positions are 1-based byte positions, lengths count
// bytes unless a function speaks of characters; 0 as a position means "none". Functions that
// change a text take it by reference; the others return a new text.
class StrUtil {
public:
    // ---- Numbers to text ----------------------------------------------------------------

    static std::string NewLine();      // CR LF
    static std::string Spaces(int n);  // empty for n <= 0
    static std::string FromInt(int value);
    static std::string FromLong(long value);
    // printf %Wd, or %0Wd with the zero-fill flag; an empty text when the width is 0.
    static std::string FromIntWidth(int value, int width, bool zeroFill = false);
    static std::string FromIntPadded(int value, int width);
    // Six decimals, then trailing zeros and a trailing full stop removed: 2.5, 3, -0.125.
    static std::string FromDouble(double value);
    // printf %(W+P+1).Pf (zero-filled with the flag): W is the minimum width of the part before
    // the decimal point. An empty text when W is 0; a precision below 1 prints no decimals.
    static std::string FromDoubleWidth(double value, int width, int precision,
                                       bool zeroFill = false);
    static std::string FromDoubleWidthZero(double value, int width, int precision);
    // The printf format used above: "" for width 0, else e.g. "%04.1f" or "%3d".
    static std::string BuildNumberFormat(int width, int precision, bool zeroFill);
};
