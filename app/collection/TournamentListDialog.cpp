/*
 * Copies the event texts of the selected records into a three-column grid and, at OK, back into
 * the records. Row i of the grid stands for entry i of the selection in both directions, so the
 * selection must stay the same while the dialog is open. `changed` is 0 from opening until OK has
 * written the rows.
 */
#include "app/collection/TournamentListDialog.h"

#include <algorithm>

#include "model/record/GameRecord.h"

TournamentListDialog::TournamentListDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

int TournamentListDialog::ShownRows() const
{
    // With 250 records selected this gives 100, and OK leaves entries 101 to 250 untouched.
    return std::min(selection.Count(), kMaxRows);
}

bool TournamentListDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    changed = 0;
    grid.BindToItem(*this, kGridId);
    FillGrid();
    return true;
}

void TournamentListDialog::FillGrid()
{
    const int n = ShownRows();
    grid.ResetDefaults(true);
    grid.options.fitColumns = 0;
    grid.SetSize(n, 3);
    FillStyle& cells = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    cells.SetDefaults();
    cells.color.Set(255, 255, 255);
    grid.SetColumn(1, "棋戦Code", 0, 60);
    grid.SetColumn(2, "棋戦名称", 0, 150);
    grid.SetColumn(3, "棋戦副題", 0, 150);
    for (int i = 1; i <= n; ++i) {
        const EventInfo& event = selection.RecordAt(i).game.event;
        grid.SetCellText(i, 1, event.code);
        grid.SetCellText(i, 2, event.name);
        grid.SetCellText(i, 3, event.subtitle);
    }
    grid.Refresh();
}

void TournamentListDialog::OnOK()
{
    for (int i = 1; i <= ShownRows(); ++i) {
        GameRecord* record = selection.RecordAtOrNull(i);
        // An entry without a record is skipped, and the later rows keep their numbers.
        if (record == nullptr) {
            continue;
        }
        record->game.event.code = grid.GetCellText(i, 1);
        record->game.event.name = grid.GetCellText(i, 2);
        record->game.event.subtitle = grid.GetCellText(i, 3);
        record->modified = true;
    }
    changed = 1;
    BaseDialog::OnOK();
}
