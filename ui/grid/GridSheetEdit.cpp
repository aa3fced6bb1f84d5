// The sheet's clipboard, row operations and undo.
#include <algorithm>

#include "foundation/system/Clipboard.h"
#include "foundation/text/StringTable.h"
#include "platform/windows/MessageBox.h"
#include "ui/grid/GridSheet.h"

namespace {

// Kinds of the cell log's records.
constexpr int kValueType = 1;
constexpr int kValueIndex = 2;
constexpr int kFormatIndex = 3;
constexpr int kRowsInserted = 4;
constexpr int kRowsDeleted = 5;
// Here the old and new values carry the first cell's row and column, and the operands the
// second's.
constexpr int kCellsSwapped = 6;

const char* const kBadRange = "範囲設定が間違っています";
const char* const kBeyondData = "貼付範囲がデータ範囲を超えています";

}  // namespace

// Tabs stand between cells and line breaks between rows, with none after the last. With nothing
// selected, an empty text goes to the clipboard.
void GridSheet::Copy(const Window* owner) const
{
    std::string text;
    if (view_.HasSelection()) {
        const Rect cells = SelectionCells();
        for (int r = cells.top; r <= cells.bottom; ++r) {
            for (int c = cells.left; c <= cells.right; ++c) {
                text += GetCellText(r, c);
                if (c < cells.right) {
                    text += '\t';
                }
            }
            if (r < cells.bottom) {
                text += "\r\n";
            }
        }
    }
    Clipboard::PutText(owner, text);
}

bool GridSheet::Paste(Window* owner)
{
    if (!view_.HasSelection()) {
        return false;
    }
    const std::string text = Clipboard::GetText(owner);
    if (text.empty()) {
        return false;
    }
    StringTable table;
    table.ParseText(text);
    const int rowCount = table.GetCount();
    const int columnCount = table.MaxColumns();
    const Rect target = SelectionCells();
    const int h = target.Height();
    const int w = target.Width();
    // In each direction the sizes must agree unless one of them is 1. One copied row repeats down
    // a selection 3 high, three copied rows spread down from a selection 1 high, but two rows into
    // three are refused.
    if ((rowCount != h && rowCount > 1 && h > 1) ||
        (columnCount != w && columnCount > 1 && w > 1)) {
        MessageBox::Show(kBadRange, {}, MessageBoxFlags::OkCancel, owner);
        return false;
    }
    const int lastColumn = target.left + columnCount - 1;
    const int lastRow = target.top + rowCount - 1;
    if (lastColumn < 1 || lastColumn > columns_ || lastRow < 1 || lastRow > rows_) {
        MessageBox::Show(kBeyondData, {}, MessageBoxFlags::OkCancel, owner);
        return false;
    }
    // The clearing is a step of its own before those of the tiles: pasting one cell over 3 rows by
    // 2 columns records 1 + 6 = 7 steps.
    ClearCells(Rect{target.left, target.top, lastColumn, lastRow}, NewStep(true));
    LayDownTiles(table, target);
    return true;
}

// Every tile is a step of its own and lays down the table's widest row count of columns, the
// cells a row lacks as empty texts.
void GridSheet::LayDownTiles(const StringTable& table, const Rect& target)
{
    const int rowCount = table.GetCount();
    const int columnCount = table.MaxColumns();
    for (int y = target.top; y <= target.bottom; y += rowCount) {
        for (int x = target.left; x <= target.right; x += columnCount) {
            const int step = NewStep(true);
            for (int i = 1; i <= rowCount; ++i) {
                for (int j = 1; j <= columnCount; ++j) {
                    SetCellText(y + i - 1, x + j - 1, table.Cell(i, j), step);
                }
            }
        }
    }
}

bool GridSheet::InsertRows(int first, int last, bool record)
{
    const int count = last - first + 1;
    // Refused when used rows would be pushed past the data area: with 10 rows and row 8 the last
    // used, 2 more fit and 3 do not. The test comes before NewStep, so a refusal leaves the steps
    // that can be redone.
    if (rows_ < UsedExtent().y + count) {
        return false;
    }
    const int step = NewStep(record);
    if (first <= last && first >= 1 && first <= rowsStored_.GetCount()) {
        InsertEmptyRows(first, count);
        cellLog_.Add(step, kRowsInserted, 0, 1, first, last);
    }
    // Heights shift even where no stored row moves, since a row without cells can have a height of
    // its own.
    rowHeights_.Shift(first, count, step);
    return true;
}

void GridSheet::InsertEmptyRows(int first, int count)
{
    auto& rows = rowsStored_.Items();
    const int at = std::clamp(first - 1, 0, static_cast<int>(rows.size()));
    rows.insert(rows.begin() + at, static_cast<size_t>(std::max(count, 0)), GridRow());
}

void GridSheet::RemoveRows(int first, int last)
{
    auto& rows = rowsStored_.Items();
    const int n = static_cast<int>(rows.size());
    // Turns 1-based inclusive rows into a 0-based span with an open end: rows 3 to 4 become 2 to
    // 4. For rows past the stored ones the clamps give an empty span.
    const int from = std::clamp(first - 1, 0, n);
    const int to = std::clamp(last, from, n);
    rows.erase(rows.begin() + from, rows.begin() + to);
}

void GridSheet::DeleteRows(int first, int last, int step)
{
    const int stored = rowsStored_.GetCount();
    const int end = std::min(last, stored);
    // The rows are copied before they are removed, and the record keeps the index of the first
    // copy. Step 0 is never undone, so it copies nothing.
    if (step != 0 && first >= 1 && first <= end) {
        const int copy = deletedRows_.GetCount() + 1;
        for (int r = first; r <= end; ++r) {
            deletedRows_.Add(rowsStored_[r]);
        }
        cellLog_.Add(step, kRowsDeleted, 0, copy, first, end);
    }
    if (first >= 1 && first <= end) {
        RemoveRows(first, end);
    }
    rowHeights_.Delete(first, last, step);
}

// Puts the copies back from index newValue on: with operands 3 and 4 and a new value of 5, copies
// 5 and 6 become rows 3 and 4. They also stay in deletedRows_, so that undo works again after a
// redo. The padding makes sure that the insert position exists.
void GridSheet::RestoreRows(const UndoRecord& record)
{
    const int first = record.operand1;
    const int count = record.operand2 - first + 1;
    while (rowsStored_.GetCount() < first - 1) {
        rowsStored_.Add(GridRow());
    }
    auto& rows = rowsStored_.Items();
    for (int i = 0; i < count; ++i) {
        rows.insert(rows.begin() + (first - 1 + i), deletedRows_[record.newValue + i]);
    }
}

void GridSheet::SetRowHeights(int first, int last, int height, bool record)
{
    rowHeights_.SetRange(first, last, height, NewStep(record));
}

void GridSheet::SetColumnWidths(int first, int last, int width, bool record)
{
    columnWidths_.SetRange(first, last, width, NewStep(record));
}

void GridSheet::SwapCells(int row1, int column1, int row2, int column2, int step)
{
    const GridCell* a = FindCell(row1, column1);
    const GridCell* b = FindCell(row2, column2);
    if (a == nullptr && b == nullptr) {
        return;
    }
    // The values are copied because place inserts or erases cells, after which a and b may dangle;
    // from then on they are just compared with null. A missing cell is swapped by removing its
    // counterpart, which keeps the table sparse.
    const GridCell copyA = a != nullptr ? *a : GridCell();
    const GridCell copyB = b != nullptr ? *b : GridCell();
    auto place = [this](int row, int column, const GridCell* from, const GridCell& values) {
        if (from == nullptr) {
            RemoveCell(row, column);
            return;
        }
        GridCell& cell = MakeCell(row, column);
        cell.valueType = values.valueType;
        cell.valueIndex = values.valueIndex;
        cell.formatIndex = values.formatIndex;
    };
    place(row1, column1, b, copyB);
    place(row2, column2, a, copyA);
    cellLog_.Add(step, kCellsSwapped, row1, column1, row2, column2);
}

// A missing cell is created. Undoing a cell's first text leaves the cell in its row with the old
// values.
void GridSheet::SetCellField(int row, int column, int kind, int value)
{
    GridCell& cell = MakeCell(row, column);
    if (kind == kValueType) {
        cell.valueType = value;
    } else if (kind == kValueIndex) {
        cell.valueIndex = value;
    } else {
        cell.formatIndex = value;
    }
}

void GridSheet::ApplyRecord(const UndoRecord& r, bool undo)
{
    switch (r.kind) {
        case kValueType:
        case kValueIndex:
        case kFormatIndex:
            SetCellField(r.operand1, r.operand2, r.kind, undo ? r.oldValue : r.newValue);
            break;
        case kRowsInserted:
            if (undo) {
                RemoveRows(r.operand1, r.operand2);
            } else {
                InsertEmptyRows(r.operand1, r.operand2 - r.operand1 + 1);
            }
            break;
        case kRowsDeleted:
            if (undo) {
                RestoreRows(r);
            } else {
                RemoveRows(r.operand1, r.operand2);
            }
            break;
        case kCellsSwapped: {
            // Swapping again; step 0 writes no record.
            SwapCells(r.oldValue, r.newValue, r.operand1, r.operand2, 0);
            break;
        }
        default:
            break;
    }
}

void GridSheet::Undo()
{
    if (currentStep_ <= 0) {
        return;
    }
    const UndoLog::StepRange range = cellLog_.FindStep(currentStep_);
    // Records are undone backwards, since later ones may build on earlier ones: the swaps of
    // MoveUp must be unwound from the last. A first of 0 means no cell records, as for a step that
    // changed a width; the size logs are still asked.
    for (int i = range.last; i >= range.first && range.first > 0; --i) {
        ApplyRecord(cellLog_.At(i), true);
    }
    rowHeights_.Undo(currentStep_);
    columnWidths_.Undo(currentStep_);
    --currentStep_;
}

void GridSheet::Redo()
{
    if (currentStep_ >= lastStep_) {
        return;
    }
    // The counter moves first here and last in Undo, as both need the number of the step being
    // applied.
    ++currentStep_;
    const UndoLog::StepRange range = cellLog_.FindStep(currentStep_);
    for (int i = range.first; i <= range.last && range.first > 0; ++i) {
        ApplyRecord(cellLog_.At(i), false);
    }
    rowHeights_.Redo(currentStep_);
    columnWidths_.Redo(currentStep_);
}

// The cells stay as they are. The row copies go together with the log, whose records point to
// them, but values_ must stay because cells refer to its texts by index.
void GridSheet::ClearUndo()
{
    cellLog_.Clear();
    rowHeights_.log.Clear();
    columnWidths_.log.Clear();
    deletedRows_.Clear();
    currentStep_ = 0;
    lastStep_ = 0;
}
