/*
 * Asks for a text in a modal dialog: GetText empties enteredText before the run and OnOK alone
 * fills it, so a cancelled run cannot return the text of an earlier one.
 */
#include "app/pickers/InputDialog.h"

#include "foundation/text/StrUtil.h"

InputDialog::InputDialog(Window* parent) : Dialog(kResourceId, parent) {}

std::string InputDialog::GetText(const std::string& caption)
{
    caption_ = caption;
    enteredText.clear();
    DoModal();
    return enteredText;
}

bool InputDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (!StrUtil::IsBlank(caption_)) {
        SetCaption(caption_);
    }
    GotoItem(kEditId);
    okPressed = 0;
    // The focus stays on the edit.
    return false;
}

void InputDialog::OnOK()
{
    okPressed = 1;
    enteredText = GetItemText(kEditId);
    EndDialog(DialogResult::Ok);
}
