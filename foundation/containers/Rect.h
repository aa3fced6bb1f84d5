#pragma once

#include <compare>
#include <cstdint>

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"

// A rectangle that includes both corners: a rectangle from 0 to 9 is 10 pixels wide.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    auto operator<=>(const Rect&) const = default;

    void Set(int l, int t, int r, int b);
    // Set, returning the rectangle (for building rectangles in place).
    Rect& Init(int l, int t, int r, int b)
    {
        Set(l, t, r, b);
        return *this;
    }
    void SetByEdges(int t, int b, int l, int r) { Set(l, t, r, b); }
    void SetWithBottomRight(int l, int t, const Point& bottomRight);
    void SetTopLeft(const Point& p);
    void SetBottomRight(const Point& p);
    void SetTopBottom(int v) { top = bottom = v; }
    void SetEmpty() { Set(0, 0, 0, 0); }
    Rect Get() const { return *this; }

    Point TopLeft() const { return Point{left, top}; }
    Point BottomRight() const { return Point{right, bottom}; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    Point Size() const { return Point{Width(), Height()}; }
    int MinSide() const;
    bool IsAllAtLeast(int v) const;

    bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool ContainsPoint(const Point& p) const { return Contains(p.x, p.y); }
    bool ContainsRect(const Rect& other) const;

    void Normalize();
    void Offset(int dx, int dy);
    void Inflate(int n);
    void Deflate(int dx, int dy);
    void DeflateEdges(int l, int t, int r, int b);
    Rect Inset(int a, int b) const;
    Rect InsetMargins(const Rect& margins) const;
    void MoveToOrigin();
    // Grows the rectangle to include the point; note the order row, column.
    void ExtendToYX(int y, int x);
    // Left and top become the larger, right and bottom the smaller of the two.
    void Intersect(const Rect& other);

    // The point relative to the top-left corner.
    Point ToLocal(const Point& p) const;
    // A rectangle given relative to the top-left corner, in absolute coordinates.
    Rect MapChild(const Rect& child) const;
    // A w x h rectangle centred in this one; it sticks out on both sides when larger.
    Rect CenterSize(int w, int h) const;

    // One-pixel columns and rows along an edge, moved by dx across and dy down.
    Rect LeftEdge(int dy, int dx) const;
    Rect RightEdge(int dy, int dx) const;
    Rect TopEdge(int dy, int dx) const;
    Rect BottomEdge(int dy, int dx) const;
    // (left + a, top, left + b, bottom) and (left, top + a, right, top + b).
    Rect ColumnBand(int a, int b) const;
    Rect RowBand(int a, int b) const;
};

// A 1-based list of rectangles with a default element.
class RectList : public OneBasedList<Rect> {
public:
    // The 1-based index of the first rectangle that contains the point, 0 if none.
    int IndexAt(const Point& p) const;
};
