#include "editor/GridFill.h"

#include "ui/BoardDisplaySettings.h"
#include "ui/GridWnd.h"

void ResetWithWhiteCells(GridWnd& grid)
{
    grid.ResetDefaults(false);
    FillStyle& fill = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color = BoardDisplaySettings::MakeColour(255, 255, 255);
}
