#pragma once

#include <string>
#include <string_view>

#include "foundation/containers/OneBasedList.h"
#include "foundation/text/StringArray.h"

// A 1-based list of rows of texts; rows may have different lengths. An out-of-range row yields
// the default row (empty), an out-of-range column the row's default element (empty).
class StringTable : public OneBasedList<StringArray> {
public:
    // Discards the contents; then rows x columns empty texts.
    void Resize(int rows, int columns);
    std::string& Cell(int row, int column);
    const std::string& Cell(int row, int column) const;
    // Rows cut at CR LF, cells at TAB; a final CR LF adds no row, a final TAB no cell.
    void ParseText(std::string_view text);
    // The largest number of cells in a row; 0 when there are no rows.
    int MaxColumns() const;
};
