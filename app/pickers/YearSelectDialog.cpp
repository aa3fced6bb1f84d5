/*
 * Offers a list of years in a one-column grid and reads the chosen year back from the text of the
 * selected row. The rows come from `years`; an empty list is filled with a default range at
 * opening, and an era button replaces the list with that era's range. `eraList` tells RowText how
 * to name a year that two eras share, so it has to be set before FillGrid runs.
 */
#include "app/pickers/YearSelectDialog.h"

#include "foundation/text/Int.h"
#include "foundation/text/StrUtil.h"
#include "foundation/values/Date.h"

namespace {

struct EraYears {
    int buttonId;
    int first;
    int last;  // 0: the current year
};

// The era buttons' lists. 平成 ended in 2019; the list an empty year list stands for goes on
// through 令和 to the current year.
constexpr EraYears kEraYears[] = {
    {YearSelectDialog::kMeijiId, 1868, 1912},
    {YearSelectDialog::kTaishoId, 1912, 1926},
    {YearSelectDialog::kShowaId, 1926, 1989},
    {YearSelectDialog::kHeiseiId, 1989, 2019},
};

constexpr int kFirstHeiseiYear = 1989;
constexpr int kLastHeiseiYear = 2019;
constexpr int kRowHeaderWidth = 40;
constexpr int kYearColumnWidth = 80;

}  // namespace

YearSelectDialog::YearSelectDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

int YearSelectDialog::CurrentYear()
{
    Date today;
    today.SetToday();
    // A clock set to 2015 still gives 2019, so the default list covers at least 1989 to 2019.
    return today.year > kLastHeiseiYear ? today.year : kLastHeiseiYear;
}

bool YearSelectDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    grid.BindToItem(*this, kGridId);
    if (years->GetCount() == 0) {
        ListYears(kFirstHeiseiYear, CurrentYear());
    }
    // Hidden whatever `eraButtons` says: kEraYears has no range for this button.
    if (Window* edo = Item(kEdoId)) {
        edo->Show(false);
    }
    for (const EraYears& era : kEraYears) {
        if (Window* button = Item(era.buttonId)) {
            button->Show(eraButtons != 0);
        }
    }
    FillGrid();
    // Cleared only after FillGrid, because ListYears sets it for the default list too. That list
    // is thus drawn by the era rule: 2019, on row 31, counts in the older era.
    eraList = 0;
    year = 0;
    yearChosen = 0;
    return true;
}

void YearSelectDialog::ListYears(int first, int last)
{
    // Works through `years`, so a list supplied by the opener is itself overwritten.
    years->Clear();
    for (int y = first; y <= last; ++y) {
        years->Add(y);
    }
    eraList = 1;
}

void YearSelectDialog::ListEra(int buttonId)
{
    for (const EraYears& era : kEraYears) {
        if (era.buttonId == buttonId) {
            ListYears(era.first, era.last);
            FillGrid();
        }
    }
}

std::string YearSelectDialog::RowText(int y, int row) const
{
    if (y == 0) {
        return "不明";
    }
    // A year in which the era changed counts in the older era inside an era's list, except on
    // its first row, which is the new era's first year.
    const bool olderEra = eraList != 0 && row > 1;
    // In the 1926 to 1989 list, 1926 on row 1 is named by the era it begins, and 1989 on row 64 by
    // the era it ends.
    return std::to_string(y) + " (" + Int{y}.ToEraYearText(olderEra) + ")";
}

void YearSelectDialog::FillGrid()
{
    const int n = years->GetCount();
    grid.ResetDefaults(true);
    grid.options.fitColumns = 1;
    grid.options.horizontalBarMode = GridOptions::kBarNever;
    grid.options.verticalBarMode = GridOptions::kBarWhenNeeded;
    grid.options.editable = 0;
    grid.options.wholeRows = 1;
    grid.options.extend = 0;
    grid.SetSize(n, 1);
    grid.SetCellAlignment(2, 2, 0);
    FillStyle& fill = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color.Set(255, 255, 255);
    grid.SetColumn(0, "", 0, kRowHeaderWidth);
    grid.SetColumn(1, "西暦", 0, kYearColumnWidth);
    for (int i = 1; i <= n; ++i) {
        grid.SetCellText(i, 1, RowText((*years)[i], i));
    }
    grid.Refresh();
}

bool YearSelectDialog::OnCommand(int id, int notifyCode)
{
    // The range test relies on the four era ids being consecutive, 1172 to 1175.
    if (id >= kMeijiId && id <= kHeiseiId) {
        ListEra(id);
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

intptr_t YearSelectDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The grid reports its events in a message numbered with its control id, the event being in
    // wParam. A double click or Enter on a row acts as OK.
    if (message == kGridId &&
        (wParam == ControlEvent::kDoubleClick || wParam == GridEvent::kEnter)) {
        OnOK();
        return 0;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void YearSelectDialog::OnOK()
{
    const int row = grid.CurrentCell().y;
    if (row > 0) {
        // The row text begins with the year, so "1989 (平成1年)" reads back as 1989, while "不明" has
        // no digits and stands for 0.
        year = StrUtil::ToInt(grid.GetCellText(row, 1));
        yearChosen = 1;
    }
    EndDialog(DialogResult::Ok);
}
