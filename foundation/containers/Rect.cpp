/*
 * Rectangle arithmetic on inclusive corners, so an edge derived from a size needs a correction of
 * one. Most changes go through Set, whose arguments are computed before any field is written; the
 * const methods build a new rectangle through Make instead. Nothing here reorders corners except
 * Normalize, so shrinking or intersecting can leave right below left or bottom below top.
 */
#include "foundation/containers/Rect.h"

namespace {

Rect Make(int l, int t, int r, int b)
{
    Rect rect;
    rect.Set(l, t, r, b);
    return rect;
}

}  // namespace

void Rect::Set(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
}

void Rect::SetWithBottomRight(int l, int t, const Point& bottomRight)
{
    Set(l, t, bottomRight.x, bottomRight.y);
}

void Rect::SetTopLeft(const Point& p)
{
    left = p.x;
    top = p.y;
}

void Rect::SetBottomRight(const Point& p)
{
    right = p.x;
    bottom = p.y;
}

int Rect::MinSide() const
{
    return Width() < Height() ? Width() : Height();
}

bool Rect::IsAllAtLeast(int v) const
{
    return left >= v && top >= v && right >= v && bottom >= v;
}

// Two opposite corners suffice because the sides run parallel to the axes; this presumes that
// other has its corners in order.
bool Rect::ContainsRect(const Rect& other) const
{
    return ContainsPoint(other.TopLeft()) && ContainsPoint(other.BottomRight());
}

void Rect::Normalize()
{
    if (right < left) {
        int32_t t = left;
        left = right;
        right = t;
    }
    if (bottom < top) {
        int32_t t = top;
        top = bottom;
        bottom = t;
    }
}

void Rect::Offset(int dx, int dy)
{
    Set(left + dx, top + dy, right + dx, bottom + dy);
}

// Each side moves by n, so 0 to 9 inflated by 1 becomes -1 to 10, 12 pixels wide.
void Rect::Inflate(int n)
{
    Set(left - n, top - n, right + n, bottom + n);
}

void Rect::Deflate(int dx, int dy)
{
    Set(left + dx, top + dy, right - dx, bottom - dy);
}

void Rect::DeflateEdges(int l, int t, int r, int b)
{
    Set(left + l, top + t, right - r, bottom - b);
}

Rect Rect::Inset(int a, int b) const
{
    return Make(left + a, top + b, right - a, bottom - b);
}

// The fields of m serve as four distances from the edges here, not as coordinates.
Rect Rect::InsetMargins(const Rect& m) const
{
    return Make(left + m.left, top + m.top, right - m.right, bottom - m.bottom);
}

void Rect::MoveToOrigin()
{
    Offset(-left, -top);
}

void Rect::ExtendToYX(int y, int x)
{
    if (x < left) {
        left = x;
    }
    if (x > right) {
        right = x;
    }
    if (y < top) {
        top = y;
    }
    if (y > bottom) {
        bottom = y;
    }
}

// Rectangles that don't overlap give reversed corners: 0 to 4 with 6 to 9 yields left 6 and right
// 4, which contains no point.
void Rect::Intersect(const Rect& o)
{
    Set(left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
        bottom < o.bottom ? bottom : o.bottom);
}

Point Rect::ToLocal(const Point& p) const
{
    return Point{p.x - left, p.y - top};
}

// The inverse shift of ToLocal: both corners move by this rectangle's top-left.
Rect Rect::MapChild(const Rect& c) const
{
    return Make(c.left + left, c.top + top, c.right + left, c.bottom + top);
}

Rect Rect::CenterSize(int w, int h) const
{
    // Half of the spare width goes to the left. In 0 to 9, a width of 5 leaves 5 spare and gives 2
    // to 6, so the odd pixel falls on the right. A width of 14 gives -2 to 11.
    int l = left + (right - left - w + 1) / 2;
    int t = top + (bottom - top - h + 1) / 2;
    return Make(l, t, l + w - 1, t + h - 1);
}

Rect Rect::LeftEdge(int dy, int dx) const
{
    return Make(left + dx, top + dy, left + dx, bottom + dy);
}

Rect Rect::RightEdge(int dy, int dx) const
{
    return Make(right + dx, top + dy, right + dx, bottom + dy);
}

Rect Rect::TopEdge(int dy, int dx) const
{
    return Make(left + dx, top + dy, right + dx, top + dy);
}

Rect Rect::BottomEdge(int dy, int dx) const
{
    return Make(left + dx, bottom + dy, right + dx, bottom + dy);
}

Rect Rect::ColumnBand(int a, int b) const
{
    // Both distances count from the left edge and both columns are included: with left 10, a = 2
    // and b = 4 give 12 to 14, three columns.
    return Make(left + a, top, left + b, bottom);
}

Rect Rect::RowBand(int a, int b) const
{
    return Make(left, top + a, right, top + b);
}

int RectList::IndexAt(const Point& p) const
{
    // Where rectangles overlap, the lowest index wins.
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i).ContainsPoint(p)) {
            return i;
        }
    }
    return 0;
}
