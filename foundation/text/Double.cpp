/*
 * Gives a real value its text forms, leaving decimals to StrUtil and cutting whole numbers itself.
 */
#include "foundation/text/Double.h"

#include <cmath>
#include <cstdint>

#include "foundation/text/StrUtil.h"

double Double::Fraction() const
{
    return value - std::trunc(value);
}

std::string Double::ToStringTrimmed() const
{
    return StrUtil::FromDouble(value);
}

std::string Double::ToString(int decimals) const
{
    if (decimals >= 1) {
        return StrUtil::FromDoubleWidthZero(value, 1, decimals);
    }
    double cut = std::trunc(value);
    // Casting a double beyond the int64_t range is undefined, so the limits lie just inside it.
    // NaN fails both comparisons, and the negation sends it here too.
    if (!(cut >= -9.2e18 && cut <= 9.2e18)) {
        return StrUtil::FromDoubleWidth(cut, 1, 0);  // out of integer range, or not a number
    }
    // The cast drops the sign of a negative zero: -0.7 gives "0".
    return std::to_string(static_cast<int64_t>(cut));
}

std::string Double::ToStringOrEmpty(int decimals) const
{
    return value == 0.0 ? std::string() : ToString(decimals);
}
