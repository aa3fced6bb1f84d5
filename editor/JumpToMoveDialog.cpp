/*
 * Turns typed text into a move number; the cancelled value set at opening stands unless OK
 * replaces it.
 */
#include "editor/JumpToMoveDialog.h"

#include "foundation/text/StrUtil.h"

JumpToMoveDialog::JumpToMoveDialog(Window* parent) : Dialog(kResourceId, parent) {}

bool JumpToMoveDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    edit.BindToItem(*this, kEditId);
    moveNumber = kCancelled;
    return true;
}

void JumpToMoveDialog::OnOK()
{
    moveNumber = StrUtil::ToInt(edit.GetText());
    EndDialog(DialogResult::Ok);
}
