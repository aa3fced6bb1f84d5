#include "support/GridCellSupport.h"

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
            if (!text.empty() && (width == 0 || width + 4 > grid.ColumnWidth(column))) {
                cut.push_back(std::to_string(row) + "," + std::to_string(column) + ": " +
                              Readable(text) + " (" + std::to_string(width) + " pixels in " +
                              std::to_string(grid.ColumnWidth(column)) + ")");
            }
        }
    }
    return cut;
}

}  // namespace testsupport
