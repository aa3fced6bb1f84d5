/*
 * Formats a 32-bit value as text, picks digits out of it and scales it, with StrUtil forming the
 * texts. Steps that could leave the 32-bit range work in int64_t or double. RaiseTo, SetMax and
 * SetMin change the value; the other methods leave it alone.
 */
#include "foundation/text/Int.h"

#include <cstdlib>

#include "foundation/containers/Random.h"
#include "foundation/text/Bool.h"
#include "foundation/text/StrUtil.h"

std::string Int::ToString() const
{
    return StrUtil::FromInt(value);
}

std::string Int::ToStringWidth(int width, bool zeroFill) const
{
    return StrUtil::FromIntWidth(value, width, zeroFill);
}

std::string Int::ToStringWidth2(int width, bool zeroFill) const
{
    return StrUtil::FromIntWidth(value, width, zeroFill);
}

std::string Int::ToStringOrEmpty() const
{
    return value == 0 ? std::string() : ToString();
}

std::string Int::ToStringOr(const std::string& text) const
{
    return value == 0 ? text : ToString();
}

void Int::RaiseTo(int a)
{
    if (value < a) {
        value = a;
    }
}

void Int::SetMax(int a, int b)
{
    value = a > b ? a : b;
}

void Int::SetMin(int a, int b)
{
    value = a < b ? a : b;
}

int Int::DigitCount() const
{
    // Widened before the sign is dropped: the magnitude of -2147483648 does not fit in 32 bits.
    int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    int count = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++count;
    }
    return count;
}

namespace {

int64_t PowerOfTen(int n)
{
    int64_t result = 1;
    // 10^18 is the largest power of ten an int64_t holds. A negative n skips the loop and gives 1,
    // so the result is never 0 and can be a divisor.
    for (int i = 0; i < n && i < 18; ++i) {
        result *= 10;
    }
    return result;
}

}  // namespace

int Int::Digits(int a, int b) const
{
    // Exponents below 0 count as 0, so odd arguments give a defined result.
    int64_t kept = static_cast<int64_t>(value) % PowerOfTen(a);
    // 12345 with (4, 2): the remainder by 10000 is 2345, and 2345 / 100 is 23. A negative value
    // gives a negative result.
    return static_cast<int>(kept / PowerOfTen(a - b));
}

double Int::Proportion(int a, int b) const
{
    if (a == 0) {
        return 0.0;
    }
    // Dividing in double keeps the fraction: 1 with (3, 100) gives about 33.33, where int division
    // would give 0.
    return static_cast<double>(value) / a * b;
}

std::string Int::ProportionText(int a, int b, int width, int precision) const
{
    return StrUtil::FromDoubleWidthZero(Proportion(a, b), width, precision);
}

void Int::ToBool(Bool& flag) const
{
    flag.value = value != 0 ? 1 : 0;
}

void Int::ToBool(bool& flag) const
{
    flag = value != 0;
}

Int Int::RandomOneTo() const
{
    return Int{Random::OneTo(value)};
}
