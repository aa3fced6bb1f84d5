/*
 * Maps button numbers to consecutive control ids and back; without a dialog, setting does nothing
 * and reading gives 0.
 */
#include "ui/controls/RadioRange.h"

#include "platform/windows/Dialog.h"

void RadioRange::SetChecked(int i)
{
    if (dialog == nullptr) {
        return;
    }
    // With ids 200 to 204, number 3 is id 202, while number 0 gives 199 and so clears the run.
    const int id = firstId + i - 1;
    if (id < firstId || id > lastId) {
        // A number outside the run unchecks the run and checks nothing beside it.
        for (int other = firstId; other <= lastId; ++other) {
            dialog->CheckDlgButton(other, 0);
        }
        return;
    }
    dialog->CheckRadioButton(firstId, lastId, id);
}

int RadioRange::GetChecked() const
{
    if (dialog == nullptr) {
        return 0;
    }
    const int id = dialog->GetCheckedRadioButton(firstId, lastId);
    if (id < firstId || id > lastId) {
        return 0;
    }
    return id - firstId + 1;
}
