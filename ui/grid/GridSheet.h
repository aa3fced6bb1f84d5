#pragma once

#include <array>
#include <functional>
#include <string>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "foundation/containers/UndoLog.h"
#include "foundation/text/StringArray.h"
#include "ui/grid/CellFormat.h"
#include "ui/grid/CellValue.h"
#include "ui/grid/FormatSummary.h"
#include "ui/grid/GridCell.h"
#include "ui/grid/GridLayout.h"
#include "ui/grid/SizeMap.h"

class GridRange;
class Window;

// The data behind a spreadsheet grid: a sparse table of texts with per-cell formats, row
// heights and column widths, a selection, a frozen area, the scroll position and a change log.
// Rows and columns are 1-based; row 0 holds the column headers and column 0 the row headers.
//
// Recorded changes take step numbers (`NewStep`); every record of one step is undone and
// redone together. Filling with the record flag off takes step 0, which nothing undoes.
class GridSheet {
public:
    static constexpr int kDefaultColumns = 256;
    static constexpr int kDefaultRows = 65536;
    static constexpr int kRowHeight = 20;
    static constexpr int kHeaderRowHeight = 20;
    static constexpr int kColumnWidth = 60;
    static constexpr int kHeaderColumnWidth = 30;
    // Base formats: row headers (and the corner), column headers, data cells.
    static constexpr int kRowHeaderBase = 0;
    static constexpr int kColumnHeaderBase = 1;
    static constexpr int kDataBase = 2;

    GridSheet();

    // Empties everything (pools, cells, logs), restores the default sizes, data area and view.
    // With the flag the header bases get centred alignments.
    void Reset(bool baseAlignments);
    Point DataArea() const { return Point{columns_, rows_}; }  // (columns, rows)
    void SetDataArea(int rows, int columns);
    // (highest used column, highest used row) over the rows >= 1; (0, 0) when empty.
    Point UsedExtent() const;
    std::array<CellFormat, 3>& BaseFormats() { return bases_; }
    OneBasedList<AreaFormat>& AreaFormats() { return areas_; }
    GridViewState& View() { return view_; }
    const GridViewState& View() const { return view_; }
    SizeMap& RowHeights() { return rowHeights_; }
    SizeMap& ColumnWidths() { return columnWidths_; }
    const SizeMap& RowHeights() const { return rowHeights_; }
    const SizeMap& ColumnWidths() const { return columnWidths_; }
    int StoredRowCount() const { return rowsStored_.GetCount(); }

    // ---- steps, texts and formats
    int NewStep(bool record);
    int CurrentStep() const { return currentStep_; }
    int LastStep() const { return lastStep_; }
    void SetCellText(int row, int column, const std::string& text, int step);
    void SetCellTextAt(int row, int column, const std::string& text, bool record);
    // A cell with no stored value reads its text from the source, when one is set and the cell
    // is a data cell inside the data area: a long read-only list then formats only the texts
    // that are shown or read. Row edits do not move source texts; Reset forgets the source.
    using TextSource = std::function<std::string(int row, int column)>;
    void SetTextSource(TextSource source) { textSource_ = std::move(source); }
    CellValue GetCellValue(int row, int column) const;
    std::string GetCellText(int row, int column) const;
    // The text, or the column (row) number for an empty header cell.
    std::string GetDisplayText(int row, int column) const;
    void ClearCells(const Rect& cells, int step);
    void ClearSelection(bool record);
    CellFormat EffectiveFormat(int row, int column) const;
    FormatSummary SummarizeFormats(const Rect& cells) const;
    void ApplyFormat(const Rect& cells, const FormatSummary& summary, int step);

    // ---- clipboard (the owner is passed on to the clipboard)
    void Copy(const Window* owner) const;
    // Shows the refusals by message box; true when something was pasted.
    bool Paste(Window* owner);

    // ---- selection and scrolling
    bool SetSelection(int row, int column, bool extend, bool wholeRow);
    bool SetFirstCell(const Point& cell);
    // The normalised selection; its cells for commands: a whole-row selection starts at
    // column 1, so that the row labels are never edited, cleared or copied.
    Rect SelectionRect() const;
    Rect SelectionCells() const;
    // (column, row) of the selection's anchor cell; (0, 0) when nothing is selected.
    Point CurrentCell() const;

    GridRange RangeOf(const Rect& cells, bool record);
    GridRange RowRange(int firstRow, int lastRow, bool record);
    GridRange ColumnRange(int firstColumn, int lastColumn, bool record);
    GridRange SelectionRange(bool record);

    // ---- sizes, rows, undo
    bool InsertRows(int first, int last, bool record);
    void DeleteRows(int first, int last, int step);
    void SetRowHeights(int first, int last, int height, bool record);
    void SetColumnWidths(int first, int last, int width, bool record);
    void SwapCells(int row1, int column1, int row2, int column2, int step);
    void Undo();
    void Redo();
    bool CanUndo() const { return currentStep_ > 0; }
    bool CanRedo() const { return currentStep_ < lastStep_; }
    // Forgets every recorded step: nothing before this can be undone or redone.
    void ClearUndo();

    // ---- layout queries
    void BuildLayout(const Rect& area, GridLayout& layout) const;
    int MaxFirstRow(int lastRow, int height) const;
    int MaxFirstColumn(int lastColumn, int width) const;
    bool RowsFit(int height) const;
    bool ColumnsFit(int width) const;
    int VisibleRowCount(int height) const;
    int VisibleColumnCount(int width) const;
    IntArray VisibleRows(int height) const;
    IntArray VisibleColumns(int width) const;
    int RowHeaderWidth() const;

private:
    const GridCell* FindCell(int row, int column) const;
    GridCell* FindCell(int row, int column);
    GridCell& MakeCell(int row, int column);
    GridRow* StoredRow(int row);
    const GridRow* StoredRow(int row) const;
    void RemoveCell(int row, int column);
    void SetCellField(int row, int column, int kind, int value);
    void ApplyRecord(const UndoRecord& record, bool undo);
    void InsertEmptyRows(int first, int count);
    void RemoveRows(int first, int last);
    void RestoreRows(const UndoRecord& record);
    AxisData RowAxis() const;
    AxisData ColumnAxis() const;
    CellFormat ApplyParts(const CellFormat& own, const FormatSummary& summary) const;
    void LayDownTiles(const class StringTable& table, const Rect& target);

    CellFormatPool formats_;
    OneBasedList<AreaFormat> areas_;
    std::array<CellFormat, 3> bases_;
    StringArray values_;
    GridRow headerRow_;
    OneBasedList<GridRow> rowsStored_;
    OneBasedList<GridRow> deletedRows_;
    UndoLog cellLog_;
    int columns_ = kDefaultColumns;
    int rows_ = kDefaultRows;
    SizeMap rowHeights_;
    SizeMap columnWidths_;
    GridViewState view_;
    int currentStep_ = 0;
    int lastStep_ = 0;
    TextSource textSource_;
};
