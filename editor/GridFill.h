#pragma once

class GridWnd;

// A fresh sheet whose data cells are filled white (the grid's own default is a beige fill).
void ResetWithWhiteCells(GridWnd& grid);
