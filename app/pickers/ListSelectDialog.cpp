/*
 * Shows a code table in a grid and lets the user choose a row, clear the choice, search, sort or
 * edit the table. Pick runs the dialog and turns okPressed, cleared_ and chosenRow into one
 * number, which PickInto and PickPhrase translate for their callers. Grid and table share 1-based
 * row numbers, so a handler that reorders or removes rows must call FillGrid afterwards.
 * currentText brings in the opener's value and decides which row FillGrid selects.
 */
#include "app/pickers/ListSelectDialog.h"

#include <algorithm>
#include <string_view>

#include "foundation/text/StrUtil.h"

namespace {

// A range of initials: the first byte of a reading, half-width katakana in Shift-JIS.
struct InitialRange {
    unsigned char low;
    unsigned char high;
};

// The initials of each kana button, ア to ワ. The ワ button covers ﾜ and ﾝ, and ｦ, which
// stands apart from them in the code table.
struct KanaButton {
    // Only the first rangeCount entries count; an unused second one stays zero and must not be
    // searched.
    InitialRange ranges[2];
    int rangeCount;
};

// Entry i belongs to the button with id kFirstKanaId + i, so the order must follow the ids.
constexpr KanaButton kKanaButtons[ListSelectDialog::kKanaCount] = {
    {{{0xB1, 0xB5}}, 1}, {{{0xB6, 0xBA}}, 1},
    {{{0xBB, 0xBF}}, 1}, {{{0xC0, 0xC4}}, 1},
    {{{0xC5, 0xC9}}, 1}, {{{0xCA, 0xCE}}, 1},
    {{{0xCF, 0xD3}}, 1}, {{{0xD4, 0xD6}}, 1},
    {{{0xD7, 0xDB}}, 1}, {{{0xDC, 0xDD}, {0xA6, 0xA6}}, 2},
};

constexpr int kCodeWidth = 60;
constexpr int kNameWidth = 145;
constexpr int kCountWidth = 60;
constexpr int kCentred = 2;

// The code table compares a reading's first byte as a signed 8-bit number.
int SignedByte(unsigned char byte)
{
    // 0xB1 becomes -79 and 0xB5 becomes -75, so a range keeps its order after the conversion.
    return static_cast<signed char>(byte);
}

Color GroupLineColour()
{
    Color c;
    c.Set(0, 0, 150);
    return c;
}

// The first character of a reading: two bytes for a double-byte character.
std::string_view FirstCharacter(const std::string& reading)
{
    if (reading.empty()) {
        return {};
    }
    // A lead byte with nothing after it is taken as a single byte.
    const bool wide =
        StrUtil::IsLeadByte(static_cast<unsigned char>(reading[0])) && reading.size() >= 2;
    // The view points into the reading and is valid only while that string lives unchanged.
    return std::string_view(reading).substr(0, wide ? 2 : 1);
}

}  // namespace

ListSelectDialog::ListSelectDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

int ListSelectDialog::FindKanaRow(const CodeTable& table, int index)
{
    if (index < 0 || index >= kKanaCount) {
        return 0;
    }
    int found = 0;
    const KanaButton& button = kKanaButtons[index];
    for (int i = 0; i < button.rangeCount; ++i) {
        const InitialRange& range = button.ranges[i];
        const int row = table.FindByInitial(SignedByte(range.low), SignedByte(range.high));
        // Keeps the topmost hit of all ranges, whatever their order: hits at rows 12 and 7 give 7.
        if (row > 0 && (found == 0 || row < found)) {
            found = row;
        }
    }
    return found;
}

int ListSelectDialog::NextGroupRow(const CodeTable& table, int row)
{
    const std::string_view first = FirstCharacter(table.RowAt(row).reading);
    // Compares with the starting row and does not wrap: for initials A, A, B, row 1 leads to 3 and
    // row 3 to 0.
    for (int i = std::max(row, 0) + 1; i <= table.GetCount(); ++i) {
        if (FirstCharacter(table.RowAt(i).reading) != first) {
            return i;
        }
    }
    return 0;
}

bool ListSelectDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    if (!StrUtil::IsBlank(title)) {
        SetCaption(title);
    }
    grid.BindToItem(*this, kGridId);
    SetUpButtons();
    // A blank code in the first row hides the code column for the whole table. This has to precede
    // FillGrid, which lays out the columns by showCode.
    if (StrUtil::IsBlank(table->RowAt(1).code)) {
        showCode = 0;
    }
    // Reset on each opening, so that Pick cannot report the choice of an earlier run.
    chosenRow = 0;
    okPressed = 0;
    cleared_ = false;
    FillGrid();
    return true;
}

int ListSelectDialog::Pick()
{
    DoModal();
    if (okPressed == 0) {
        return kNothing;
    }
    // ClearChoice sets okPressed too, so this flag is what separates a cleared choice from OK
    // without a row.
    if (cleared_) {
        return kCleared;
    }
    return chosenRow >= 1 && chosenRow <= table->GetCount() ? chosenRow : kNothing;
}

bool ListSelectDialog::PickInto(Dialog& owner, int fieldId, bool coded)
{
    currentText = owner.GetItemText(fieldId);
    const int row = Pick();
    if (row > 0) {
        // The user may have sorted or moved rows meanwhile; the number refers to the table as it
        // stands after the run.
        const CodeRow& chosen = table->RowAt(row);
        owner.SetItemText(fieldId, coded ? chosen.CodedName() : chosen.name);
        return true;
    }
    if (row == kCleared && coded) {
        owner.SetItemText(fieldId, "");
        return true;
    }
    return false;
}

bool ListSelectDialog::PickPhrase(Window* parent, AppEnvironment* environment, CodeTable& phrases,
                                  std::string& text)
{
    ListSelectDialog picker(parent);
    picker.environment = environment;
    picker.table = &phrases;
    picker.showCode = 0;
    picker.showCount = 0;
    picker.fitColumns = 1;
    picker.allowDelete = 1;
    picker.allowMove = 1;
    const int row = picker.Pick();
    // Covers both kCleared and kNothing; the caller's text then stays as it was.
    if (row <= 0) {
        return false;
    }
    text = phrases.RowAt(row).name;
    return true;
}

void ListSelectDialog::SetUpButtons()
{
    auto show = [this](int id, bool visible) {
        if (Window* item = Item(id)) {
            item->Show(visible);
        }
    };
    show(kByReadingId, !StrUtil::IsBlank(table->RowAt(1).reading));
    show(kByCountId, showCount != 0);
    show(kByNameId, true);
    // The search box starts without a search text; SearchChanged enables the button once something
    // is typed.
    if (Window* search = Item(kSearchId)) {
        search->Enable(false);
    }
    for (int i = 0; i < kKanaCount; ++i) {
        show(kFirstKanaId + i, kanaJump != 0);
        if (Window* button = Item(kFirstKanaId + i)) {
            // A kana button is usable only if some reading starts with its initials. JumpToKana
            // looks the row up again, as the table may have changed since.
            button->Enable(kanaJump != 0 && FindKanaRow(*table, i) > 0);
        }
    }
    show(kNextGroupId, true);
    show(kClearChoiceId, !StrUtil::IsBlank(currentText));
    show(kDeleteId, allowDelete != 0);
    show(kMoveUpId, allowMove != 0);
    show(kMoveDownId, allowMove != 0);
}

void ListSelectDialog::FillGrid()
{
    // Lines between initials make sense only while equal initials stand together, so any other
    // order goes without them.
    const bool inReadingOrder = table->IsSortedByReading();
    // The row is found by text, not by number, so the opener's value is selected again after a
    // sort.
    const int current = table->FindCodedName(currentText);
    const int n = table->GetCount();
    grid.ResetDefaults(false);
    grid.ResetView();
    grid.options.editable = 0;
    grid.options.wholeRows = 1;
    grid.options.extend = 0;
    grid.options.verticalBarMode = GridOptions::kBarWhenNeeded;
    grid.options.fitColumns = fitColumns;
    FillStyle& fill = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color.Set(255, 255, 255);
    FillRows(n, inReadingOrder);
    if (current > 0) {
        SelectRow(current, false);
        if (current > kPageRows) {
            // Puts the row about mid-page without scrolling past the last full page. With 100
            // rows, row 25 gives first row 15, and row 95 gives min(85, 80) = 80. A row beyond 20
            // implies more than 20 rows, so the result is at least 1.
            grid.sheet->SetFirstCell(Point{1, std::min(current - kPageRows / 2, n - kPageRows)});
        }
    }
    grid.Refresh();
}

void ListSelectDialog::FillRows(int n, bool groupLines)
{
    int column = 0;
    if (showCode) {
        grid.SetColumn(++column, "コード", 0, kCodeWidth);
    }
    // The name is column 2 after a code column and column 1 without it; a countColumn of 0 means
    // no count is shown.
    const int nameColumn = ++column;
    grid.SetColumn(nameColumn, "名　称", 0, kNameWidth);
    const int countColumn = showCount ? ++column : 0;
    if (countColumn > 0) {
        grid.SetColumn(countColumn, "数　量", kCentred, kCountWidth);
    }
    grid.SetSize(n, column);
    for (int i = 1; i <= n; ++i) {
        const CodeRow& row = table->RowAt(i);
        if (showCode) {
            grid.SetCellText(i, 1, row.code);
        }
        grid.SetCellText(i, nameColumn, row.name);
        if (countColumn > 0) {
            grid.SetCellText(i, countColumn, std::to_string(row.count));
        }
        // The line goes under the row before the change: a new initial at row 4 draws it under row
        // 3. Row 1 has no predecessor to compare with.
        if (groupLines && i >= 2 &&
            table->RowAt(i - 1).reading.substr(0, 1) != row.reading.substr(0, 1)) {
            grid.sheet->RowRange(i - 1, i - 1, false).SetBorder(GroupLineColour());
        }
    }
    // A separator under the last row would divide nothing, so it is left out.
    if (separatorRow >= 1 && separatorRow < n) {
        grid.sheet->RowRange(separatorRow, separatorRow, false).SetBorder(GroupLineColour());
    }
}

void ListSelectDialog::SelectRow(int row, bool makeFirst)
{
    grid.SelectCell(row, 1, makeFirst);
}

bool ListSelectDialog::OnCommand(int id, int notifyCode)
{
    // Only a change of the text matters here; the edit's other notifications are consumed without
    // effect.
    if (id == kSearchEditId) {
        if (notifyCode == Notify::Change) {
            SearchChanged();
        }
        return true;
    }
    // The kana ids are consecutive, so the offset is the button index: 1190 gives 2.
    if (id >= kFirstKanaId && id < kFirstKanaId + kKanaCount) {
        JumpToKana(id - kFirstKanaId);
        return true;
    }
    switch (id) {
        case kSearchId:
            Search();
            return true;
        case kByCountId:
            // Sorting rearranges the table itself, which the opener may share, and the refill
            // brings the grid back in step.
            table->SortByUse();
            FillGrid();
            return true;
        case kByNameId:
            table->SortByName();
            FillGrid();
            return true;
        case kByReadingId:
            table->SortByReading();
            FillGrid();
            return true;
        case kNextGroupId:
            JumpToNextGroup();
            return true;
        case kDeleteId:
            DeleteRow();
            return true;
        case kMoveUpId:
            MoveRow(-1);
            return true;
        case kMoveDownId:
            MoveRow(1);
            return true;
        case kClearChoiceId:
            ClearChoice();
            return true;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
}

intptr_t ListSelectDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The grid reports under its control id; a double click or Enter on a row counts as OK.
    if (message == kGridId &&
        (wParam == ControlEvent::kDoubleClick || wParam == GridEvent::kEnter)) {
        OnOK();
        return 0;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void ListSelectDialog::SearchChanged()
{
    Window* button = Item(kSearchId);
    Window* edit = Item(kSearchEditId);
    if (button == nullptr || edit == nullptr) {
        return;
    }
    const bool wasEnabled = button->IsEnabled();
    button->Enable(!StrUtil::IsBlank(edit->GetText()));
    // Passing the focus over the button and back keeps it the default button while typing.
    if (wasEnabled && button->IsEnabled()) {
        button->SetFocus();
        edit->SetFocus();
    }
}

void ListSelectDialog::Search()
{
    const std::string text = GetItemText(kSearchEditId);
    // Starting below the current row lets repeated presses step through the matches. From row 5
    // the search begins at 6, and if that finds nothing it starts again at 1.
    int found = table->FindReadingThenName(text, true, CurrentRow() + 1);
    if (found == 0) {
        found = table->FindReadingThenName(text, true, 1);
    }
    if (found > 0) {
        SelectRow(found, false);
        grid.Refresh();
    }
}

void ListSelectDialog::JumpToKana(int index)
{
    const int row = FindKanaRow(*table, index);
    if (row > 0) {
        SelectRow(row, true);
        grid.Refresh();
    }
}

void ListSelectDialog::JumpToNextGroup()
{
    // Without a current row the jump starts from row 1.
    const int current = std::max(CurrentRow(), 1);
    const int row = NextGroupRow(*table, current);
    if (row == 0) {
        return;
    }
    // Scrolls the row to the top only if it lies beyond the page: with first visible row 1, row 22
    // is brought up and row 15 is just selected.
    SelectRow(row, row > grid.FirstVisibleRow() + kPageRows);
    grid.Refresh();
}

void ListSelectDialog::DeleteRow()
{
    const int row = CurrentRow();
    if (row >= 1 && row <= table->GetCount()) {
        table->rows.RemoveAt(row);
    }
    table->modified = true;
    // The rows below the removed one have moved up, so the grid has to be filled anew.
    FillGrid();
}

// The moved row stays selected after the refill, so that repeated presses move it on.
void ListSelectDialog::MoveRow(int delta)
{
    const int row = CurrentRow();
    const int n = table->GetCount();
    // The first row cannot go up nor the last one down, and without a current row nothing moves.
    if (row < 1 || row > n || row + delta < 1 || row + delta > n) {
        return;
    }
    if (!table->SwapRows(row, row + delta)) {
        return;
    }
    FillGrid();
    // FillGrid selects the row of currentText, which need not be the moved one, so the selection
    // is set again.
    SelectRow(row + delta, false);
    grid.Refresh();
}

void ListSelectDialog::ClearChoice()
{
    // Ends the dialog like OK, but with cleared_ set, so that Pick returns kCleared.
    cleared_ = true;
    currentText.clear();
    chosenRow = 0;
    okPressed = 1;
    EndDialog(DialogResult::Ok);
}

void ListSelectDialog::OnOK()
{
    const int row = CurrentRow();
    // With no current row chosenRow stays 0, and Pick returns kNothing although okPressed is set.
    if (row > 0) {
        currentText = table->RowAt(row).name;
        chosenRow = row;
    }
    okPressed = 1;
    EndDialog(DialogResult::Ok);
}
