/*
 * Measures what a grid really shows, so that tests can judge the fit of texts, their margins and
 * the colour of header cells. `CutCells` compares widths from the grid's own painter with the
 * columns, while `CellTextMargins` and `HeaderFaceIs` read pixels, from the grid's offscreen
 * picture and from the caller's bitmap. Rows and columns are the sheet's numbers, which
 * `FirstCellWithText` translates from the scrolled layout.
 */
#include "support/GridCellSupport.h"

#include <algorithm>
#include <map>

#include "platform/draw/GdiObjects.h"
#include "support/TestSupport.h"
#include "ui/grid/GridWnd.h"

namespace testsupport {

std::vector<std::string> CutCells(GridWnd& grid, int firstRow, int lastRow, size_t longestText)
{
    const FontStyle& font = grid.sheet->BaseFormats()[GridSheet::kDataBase].font;
    std::vector<std::string> cut;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 1; column <= grid.sheet->DataArea().x; ++column) {
            const std::string text = grid.GetCellText(row, column);
            if (text.size() > longestText) {
                continue;
            }
            const int width = grid.painter.TextWidth(text, font);
            // A text that measures 0 is reported too, so a failed measurement cannot pass as a
            // fit. In a column of 50 pixels a text of 46 fits (46 + 4 = 50) and one of 47 is cut.
            if (!text.empty() && (width == 0 || width + 4 > grid.ColumnWidth(column))) {
                cut.push_back(std::to_string(row) + "," + std::to_string(column) + ": " +
                              Readable(text) + " (" + std::to_string(width) + " pixels in " +
                              std::to_string(grid.ColumnWidth(column)) + ")");
            }
        }
    }
    return cut;
}

TextMargins CellTextMargins(const GridWnd& grid, int row, int column)
{
    // The grid lines run along the last pixel column and row of the cell.
    const Rect cell = grid.view.CellRect(row, column);
    const DeviceContext& dc = grid.offscreen.DC();
    std::map<uint32_t, int> counts;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            ++counts[dc.GetPixel(x, y)];
        }
    }
    uint32_t background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            background = colour;
            most = count;
        }
    }
    // Starts inside out, so the first pixel of ink sets all four sides, and a cell without ink
    // keeps right < left.
    Rect ink{cell.right, cell.bottom, cell.left - 1, cell.top - 1};
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            if (dc.GetPixel(x, y) != background) {
                ink.Set(std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                        std::max(ink.bottom, y));
            }
        }
    }
    if (ink.right < ink.left) {
        return TextMargins{};
    }
    // With top 20, bottom 40 and ink on rows 24 to 35, 4 rows are free above and 40 - 1 - 35 = 4
    // below.
    return TextMargins{ink.top - cell.top, cell.bottom - 1 - ink.bottom, ink.left - cell.left,
                       cell.right - 1 - ink.right};
}

std::pair<int, int> FirstCellWithText(const GridWnd& grid)
{
    const GridLayout& layout = grid.view.layout;
    for (int r = 1; r <= layout.rows.GetCount(); ++r) {
        for (int c = 1; c <= layout.columns.GetCount(); ++c) {
            const int row = layout.rows[r].index;
            const int column = layout.columns[c].index;
            const Rect cell = grid.view.CellRect(row, column);
            // A cell that runs past the right or bottom of the view is passed over, as its text
            // may be only partly drawn.
            const bool whole =
                cell.right <= grid.view.area.right && cell.bottom <= grid.view.area.bottom;
            if (row >= 1 && column >= 1 && whole &&
                !grid.sheet->GetDisplayText(row, column).empty()) {
                return {row, column};
            }
        }
    }
    return {0, 0};
}

bool HeaderFaceIs(const GridWnd& grid, const GdiBitmap& shown, int row, int column, Rgb face)
{
    const Rect cell = grid.view.CellRect(row, column);
    int same = 0;
    int other = 0;
    for (int y = cell.top + 2; y <= cell.bottom - 3; ++y) {
        for (int x : {cell.left + 3, cell.left + 4, cell.right - 4, cell.right - 3}) {
            (shown.GetPixel(x, y) == face ? same : other) += 1;
        }
    }
    // Without `same > 0` a cell too low to have any sampled row would pass unchecked.
    return same > 0 && other == 0;
}

}  // namespace testsupport
