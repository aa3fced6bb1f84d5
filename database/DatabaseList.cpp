// The database window's list: pages of 25 rows, paging, sorting, the caption and the quick view.
#include <algorithm>

#include "database/DatabaseDialog.h"
#include "database/DatabaseIds.h"
#include "database/ListCellText.h"
#include "foundation/files/Path.h"
#include "foundation/text/Int.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringSorter.h"
#include "model/rules/StoneColor.h"
#include "platform/windows/KeyCodes.h"

namespace {

using namespace DatabaseIds;

// Taken from the list model, so that the rows drawn here and the model's pages keep the same size.
// A list row r stands on grid row r - top + 1.
constexpr int kPageRows = DataListModel::kPageSize;
constexpr int kStartColumns = 10;
constexpr int kRowHeaderWidth = 40;
constexpr int kACodeWidth = 40;
constexpr int kAlignRight = 3;
constexpr int kNoteTextMargin = 540;
// The quick view's side is the smaller client side less 220 pixels, and it needs at least 200, so
// it first appears when the grid is 420 pixels wide and high.
constexpr int kQuickViewMargin = 220;
constexpr int kQuickViewInset = 20;
constexpr int kSmallestQuickView = 200;

Color ListColour(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

}  // namespace

// Both settings are needed: a list mode left behind while the condition is off does not make a
// sticky-note list.
bool DatabaseDialog::IsStickyNoteList() const
{
    const SearchCondition& search = *listModel.search;
    return search.conditionOn && search.listMode == SearchCondition::kStickyNoteList;
}

// Also true for the sticky-note list, which runs as a condition too; a caller that treats the two
// differently must test IsStickyNoteList first.
bool DatabaseDialog::IsSubset() const
{
    return listModel.search->conditionOn;
}

// Uses the same two display settings as SortByColumn, so that the order of the rows follows the
// form in which the cells are shown.
std::string DatabaseDialog::CellText(const GameRecord& record, int fieldId, bool sortKey) const
{
    ListCellText cells;
    cells.showCodes = columns.showCodes != 0;
    cells.eraDates = columns.eraDates != 0;
    return cells.Of(record, fieldId, sortKey);
}

// ---- the page -------------------------------------------------------------------------------

void DatabaseDialog::RefreshList(bool withCaption)
{
    // Read before the grid is reset and put back once the columns stand again, so that a refresh
    // keeps the sideways scroll position. The lower bound of 1 below keeps the row-number column
    // out of it.
    const int firstColumn = grid.sheet->View().firstCell.x;
    grid.ResetDefaults(true);
    SetPageColour();
    // The grid starts at a full page and is cut to the rows really filled at the end of FillPage
    // or FillStickyNoteList.
    grid.SetSize(kPageRows, kStartColumns);
    grid.SetCellAlignment(2, 1, 0);
    grid.SetColumn(0, std::string(), 0, kRowHeaderWidth);
    if (IsStickyNoteList()) {
        FillStickyNoteList();
    } else {
        FillPage();
    }
    grid.sheet->View().firstCell.x = std::max(1, firstColumn);
    // Must follow the filling: the selection's right edge is the last column of the finished data
    // area.
    SelectPageRows();
    grid.quickViewShown = false;
    grid.Refresh();
    // A grid lower than the page shows its first rows; when the selection ends below them the
    // grid scrolls down so far that its end shows.
    if (grid.view.EnsureVisible(true, false)) {
        grid.Refresh();
    }
    if (withCaption) {
        ShowPageCaption();
    }
    UpdateCommandStates();
    DrawQuickView(false);
}

// Pink for the sticky-note list, green for a search result, blue for a sorted list.
void DatabaseDialog::SetPageColour()
{
    Color colour = ListColour(255, 255, 255);
    // The order of the tests counts: the sticky-note list also passes IsSubset, and a search
    // result may be sorted as well.
    if (IsStickyNoteList()) {
        colour = ListColour(255, 245, 245);
    } else if (IsSubset()) {
        colour = ListColour(245, 255, 245);
    } else if (columns.sortField != 0) {
        colour = ListColour(245, 245, 255);
    }
    grid.sheet->BaseFormats()[GridSheet::kDataBase].fill.color = colour;
}

// Turns the pager's cursor and selection end into grid rows, cutting off what lies beyond the
// page. With top 26, cursor 30 and end 60, the grid selects rows 5 to 25. The cursor's row is
// stored as the rectangle's top even when the selection runs upwards, and GoToPage reads it back
// from there.
void DatabaseDialog::SelectPageRows()
{
    const ListPager& pager = listModel.pager;
    const int end = pager.SelectionEnd();
    const auto onPage = [&](int row) { return row >= pager.top && row <= pager.LastVisible(); };
    Rect& selection = grid.sheet->View().selection;
    if (!onPage(pager.cursor) && !onPage(end)) {
        // A rectangle of -1 stands for no selection; GoToPage then falls back to the first visible
        // row.
        selection = Rect{-1, -1, -1, -1};
        return;
    }
    const auto visible = [&](int row) { return std::clamp(row - pager.top + 1, 1, kPageRows); };
    selection = Rect{0, visible(pager.cursor), grid.sheet->DataArea().x, visible(end)};
}

// Lays out the headings first, then the rows. Both loops must meet the shown fields in the same
// order, or texts would stand under the wrong heading. The grid is sized for every field plus the
// ACode column, then cut to what was used.
void DatabaseDialog::FillPage()
{
    const bool codeColumn = appConfig->systemView != 0;
    grid.SetSize(kPageRows, ColumnTable::kFieldCount + 1);
    int used = 0;
    for (int position = 1; position <= ColumnTable::kFieldCount; ++position) {
        const int field = columns.FieldAt(position);
        if (columns.FieldEntry(field).flag) {
            grid.SetColumn(++used, columns.names[field], columns.alignments[field],
                           columns.FieldEntry(field).number);
        }
    }
    if (codeColumn) {
        grid.SetColumn(++used, "ACode", kAlignRight, kACodeWidth);
    }
    const ListPager& pager = listModel.pager;
    int filled = 0;
    for (int i = 1; i <= kPageRows; ++i) {
        const int row = pager.top + i - 1;
        // The number is written before the record is looked up, so the row after the last record
        // gets one too; the final SetSize cuts it off again.
        grid.SetCellText(i, 0, StrUtil::FromInt(row));
        const GameRecord* record = listModel.RecordAt(row);
        if (record == nullptr) {
            break;
        }
        filled = i;
        int column = 0;
        for (int n = 1; n <= ColumnTable::kFieldCount; ++n) {
            // Gives 0 once the shown fields are used up, which ends the row; hidden fields take no
            // column.
            const int field = columns.NthShownField(n);
            if (field == 0) {
                break;
            }
            grid.SetCellText(i, ++column, CellText(*record, field, false));
        }
        if (codeColumn) {
            grid.SetCellText(i, ++column, StrUtil::FromInt(record->header.autoCode));
        }
        // A minimum of 0 means nothing is cut. The range holds list rows, not grid rows, so the
        // marks stay with their rows when the page changes.
        if (cutRange.min > 0 && cutRange.Contains(row)) {
            grid.sheet->RowRange(i, i, false).SetFillColor(ListColour(240, 240, 240));
        }
    }
    // With 30 records and top 26, five rows remain. An empty list leaves no rows, but at least one
    // column is kept even when every field is hidden.
    grid.SetSize(filled, std::max(used, 1));
}

void DatabaseDialog::FillStickyNoteList()
{
    // The note text gets the width the fixed columns leave over; in a narrow window this is
    // negative, hence the minimum of 1 below.
    const int noteWidth = grid.Window::ClientRect().Width() - kNoteTextMargin;
    grid.SetColumn(1, "貼付日時", 0, 150);
    grid.SetColumn(2, "DataNo", 2, 50);
    grid.SetColumn(3, "タイトル", 0, 150);
    grid.SetColumn(4, "黒番", 0, 80);
    grid.SetColumn(5, "白番", 0, 80);
    grid.SetColumn(6, "付箋文字", 0, std::max(noteWidth, 1));
    grid.SetSize(kPageRows, 6);
    const ListPager& pager = listModel.pager;
    const StickyNoteList& notes = document.notes.notes;
    int filled = 0;
    for (int i = 1; i <= kPageRows; ++i) {
        const int row = pager.top + i - 1;
        grid.SetCellText(i, 0, StrUtil::FromInt(row));
        if (!listModel.view.IsValidPosition(row)) {
            break;
        }
        filled = i;
        // The list row is itself the index of the note, so no lookup through the view is needed.
        const StickyNote& note = notes[row];
        const GameRecord* record = listModel.RecordAt(row);
        grid.SetCellText(i, 6, note.text);
        // The note's text is already in column 6, so a note whose record is not found still shows
        // what it says, on a grey row.
        if (record == nullptr) {
            grid.SetCellText(i, 1, "データなし");
            grid.sheet->RowRange(i, i, false).SetFillColor(ListColour(230, 230, 230));
            continue;
        }
        grid.SetCellText(i, 1, note.stuckAt.Format());
        grid.SetCellText(i, 2, StrUtil::FromInt(record->position));
        grid.SetCellText(i, 3, record->game.TitleEventText());
        grid.SetCellText(i, 4, record->game.black.name);
        grid.SetCellText(i, 5, record->game.white.name);
    }
    grid.SetSize(filled, 6);
}

// ---- sorting --------------------------------------------------------------------------------

// The rows of the sticky-note list stand for the notes in their order, so that list is never
// sorted.
void DatabaseDialog::SortByColumn(int fieldId, bool toggle, bool toFirstRow)
{
    if (fieldId == 0 || IsStickyNoteList()) {
        return;
    }
    // Only the rows of the present view are sorted, so a search result keeps its records and
    // merely changes their order.
    const int count = listModel.view.Count();
    StringSorter sorter;
    sorter.Resize(count);
    ListCellText cells;
    cells.showCodes = columns.showCodes != 0;
    cells.eraDates = columns.eraDates != 0;
    for (int row = 1; row <= count; ++row) {
        // A row without a record sets no key but keeps its place in the sorter, so the order still
        // covers the whole view.
        if (const GameRecord* record = listModel.RecordAt(row)) {
            sorter.Key(row) = cells.Of(*record, fieldId, true);
        }
    }
    // Without toggle the present direction stays. With it, a second click on the sorted column
    // turns the direction round, and a click on another column starts ascending.
    bool ascending = columns.sortAscending != 0;
    if (toggle) {
        ascending = fieldId == columns.sortField ? !ascending : true;
    }
    sorter.ascending = ascending;
    sorter.Sort();
    listModel.SortByColumn(sorter.GetOrder());
    columns.sortField = fieldId;
    columns.sortAscending = ascending ? 1 : 0;
    // Only a header click asks for this. Callers that sort again after a change pass false and
    // look after the cursor themselves; redrawing is left to the caller in either case.
    if (toFirstRow) {
        listModel.pager.SetCursor(1);
        listModel.SetCurrentRow(listModel.pager.cursor);
    }
}

// Only a click on a column header is held to one sort a timer tick; the sorts that keep a list
// sorted after a change, and the one that restores a file's view, always run.
void DatabaseDialog::OnHeaderClick(int column)
{
    if (column <= 0 || !sortAllowed || IsStickyNoteList()) {
        return;
    }
    // The grid's column number counts shown fields only, so it has to be turned into a field id.
    // The ACode column has no field behind it and cannot be sorted by.
    const int field = columns.NthShownField(column);
    if (field == 0) {
        return;
    }
    SortByColumn(field, true, true);
    sortAllowed = 0;
    RefreshList(true);
}

// Needed after records or notes were added, removed or changed: the search rebuilds the view
// unsorted, then the earlier sort is repeated in its old direction. The cursor is not reset and
// nothing is drawn.
void DatabaseDialog::ReapplyView()
{
    listModel.ApplySearch();
    if (columns.sortField != 0) {
        SortByColumn(columns.sortField, false, false);
    }
}

// Does not redraw; callers clear before RefreshList, so that the grey marks go with the same
// refresh.
void DatabaseDialog::ClearCutRange()
{
    cutRange = Range{};
}

// ---- paging ---------------------------------------------------------------------------------

void DatabaseDialog::OnPageButton(int id)
{
    ListPager& pager = listModel.pager;
    switch (id) {
        case kFirstPageButton:
            pager.top = 1;
            break;
        case kBack100Button:
            pager.ScrollPages(-100);
            break;
        case kBack10Button:
            pager.ScrollPages(-10);
            break;
        case kPreviousPageButton:
            pager.ScrollPages(-1);
            break;
        case kNextPageButton:
            pager.ScrollPages(1);
            break;
        case kForward10Button:
            pager.ScrollPages(10);
            break;
        case kForward100Button:
            pager.ScrollPages(100);
            break;
        case kLastPageButton:
            // The jump is as long as the whole list, more than remains from whichever page is
            // shown, and relies on the pager to stop at the last one.
            pager.ScrollPages(pager.PageCount());
            break;
        default:
            return;
    }
    GoToPage();
}

// The cursor stays on the same visible row of the new page.
void DatabaseDialog::GoToPage()
{
    ListPager& pager = listModel.pager;
    const Rect& selection = grid.sheet->View().selection;
    // Read before the refresh, while the grid still holds the old page's selection. Its top is the
    // cursor's row: row 5 with a new top of 26 puts the cursor on list row 30.
    const int visibleRow = grid.sheet->View().HasSelection() ? selection.top : 1;
    pager.SelectVisibleRow(visibleRow);
    RefreshList(true);
}

// Without Shift the cursor moves along with the page. With Shift it stays and the selection grows:
// from top 1, cursor 3, extent 1, one page down gives top 26 and extent 26, so the end is row 28,
// again the third row of the page.
void DatabaseDialog::PageByKey(int direction, bool shift)
{
    ListPager& pager = listModel.pager;
    if (!shift) {
        pager.ScrollPages(direction);
        GoToPage();
        return;
    }
    if (!pager.CanScrollPages(direction)) {
        return;
    }
    pager.top += direction * kPageRows;
    pager.extent += direction * kPageRows;
    // On a short last page the moved end may lie beyond the last record, so it is brought back
    // before the list is drawn.
    pager.ClampSelection();
    RefreshList(true);
}

void DatabaseDialog::OnVScroll(int code, int position, Window* bar)
{
    if (bar != &scrollBar || IsBusy()) {
        BaseDialog::OnVScroll(code, position, bar);
        return;
    }
    ListPager& pager = listModel.pager;
    const int before = pager.top;
    switch (code) {
        case ScrollCode::LineUp:
            pager.LineUp();
            break;
        case ScrollCode::LineDown:
            pager.LineDown();
            break;
        case ScrollCode::PageUp:
            pager.PageUp();
            break;
        case ScrollCode::PageDown:
            pager.PageDown();
            break;
        case ScrollCode::ThumbPosition:
            // The thumb position counts from 0, the pager's rows from 1.
            pager.SetTop(position + 1);
            break;
        default:
            break;
    }
    // Scrolling sets no new cursor, so the selection may leave the page; SelectPageRows then shows
    // none.
    if (pager.top != before) {
        RefreshList(true);
    }
}

void DatabaseDialog::ConfigureScrollBar()
{
    const ListPager& pager = listModel.pager;
    // The upper end is kept at 1 or more, so that an empty list does not give a range that ends
    // before it begins.
    scrollBar.Configure(pager.top, 1, std::max(pager.total, 1), kPageRows);
}

// ---- the list's events ----------------------------------------------------------------------

void DatabaseDialog::OnGridNotify(int event, int value)
{
    ListPager& pager = listModel.pager;
    switch (event) {
        case GridEvent::kKey:
            if (value == Vk::Home) {
                pager.SetCursor(1);
                pager.top = 1;
                break;
            }
            if (value == Vk::End) {
                // The last row alone: a selection kept from before would run past the list's
                // end, off the page, and grey every record command.
                listModel.SetCurrentRow(pager.total);
                RefreshList(true);
            }
            // Other keys change nothing here, and for End the refresh has already renewed the
            // caption and the command states.
            return;
        case GridEvent::kHeaderClick:
            OnHeaderClick(value);
            break;
        case ControlEvent::kDoubleClick:
        case GridEvent::kEnter:
            RunDoubleClickAction();
            break;
        case GridEvent::kColumnDragged:
            SaveColumnWidths();
            break;
        case GridEvent::kPageUp:
        case GridEvent::kPageDown:
            PageByKey(event == GridEvent::kPageUp ? -1 : 1, grid.pageShift);
            break;
        case GridEvent::kRequested:
            SelectClickedRow(grid.RequestedCell().row, grid.RequestedCell().extend != 0);
            break;
        default:
            return;
    }
    ShowPageCaption();
    UpdateCommandStates();
}

// A row clicked (or reached by the arrow keys); the page follows the selection's end.
void DatabaseDialog::SelectClickedRow(int gridRow, bool shift)
{
    ListPager& pager = listModel.pager;
    // Grid row 5 with top 26 is list row 30. Grid row 0 with top 26 is row 25, a valid step above
    // the page; with top 1 it is 0 and ignored.
    const int row = gridRow + pager.top - 1;
    if (row < 1 || row > pager.total) {
        return;
    }
    if (shift) {
        // The extent is signed and counts the cursor's row: from cursor 10, row 12 gives 3, row 9
        // gives 0 and row 8 gives -1.
        pager.extent = row - pager.cursor + 1;
    } else {
        pager.cursor = row;
        pager.extent = 1;
    }
    const int end = pager.SelectionEnd();
    if (end < pager.top) {
        pager.top = end;
    } else if (end > pager.LastVisible()) {
        // The end becomes the last row of the page: an end of 51 gives top 27.
        pager.top = end - kPageRows + 1;
    }
    RefreshList(true);
}

void DatabaseDialog::RunDoubleClickAction()
{
    const std::string text = doubleClickBox.GetText();
    // Only the first letter of the box's text chooses the action; an empty text becomes 0 and does
    // nothing. The commands called check for themselves whether there is a record and whether
    // editing is allowed.
    switch (text.empty() ? 0 : text[0]) {
        case 'D':
            OnEditDataInfo();
            break;
        case 'E':
            OnRecordEdit();
            break;
        case 'G':
            OnRecordGame();
            break;
        case 'T':
            OnEditGameInfo();
            break;
        case 'V':
            OnReplay();
            break;
        default:
            break;
    }
}

// ---- caption and quick view -----------------------------------------------------------------

std::string DatabaseDialog::PageCaption(const std::string& title, const ListPager& pager)
{
    // The page count rounds up: 50 rows give 2 pages, 51 give 3, and an empty list still counts as
    // 1.
    std::string text = title + " " + StrUtil::FromInt(pager.cursor) + "/" +
                       StrUtil::FromInt(pager.total) + "  全" +
                       StrUtil::FromInt((pager.total - 1) / kPageRows + 1) + "Page";
    if (pager.extent != 1) {
        // Turns the signed extent into a number of rows: 3 and -1 both give 3, and 0 gives 2.
        text += " R=" + StrUtil::FromInt(std::abs(pager.extent - 1) + 1);
    }
    return text;
}

// Each call counts, and the box keeps its present text until the count reaches the limit; from
// then on each call writes the caption, as nothing here sets the count back.
void DatabaseDialog::ShowPageCaption()
{
    if (++captionHold < kCaptionHoldLimit) {
        return;
    }
    std::string path = document.path;
    commandBox.SetText(PageCaption(Path(path).GetTitle(), listModel.pager));
}

void DatabaseDialog::DrawQuickView(bool redrawGridFirst)
{
    grid.quickViewShown = false;
    const GameRecord* record = listModel.CurrentRecord();
    const PixelRect client = grid.Window::ClientRect();
    const int side = std::min(client.Width(), client.Height()) - kQuickViewMargin;
    // Shown only for a single selected row with a record, and only when the grid leaves room for
    // it.
    if (quickViewCheck.GetCheck() && listModel.pager.extent == 1 && record != nullptr &&
        side >= kSmallestQuickView) {
        const int right = client.right - kQuickViewInset - 1;
        const int bottom = client.bottom - kQuickViewInset - 1;
        // The edges are inclusive: with a client right edge of 800 and a side of 200, the square
        // runs from 580 to 779.
        grid.quickViewRect = Rect{right - side + 1, bottom - side + 1, right, bottom};
        BoardPicture& picture = grid.quickView;
        picture.Reset();
        picture.moveCount = record->game.rules.setup.white.Count() > 0 ? 0 : 999;
        const StickyNote* note = CurrentStickyNote();
        picture.moveText = note != nullptr ? note->t : std::string();
        picture.SetRecord(*record);
        grid.quickViewShown = true;
    }
    // RefreshList has just drawn the grid and passes false, so only the picture is laid over it.
    // Rendering the grid is needed when an earlier picture must disappear, since drawing the
    // overlay can only add one.
    if (redrawGridFirst) {
        grid.Render();
    } else if (grid.quickViewShown) {
        grid.DrawOverlay();
    }
}
