#pragma once

#include <string>

#include "platform/windows/Controls.h"

// A combo box addressed by 1-based item numbers (0 = none).
class ComboBoxCtl : public ComboBoxControl {
public:
    void SetText(const std::string& text) { Window::SetText(text); }
    std::string GetText() const { return Window::GetText(); }
    // The text of item n into the edit field; empty for n <= 0; nothing beyond the count.
    void ShowItem(int n);
    std::string ItemText(int n) const;
    // Shows the first item whose text starts with the byte; nothing when none does.
    void SelectByFirstChar(char byte);
    std::string GetSelectedText() const;
};
