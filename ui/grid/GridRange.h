#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "ui/draw/TextPlacement.h"
#include "ui/grid/FormatSummary.h"

class GridSheet;

// A rectangle of cells of one sheet (left/right columns, top/bottom rows) and whether the
// changes made through it are recorded for undo. A value; the sheet is not owned.
class GridRange {
public:
    GridSheet* sheet = nullptr;
    bool record = false;
    Rect cells;

    GridRange() = default;
    GridRange(GridSheet* owner, bool recordFlag, const Rect& rect)
        : sheet(owner), record(recordFlag), cells(rect)
    {
    }

    // Every cell takes the text, each cell a step of its own when recording.
    void SetText(const std::string& text);
    // The text of the first cell.
    std::string GetText() const;
    FormatSummary GetFormat() const;
    // One step: the parts of the summary that were set, over every cell.
    void SetFormat(const FormatSummary& summary);
    void SetFillColor(Color color);
    void SetAlignment(int vertical, int horizontal);
    // The bottom line of every cell as a solid pen of the colour.
    void SetBottomBorder(Color color);
    void SetBorder(Color color) { SetBottomBorder(color); }
    // The alignment of the area format whose area is exactly this range (made when missing),
    // enabled, for changing in place.
    TextPlacement& AreaAlignment();

    bool InsertRows();
    // Only a range over whole rows deletes anything.
    void DeleteRows();
    // The rows swap with the row above (below) and the selection follows; nothing at the
    // first (last) data row, so that the header row and the data area stay whole.
    void MoveUp();
    void MoveDown();

private:
    void SetParts(std::initializer_list<int> parts, const std::function<void(CellFormat&)>& change);
};
