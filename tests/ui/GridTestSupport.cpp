/*
 * Writes a block of sheet cells from comma-separated strings and reads a block back as one string,
 * so a test can set up and compare cells as text.
 */
#include "GridTestSupport.h"

namespace gridtest {

void Fill(GridSheet& sheet, int top, int left, const std::vector<std::string>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        int column = left;
        std::string cell;
        // The added comma closes the last cell: "a,,b" writes "a", "" and "b", and an empty row
        // writes one empty cell. A cell's text cannot itself hold a comma.
        for (char ch : rows[i] + ",") {
            if (ch == ',') {
                sheet.SetCellTextAt(top + static_cast<int>(i), column++, cell, false);
                cell.clear();
            } else {
                cell += ch;
            }
        }
    }
}

std::string Texts(const GridSheet& sheet, const Rect& cells)
{
    std::string text;
    for (int r = cells.top; r <= cells.bottom; ++r) {
        if (r > cells.top) {
            text += "/";
        }
        for (int c = cells.left; c <= cells.right; ++c) {
            if (c > cells.left) {
                text += ",";
            }
            text += sheet.GetCellText(r, c);
        }
    }
    return text;
}

Color Rgb3(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

}  // namespace gridtest
