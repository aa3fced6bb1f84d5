/*
 * Draws a text into a cell from left to right, building digits from up to seven lines and printing
 * other characters with the font. Draw prepares the cell, then gives each character a column span
 * and moves x on by the width that span reports.
 */
#include "ui/canvas/SevenSegment.h"

#include "ui/draw/Painter.h"

namespace {

Color Grey(int level)
{
    Color c;
    c.Set(level, level, level);
    return c;
}

}  // namespace

const char* SevenSegment::Pattern(int digit)
{
    static const char* const kPatterns[] = {
        "1 11111", "    1 1", "111 11 ", "111 1 1", " 1 11 1",
        "1111  1", "1111 11", "1   1 1", "1111111", "11111 1",
    };
    // A number outside 0 to 9 gets seven blanks, so DrawDigit can still read seven characters and
    // lights nothing.
    return digit >= 0 && digit <= 9 ? kPatterns[digit] : "       ";
}

void SevenSegment::DrawDigit(const Rect& span, int digit, int offset, Color color)
{
    Rect s = span;
    s.Offset(offset, offset);
    const int g = (s.top + s.bottom) / 2;
    // The lines stand in the order of the pattern's characters: digit 1 has marks at indexes 4 and
    // 6, which are the upper and lower right lines.
    const int lines[7][4] = {
        {s.left, s.top, s.right - 1, s.top},           {s.left + 1, g, s.right - 2, g},
        {s.left + 1, s.bottom, s.right - 1, s.bottom}, {s.left, s.top + 1, s.left, g - 1},
        {s.right, s.top + 1, s.right, g - 1},          {s.left, g + 2, s.left, s.bottom - 1},
        {s.right, g + 2, s.right, s.bottom - 1},
    };
    const char* pattern = Pattern(digit);
    for (int i = 0; i < 7; ++i) {
        if (pattern[i] == '1') {
            cell->painter->LineWith(lines[i][0], lines[i][1], lines[i][2], lines[i][3], penWidth,
                                    color);
        }
    }
}

void SevenSegment::Draw()
{
    if (cell == nullptr) {
        return;
    }
    cell->FillBackground();
    if (cell->style != nullptr) {
        cell->style->pen.color = Grey(130);
        cell->style->pen.width = 2.0;
    }
    cell->VLine(0);
    cell->HLine(0);
    if (text == nullptr || cell->style == nullptr || !cell->IsReady()) {
        return;
    }
    const int fw = cell->style->font.width;
    int x = 5;
    for (char ch : *text) {
        if (ch >= '0' && ch <= '9') {
            CellPainter span = cell->ColumnSpan(x, x + fw, false);
            x += span.rect.Width();
            const Rect digitBox = span.rect.Inset(3, 5);
            // The lighter shadow goes first, so the darker digit covers it where the two cross.
            DrawDigit(digitBox, ch - '0', shadow, Grey(130));
            DrawDigit(digitBox, ch - '0', 0, Grey(50));
        } else {
            // With a font width of 20, a colon at x = 25 asks for columns 25 to 37, where a digit
            // would ask for 25 to 45.
            CellPainter span = cell->ColumnSpan(x, static_cast<int>(x + 0.6 * fw), false);
            x += span.rect.Width();
            span.rect.Offset(0, -3);
            const std::string one(1, ch);
            span.DrawText(one);
            span.rect.Offset(shadow, shadow);
            span.DrawText(one);
        }
    }
}
