/*
 * Runs the grid control on top of a sheet and its view. Changes mark steps as pending or the
 * picture as dirty; Render then runs the marked steps in a fixed order and draws the picture, and
 * OnPaint renders first only when something is dirty. The order matters because later steps use
 * the bar flags and the drawing area that earlier ones set. Scrolling and selecting go through the
 * view and the sheet and then call Update to choose what is redone, while the parent hears of
 * selections by posted events. Filling the sheet draws nothing by itself, so it is followed by
 * Refresh.
 */
#include "ui/grid/GridWnd.h"

#include <algorithm>

#include "foundation/containers/IntArray.h"
#include "ui/grid/GridPainter.h"

namespace {

Color GridBackground()
{
    Color c;
    c.Set(230, 230, 210);
    return c;
}

}  // namespace

// The initializer only takes the address of ownSheet_, which is declared later and so constructed
// later; the body, which uses the sheet, runs when it is complete.
GridWnd::GridWnd() : sheet(&ownSheet_)
{
    look.background.color = GridBackground();
    ResetDefaults(true);
    view.sheet = sheet;
    editor.owner = this;
}

GridWnd::~GridWnd() = default;

bool GridWnd::BindToItem(Window& parent, int id)
{
    if (!CanvasWnd::BindToItem(parent, id)) {
        return false;
    }
    // The picture covers the client area when painted, so erasing beforehand would only add
    // flicker.
    SetEraseBackground(false);
    SetTextInput(true);
    return true;
}

bool GridWnd::Create(Window* parent, int id, const Rect& rect)
{
    // Rect holds its last pixel while PixelRect ends one past it: 0 to 99 becomes 0 to 100, both
    // 100 pixels wide.
    const PixelRect r{rect.left, rect.top, rect.right + 1, rect.bottom + 1};
    if (!CanvasWnd::Create(parent, id, r, Style::Child | Style::Visible)) {
        return false;
    }
    SetEraseBackground(false);
    SetTextInput(true);
    return true;
}

// The sheet leaves the data cells' text at the top of the cell, against the grid line above; a
// list reads better with it in the middle of its row.
void GridWnd::ResetDefaults(bool fill)
{
    // The reset comes first so that the changes below land on the fresh base formats.
    sheet->Reset(true);
    sheet->BaseFormats()[GridSheet::kDataBase].alignment.vertical = TextPlacement::kCentre;
    if (fill) {
        FillStyle& f = sheet->BaseFormats()[GridSheet::kDataBase].fill;
        f.SetDefaults();
        f.color = GridBackground();
    }
    // The old layout describes the sheet before the reset; SelectCell sees this flag and builds a
    // new one before using it.
    view.built = false;
    dirty_ = true;
}

void GridWnd::ResetView()
{
    sheet->View() = GridViewState();
    SetPending(kPlaceBars, kLayout);
    dirty_ = true;
}

void GridWnd::SetSize(int rows, int columns)
{
    sheet->SetDataArea(rows, columns);
}

void GridWnd::SetCellAlignment(int vertical, int horizontal, int mode)
{
    sheet->BaseFormats()[GridSheet::kDataBase].alignment.Set(vertical, horizontal, mode);
}

void GridWnd::SetColumn(int column, const std::string& header, int alignment, int width)
{
    // Row 0 holds the header texts.
    sheet->SetCellTextAt(0, column, header, false);
    if (alignment > 0) {
        sheet->ColumnRange(column, column, false).AreaAlignment().horizontal = alignment;
    }
    if (width > 0) {
        sheet->SetColumnWidths(column, column, width, false);
    }
}

void GridWnd::SetCellText(int row, int column, const std::string& text)
{
    sheet->SetCellTextAt(row, column, text, false);
}

void GridWnd::SetCellText(int row, int column, const char* text)
{
    // Constructing a string from a null pointer is undefined, so null becomes an empty text.
    SetCellText(row, column, std::string(text != nullptr ? text : ""));
}

std::string GridWnd::GetCellText(int row, int column) const
{
    return sheet->GetCellValue(row, column).ToText();
}

GridRange GridWnd::CellRange(int row, int column, bool record)
{
    return sheet->RangeOf(Rect{column, row, column, row}, record);
}

// These options work together: fitColumns alone already rules out the horizontal bar in
// BarsNeeded, wholeRows makes ChangeSelection replace the column by 0, and with extend off it
// drops a request to extend.
void GridWnd::SetListMode()
{
    options.fitColumns = 1;
    options.horizontalBarMode = GridOptions::kBarNever;
    options.editable = 0;
    options.wholeRows = 1;
    options.extend = 0;
}

void GridWnd::SelectCell(int row, int column, bool makeFirst)
{
    // Before the first render there is no layout, yet EnsureVisible reads one, so the area and the
    // layout are made here.
    if (!view.built) {
        ComputeDrawingArea();
        view.Build();
    }
    if (makeFirst) {
        // Goes to the sheet directly and not through ScrollTo, whose clamp would keep a row near
        // the end from standing at the top. Scrolling is then off in ChangeSelection so that the
        // row stays there.
        sheet->SetFirstCell(Point{sheet->View().firstCell.x, row});
        ChangeSelection(row, column, false, false, false);
    } else {
        ChangeSelection(row, column, false, false, true);
    }
}

void GridWnd::Refresh()
{
    SetPending(kPlaceBars, kLayout);
    Render();
}

// Both ends are included; the values are Pending constants used as indices.
void GridWnd::SetPending(int from, int to)
{
    for (int i = from; i <= to; ++i) {
        pending_[i] = true;
    }
}

void GridWnd::EnsureChildren()
{
    if (!IsCreated()) {
        return;
    }
    if (!IsReady()) {
        EnsureOffscreen();
    }
    // The bars are created without a place and get it from PlaceBars, which is why all steps are
    // marked at the end.
    const Rect none{0, 0, 0, 0};
    if (options.verticalBarMode == GridOptions::kBarAlways ||
        options.verticalBarMode == GridOptions::kBarWhenNeeded) {
        verticalBar.CreateVertical(this, kVerticalBarId, none);
        verticalBar.Show(true);
    }
    if (options.horizontalBarMode == GridOptions::kBarAlways ||
        options.horizontalBarMode == GridOptions::kBarWhenNeeded) {
        horizontalBar.CreateHorizontal(this, kHorizontalBarId, none);
        horizontalBar.Show(true);
    }
    SetPending(kPlaceBars, kLayout);
}

// The picture exists after the first size message; a bar whose mode was set after that is
// made at the next render.
bool GridWnd::ChildrenMissing() const
{
    auto wanted = [](int mode) {
        return mode == GridOptions::kBarAlways || mode == GridOptions::kBarWhenNeeded;
    };
    return !IsReady() || (wanted(options.verticalBarMode) && !verticalBar.created) ||
           (wanted(options.horizontalBarMode) && !horizontalBar.created);
}

void GridWnd::Render()
{
    if (!IsCreated()) {
        return;
    }
    if (ChildrenMissing()) {
        // Must come before the pending work, because it marks steps that this same render has to
        // run.
        EnsureChildren();
    }
    // Cleared before the work, so that an Invalidate from BeforeDraw or AfterDraw still leaves the
    // grid dirty for the next paint.
    dirty_ = false;
    DoPendingWork();
    if (!look.background.visible) {
        DrawBackground();
    }
    BeforeDraw();
    CellPainter area = canvas.SubRect(view.area);
    GridPainter::Draw(area, look, view.layout);
    // The corner lies outside the drawing area, and the guide has to come after the cells to lie
    // on top of them.
    PaintBarCorner();
    DrawResizeGuide();
    AfterDraw();
    // The base call only asks for a repaint. The grid's own Invalidate would set dirty_ again, and
    // each paint would render and ask for another one.
    Window::Invalidate(false);
}

void GridWnd::DoPendingWork()
{
    // In this order, each step clearing its flag before it runs.
    using Step = void (GridWnd::*)();
    // The table is indexed like pending_, so its order must match the Pending enum.
    static constexpr std::array<Step, 6> steps{
        &GridWnd::PlaceBars,     &GridWnd::DecideBarVisibility, &GridWnd::ComputeDrawingArea,
        &GridWnd::ConfigureBars, &GridWnd::FitColumns,          &GridWnd::BuildLayout,
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (pending_[i]) {
            // With the flag cleared first, a step can mark itself again for the next render. A
            // later step marked here still runs in this pass; an earlier one waits.
            pending_[i] = false;
            (this->*steps[i])();
        }
    }
}

void GridWnd::BuildLayout()
{
    view.Build();
}

// Everything fits when the headers and every row and column fit the client area. A bar takes
// room from the other direction: the rows that fit the whole height may no longer fit above a
// horizontal bar, nor the columns beside a vertical one. Two rounds settle it, since a bar once
// needed stays needed.
GridWnd::BarNeeds GridWnd::BarsNeeded() const
{
    const Rect client = CanvasWnd::ClientRect();
    const GridViewState& v = sheet->View();
    const int headerHeight = v.columnHeaderShown ? sheet->RowHeights().headerSize : 0;
    const int headerWidth = v.rowHeaderShown ? sheet->ColumnWidths().headerSize : 0;
    // Fitted columns are scaled to the width at hand, so they need no horizontal bar.
    const bool horizontalAllowed =
        !options.fitColumns && options.horizontalBarMode != GridOptions::kBarNever;
    const bool verticalAllowed = options.verticalBarMode != GridOptions::kBarNever;
    BarNeeds needs;
    for (int round = 0; round < 2; ++round) {
        // Take ten rows of 20, a header of 20, a client height of 230 and a horizontal bar of 17.
        // Round one leaves 210 and the 200 of rows fit; if the columns do not, round two leaves
        // 193 and the vertical bar is needed too.
        const int height =
            client.Height() - headerHeight - (needs.horizontal ? options.horizontalBarHeight : 0);
        needs.vertical = verticalAllowed && (options.verticalBarMode == GridOptions::kBarAlways ||
                                             !sheet->RowsFit(height));
        const int width =
            client.Width() - headerWidth - (needs.vertical ? options.verticalBarWidth : 0);
        needs.horizontal =
            horizontalAllowed &&
            (options.horizontalBarMode == GridOptions::kBarAlways || !sheet->ColumnsFit(width));
    }
    return needs;
}

bool GridWnd::HorizontalBarTakesRoom() const
{
    return BarsNeeded().horizontal;
}

bool GridWnd::VerticalBarTakesRoom() const
{
    return BarsNeeded().vertical;
}

// Measuring needs the painter of the offscreen picture, so that is made first; while there is none
// the result is 0.
int GridWnd::HeaderTextWidth(int column)
{
    EnsureChildren();
    if (!IsReady()) {
        return 0;
    }
    const std::string text = sheet->GetCellText(0, column);
    return canvas.painter->TextWidth(text, GridPainter::HeaderStyle().font) +
           GridPainter::kHeaderTextMargin;
}

void GridWnd::PlaceBars()
{
    const Rect client = CanvasWnd::ClientRect();
    const int t = options.verticalBarWidth;
    if (verticalBar.created) {
        // Asks BarsNeeded afresh because the shown flags are set only in the next step. The bar is
        // shortened where the other one takes room, which leaves the corner that PaintBarCorner
        // fills; max stops a tiny client from giving a negative length.
        const int h = client.bottom - (HorizontalBarTakesRoom() ? t : 0);
        verticalBar.MoveWindow(client.right - t, 0, t, std::max(h, 0));
    }
    if (horizontalBar.created) {
        const int w = client.right - (VerticalBarTakesRoom() ? t : 0);
        horizontalBar.MoveWindow(0, client.bottom - t, std::max(w, 0), t);
    }
}

// Sets the two flags that the drawing area, the bar ranges and the corner go by, so it has to run
// before them.
void GridWnd::DecideBarVisibility()
{
    verticalShown_ = VerticalBarTakesRoom();
    horizontalShown_ = HorizontalBarTakesRoom();
    verticalBar.Show(verticalShown_);
    horizontalBar.Show(horizontalShown_);
}

void GridWnd::ComputeDrawingArea()
{
    Rect area = CanvasWnd::ClientRect();
    if (verticalShown_) {
        area.right -= options.verticalBarWidth;
    }
    if (horizontalShown_) {
        area.bottom -= options.horizontalBarHeight;
    }
    view.area = area;
    // Has to follow the new view.area, since KeepFirstCellInRange builds the layout from it.
    if (resized_) {
        resized_ = false;
        KeepFirstCellInRange();
    }
}

// A grid made larger shows more of the sheet: a view scrolled right or down comes back as far
// as the area now allows, so that no column or row stays hidden while blank space shows at the
// right or bottom (and once everything fits, the bar that could bring it back is hidden). Only
// a change of size does this: a dialog may put a row at the top on purpose, below it blank.
void GridWnd::KeepFirstCellInRange()
{
    view.Build();  // the header and frozen entries that the bounds leave out
    const Point first = sheet->View().firstCell;
    // Asking for the cell already in place leaves the work to ScrollTo's clamp: with 100 rows and
    // row 90 first, room for 20 rows brings the first back to 81.
    view.ScrollTo(first.y, first.x);
}

// Where both bars are shown, the square between their ends belongs to neither of them: it is
// painted in the bars' face colour instead of showing the picture's unpainted pixels.
void GridWnd::PaintBarCorner()
{
    if (!verticalShown_ || !horizontalShown_) {
        return;
    }
    const Rect client = CanvasWnd::ClientRect();
    const int t = options.verticalBarWidth;
    Color face;
    face.SetButtonFace();
    canvas.SubRect(Rect{client.right - t, client.bottom - t, client.right, client.bottom})
        .Fill(face);
}

void GridWnd::ConfigureBars()
{
    const Point data = sheet->DataArea();
    const Point first = sheet->View().firstCell;
    // The page size counts the scrolled rows that fit, without the frozen ones. A hidden bar keeps
    // its old range until it is shown and configured again.
    if (verticalShown_) {
        verticalBar.Configure(first.y, 1, data.y, sheet->VisibleRowCount(view.area.Height()));
    }
    if (horizontalShown_) {
        horizontalBar.Configure(first.x, 1, data.x, sheet->VisibleColumnCount(view.area.Width()));
    }
}

// The visible columns share the width in proportion to their longest texts over the visible
// rows.
void GridWnd::FitColumns()
{
    if (!options.fitColumns) {
        return;
    }
    const IntArray rows = sheet->VisibleRows(view.area.Height());
    // The columns are chosen by their present widths, and those out of view keep theirs.
    // BuildLayout has to run after this step to pick up the new widths.
    const IntArray columns = sheet->VisibleColumns(view.area.Width());
    IntArray lengths;
    for (int column : columns) {
        int longest = 0;
        for (int row : rows) {
            // The length is in bytes of text, not pixels. VisibleRows leaves out the header, so
            // header texts have no influence.
            longest = std::max(longest, static_cast<int>(sheet->GetCellText(row, column).size()));
        }
        lengths.Add(longest);
    }
    // The minimum gives a column without text a share too: lengths 0, 6 and 12 become 2, 6 and 12,
    // and a width of 400 splits into 40, 120 and 240.
    lengths.RaiseTo(2);
    lengths.ScaleToTotal(view.area.Width() - sheet->RowHeaderWidth());
    for (int i = 1; i <= columns.GetCount(); ++i) {
        sheet->SetColumnWidths(columns[i], columns[i], lengths[i], false);
    }
}

void GridWnd::DrawResizeGuide()
{
    Color guide;
    guide.Set(0, 200, 255);
    const Rect& a = view.area;
    if (resizingRow_ > 0) {
        // Top and bottom are equal because the rectangle includes both, which makes it one pixel
        // high.
        canvas.SubRect(Rect{a.left, mouseY, a.right, mouseY}).Line(1, guide);
    } else if (resizingColumn_ > 0) {
        canvas.SubRect(Rect{mouseX, a.top, mouseX, a.bottom}).Line(1, guide);
    }
}

// Marks the picture as outdated as well as asking for a repaint, so that the next OnPaint renders
// before it shows anything.
void GridWnd::Invalidate()
{
    dirty_ = true;
    Window::Invalidate(false);
}

// The flags add up. A scroll passes configureBars and refit, which marks the bar ranges, the
// fitting and the layout but not the placing of bars; allLayout starts from bar visibility. With
// neither allLayout nor refit the layout itself is not marked.
void GridWnd::Update(bool invalidate, bool storeEdit, bool configureBars, bool allLayout,
                     bool refit)
{
    if (storeEdit) {
        CommitEdit(true);
    }
    if (invalidate) {
        Invalidate();
    }
    if (configureBars) {
        pending_[kConfigureBars] = true;
    }
    if (allLayout) {
        SetPending(kBarVisibility, kLayout);
    }
    if (refit) {
        SetPending(kFitColumns, kLayout);
    }
}

void GridWnd::OnPaint()
{
    if (ChildrenMissing()) {
        EnsureChildren();
    }
    // When nothing has changed, an uncovered window just shows the existing picture again.
    if (dirty_) {
        Render();
    }
    CanvasWnd::OnPaint();
}

void GridWnd::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    // Set before Render, because ComputeDrawingArea reads it there to bring a scrolled view back
    // into range.
    resized_ = true;
    SetPending(kPlaceBars, kLayout);
    Render();
}

void GridWnd::OnVScroll(int code, int position, Window* /*bar*/)
{
    const Point first = sheet->View().firstCell;
    bool changed = false;
    switch (code) {
        case ScrollCode::LineUp:
            changed = view.ScrollBy(-1, 0);
            break;
        case ScrollCode::LineDown:
            changed = view.ScrollBy(1, 0);
            break;
        case ScrollCode::PageUp:
            // The row above the present first becomes the last of the new page, so rows of unequal
            // height page correctly. With ten equal rows fitting and row 21 first, MaxFirstRow(20)
            // gives 11.
            changed = view.ScrollTo(view.MaxFirstRow(first.y - 1), first.x);
            break;
        case ScrollCode::PageDown:
            // One row of the old page stays in view: with rows 11 to 20 showing, the next page
            // starts at 20.
            changed = view.ScrollBy(sheet->VisibleRowCount(view.area.Height()) - 1, 0);
            break;
        case ScrollCode::ThumbPosition:
            // The bar counts positions from 0 and the sheet counts rows from 1.
            changed = view.ScrollTo(position + 1, first.x);
            break;
        default:
            break;
    }
    // A scroll that moves nothing, such as one at the end of the sheet, leaves an open edit alone,
    // since Update would store it.
    if (changed) {
        Update(true, true, true, false, true);
    }
}

void GridWnd::OnHScroll(int code, int position, Window* /*bar*/)
{
    const Point first = sheet->View().firstCell;
    // One column stays in view, as with rows: with columns 4 to 8 showing, a page to the right
    // starts at 8.
    const int page = sheet->VisibleColumnCount(view.area.Width()) - 1;
    bool changed = false;
    switch (code) {
        case ScrollCode::LineUp:
            changed = view.ScrollBy(0, -1);
            break;
        case ScrollCode::LineDown:
            changed = view.ScrollBy(0, 1);
            break;
        case ScrollCode::PageUp:
            changed = view.ScrollBy(0, -page);
            break;
        case ScrollCode::PageDown:
            changed = view.ScrollBy(0, page);
            break;
        case ScrollCode::ThumbPosition:
            changed = view.ScrollTo(first.y, position + 1);
            break;
        default:
            break;
    }
    if (changed) {
        Update(true, true, true, false, true);
    }
}

// The way for keys, mouse and callers to move the selection. It stores an open edit, applies the
// options to the request, lets the sheet accept or refuse it, and then scrolls, marks the layout
// and posts the outcome.
void GridWnd::ChangeSelection(int row, int column, bool extend, bool wholeRow, bool scroll)
{
    CommitEdit(true);
    if (!options.selecting) {
        // With selecting off the selection stays as it is. The request is kept before the event
        // goes out, so that the parent can read it through RequestedCell.
        requested_ = Request{static_cast<uint8_t>(extend ? 1 : 0), row, column};
        NotifyParent(GridEvent::kRequested);
        return;
    }
    if (options.wholeRows) {
        // Column 0 marks a whole row, which is what WholeRowSelection tests for.
        column = 0;
        wholeRow = true;
    }
    if (!options.extend) {
        extend = false;
    }
    if (!sheet->SetSelection(row, column, extend, wholeRow)) {
        // An event carries one value, so the refused row and column go out as two, the row first.
        NotifyParent(GridEvent::kRejectedRow, row);
        NotifyParent(GridEvent::kRejectedColumn, column);
        return;
    }
    if (scroll) {
        // A whole row has no column to bring into view, so only the vertical axis scrolls.
        view.EnsureVisible(true, !options.wholeRows && column != 0);
    }
    Update(true, true, true, true);
    NotifyParent(GridEvent::kSelected);
}

void GridWnd::MoveBy(int rows, int columns, bool extend, bool wholeRow)
{
    const Rect& s = sheet->View().selection;
    // Extending goes on from the moving corner, a plain move from the top left: with rows 3 to 6
    // selected, one down leads to row 7 when extending and to row 4 otherwise.
    const int row = extend ? s.bottom : s.top;
    const int column = extend ? s.right : s.left;
    ChangeSelection(row + rows, column + columns, extend, wholeRow, true);
}

bool GridWnd::WholeRowSelection() const
{
    return sheet->View().HasSelection() && sheet->View().selection.left == 0;
}

void GridWnd::ScrollPage(int rows, int columns, bool extend)
{
    if (!view.ScrollBy(rows, columns)) {
        return;
    }
    // Built at once and not at the next render, because MoveBy leads to EnsureVisible, which would
    // otherwise judge by the layout of the old position and scroll again.
    view.Build();
    Invalidate();
    MoveBy(rows, columns, extend, false);
}

void GridWnd::EnterAction()
{
    const Rect& s = sheet->View().selection;
    const Point data = sheet->DataArea();
    const int c = s.left;
    const int r = s.top;
    const bool whole = WholeRowSelection();
    if (options.enterAction == GridOptions::kEnterDown) {
        // Without wrap the move past the last row is still requested, and ChangeSelection posts
        // the refusal if the sheet turns it down.
        if (!options.wrap || r != data.y) {
            MoveBy(1, 0, false, whole);
        } else {
            // In a sheet of 10 rows and 3 columns, row 10 of column 2 leads to row 1 of column 3,
            // and row 10 of column 3 back to row 1 of column 1.
            ChangeSelection(1, c < data.x ? c + 1 : 1, false, whole, true);
        }
    } else if (options.enterAction == GridOptions::kEnterRight) {
        if (options.wrap && c == data.x) {
            // The last column leads to column 1 of the next row, and from the last row to row 1.
            ChangeSelection(r == data.y ? 1 : r + 1, 1, false, whole, true);
        } else {
            MoveBy(0, 1, false, whole);
        }
    }
}

// An override has to call this one as well if the parent is still to receive the event.
void GridWnd::DataChanged()
{
    NotifyParent(GridEvent::kDataChanged, 0);
}
