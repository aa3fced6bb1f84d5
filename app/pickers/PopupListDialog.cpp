/*
 * Shows the opener's `items` in a list box and hands back the text picked with OK or a double
 * click, with `chosen` telling a pick from a cancelled dialog.
 */
#include "app/pickers/PopupListDialog.h"

PopupListDialog::PopupListDialog(Window* parent) : SkinDialog(kResourceId, parent)
{
    backgroundColour.Set(200, 200, 230);
}

bool PopupListDialog::OnInitDialog()
{
    const Color colour = backgroundColour;
    SkinDialog::OnInitDialog();
    // The skin base starts from the face colour; the popup keeps its own.
    backgroundColour = colour;
    if (position.y > 0) {
        MoveTo(position.x, position.y);
    }
    list.BindToItem(*this, kListId);
    list.Fill(items);
    // Items count from 1, and the search stops at the first match, so of two equal texts the upper
    // one is selected.
    for (int i = 1; i <= items.GetCount() && !currentText.empty(); ++i) {
        if (items[i] == currentText) {
            list.SetSelection(i);
            break;
        }
    }
    chosen = 0;
    return true;
}

bool PopupListDialog::OnCommand(int id, int notifyCode)
{
    if (id == kListId && notifyCode == Notify::DblClk) {
        OnOK();
        return true;
    }
    return SkinDialog::OnCommand(id, notifyCode);
}

void PopupListDialog::OnOK()
{
    chosenText = list.GetSelectedText();
    chosen = 1;
    EndDialog(DialogResult::Ok);
}
