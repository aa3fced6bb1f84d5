/*
 * Prepares grids for the editor's dialogs by changing the sheet's base formats, which cells fall
 * back on, and its column and row sizes; a small helper switches dialog items on and off.
 */
#include "editor/GridFill.h"

#include <algorithm>

#include "platform/windows/Window.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/grid/GridWnd.h"

void ResetWithWhiteCells(GridWnd& grid)
{
    // Must come first, since the reset brings back the grid's own fill.
    grid.ResetDefaults(false);
    FillStyle& fill = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color = BoardDisplaySettings::MakeColour(255, 255, 255);
}

void FillHeaders(GridWnd& grid, const Color& colour)
{
    // The corner cell takes the row headers' format.
    for (int base : {GridSheet::kColumnHeaderBase, GridSheet::kRowHeaderBase}) {
        // A header's fill shows only once it is enabled.
        FillStyle& fill = grid.sheet->BaseFormats()[base].fill;
        fill.SetDefaults();
        fill.color = colour;
    }
}

void SizeBoardCells(GridWnd& grid, int columns, int rows)
{
    constexpr int kSmallest = 20;
    // Also guards the divisions below against zero.
    if (columns < 1 || rows < 1) {
        return;
    }
    const Rect area = grid.ClientRect();
    const int across = (area.right - area.left - GridSheet::kHeaderColumnWidth) / columns;
    const int down = (area.bottom - area.top - GridSheet::kHeaderRowHeight) / rows;
    // The tighter direction decides. If 400 x 361 pixels remain beside the headers for 19 x 19
    // lines, across is 21 and down is 19, so the minimum gives 20, and the rows then need 380
    // pixels, more than the window shows.
    const int cell = std::max(kSmallest, std::min(across, down));
    grid.sheet->SetColumnWidths(1, columns, cell, false);
    grid.sheet->SetRowHeights(1, rows, cell, false);
    grid.SetCellAlignment(TextPlacement::kCentre, TextPlacement::kCentre, TextPlacement::kNarrowed);
}

void EnableItems(Window& dialog, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) {
        if (Window* item = dialog.Item(id)) {
            item->Enable(enable);
        }
    }
}
