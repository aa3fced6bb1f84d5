#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/CheckBox.h"

class GdiFont;

// Radio buttons made at run time, each with an integer value; 1-based indexes, 0 for none.
// The group owns its buttons: destroying it destroys their windows.
class RadioGroup {
public:
    struct Entry {
        std::unique_ptr<CheckBox> button;
        int value = 0;
    };

    virtual ~RadioGroup();

    void AddButton(Window* parent, int id, int x, int y, int width, int height, int value,
                   const std::string& caption);
    void SetFont(const GdiFont& font);
    void Enable(bool enable);
    void ClearChecks();
    void Select(int index);
    void SelectValue(int value, int fallbackIndex);
    int GetSelectedIndex() const;
    int GetSelectedValue() const;
    int IndexOf(const Window* window) const;
    int IndexOfValue(int value) const;
    int Count() const { return static_cast<int>(buttons_.size()); }
    CheckBox& Button(int index) { return *buttons_[index - 1].button; }

private:
    std::vector<Entry> buttons_;
};
