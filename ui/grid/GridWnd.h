#pragma once

#include <array>
#include <string>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/controls/ScrollBarCtl.h"
#include "ui/grid/GridEditBox.h"
#include "ui/grid/GridLook.h"
#include "ui/grid/GridOptions.h"
#include "ui/grid/GridRange.h"
#include "ui/grid/GridSheet.h"
#include "ui/grid/GridView.h"

// Events a grid posts to its dialog: the message is the grid's control id, the word parameter
// the code, the long parameter the value. Clicks also post `ControlEvent::kLeftDown` (a right
// click too) and `ControlEvent::kDoubleClick`; a grid never posts `kRightDown`.
namespace GridEvent {
constexpr int kKey = 1;            // every key-down the grid sees; value the virtual key
constexpr int kHeaderClick = 207;  // value the column (0 outside every cell)
constexpr int kEnter = 1137;
constexpr int kSelected = 1045;
constexpr int kRejectedRow = 1326;  // then kRejectedColumn: a request outside the data area
constexpr int kRejectedColumn = 1327;
constexpr int kRequested = 1325;  // selecting is off: see `GridWnd::RequestedCell`
constexpr int kColumnDragged = 1046;
constexpr int kDataChanged = 1055;
constexpr int kPageUp = 1075;
constexpr int kPageDown = 1076;
constexpr int kCallerItem = 2034;  // value the caller item's command id
}  // namespace GridEvent

// Command ids of the grid's context menu.
namespace GridCommand {
constexpr int kCopy = 2025;
constexpr int kPaste = 2026;
constexpr int kInsertRows = 2027;
constexpr int kDeleteRows = 2028;
constexpr int kFormat = 2029;
constexpr int kReedit = 2030;
constexpr int kClear = 2031;
constexpr int kFirstCallerItem = 2035;  // caller item i has 2034 + i
}  // namespace GridCommand

// The spreadsheet grid control. A dialog binds it to a placeholder of its definition,
// configures the options, fills the sheet unrecorded and calls `Refresh`; the grid draws lazily
// (changes set pending work, the next render does it once), edits in place and posts what the
// user did as `GridEvent`s.
class GridWnd : public CanvasWnd {
public:
    static constexpr int kVerticalBarId = 2101;
    static constexpr int kHorizontalBarId = 2102;
    static constexpr int kEditorId = 2100;

    // The last selection request made while selecting is off.
    struct Request {
        uint8_t extend = 0;
        int row = 0;
        int column = 0;
    };

    GridLook look;
    GridOptions options;
    GridSheet* sheet;  // the grid's own sheet
    GridView view;
    ScrollBarCtl verticalBar;
    ScrollBarCtl horizontalBar;
    GridEditBox editor;

    GridWnd();
    ~GridWnd() override;

    // Takes over a placeholder control of a dialog; or makes the grid as a child window.
    bool BindToItem(Window& parent, int id);
    bool Create(Window* parent, int id, const Rect& rect);

    // ---- filling (nothing shows before `Refresh`)
    // A fresh sheet whose data cells hold their text centred from top to bottom, on one line;
    // with the flag they are filled RGB(230, 230, 210).
    void ResetDefaults(bool fill);
    // The view state (headers, frozen area, scroll position, selection) to its defaults.
    void ResetView();
    void SetSize(int rows, int columns);
    // The data cells' alignment (vertical, horizontal, mode).
    void SetCellAlignment(int vertical, int horizontal, int mode);
    // Header text, horizontal alignment (1 left, 2 centred, 3 right; 0 leaves it) and width in
    // pixels (0 leaves it; column 0's width is the row header's), all unrecorded.
    void SetColumn(int column, const std::string& header, int alignment, int width);
    void SetCellText(int row, int column, const std::string& text);
    void SetCellText(int row, int column, const char* text);
    std::string GetCellText(int row, int column) const;
    GridRange CellRange(int row, int column, bool record);
    // A read-only list: fitted columns, no horizontal bar, whole rows, no extending.
    void SetListMode();
    // Selects the cell and scrolls it into view, or makes its row the first scrolled row.
    void SelectCell(int row, int column, bool makeFirst);
    void Refresh();
    void Render();
    // The offscreen picture and the scroll bars, when missing.
    void EnsureChildren();

    // ---- reading
    Point CurrentCell() const { return sheet->CurrentCell(); }  // (column, row); (0, 0) none
    int FirstVisibleRow() const { return sheet->View().firstCell.y; }
    const Request& RequestedCell() const { return requested_; }
    int ColumnWidth(int column) const { return sheet->ColumnWidths().SizeOf(column); }
    bool HasUndo() const { return sheet->CanUndo(); }
    bool HasRedo() const { return sheet->CanRedo(); }
    void ClearUndo() { sheet->ClearUndo(); }
    bool IsEditing() const { return editing_; }
    Point EditCell() const { return editCell_; }  // (column, row)
    const Rect& DrawingArea() const { return view.area; }
    bool VerticalBarShown() const { return verticalShown_; }
    bool HorizontalBarShown() const { return horizontalShown_; }
    // Whether the vertical bar takes room at the grid's size and rows now (its mode, and
    // whether the rows fit), before the grid is laid out again.
    bool VerticalBarTakesRoom() const;
    // The width a column needs to show its header text whole on one line.
    int HeaderTextWidth(int column);

    // ---- actions (the keys, the mouse and the context menu call these)
    void ChangeSelection(int row, int column, bool extend, bool wholeRow, bool scroll);
    void MoveBy(int rows, int columns, bool extend, bool wholeRow);
    void ScrollPage(int rows, int columns, bool extend);
    void EnterAction();
    void BeginEdit(const std::string& text);
    // Closes the editor, storing its text as one recorded step when asked.
    void CommitEdit(bool store);
    void EndEdit(bool store);
    void Reedit();
    void CopyCells();
    void PasteCells();
    void UndoStep();
    void RedoStep();
    void ClearCells();
    void InsertSelectedRows();
    void DeleteSelectedRows();
    void FormatCells();
    void ShowContextMenu(PixelPoint point);
    // Sets the dirty flag and asks for a repaint.
    void Invalidate();
    void Update(bool invalidate, bool storeEdit, bool configureBars, bool allLayout,
                bool refit = false);
    // The editor lost the focus (to `next`, null when the window lost it).
    void EditorLostFocus(Window* next);

    // Called after the user changed cell data; posts `GridEvent::kDataChanged`.
    virtual void DataChanged();
    virtual void BeforeDraw() {}
    virtual void AfterDraw() {}

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    void OnLButtonUp(unsigned keys, PixelPoint point) override;
    void OnLButtonDblClk(unsigned keys, PixelPoint point) override;
    void OnRButtonDown(unsigned keys, PixelPoint point) override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;
    void OnVScroll(int code, int position, Window* bar) override;
    void OnHScroll(int code, int position, Window* bar) override;
    bool OnCommand(int id, int notifyCode) override;
    bool PreTranslateKey(const KeyMessage& key) override;
    void OnKeyDown(int virtualKey, int repeat) override;

private:
    enum Pending { kPlaceBars, kBarVisibility, kDrawingArea, kConfigureBars, kFitColumns, kLayout };

    bool ChildrenMissing() const;
    void SetPending(int from, int to);
    void DoPendingWork();
    void PlaceBars();
    void DecideBarVisibility();
    void ComputeDrawingArea();
    void KeepFirstCellInRange();
    void PaintBarCorner();
    void ConfigureBars();
    void FitColumns();
    void BuildLayout();
    void DrawResizeGuide();
    struct BarNeeds {
        bool vertical = false;
        bool horizontal = false;
    };
    BarNeeds BarsNeeded() const;
    bool HorizontalBarTakesRoom() const;
    bool EditingKey(const KeyMessage& key, bool shift);
    bool GridKey(const KeyMessage& key, bool shift, bool ctrl);
    bool EditableKey(const KeyMessage& key, bool shift, bool ctrl);
    bool ArrowKey(int virtualKey, bool shift);
    bool WholeRowSelection() const;
    void FinishDrag(PixelPoint point);

    GridSheet ownSheet_;
    Point editCell_;  // (column, row)
    bool mouseSelecting_ = false;
    Point lastDragCell_;
    int resizingRow_ = 0;
    int resizingColumn_ = 0;
    bool editing_ = false;
    bool dirty_ = true;
    bool verticalShown_ = false;
    bool horizontalShown_ = false;
    bool resized_ = false;  // the size changed since the drawing area was last computed
    std::array<bool, 6> pending_{};
    Request requested_;
};
