#pragma once

#include <map>
#include <string>

class Window;

// Tooltips of a dialog's controls: the text shown when the mouse rests on a control. The
// window system follows the mouse itself, so nothing needs to be relayed to it.
class ToolTip {
public:
    ToolTip() = default;
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    bool Create(Window& owner);
    void AddTool(Window& control, const std::string& sjisText);
    void UpdateTipText(Window& control, const std::string& sjisText);
    // Inactive tooltips show nothing.
    void Activate(bool active);
    // The text the control shows now (empty when none or inactive).
    static std::string TipText(const Window& control);

private:
    void Apply(Window& control);

    Window* owner_ = nullptr;
    bool active_ = false;
    std::map<Window*, std::string> tools_;
};
