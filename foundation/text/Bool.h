#pragma once

#include <compare>
#include <cstdint>
#include <string>

// One flag byte, 0 or 1, as records store it.
struct Bool {
    uint8_t value = 0;

    auto operator<=>(const Bool&) const = default;

    bool IsSet() const { return value != 0; }
    char ToDigitChar() const { return value != 0 ? '1' : '0'; }
    char ToChar() const { return ToDigitChar(); }
    void ToInt(int& out) const { out = value != 0 ? 1 : 0; }
    // Sets the flag from an integer (non-zero is true) and returns it.
    bool FromInt(int n)
    {
        value = n != 0 ? 1 : 0;
        return n != 0;
    }
    int ChooseInt(int a, int b) const { return value != 0 ? a : b; }
    std::string ChooseText(const std::string& a, const std::string& b) const
    {
        return value != 0 ? a : b;
    }
};
