#pragma once

#include <cstdint>
#include <string>

// The value of one grid cell: empty, a text or a number.
struct CellValue {
    static constexpr int kEmpty = 0;
    static constexpr int kText = 1;
    static constexpr int kNumber = 2;

    std::string text;
    double number = 0.0;
    int32_t kind = kEmpty;

    // Empties the cell; the text and number stay as they were.
    void Clear() { kind = kEmpty; }
    void SetText(const std::string& newText);
    void SetNumber(double newNumber);
    // The empty text, the text, or the number without trailing zeros.
    std::string ToText() const;
};
