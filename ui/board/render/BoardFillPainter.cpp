/*
 * Paints the board's ground in one pass through the painter it holds, choosing by kind between a
 * solid fill with a bevel laid over it and diagonal lines.
 */
#include "ui/board/render/BoardFillPainter.h"

#include "ui/board/BoardDisplaySettings.h"

BoardFillPainter::BoardFillPainter(const CellPainter& area, int boardKind, Color fill, int width)
    : target(area), kind(boardKind), colour(fill), edgeWidth(width)
{
}

void BoardFillPainter::Draw()
{
    if (kind == BoardDisplaySettings::kNormalBoard) {
        target.Fill(colour);
        // The edges go over the fill, which would otherwise cover them; a width below one leaves
        // the board flat.
        if (edgeWidth >= 1) {
            DrawEdges();
        }
    } else if (kind == BoardDisplaySettings::kHatchedBoard) {
        target.DiagonalLines(colour, 2);
    }
}

void BoardFillPainter::DrawEdges()
{
    Color light = colour;
    light.AddClamped(20, 20, 20);
    Color dark = colour;
    dark.AddClamped(-50, -50, -50);
    // Relative to the area; fills leave their right column and bottom row unpainted.
    const int width = target.rect.right - target.rect.left;
    const int height = target.rect.bottom - target.rect.top;
    const int w = edgeWidth;
    target.SubRectAt(0, 0, w, height).Fill(light);
    target.SubRectAt(0, 0, width, w).Fill(light);
    // Painted after the light strips, so the shared top-right and bottom-left corners end dark;
    // 100 pixels wide with edges of 3, this covers columns 97 to 99.
    target.SubRectAt(width - w, 0, width, height).Fill(dark);
    target.SubRectAt(0, height - w, width, height).Fill(dark);
}
