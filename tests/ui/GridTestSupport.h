#pragma once

#include <string>
#include <vector>

#include "foundation/containers/Rect.h"
#include "ui/grid/GridSheet.h"

// Helpers of the grid tests: sheets written and read as small text pictures.
namespace gridtest {

// Writes rows of comma-separated texts unrecorded, the first at (top, left).
void Fill(GridSheet& sheet, int top, int left, const std::vector<std::string>& rows);

// The texts of the cells, a row's cells joined by ",", rows by "/".
std::string Texts(const GridSheet& sheet, const Rect& cells);

Color Rgb3(int r, int g, int b);

}  // namespace gridtest
