/*
 * Lets the user pick a mark from a grid that is a working copy of the shared symbol set. FillGrid
 * copies the set into the grid at opening, and on OK StoreGrid copies the grid back after the
 * current cell has been taken as the mark. The colour and reset commands change the set directly
 * and then refill the grid from it. With no set the grid stays unfilled and OK chooses no mark.
 */
#include "app/pickers/SymbolSelectDialog.h"

#include "formats/collection/SymbolSet.h"
#include "platform/windows/CommonDialogs.h"

SymbolSelectDialog::SymbolSelectDialog(Window* parent) : Dialog(kResourceId, parent)
{
    gridColour.Set(230, 200, 120);
}

bool SymbolSelectDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    grid.BindToItem(*this, kGridId);
    FillGrid();
    markChosen = 0;
    return true;
}

void SymbolSelectDialog::FillGrid()
{
    if (symbols == nullptr) {
        return;
    }
    const int rows = symbols->rows.GetCount();
    // The widest row sets the grid's width: rows of 3 and 5 symbols give a grid of 2 rows by 5
    // columns.
    const int columns = symbols->rows.MaxColumns();
    grid.ResetDefaults(true);
    grid.SetSize(rows, columns);
    // A symbol in the middle of its cell, where a board point would show it.
    grid.SetCellAlignment(TextPlacement::kCentre, TextPlacement::kCentre, TextPlacement::kOneLine);
    CellFormat& cells = grid.sheet->BaseFormats()[GridSheet::kDataBase];
    cells.fill.color = gridColour;
    cells.font.SetDefaults();
    cells.font.color.value = static_cast<uint32_t>(symbols->color);
    grid.options.verticalBarMode = GridOptions::kBarWhenNeeded;
    grid.options.fitColumns = 0;
    grid.options.contextMenu = 1;
    grid.options.menu.insertRows = 0;
    grid.options.menu.deleteRows = 0;
    grid.options.menu.format = 0;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            grid.SetCellText(i, j, symbols->rows.Cell(i, j));
        }
    }
    grid.Refresh();
}

bool SymbolSelectDialog::OnCommand(int id, int notifyCode)
{
    switch (id) {
        case kColourId:
            ChooseColour();
            return true;
        case kResetId:
            if (symbols != nullptr) {
                symbols->SetDefaults();
                FillGrid();
            }
            return true;
        default:
            return Dialog::OnCommand(id, notifyCode);
    }
}

void SymbolSelectDialog::ChooseColour()
{
    if (symbols == nullptr) {
        return;
    }
    Rgb chosen = 0;
    if (SystemColorDialog::Choose(static_cast<Rgb>(symbols->color), chosen, this)) {
        symbols->color = static_cast<int>(chosen);
        FillGrid();
    }
}

void SymbolSelectDialog::OnOK()
{
    // A cell being typed counts as the user sees it.
    grid.CommitEdit(true);
    const Point cell = grid.CurrentCell();
    // A point holds the column in x and the row in y, while the cell calls take the row first.
    // Cells count from 1, so a 0 in either means that no data cell is current.
    if (symbols != nullptr && cell.x > 0 && cell.y > 0) {
        mark.text = grid.GetCellText(cell.y, cell.x);
        mark.colour = symbols->color;
        markChosen = 1;
    }
    StoreGrid();
    EndDialog(DialogResult::Ok);
}

void SymbolSelectDialog::StoreGrid()
{
    if (symbols == nullptr) {
        return;
    }
    // The size comes from the grid, not from the set, whose rows are cleared next. Each stored row
    // gets the full width of the grid, even if it was shorter in the set.
    const Point area = grid.sheet->DataArea();
    symbols->rows.Clear();
    for (int i = 1; i <= area.y; ++i) {
        StringArray row;
        for (int j = 1; j <= area.x; ++j) {
            row.Add(grid.GetCellText(i, j));
        }
        symbols->rows.Add(row);
    }
}
