#pragma once

#include <string>

#include "ui/draw/CellPainter.h"

// Draws a markup text once into a rectangle: the record-information caption over the board.
class MarkupRenderer {
public:
    // Lays out the page "Main" of the text into the area with 20-pixel lines and blue links,
    // without filling the background. Nothing happens when either pointer is missing.
    static void DrawText(const CellPainter* area, const std::string* text);
    // Makes the board renderer draw its captions as markup (called once at start-up by the
    // programs that show boards; without it captions are plain text).
    static void Install();
};
