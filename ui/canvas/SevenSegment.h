#pragma once

#include <string>

#include "ui/draw/CellPainter.h"

// Draws a clock's text with seven-segment digits and a grey shadow.
class SevenSegment {
public:
    CellPainter* cell = nullptr;
    const std::string* text = nullptr;
    int penWidth = 2;
    int shadow = 2;

    void Draw();

    // Segments of a digit, '1' = lit, in the order top, middle, bottom, upper left, upper
    // right, lower left, lower right.
    static const char* Pattern(int digit);

private:
    void DrawDigit(const Rect& span, int digit, int offset, Color color);
};
