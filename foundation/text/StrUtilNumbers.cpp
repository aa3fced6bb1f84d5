/*
 * Turns integers and reals into text with optional width, zero fill and decimals, and folds a set
 * of integers into a short list of single numbers and ranges. Integers are laid out by hand, while
 * reals go through a printf wrapper that measures the result before writing it. The format for
 * reals with decimals is built at run time from width and precision, and a width of 0 yields an
 * empty text throughout.
 */
#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

#include "foundation/text/StrUtil.h"

namespace {

// printf into a text of whatever size the result needs.
std::string Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Each vsnprintf call uses up its argument list, so the measuring call works on a copy and the
    // writing call on the original.
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (size > 0) {
        // One byte more for the terminating zero that vsnprintf writes; the second resize drops it
        // again.
        out.resize(static_cast<size_t>(size) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(size));
    }
    va_end(args);
    return out;
}

}  // namespace

std::string StrUtil::NewLine()
{
    return "\r\n";
}

std::string StrUtil::Spaces(int n)
{
    return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

std::string StrUtil::FromInt(int value)
{
    return std::to_string(value);
}

std::string StrUtil::FromLong(long value)
{
    return std::to_string(value);
}

std::string StrUtil::FromIntWidth(int value, int width, bool zeroFill)
{
    if (width == 0) {
        return std::string();
    }
    // As printf's "%0<width>d" / "%<width>d" (a negative width aligns left, without zeros),
    // without parsing a format: list cells format every date and number this way.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const size_t length = static_cast<size_t>(end - digits);
    const size_t field = static_cast<size_t>(width < 0 ? -static_cast<long>(width) : width);
    // A number is never cut: 12345 at width 3 comes back whole.
    if (length >= field) {
        return std::string(digits, length);
    }
    const size_t pad = field - length;
    if (width < 0) {
        return std::string(digits, length) + std::string(pad, ' ');
    }
    if (!zeroFill) {
        return std::string(pad, ' ') + std::string(digits, length);
    }
    // The minus sign goes before the zeros and counts towards the width: -5 at width 4 becomes
    // "-005".
    const size_t sign = value < 0 ? 1 : 0;
    std::string text(digits, sign);
    text.append(pad, '0');
    text.append(digits + sign, length - sign);
    return text;
}

std::string StrUtil::FromIntPadded(int value, int width)
{
    return FromIntWidth(value, width, false);
}

std::string StrUtil::FromDouble(double value)
{
    std::string text = Printf("%f", value);
    // From the last character back to the second: zeros go, and a full stop left at the end
    // goes with them.
    size_t end = text.size();
    // The six decimals put a full stop in front of any zeros of the whole part, so 10 goes from
    // "10.000000" to "10." and then to "10", not to "1".
    while (end > 1 && text[end - 1] == '0') {
        --end;
    }
    if (end > 1 && text[end - 1] == '.') {
        --end;
    }
    text.resize(end);
    return text;
}

std::string StrUtil::FromDoubleWidth(double value, int width, int precision, bool zeroFill)
{
    if (width == 0) {
        return std::string();
    }
    if (precision < 1) {
        // The integer format would misread a double; print it without decimals instead.
        return Printf(zeroFill ? "%0*.0f" : "%*.0f", width, value);
    }
    // The precision is at least 1 here, so the built format ends in "f" and matches the double
    // passed.
    return Printf(BuildNumberFormat(width, precision, zeroFill).c_str(), value);
}

std::string StrUtil::FromDoubleWidthZero(double value, int width, int precision)
{
    return FromDoubleWidth(value, width, precision, true);
}

std::string StrUtil::BuildNumberFormat(int width, int precision, bool zeroFill)
{
    if (width == 0) {
        return std::string();
    }
    std::string format = "%";
    if (zeroFill) {
        format += "0";
    }
    // The total field is the whole part, the full stop and the decimals: width 3 and precision 2
    // give 3 + 2 + 1, hence "%6.2f".
    format += std::to_string(precision > 0 ? width + precision + 1 : width);
    if (precision != 0) {
        format += "." + std::to_string(precision) + "f";
    } else {
        // This format needs an int argument, so a caller holding a double must not use it with
        // precision 0.
        format += "d";
    }
    return format;
}

std::string StrUtil::NumberList(std::vector<int> numbers)
{
    // The list is a copy, so the caller's order stays. Sorting must come first, because unique
    // removes only neighbouring duplicates.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::string text;
    size_t i = 0;
    while (i < numbers.size()) {
        size_t end = i;
        // Stretches end to the last number of the run that starts at i. For 5, 3, 4, 1, 8, 9 the
        // runs are 1, then 3 to 5, then 8 to 9, which gives "1・3～5・8・9".
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) {
            ++end;
        }
        text += (text.empty() ? "" : "・") + StrUtil::FromInt(numbers[i]);
        if (end - i >= 2) {
            text += "～" + StrUtil::FromInt(numbers[end]);
        } else if (end == i + 1) {
            // A run of two is written as two single numbers, not as a range.
            text += "・" + StrUtil::FromInt(numbers[end]);
        }
        i = end + 1;
    }
    return text;
}
