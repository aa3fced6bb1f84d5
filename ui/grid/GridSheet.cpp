/*
 * Keeps a sparse sheet whose cells refer to pooled texts and formats by index, and works out what
 * a cell shows. Rows hold their cells in ascending column order, so that finding, making and
 * removing a cell can use a binary search. An edit gets its step from NewStep, changes indexes in
 * the cell and logs the old and new ones. Reading falls back in layers: a text from the cell to
 * the text source, a format from the cell to the area formats to a base format.
 */
#include "ui/grid/GridSheet.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "ui/grid/GridRange.h"

namespace {

// Kinds of the cell log's records.
constexpr int kValueType = 1;
// These numbers go into the log and are read back by ApplyRecord, which uses its own copy of the
// constants, so change both together.
constexpr int kValueIndex = 2;
constexpr int kFormatIndex = 3;

auto ColumnLess = [](const GridCell& cell, int column) { return cell.column < column; };

}  // namespace

GridSheet::GridSheet()
{
    Reset(true);
}

void GridSheet::Reset(bool baseAlignments)
{
    formats_.Clear();
    areas_.Clear();
    values_.Clear();
    headerRow_.clear();
    rowsStored_.Clear();
    deletedRows_.Clear();
    cellLog_.Clear();
    for (CellFormat& base : bases_) {
        base.Reset(true);
    }
    columns_ = kDefaultColumns;
    rows_ = kDefaultRows;
    rowHeights_.Reset(kRowHeight, kHeaderRowHeight);
    columnWidths_.Reset(kColumnWidth, kHeaderColumnWidth);
    view_ = GridViewState();
    currentStep_ = 0;
    lastStep_ = 0;
    textSource_ = nullptr;
    if (baseAlignments) {
        bases_[kRowHeaderBase].alignment.Set(TextPlacement::kCentre, TextPlacement::kCentre,
                                             TextPlacement::kNarrowed);
        bases_[kColumnHeaderBase].alignment.Set(TextPlacement::kCentre, TextPlacement::kCentre,
                                                TextPlacement::kAutomatic);
    }
}

void GridSheet::SetDataArea(int rows, int columns)
{
    rows_ = rows;
    columns_ = columns;
}

Point GridSheet::UsedExtent() const
{
    Point extent;
    for (int r = 1; r <= rowsStored_.GetCount(); ++r) {
        const GridRow& row = rowsStored_[r];
        // Going from the right, the first used cell has the row's highest used column, so the scan
        // stops there; cells that exist but are not used do not count. As r rises, extent.y ends
        // as the last row with a used cell.
        for (auto it = row.rbegin(); it != row.rend(); ++it) {
            if (it->IsUsed()) {
                extent.x = std::max(extent.x, it->column);
                extent.y = r;
                break;
            }
        }
    }
    return extent;
}

// Steps run from 1 and are shared by the cell log and the two size logs. After 5 steps and 2 undos
// the counters are 3 and 5: the logs are truncated at step 4 and both counters become 4, so the
// undone steps can no longer be redone. Without recording, counters and logs stay as they are.
int GridSheet::NewStep(bool record)
{
    if (!record) {
        return 0;
    }
    if (currentStep_ < lastStep_) {
        cellLog_.Truncate(currentStep_ + 1);
        rowHeights_.log.Truncate(currentStep_ + 1);
        columnWidths_.log.Truncate(currentStep_ + 1);
    }
    lastStep_ = ++currentStep_;
    return currentStep_;
}

GridRow* GridSheet::StoredRow(int row)
{
    if (row == 0) {
        return &headerRow_;
    }
    return rowsStored_.IsValidIndex(row) ? &rowsStored_[row] : nullptr;
}

const GridRow* GridSheet::StoredRow(int row) const
{
    if (row == 0) {
        return &headerRow_;
    }
    return rowsStored_.IsValidIndex(row) ? &rowsStored_[row] : nullptr;
}

const GridCell* GridSheet::FindCell(int row, int column) const
{
    const GridRow* cells = row >= 0 ? StoredRow(row) : nullptr;
    if (cells == nullptr) {
        return nullptr;
    }
    auto it = std::lower_bound(cells->begin(), cells->end(), column, ColumnLess);
    return it != cells->end() && it->column == column ? &*it : nullptr;
}

GridCell* GridSheet::FindCell(int row, int column)
{
    return const_cast<GridCell*>(std::as_const(*this).FindCell(row, column));
}

// Finds or creates the cell, adding empty rows up to the one asked for; the row must not be
// negative. Inserting at the lower bound keeps the column order that the searches rely on. Use the
// reference before another cell or row is added, as that can move the cell.
GridCell& GridSheet::MakeCell(int row, int column)
{
    while (row > rowsStored_.GetCount()) {
        rowsStored_.Add(GridRow());
    }
    GridRow& cells = *StoredRow(row);
    auto it = std::lower_bound(cells.begin(), cells.end(), column, ColumnLess);
    if (it == cells.end() || it->column != column) {
        GridCell fresh;
        fresh.column = column;
        it = cells.insert(it, fresh);
    }
    return *it;
}

void GridSheet::RemoveCell(int row, int column)
{
    GridRow* cells = row >= 0 ? StoredRow(row) : nullptr;
    if (cells == nullptr) {
        return;
    }
    auto it = std::lower_bound(cells->begin(), cells->end(), column, ColumnLess);
    if (it != cells->end() && it->column == column) {
        cells->erase(it);
    }
}

// The text is appended to the pool and the cell takes its index, so the earlier text stays there
// for undo. An empty text stores index -1 but still marks the cell as text, which hides a text
// from the source. Type and index are two records under one step.
void GridSheet::SetCellText(int row, int column, const std::string& text, int step)
{
    if (row < 0 || column < 0) {
        return;
    }
    GridCell& cell = MakeCell(row, column);
    const int oldType = cell.valueType;
    const int oldIndex = cell.valueIndex;
    int newIndex = -1;
    if (!text.empty()) {
        values_.Add(text);
        newIndex = values_.GetCount();
    }
    cell.valueType = GridCell::kText;
    cell.valueIndex = newIndex;
    cellLog_.AddChange(step, kValueType, oldType, GridCell::kText, row, column);
    cellLog_.AddChange(step, kValueIndex, oldIndex, newIndex, row, column);
}

void GridSheet::SetCellTextAt(int row, int column, const std::string& text, bool record)
{
    SetCellText(row, column, text, NewStep(record));
}

CellValue GridSheet::GetCellValue(int row, int column) const
{
    CellValue value;
    const GridCell* cell = FindCell(row, column);
    // The type decides, not the index: a cell that merely carries a format still reads from the
    // source, while a cleared one yields an empty text.
    if (cell != nullptr && cell->valueType == GridCell::kText) {
        value.SetText(cell->valueIndex > 0 ? values_[cell->valueIndex] : std::string());
    } else if (textSource_ && row >= 1 && row <= rows_ && column >= 1 && column <= columns_) {
        std::string text = textSource_(row, column);
        if (!text.empty()) {
            value.SetText(text);
        }
    }
    return value;
}

std::string GridSheet::GetCellText(int row, int column) const
{
    return GetCellValue(row, column).ToText();
}

std::string GridSheet::GetDisplayText(int row, int column) const
{
    std::string text = GetCellText(row, column);
    if (!text.empty()) {
        return text;
    }
    if (row == 0 && column >= 1) {
        return StrUtil::FromInt(column);
    }
    if (column == 0 && row >= 1) {
        return StrUtil::FromInt(row);
    }
    return text;
}

// Cells are not removed: they keep their formats and take an empty text, and a cell is created
// where there was none.
void GridSheet::ClearCells(const Rect& cells, int step)
{
    for (int r = cells.top; r <= cells.bottom; ++r) {
        for (int c = cells.left; c <= cells.right; ++c) {
            SetCellText(r, c, std::string(), step);
        }
    }
}

void GridSheet::ClearSelection(bool record)
{
    if (!view_.HasSelection()) {
        return;
    }
    const int step = NewStep(record);
    ClearCells(SelectionCells(), step);
}

// Starts from the cell's own format, asking the pool for index -1 where there is no cell, then
// merges the area formats in list order and one base format last. The corner takes the row header
// base because column 0 is tested first.
CellFormat GridSheet::EffectiveFormat(int row, int column) const
{
    const GridCell* cell = FindCell(row, column);
    CellFormat format = formats_.Get(cell != nullptr ? cell->formatIndex : -1);
    for (const AreaFormat& area : areas_) {
        if (area.area.Contains(column, row)) {
            format.MergeMissing(area.format);
        }
    }
    if (column == 0 && row >= 0) {
        format.MergeMissing(bases_[kRowHeaderBase]);
    } else if (row == 0 && column >= 1) {
        format.MergeMissing(bases_[kColumnHeaderBase]);
    } else if (row >= 1 && column >= 1) {
        format.MergeMissing(bases_[kDataBase]);
    }
    return format;
}

// The first cell's effective format becomes the sample, with its states set to 1; a part turns to
// 2 once a compared cell differs from the sample, and stays so. A cell whose format index was
// already met is passed over, which spares large ranges the repeated merging.
FormatSummary GridSheet::SummarizeFormats(const Rect& cells) const
{
    FormatSummary summary;
    std::vector<int> met;
    bool first = true;
    for (int r = cells.top; r <= cells.bottom; ++r) {
        for (int c = cells.left; c <= cells.right; ++c) {
            const GridCell* cell = FindCell(r, c);
            const int index = cell != nullptr ? cell->formatIndex : -1;
            if (std::find(met.begin(), met.end(), index) != met.end()) {
                continue;
            }
            met.push_back(index);
            const CellFormat effective = EffectiveFormat(r, c);
            if (first) {
                summary.format = effective;
                summary.SetAll(1);
                first = false;
                continue;
            }
            for (int part = 1; part <= FormatSummary::kStateCount; ++part) {
                if (summary.states[part] == 1 &&
                    !FormatSummary::SamePart(effective, summary.format, part)) {
                    summary.states[part] = 2;
                }
            }
        }
    }
    summary.summarised = summary.format;
    summary.summarisedStates = summary.states;
    return summary;
}

// Only the parts that the caller set change; the others keep what the cell had (or inherited).
CellFormat GridSheet::ApplyParts(const CellFormat& own, const FormatSummary& s) const
{
    CellFormat result = own;
    const CellFormat& f = s.format;
    auto take = [&](int part, auto member) {
        if (s.IsSetPart(part)) {
            result.*member = f.*member;
        }
    };
    take(FormatSummary::kFont, &CellFormat::font);
    take(FormatSummary::kPattern, &CellFormat::pattern);
    take(FormatSummary::kFill, &CellFormat::fill);
    take(FormatSummary::kTop, &CellFormat::top);
    take(FormatSummary::kBottom, &CellFormat::bottom);
    take(FormatSummary::kLeft, &CellFormat::left);
    take(FormatSummary::kRight, &CellFormat::right);
    // Alignment is taken code by code, where a fill or a border is taken whole, so setting the
    // vertical code leaves the horizontal one alone. Setting one of the codes also enables the
    // alignment.
    const std::array<std::pair<int, int32_t TextPlacement::*>, 4> codes{{
        {FormatSummary::kDirection, &TextPlacement::direction},
        {FormatSummary::kMode, &TextPlacement::mode},
        {FormatSummary::kVertical, &TextPlacement::vertical},
        {FormatSummary::kHorizontal, &TextPlacement::horizontal},
    }};
    for (const auto& [part, code] : codes) {
        if (s.IsSetPart(part)) {
            result.alignment.enabled = 1;
            result.alignment.*code = f.alignment.*code;
        }
    }
    return result;
}

void GridSheet::ApplyFormat(const Rect& cells, const FormatSummary& summary, int step)
{
    std::vector<std::pair<int, int>> pairs;
    for (int r = cells.top; r <= cells.bottom; ++r) {
        for (int c = cells.left; c <= cells.right; ++c) {
            if (r < 0 || c < 0) {
                continue;
            }
            GridCell& cell = MakeCell(r, c);
            const int old = cell.formatIndex;
            // Cells that shared a format share the new one: with 100 cells at index -1 and 50 at
            // index 7, the pool is given two formats, not 150.
            auto known = std::find_if(pairs.begin(), pairs.end(),
                                      [old](const auto& p) { return p.first == old; });
            int index = 0;
            if (known != pairs.end()) {
                index = known->second;
            } else {
                index = formats_.Add(ApplyParts(formats_.Get(old), summary), old);
                pairs.emplace_back(old, index);
            }
            cell.formatIndex = index;
            cellLog_.AddChange(step, kFormatIndex, old, index, r, c);
        }
    }
}

// Left and top hold the anchor, right and bottom the moving end, so extending may leave them
// reversed: from row 5 to row 2 gives top 5 and bottom 2, which SelectionRect puts in order.
// Column 0 is accepted with wholeRow alone. A cell out of range returns false and leaves the
// selection unchanged.
bool GridSheet::SetSelection(int row, int column, bool extend, bool wholeRow)
{
    const int firstColumn = wholeRow ? 0 : 1;
    if (column < firstColumn || column > columns_ || row < 1 || row > rows_) {
        return false;
    }
    Rect& s = view_.selection;
    if (column == 0) {
        if (!extend) {
            s.Set(0, row, columns_, row);
        } else {
            s.right = columns_;
            s.bottom = row;
        }
        return true;
    }
    if (!extend) {
        s.Set(column, row, column, row);
    } else {
        s.right = column;
        s.bottom = row;
    }
    return true;
}

bool GridSheet::SetFirstCell(const Point& cell)
{
    if (cell == view_.firstCell) {
        return false;
    }
    view_.firstCell = cell;
    // The scrolled part starts after the frozen one: with columns up to 2 frozen, a request for
    // column 1 becomes column 3.
    if (view_.firstCell.x <= view_.frozen.right) {
        view_.firstCell.x = view_.frozen.right + 1;
    }
    if (view_.firstCell.y <= view_.frozen.bottom) {
        view_.firstCell.y = view_.frozen.bottom + 1;
    }
    return true;
}

Rect GridSheet::SelectionRect() const
{
    Rect r = view_.selection;
    r.Normalize();
    return r;
}

Rect GridSheet::SelectionCells() const
{
    Rect r = SelectionRect();
    if (view_.HasSelection() && r.left == 0) {
        r.left = 1;
    }
    return r;
}

// Reads the raw selection, as normalising would put another corner in place of the anchor after
// extending up or left.
Point GridSheet::CurrentCell() const
{
    if (!view_.HasSelection()) {
        return Point{};
    }
    return Point{view_.selection.left, view_.selection.top};
}

// The range keeps a pointer to this sheet and must not outlive it.
GridRange GridSheet::RangeOf(const Rect& cells, bool record)
{
    return GridRange(this, record, cells);
}

GridRange GridSheet::RowRange(int firstRow, int lastRow, bool record)
{
    return RangeOf(Rect{1, firstRow, columns_, lastRow}, record);
}

GridRange GridSheet::ColumnRange(int firstColumn, int lastColumn, bool record)
{
    return RangeOf(Rect{firstColumn, 1, lastColumn, rows_}, record);
}

GridRange GridSheet::SelectionRange(bool record)
{
    return RangeOf(SelectionCells(), record);
}
