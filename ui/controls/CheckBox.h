/*
 * Wraps the button control's integer check state in booleans, for callers that keep flags as bool
 * or uint8_t.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/Rect.h"
#include "platform/windows/Controls.h"

// A check box or radio button driven by booleans.
class CheckBox : public ButtonControl {
public:
    bool Create(const std::string& caption, uint32_t style, const Rect& rect, Window* parent,
                int id);
    void SetCheck(bool checked) { ButtonControl::SetCheck(checked ? 1 : 0); }
    // Any non-zero state counts as checked, so 2 also reads as true.
    bool GetCheck() const { return ButtonControl::GetCheck() != 0; }
    void GetCheckTo(bool& checked) const { checked = GetCheck(); }
    void GetCheckTo(uint8_t& checked) const { checked = GetCheck() ? 1 : 0; }
};
