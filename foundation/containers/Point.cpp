/*
 * Limits and formats a coordinate pair, and searches a list of such pairs linearly for an exact
 * match.
 */
#include "foundation/containers/Point.h"

void Point::RaiseTo(int a, int b)
{
    if (x < a) {
        x = a;
    }
    if (y < b) {
        y = b;
    }
}

void Point::Clamp(int minX, int minY, int maxX, int maxY)
{
    RaiseTo(minX, minY);
    // The upper bound is applied last, so it wins if the bounds cross: minimum 5 with maximum 3
    // gives 3.
    if (x > maxX) {
        x = maxX;
    }
    if (y > maxY) {
        y = maxY;
    }
}

double Point::Ratio() const
{
    return y == 0 ? 0.0 : static_cast<double>(x) / y;
}

std::string Point::ToString() const
{
    return std::to_string(x) + "," + std::to_string(y);
}

void PointList::AddUnique(int x, int y)
{
    if (Find(x, y) == 0) {
        Add(Point{x, y});
    }
}

int PointList::Find(int x, int y) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i).EqualsXY(x, y)) {
            return i;
        }
    }
    return 0;
}
