// The layout queries of the sheet: what fits into a drawing area and the view of it.
#include "ui/grid/GridSheet.h"

// The column header is a strip at the top of the rows, so its flag goes into the row axis;
// ColumnAxis takes the row header's flag for the same reason.
AxisData GridSheet::RowAxis() const
{
    return AxisData{view_.columnHeaderShown != 0, view_.frozen.top, view_.frozen.bottom,
                    view_.firstCell.y, rows_};
}

AxisData GridSheet::ColumnAxis() const
{
    return AxisData{view_.rowHeaderShown != 0, view_.frozen.left, view_.frozen.right,
                    view_.firstCell.x, columns_};
}

void GridSheet::BuildLayout(const Rect& area, GridLayout& layout) const
{
    rowHeights_.BuildEntries(RowAxis(), area.Height(), layout.rows);
    columnWidths_.BuildEntries(ColumnAxis(), area.Width(), layout.columns);
    const Rect& frozen = view_.frozen;
    // Counts the entries that stay put, header included: frozen columns 1 to 2 with the row header
    // shown give 2 - 1 + 1 + 1 = 3. The test on right keeps a sheet with nothing frozen from
    // counting 0 - 0 + 1. GridView uses the result as the index of the last fixed entry.
    layout.fixedColumns =
        (frozen.right > 0 ? frozen.right - frozen.left + 1 : 0) + (view_.rowHeaderShown ? 1 : 0);
    layout.fixedRows = (frozen.bottom > 0 ? frozen.bottom - frozen.top + 1 : 0) +
                       (view_.columnHeaderShown ? 1 : 0);
    const int rowCount = layout.rows.GetCount();
    const int columnCount = layout.columns.GetCount();
    // The cast comes before the product so that it is computed in size_t and not in int.
    layout.cells.resize(static_cast<size_t>(rowCount) * columnCount);
    const Rect selection = SelectionRect();
    const bool selected = view_.HasSelection();
    for (int r = 1; r <= rowCount; ++r) {
        const int row = layout.rows[r].index;
        for (int c = 1; c <= columnCount; ++c) {
            const int column = layout.columns[c].index;
            CellView& cell = layout.Cell(r, c);
            cell.text = GetDisplayText(row, column);
            cell.format = EffectiveFormat(row, column);
            cell.selected = selected && selection.Contains(column, row) ? 1 : 0;
        }
    }
}

int GridSheet::MaxFirstRow(int lastRow, int height) const
{
    return rowHeights_.FirstFitting(lastRow, height);
}

int GridSheet::MaxFirstColumn(int lastColumn, int width) const
{
    return columnWidths_.FirstFitting(lastColumn, width);
}

bool GridSheet::RowsFit(int height) const
{
    // The height must already leave out the column header, as in BarsNeeded. With nothing frozen
    // the bound is 1: the last row must be showable while row 1 is still the first.
    return MaxFirstRow(rows_, height) <= view_.frozen.top + 1;
}

bool GridSheet::ColumnsFit(int width) const
{
    return MaxFirstColumn(columns_, width) <= view_.frozen.left + 1;
}

namespace {

// Header and frozen entries use up space but are not counted: a first scrolled entry 5 and a last
// 9 give 5.
int VisibleCount(const SizeMap& sizes, const AxisData& axis, int available)
{
    int rest = available;
    if (axis.headerShown) {
        rest -= sizes.headerSize;
    }
    if (axis.frozenFirst > 0) {
        rest -= sizes.SumRange(axis.frozenFirst, axis.frozenLast);
    }
    const int last = sizes.LastFitting(axis.firstScrolled, rest, axis.count);
    // Without the test for 0, a first scrolled entry of 5 would give -4.
    return last == 0 ? 0 : last - axis.firstScrolled + 1;
}

// Unlike VisibleCount, the list holds the frozen entries too, as sheet indices; the header only
// takes its space.
IntArray VisibleList(const SizeMap& sizes, const AxisData& axis, int available)
{
    IntArray list;
    int rest = available;
    if (axis.headerShown) {
        rest -= sizes.headerSize;
    }
    if (axis.frozenFirst > 0) {
        for (int i = axis.frozenFirst; i <= axis.frozenLast; ++i) {
            rest -= sizes.SizeOf(i);
            // A frozen entry that does not fit whole ends the list, as no room is left for the
            // scrolled ones.
            if (rest < 0) {
                return list;
            }
            list.Add(i);
        }
    }
    const int last = sizes.LastFitting(axis.firstScrolled, rest, axis.count);
    for (int i = axis.firstScrolled; i <= last; ++i) {
        list.Add(i);
    }
    return list;
}

}  // namespace

int GridSheet::VisibleRowCount(int height) const
{
    return VisibleCount(rowHeights_, RowAxis(), height);
}

int GridSheet::VisibleColumnCount(int width) const
{
    return VisibleCount(columnWidths_, ColumnAxis(), width);
}

IntArray GridSheet::VisibleRows(int height) const
{
    return VisibleList(rowHeights_, RowAxis(), height);
}

IntArray GridSheet::VisibleColumns(int width) const
{
    return VisibleList(columnWidths_, ColumnAxis(), width);
}

int GridSheet::RowHeaderWidth() const
{
    return view_.rowHeaderShown ? columnWidths_.headerSize : 0;
}
