#pragma once

#include <compare>
#include <string>

// One real value with its text forms.
struct Double {
    double value = 0.0;

    auto operator<=>(const Double&) const = default;

    // The value minus its integer part cut toward zero.
    double Fraction() const;
    // Six decimals without trailing zeros (StrUtil::FromDouble).
    std::string ToStringTrimmed() const;
    // decimals >= 1: zero-filled with at least one digit before the point (6.5 with 1 gives
    // 6.5); decimals 0: the value cut toward zero in decimal.
    std::string ToString(int decimals) const;
    // "" when the value is 0.0, else ToString(decimals).
    std::string ToStringOrEmpty(int decimals) const;
};
