#pragma once

#include <string>

#include "foundation/values/Color.h"
#include "model/rules/PointCell.h"
#include "ui/draw/CellPainter.h"

class BoardScene;
struct FontStyle;
struct BoardDisplaySettings;
struct BoardTextStyle;
struct StoneWorkPair;

// Draws one visible point: its stone, move number, candidate mark, cell mark, last-move mark
// and link mark, on the point's cell rectangle.
class PointPainter {
public:
    CellPainter target;
    const StoneWorkPair* pair = nullptr;
    const BoardScene* scene = nullptr;
    const PointCell* cell = nullptr;
    // Set where lines are written over the cell: `Draw` leaves its mark out, for `DrawMarkAlone`
    // to draw over the lines.
    bool markOverLines = false;

    PointPainter(const CellPainter& cellTarget, const StoneWorkPair* stonePair,
                 const BoardScene* boardScene, const PointCell* pointCell);

    // Nothing for a cell without a stone, candidate or mark.
    void Draw();
    // The cell's mark (a wrong click's cross), nothing else.
    void DrawMarkAlone();
    // colour 1 black, 2 white, on the stone rectangle.
    void DrawStone(int colour, const CellPainter& stoneRect);

private:
    const BoardDisplaySettings& Settings() const;
    int StoneSide() const;
    // The stone's square inset for the texts written on it.
    CellPainter TextRect(int a) const;
    bool HasBitmapStones() const;
    void DrawDrawnStone(int colour, const CellPainter& stoneRect);
    void DrawBitmapStone(int colour, const CellPainter& stoneRect);
    void DrawNumber(int displayColour, int a, const CellPainter& textRect, bool lastMove);
    // The colour of the last-move mark: fixed, or that of the last move's evaluation.
    Color LastMoveColour() const;
    void DrawCandidate(int a, const CellPainter& textRect);
    // The width to ask of the font so that its full-width characters come out twice its width.
    int FullWidthMarkWidth(const FontStyle& font) const;
    void DrawMark(int a, const CellPainter& textRect);
    // stoneColour: the display colour of the stone under the mark, 0 without one.
    void DrawLastMoveMark(int a, const CellPainter& textRect, int stoneColour);
    void DrawLinkMark(int a, const CellPainter& textRect);
    void Write(const CellPainter& area, const std::string& text, const BoardTextStyle& style);
};
