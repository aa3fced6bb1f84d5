// The grid's mouse: selecting, dragging header edges, the context menu.
#include "platform/system/System.h"
#include "platform/windows/Menu.h"
#include "ui/grid/GridWnd.h"

namespace {

Point ToPoint(PixelPoint p)
{
    return Point{p.x, p.y};
}

}  // namespace

// A press is tried as a grab of a column edge, then of a row edge, and only then as the start of a
// cell selection. The release is handled in FinishDrag for the first two.
void GridWnd::OnLButtonDown(unsigned keys, PixelPoint point)
{
    SetFocus();
    const Point p = ToPoint(point);
    // The hit test also stores its result: above 0 it is the dragged column, and OnMouseMove and
    // FinishDrag go by it.
    if (options.resizeColumns && (resizingColumn_ = view.ColumnResizeHit(p)) > 0) {
        // With the capture held, moves and the release arrive even when the pointer leaves the
        // window.
        SetCapture();
        Invalidate();
        return;
    }
    if (options.resizeRows && (resizingRow_ = view.RowResizeHit(p)) > 0) {
        SetCapture();
        Invalidate();
        return;
    }
    const Point cell = view.HitTest(p);
    mouseSelecting_ = true;
    // Starting from the pressed cell keeps small movements inside it from counting as a drag.
    lastDragCell_ = cell;
    SetCapture();
    if (cell.y == 0) {
        NotifyParent(GridEvent::kHeaderClick, cell.x);
    }
    const bool shift = (keys & MouseKeys::Shift) != 0 || System::IsShiftDown();
    ChangeSelection(cell.y, cell.x, shift, true, true);
    NotifyWnd::OnLButtonDown(keys, point);
}

void GridWnd::OnMouseMove(unsigned keys, PixelPoint point)
{
    NotifyWnd::OnMouseMove(keys, point);
    // An edge drag only repaints here; the size itself is changed once, on release.
    if (resizingColumn_ > 0 || resizingRow_ > 0) {
        Invalidate();
        return;
    }
    if (!mouseSelecting_) {
        return;
    }
    Point cell = view.HitTest(ToPoint(point));
    const Point first = sheet->View().firstCell;
    // Dragging above or left of the cells scrolls back by one.
    if (cell.x == 0 && first.x - 1 > 0) {
        // With column 5 leftmost, a pointer over the row labels selects up to column 4. At column
        // 1 nothing is left to scroll to, and the 0 stays.
        cell.x = first.x - 1;
    }
    if (cell.y == 0 && first.y - 1 > 0) {
        cell.y = first.y - 1;
    }
    if (cell == lastDragCell_) {
        return;
    }
    lastDragCell_ = cell;
    // Extends from the cell where the press began, as a shift-click would.
    ChangeSelection(cell.y, cell.x, true, false, true);
}

void GridWnd::OnLButtonUp(unsigned /*keys*/, PixelPoint point)
{
    ReleaseCapture();
    mouseSelecting_ = false;
    FinishDrag(point);
}

// A release always ends an edge drag; the new size is applied only while the dragged column or
// row is in view.
void GridWnd::FinishDrag(PixelPoint point)
{
    if (resizingColumn_ > 0) {
        // A negative position means the column isn't in view, so there is no left edge to measure
        // from.
        const int position = view.ColumnPosition(resizingColumn_);
        if (position >= 0) {
            // The new width is the distance from the column's left edge: 100 to 180 gives 80. A
            // pointer dragged past the edge gives 0, never a negative width.
            sheet->SetColumnWidths(resizingColumn_, resizingColumn_,
                                   std::max(point.x - position, 0), true);
            NotifyParent(GridEvent::kColumnDragged);
        }
        // Reset before Update, so the refresh no longer sees a drag in progress.
        resizingColumn_ = 0;
        Update(true, false, false, true);
    } else if (resizingRow_ > 0) {
        const int position = view.RowPosition(resizingRow_);
        if (position >= 0) {
            sheet->SetRowHeights(resizingRow_, resizingRow_, std::max(point.y - position, 0), true);
        }
        resizingRow_ = 0;
        Update(true, false, false, true);
    }
}

void GridWnd::OnLButtonDblClk(unsigned keys, PixelPoint point)
{
    NotifyWnd::OnLButtonDblClk(keys, point);
}

void GridWnd::OnRButtonDown(unsigned /*keys*/, PixelPoint point)
{
    SetFocus();
    const Point cell = view.HitTest(ToPoint(point));
    // A right click inside the selection keeps it, so the menu commands apply to the whole block;
    // outside, the clicked cell is selected first.
    if (!view.SelectionContains(cell)) {
        ChangeSelection(cell.y, cell.x, false, true, true);
    }
    if (options.contextMenu) {
        ShowContextMenu(point);
    }
    NotifyParent(ControlEvent::kLeftDown);
}

void GridWnd::ShowContextMenu(PixelPoint point)
{
    const GridMenuOptions& m = options.menu;
    Menu menu;
    // The order of this table is the order in the menu; an entry appears only if its option flag
    // is set.
    const std::pair<uint8_t, std::pair<int, const char*>> own[] = {
        {m.copy, {GridCommand::kCopy, "コピー"}},
        {m.paste, {GridCommand::kPaste, "貼付"}},
        {m.insertRows, {GridCommand::kInsertRows, "行挿入"}},
        {m.deleteRows, {GridCommand::kDeleteRows, "行削除"}},
        {m.format, {GridCommand::kFormat, "書式設定"}},
        {m.reedit, {GridCommand::kReedit, "再編集"}},
        {m.clear, {GridCommand::kClear, "クリア"}},
    };
    for (const auto& [shown, item] : own) {
        if (shown) {
            menu.AppendItem(item.first, item.second);
        }
    }
    // The list counts from 1, and OnCommand subtracts the same base to find the item again.
    for (int i = 1; i <= m.callerItems.GetCount(); ++i) {
        const MenuItem& item = m.callerItems[i];
        menu.AppendItem(GridEvent::kCallerItem + i, item.text, !item.enabled);
    }
    const PixelPoint screen = ClientToScreen(point);
    menu.TrackPopup(*this, screen.x, screen.y);
}
