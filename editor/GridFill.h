#pragma once

#include <initializer_list>

struct Color;
class GridWnd;
class Window;

// A fresh sheet whose data cells are filled white (the grid's own default is a beige fill).
void ResetWithWhiteCells(GridWnd& grid);
// Gives every header cell a face of this colour: the column headers, the row numbers and the
// corner between them.
void FillHeaders(GridWnd& grid, const Color& colour);
// Square cells for a board of columns x rows lines, as large as the grid's window lets them be
// (at least 20 pixels), their texts centred and narrowed to fit.
void SizeBoardCells(GridWnd& grid, int columns, int rows);
// Enables or disables the dialog's items with these ids (missing ones are skipped).
void EnableItems(Window& dialog, std::initializer_list<int> ids, bool enable);
