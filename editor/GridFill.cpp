#include "editor/GridFill.h"

#include "platform/Window.h"
#include "ui/BoardDisplaySettings.h"
#include "ui/GridWnd.h"

void ResetWithWhiteCells(GridWnd& grid)
{
    grid.ResetDefaults(false);
    FillStyle& fill = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color = BoardDisplaySettings::MakeColour(255, 255, 255);
}

void EnableItems(Window& dialog, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) {
        if (Window* item = dialog.Item(id)) {
            item->Enable(enable);
        }
    }
}
