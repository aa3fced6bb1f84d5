/*
 * Writes the ticked fields into the selected records. The check boxes steer both which fields can
 * be edited, through ApplyEnableRule, and which ones WriteRecord stores. Nothing touches the
 * records before OK, which goes through the selection once and then closes. The selection must
 * hold at least one record, because opening the dialog reads the first one for its starting
 * values.
 */
#include "app/collection/BulkEditDialog.h"

#include <cstdlib>

#include "formats/collection/CollectionDocument.h"
#include "foundation/values/Date.h"
#include "model/record/GameRecord.h"

namespace {

int LeadingNumber(const std::string& text)
{
    // Reading stops at the first character that is no digit: "12a" gives 12, and a blank or wordy
    // field gives 0.
    return std::atoi(text.c_str());
}

}  // namespace

BulkEditDialog::BulkEditDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool BulkEditDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    const GameRecord& first = selection.RecordAt(1);
    // The boxes are cleared before ApplyEnableRule runs, so the fields start disabled and an OK
    // without any tick changes nothing.
    CheckDlgButton(kDateCheckId, 0);
    CheckDlgButton(kTitleCheckId, 0);
    CheckDlgButton(kEventCheckId, 0);
    // The first record's year goes into a label only; the date fields are filled by the today and
    // first-record buttons or by hand.
    SetItemText(kYearLabelId, std::to_string(first.game.dates.inputDate.year));
    SetItemText(kTitleId, first.game.title);
    SetItemText(kEventId, first.game.event.code);
    changed = 0;
    ApplyEnableRule();
    return true;
}

void BulkEditDialog::ApplyEnableRule()
{
    const bool date = IsDlgButtonChecked(kDateCheckId) != 0;
    // One box governs all three parts, so a date is written as a whole.
    for (int id : {kYearId, kMonthId, kDayId}) {
        Item(id)->Enable(date);
    }
    Item(kTitleId)->Enable(IsDlgButtonChecked(kTitleCheckId) != 0);
    Item(kEventId)->Enable(IsDlgButtonChecked(kEventCheckId) != 0);
}

void BulkEditDialog::ShowDate(int year, int month, int day)
{
    SetItemText(kYearId, std::to_string(year));
    SetItemText(kMonthId, std::to_string(month));
    SetItemText(kDayId, std::to_string(day));
}

bool BulkEditDialog::OnCommand(int id, int notifyCode)
{
    // Only clicks are handled here; other notifications, such as those from typing in a field, go
    // to the base class.
    if (notifyCode != Notify::Clicked) {
        return BaseDialog::OnCommand(id, notifyCode);
    }
    if (id == kDateCheckId || id == kTitleCheckId || id == kEventCheckId) {
        ApplyEnableRule();
    } else if (id == kTodayId) {
        Date today;
        today.SetToday();
        ShowDate(today.year, today.month, today.day);
    } else if (id == kFirstId) {
        // The date is read from the record at the click, and it only fills the fields: it is
        // stored on OK, and only with the date box ticked.
        const Date& date = selection.RecordAt(1).game.dates.inputDate;
        ShowDate(date.year, date.month, date.day);
    } else {
        return BaseDialog::OnCommand(id, notifyCode);
    }
    return true;
}

// The three parts are independent of each other. A ticked box marks the record as modified even
// when the new value equals the old one, and `changed` stays 0 when no box is ticked.
void BulkEditDialog::WriteRecord(GameRecord& record)
{
    if (IsDlgButtonChecked(kDateCheckId)) {
        Date& date = record.game.dates.inputDate;
        date.year = LeadingNumber(GetItemText(kYearId));
        date.month = LeadingNumber(GetItemText(kMonthId));
        date.day = LeadingNumber(GetItemText(kDayId));
        record.modified = true;
        changed = 1;
    }
    if (IsDlgButtonChecked(kTitleCheckId)) {
        record.game.title = GetItemText(kTitleId);
        record.modified = true;
        changed = 1;
    }
    if (IsDlgButtonChecked(kEventCheckId)) {
        record.game.event.code = GetItemText(kEventId);
        // The name is looked up from the code just stored, so the two stay in step across all
        // records. Without a document there is no table to ask, and the name is emptied rather
        // than left belonging to the old code.
        record.game.event.name =
            document != nullptr ? document->eventTable.RowByCode(record.game.event.code).name : "";
        record.modified = true;
        changed = 1;
    }
}

void BulkEditDialog::OnOK()
{
    for (int i = 1; i <= selection.Count(); ++i) {
        // The selection counts from 1, and an entry that yields no record is skipped while the
        // rest are still written.
        if (GameRecord* record = selection.RecordAtOrNull(i)) {
            WriteRecord(*record);
        }
    }
    // WriteRecord reads the controls again for each record, so the base class, which ends the
    // dialog, comes last.
    BaseDialog::OnOK();
}
