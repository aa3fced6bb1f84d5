#pragma once

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"

class BoardScene;

// Lays a board into a pixel rectangle: margin, coordinate band (left and top only), cell size,
// and the mappings between display points and pixels. Pixels that the drawing uses
// (`PointToPixel`, `ColumnX`, the band and board rectangles...) are relative to the top-left
// of `rect`; `Contains` and `PixelToPoint` take pixels in the coordinates of `rect` itself (a
// mouse position). Real-to-integer conversions truncate.
class BoardGeometry {
public:
    Rect rect;
    int columns = 19;
    int rows = 19;
    // First column, first row, last column, last row shown, in display coordinates.
    Rect visibleArea = Rect{1, 1, 19, 19};
    int margin = 0;
    int band = 0;

    void Layout(const Rect& area, const BoardScene& scene);

    int VisibleColumns() const { return visibleArea.right - visibleArea.left + 1; }
    int VisibleRows() const { return visibleArea.bottom - visibleArea.top + 1; }
    double CellWidth() const;
    double CellHeight() const;
    int CellSize() const;

    Point PointToPixel(const Point& p) const;
    Point PointCentre(const Point& p) const;
    Rect PointRect(const Point& p) const;
    bool Contains(const Point& pixel) const;
    // The point whose cell (`PointRect`) holds the pixel.
    Point PixelToPoint(const Point& pixel) const;

    int ColumnX(int column) const;
    int RowY(int row) const;
    Rect ColumnLine(int column) const;
    Rect RowLine(int row) const;
    Rect GridExtent() const;

    Rect BoardRect() const;
    Rect TopBandRect() const;
    Rect LeftBandRect() const;
    Rect ColumnLabelRect(int i) const;
    Rect RowLabelRect(int i) const;

    // For problems on boards of more than 13 lines: a corner window of 14 or 10 lines that
    // holds the used points (record coordinates) with one line to spare.
    void AutoViewArea(const Rect& used);

private:
    void ApplyAutoView(const BoardScene& scene);
};
