/*
 * Answers questions about pixels and cells from a layout that Build takes of the sheet for the
 * drawing area, and works out how far the sheet may scroll. Entries count from 1 and carry sheet
 * indices; a header, when shown, comes first with index 0. Scrolling sets the sheet's first cell
 * but leaves the layout as it was, so Build must run again before hit tests or visibility answers
 * match the new position.
 */
#include "ui/grid/GridView.h"

#include <algorithm>
#include <cstdlib>

#include "ui/grid/GridSheet.h"

namespace {

// The entry whose pixels hold the coordinate; 0 when none.
int EntryAt(const LayoutEntries& entries, int coordinate)
{
    for (int i = 1; i <= entries.GetCount(); ++i) {
        if (coordinate >= entries[i].position && coordinate <= entries[i].End()) {
            return i;
        }
    }
    return 0;
}

// Finds where a sheet index stands among the entries; 0 can mean absent because entries count from
// 1, while index 0 itself finds the header.
int EntryOf(const LayoutEntries& entries, int index)
{
    for (int i = 1; i <= entries.GetCount(); ++i) {
        if (entries[i].index == index) {
            return i;
        }
    }
    return 0;
}

// The last entry that ends inside the edge (the one before a cut-off last entry), at least 1.
int LastWholeEntry(const LayoutEntries& entries, int edge)
{
    int last = entries.GetCount();
    if (last > 1 && entries[last].End() > edge) {
        --last;
    }
    return std::max(last, 1);
}

// The boundary nearest to the coordinate among the entries (the first of equals), when the
// header entry leads and the other coordinate lies within it; 0 for none.
int EdgeHit(const LayoutEntries& entries, const LayoutEntries& across, int along, int other)
{
    // For a column edge, across holds the rows: their first entry must be the column header and
    // the pixel must not lie below it.
    if (across.GetCount() < 1 || across[1].index != 0 || other > across[1].End()) {
        return 0;
    }
    int best = 0;
    int bestDistance = 0;
    for (int i = 1; i <= entries.GetCount(); ++i) {
        const int distance = std::abs(entries[i].End() - along);
        if (best == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best == 0) {
        return 0;
    }
    const LayoutEntry& e = entries[best];
    // An entry at 40 with size 60 ends at 100, so coordinates 96 to 102 hit its edge. The header's
    // own edge returns index 0, the same as no hit.
    if (std::abs(along + 1 - (e.position + e.size)) <= 3) {
        return e.index;
    }
    return 0;
}

}  // namespace

void GridView::Build()
{
    // With the area at the origin, its right and bottom compare directly with the entry positions.
    area.MoveToOrigin();
    sheet->BuildLayout(area, layout);
    built = true;
}

Point GridView::LastVisibleCell() const
{
    const int r = LastWholeEntry(layout.rows, area.bottom);
    const int c = LastWholeEntry(layout.columns, area.right);
    return Point{layout.columns[c].index, layout.rows[r].index};
}

bool GridView::IsVisible(int row, int column) const
{
    const Point last = LastVisibleCell();
    if (row > last.y || column > last.x) {
        return false;
    }
    const GridViewState& v = sheet->View();
    const Rect& f = v.frozen;
    if (f.Contains(column, row)) {
        return true;
    }
    if (row < v.firstCell.y) {
        return false;
    }
    return column >= v.firstCell.x;
}

bool GridView::ScrollTo(int row, int column)
{
    const Point data = sheet->DataArea();
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs it not to be below the
    // lower one. If the last 20 of 100 rows fit, a request for row 95 ends at 81.
    const int c = std::clamp(column, 1, std::max(1, MaxFirstColumn(data.x)));
    const int r = std::clamp(row, 1, std::max(1, MaxFirstRow(data.y)));
    return sheet->SetFirstCell(Point{c, r});
}

bool GridView::ScrollBy(int rows, int columns)
{
    const Point first = sheet->View().firstCell;
    return ScrollTo(first.y + rows, first.x + columns);
}

bool GridView::EnsureVisible(bool vertical, bool horizontal)
{
    const GridViewState& v = sheet->View();
    const int c = v.selection.right;
    const int r = v.selection.bottom;
    if (IsVisible(r, c)) {
        return false;
    }
    Point first = v.firstCell;
    const Point last = LastVisibleCell();
    if (vertical && !(r < v.frozen.bottom)) {
        // A row above the view becomes the first one; a row below it scrolls just far enough to be
        // the last one that fits.
        if (r < first.y) {
            first.y = r;
        } else if (r > last.y) {
            first.y = MaxFirstRow(r);
        }
    }
    if (horizontal && !(c < v.frozen.right)) {
        if (c < first.x) {
            first.x = c;
        } else if (c > last.x) {
            first.x = MaxFirstColumn(c);
        }
    }
    if (first == v.firstCell) {
        return false;
    }
    return sheet->SetFirstCell(first);
}

// Counts the entries in the layout without the headers; frozen ones are included, unlike in
// VisibleRowCount.
Point GridView::PageSizes() const
{
    int columns = layout.columns.GetCount();
    int rows = layout.rows.GetCount();
    if (columns > 0 && layout.columns[1].index == 0) {
        --columns;
    }
    if (rows > 0 && layout.rows[1].index == 0) {
        --rows;
    }
    return Point{columns, rows};
}

int GridView::MaxFirstRow(int row) const
{
    const int fixedEnd = layout.fixedRows > 0 ? layout.rows[layout.fixedRows].End() : 0;
    // What is left below the header and frozen rows: a bottom of 199 and a fixed end of 19 leave
    // 180 pixels. Fixed rows taller than the area leave 0. The layout must be built, since the
    // fixed end comes from it.
    return sheet->MaxFirstRow(row, std::max(area.bottom - fixedEnd, 0));
}

int GridView::MaxFirstColumn(int column) const
{
    const int fixedEnd = layout.fixedColumns > 0 ? layout.columns[layout.fixedColumns].End() : 0;
    return sheet->MaxFirstColumn(column, std::max(area.right - fixedEnd, 0));
}

// A row or column outside the layout falls back to the first entry, where ColumnPosition and
// RowPosition return -1.
Rect GridView::CellRect(int row, int column) const
{
    const int r = std::max(EntryOf(layout.rows, row), 1);
    const int c = std::max(EntryOf(layout.columns, column), 1);
    const LayoutEntry& re = layout.rows[r];
    const LayoutEntry& ce = layout.columns[c];
    return Rect{ce.position, re.position, ce.End(), re.End()};
}

int GridView::ColumnPosition(int column) const
{
    const int c = EntryOf(layout.columns, column);
    return c > 0 ? layout.columns[c].position : -1;
}

int GridView::RowPosition(int row) const
{
    const int r = EntryOf(layout.rows, row);
    return r > 0 ? layout.rows[r].position : -1;
}

bool GridView::SelectionContains(const Point& cell) const
{
    return sheet->View().HasSelection() && sheet->SelectionRect().ContainsPoint(cell);
}

// The corner where both headers meet has indices (0, 0) as well, so the result alone does not tell
// it from a miss.
Point GridView::HitTest(const Point& pixel) const
{
    const int r = EntryAt(layout.rows, pixel.y);
    const int c = EntryAt(layout.columns, pixel.x);
    if (r == 0 || c == 0) {
        return Point{};
    }
    return Point{layout.columns[c].index, layout.rows[r].index};
}

int GridView::ColumnResizeHit(const Point& pixel) const
{
    return EdgeHit(layout.columns, layout.rows, pixel.x, pixel.y);
}

int GridView::RowResizeHit(const Point& pixel) const
{
    return EdgeHit(layout.rows, layout.columns, pixel.y, pixel.x);
}
