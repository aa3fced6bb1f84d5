#pragma once

#include <string>

#include "foundation/text/StringArray.h"
#include "platform/windows/Controls.h"

// A list box addressed by 1-based item numbers (0 = none).
class ListBoxCtl : public ListBoxControl {
public:
    void Fill(const StringArray& texts);
    std::string GetSelectedText() const;
    int GetSelection() const { return GetCurSel() + 1; }
    // Selects item i unless it is selected already.
    void SetSelection(int i);
};
