/*
 * Maps item numbers starting at 1 to the control's indexes starting at 0, so item 1 is index 0.
 * ShowItem sets the text without setting the selection itself.
 */
#include "ui/controls/ComboBoxCtl.h"

void ComboBoxCtl::ShowItem(int n)
{
    if (n > GetCount()) {
        return;
    }
    SetText(n <= 0 ? std::string() : GetItemText(n - 1));
}

std::string ComboBoxCtl::ItemText(int n) const
{
    if (n < 1 || n > GetCount()) {
        return {};
    }
    return GetItemText(n - 1);
}

// Only one byte is compared, so a multi-byte character matches by its first byte.
void ComboBoxCtl::SelectByFirstChar(char byte)
{
    for (int n = 1; n <= GetCount(); ++n) {
        const std::string text = GetItemText(n - 1);
        if (!text.empty() && text[0] == byte) {
            ShowItem(n);
            return;
        }
    }
}

std::string ComboBoxCtl::GetSelectedText() const
{
    const int selected = GetCurSel();
    return selected >= 0 ? GetItemText(selected) : std::string();
}
