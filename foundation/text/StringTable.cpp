/*
 * Builds a table of texts from given dimensions or from CR LF and TAB separated text, and gives
 * access to its cells.
 */
#include "foundation/text/StringTable.h"

void StringTable::Resize(int rows, int columns)
{
    StringArray row;
    row.Assign(columns, std::string());
    Assign(rows, row);
}

std::string& StringTable::Cell(int row, int column)
{
    return At(row).At(column);
}

const std::string& StringTable::Cell(int row, int column) const
{
    return Get(row).Get(column);
}

void StringTable::ParseText(std::string_view text)
{
    Clear();
    StringArray lines;
    // Empty lines in between stay as rows without cells, so row numbers match line numbers.
    lines.Split(text, "\r\n", true);
    for (const std::string& line : lines) {
        StringArray cells;
        cells.SplitByChar(line, '\t', true);
        Add(std::move(cells));
    }
}

int StringTable::MaxColumns() const
{
    int most = 0;
    for (const StringArray& row : *this) {
        if (row.GetCount() > most) {
            most = row.GetCount();
        }
    }
    return most;
}
