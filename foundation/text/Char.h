#pragma once

#include <compare>

// One byte of a text.
struct Char {
    char value = 0;

    auto operator<=>(const Char&) const = default;

    bool IsDigit() const { return value >= '0' && value <= '9'; }
    bool IsNotZeroChar() const { return value != '0'; }
};
