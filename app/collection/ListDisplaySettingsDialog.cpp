/*
 * Ties check boxes to the flags of a column table through one list of id pairs, which loading,
 * resetting and storing all walk.
 */
#include "app/collection/ListDisplaySettingsDialog.h"

// {1106, 24} makes box 1106 show and set the flag of field 24. The order of the rows has no
// effect, but a row left out would be filled with zeros and address field 0.
const ListDisplaySettingsDialog::ColumnBox
    ListDisplaySettingsDialog::kColumnBoxes[kColumnBoxCount] = {
        {1106, 24}, {1101, 1},  {1098, 2},  {1111, 29}, {1100, 3},  {1110, 28},
        {1102, 4},  {1083, 5},  {1084, 6},  {1089, 7},  {1085, 8},  {1099, 9},
        {1103, 10}, {1104, 11}, {1105, 23}, {1086, 12}, {1107, 25}, {1094, 13},
        {1087, 17}, {1088, 18}, {1090, 19}, {1091, 20}, {1092, 21}, {1108, 26},
        {1109, 27}, {1093, 22}, {1095, 14}, {1096, 15}, {1097, 16},
};

ListDisplaySettingsDialog::ListDisplaySettingsDialog(Window* parent) : Dialog(kResourceId, parent)
{
}

bool ListDisplaySettingsDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (columns != nullptr) {
        columnsCopy = *columns;
    }
    ShowColumns();
    for (const ColumnBox& box : kColumnBoxes) {
        if (Window* item = Item(box.id)) {
            item->Show(true);
            item->Enable(true);
        }
    }
    return true;
}

void ListDisplaySettingsDialog::ShowColumns()
{
    for (const ColumnBox& box : kColumnBoxes) {
        CheckDlgButton(box.id, columnsCopy.FieldEntry(box.fieldId).flag);
    }
    CheckDlgButton(kShowCodesId, columnsCopy.showCodes);
    CheckDlgButton(kEraDatesId, columnsCopy.eraDates);
}

bool ListDisplaySettingsDialog::OnCommand(int id, int notifyCode)
{
    if (id == kDefaultsId && notifyCode == Notify::Clicked) {
        // Only the copy is reset, so Cancel still leaves the opener's columns alone.
        columnsCopy.DefineColumns();
        ShowColumns();
        return true;
    }
    return Dialog::OnCommand(id, notifyCode);
}

void ListDisplaySettingsDialog::OnOK()
{
    for (const ColumnBox& box : kColumnBoxes) {
        columnsCopy.FieldEntry(box.fieldId).flag = IsDlgButtonChecked(box.id) != 0 ? 1 : 0;
    }
    columnsCopy.showCodes = IsDlgButtonChecked(kShowCodesId) != 0 ? 1 : 0;
    columnsCopy.eraDates = IsDlgButtonChecked(kEraDatesId) != 0 ? 1 : 0;
    // Runs once the new flags are in the copy and before the copy is handed over, so the opener
    // receives the widths as this call leaves them.
    columnsCopy.FixZeroWidths();
    if (columns != nullptr) {
        *columns = columnsCopy;
    }
    Dialog::OnOK();
}
