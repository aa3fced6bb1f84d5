#pragma once

#include <compare>
#include <cstdint>
#include <string>

struct Bool;

// One signed 32-bit value with the text and arithmetic helpers that dialogs and records use.
struct Int {
    int32_t value = 0;

    auto operator<=>(const Int&) const = default;

    std::string ToString() const;
    std::string ToStringWidth(int width, bool zeroFill = false) const;
    std::string ToStringWidth2(int width, bool zeroFill = false) const;
    std::string ToStringOrEmpty() const;                    // "" for 0
    std::string ToStringOr(const std::string& text) const;  // the text for 0

    void RaiseTo(int a);  // value = max(value, a)
    void SetMax(int a, int b);
    void SetMin(int a, int b);

    // Decimal digits of the magnitude, 1..10 (1 for 0).
    int DigitCount() const;
    // The b digits that start at the a-th digit from the right: 12345 with (4, 2) gives 23.
    int Digits(int a, int b) const;
    // value / a * b in double precision; 0.0 when a is 0.
    double Proportion(int a, int b) const;
    // The zero-filled real text of Proportion(a, b) (W, P as in StrUtil::FromDoubleWidthZero).
    std::string ProportionText(int a, int b, int width, int precision) const;

    // Taken as a position key above 1000: the 1-based index of its variation node.
    int NodeIndex() const { return value - 1000; }
    // Taken as a character class (StrUtil::DbcsState): a character starts at classes 1 and 3.
    bool IsCharStart() const { return value == 1 || value == 3; }

    void ToBool(Bool& flag) const;
    void ToBool(bool& flag) const;
    // The value as a year in the modern era: the era name, the year of the era and "年"; 西暦,
    // the year and "年" before 1868; the empty text for 0. With olderEra set, the year of a
    // change stays in the older era (1989 gives 昭和64年, else 平成1年).
    std::string ToEraYearText(bool olderEra) const;
    // An Int holding Random::OneTo(value).
    Int RandomOneTo() const;
};
