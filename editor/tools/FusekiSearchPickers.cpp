#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/YearSelectDialog.h"
#include "editor/tools/FusekiSearchDialog.h"
#include "formats/collection/CollectionDocument.h"

// The event, player and year pickers.

namespace {

// Runs the list picker over the table; the chosen name, or nothing when no row was chosen.
bool PickFromTable(Window* parent, AppEnvironment* environment, CodeTable& table,
                   const std::string& current, std::string& chosen)
{
    ListSelectDialog picker(parent);
    picker.environment = environment;
    picker.table = &table;
    picker.currentText = current;
    if (picker.DoModal() != DialogResult::Ok || picker.okPressed == 0 || picker.chosenRow == 0) {
        return false;
    }
    chosen = picker.currentText;
    return true;
}

}  // namespace

void FusekiSearchDialog::PickEvent()
{
    if (document == nullptr) {
        return;
    }
    CodeTable events;
    document->MergeEventTable(events, true, true);
    std::string chosen;
    if (PickFromTable(this, environment, events, GetItemText(kEventEditId), chosen)) {
        SetItemText(kEventEditId, chosen);
    }
}

// The picker opens on the stored name of the last search, not on the edit's text.
void FusekiSearchDialog::PickPlayer(int editId, const std::string& current)
{
    if (document == nullptr) {
        return;
    }
    CodeTable players;
    document->MergePlayerTable(players, true, true);
    std::string chosen;
    if (PickFromTable(this, environment, players, current, chosen)) {
        SetItemText(editId, chosen);
    }
}

void FusekiSearchDialog::PickYear()
{
    if (years.IsEmpty() && document != nullptr) {
        document->records.GatherYears(years);
    }
    YearSelectDialog picker(this);
    picker.environment = environment;
    picker.years = &years;
    if (picker.DoModal() != DialogResult::Ok || picker.yearChosen == 0) {
        return;
    }
    const int y = picker.year;
    const int first = y == 0 ? 0 : 1;
    SetNumber(kFromYearId, y);
    SetNumber(kFromMonthId, first);
    SetNumber(kFromDayId, first);
    SetNumber(kToYearId, y);
    SetNumber(kToMonthId, 12);
    SetNumber(kToDayId, 31);
    Check(kRangeId, true);
    UpdateControls();
}
