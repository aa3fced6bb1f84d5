/*
 * Shows two flags of a collection header as check boxes and writes them back on OK.
 */
#include "app/collection/DatabaseInfoDialog.h"

#include "formats/collection/CollectionHeader.h"

DatabaseInfoDialog::DatabaseInfoDialog(Window* parent) : Dialog(kResourceId, parent) {}

bool DatabaseInfoDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    editAllowed_.BindToItem(*this, kEditAllowedId);
    moveAllowed_.BindToItem(*this, kMoveAllowedId);
    if (header != nullptr) {
        editAllowed_.SetCheck(header->editAllowed);
        moveAllowed_.SetCheck(header->moveAllowed);
    }
    changed = 0;
    ApplyEnableRule();
    return true;
}

bool DatabaseInfoDialog::OnCommand(int id, int notifyCode)
{
    if (id == kEditAllowedId && notifyCode == Notify::Clicked) {
        ApplyEnableRule();
        return true;
    }
    return Dialog::OnCommand(id, notifyCode);
}

// Reads the box and not the header, so it must run after the flags are loaded and again on each
// click.
void DatabaseInfoDialog::ApplyEnableRule()
{
    moveAllowed_.Enable(editAllowed_.GetCheck());
}

void DatabaseInfoDialog::OnOK()
{
    if (header != nullptr) {
        // Both flags are stored, the second one even while its box is disabled.
        header->editAllowed = editAllowed_.GetCheck();
        header->moveAllowed = moveAllowed_.GetCheck();
    }
    // Set on every OK, even when neither flag differs.
    changed = 1;
    Dialog::OnOK();
}
