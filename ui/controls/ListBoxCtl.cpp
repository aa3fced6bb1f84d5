/*
 * Translates between the callers' 1-based item numbers and the list box's 0-based indexes, where a
 * negative index means that nothing is selected.
 */
#include "ui/controls/ListBoxCtl.h"

void ListBoxCtl::Fill(const StringArray& texts)
{
    ResetContent();
    for (int i = 1; i <= texts.GetCount(); ++i) {
        AddString(texts[i]);
    }
}

std::string ListBoxCtl::GetSelectedText() const
{
    const int selected = GetCurSel();
    return selected >= 0 ? GetItemText(selected) : std::string();
}

void ListBoxCtl::SetSelection(int i)
{
    if (i != GetSelection()) {
        SetCurSel(i - 1);
    }
}
