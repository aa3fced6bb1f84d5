#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "foundation/containers/OneBasedList.h"

// A point (x, y), or a size (width, height).
struct Point {
    int32_t x = 0;
    int32_t y = 0;

    auto operator<=>(const Point&) const = default;

    void Set(int px, int py)
    {
        x = px;
        y = py;
    }
    void SetXY(int px, int py) { Set(px, py); }
    bool Equals(const Point& other) const { return x == other.x && y == other.y; }
    bool EqualsXY(int px, int py) const { return x == px && y == py; }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void OffsetBy(const Point& d) { Offset(d.x, d.y); }
    // other - this.
    Point Difference(const Point& other) const { return Point{other.x - x, other.y - y}; }
    void RaiseTo(int a, int b);
    // x is raised to minX and then lowered to maxX; y likewise.
    void Clamp(int minX, int minY, int maxX, int maxY);
    // x / y; 0.0 when y is 0.
    double Ratio() const;
    // Taken as a size (w, h): 0 <= a <= w and 0 <= b <= h.
    bool ContainsZeroBased(int a, int b) const { return 0 <= a && a <= x && 0 <= b && b <= y; }
    // Taken as a size (w, h): 1 <= a <= w and 1 <= b <= h.
    bool ContainsOneBased(int a, int b) const { return 1 <= a && a <= x && 1 <= b && b <= y; }
    // "x,y" in decimal, no blanks.
    std::string ToString() const;
};

// A 1-based list of points with a default element.
class PointList : public OneBasedList<Point> {
public:
    // Appends (x, y) unless an equal point is present.
    void AddUnique(int x, int y);
    // The 1-based index of the equal point, 0 if none.
    int Find(int x, int y) const;
};
