#pragma once

#include <cstdint>
#include <string>

#include "platform/windows/Controls.h"

// A static text whose painting can be switched off (the paint request is still accepted).
class StaticLabel : public StaticControl {
public:
    uint8_t showText = 1;

    void SetText(const std::string& text) { Window::SetText(text); }
    std::string GetText() const { return Window::GetText(); }

protected:
    void OnPaint() override;
};
