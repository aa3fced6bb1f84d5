#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/Rect.h"
#include "platform/windows/Controls.h"
#include "ui/draw/Font.h"

// An edit box that opens or closes the input method when it gets the focus, with text and
// number helpers.
class EditBox : public EditControl {
public:
    static constexpr int kImeLeave = 0;
    static constexpr int kImeOpen = 1;
    static constexpr int kImeClose = 2;

    int imeMode = kImeLeave;
    uint8_t createdInPlace = 0;
    uint8_t clicked = 0;
    Font font;

    // A visible bordered box with automatic horizontal scrolling (the grid's in-place editor).
    bool Create(Window* parent, int id, const Rect& rect);
    // With the flag: bytes 1 to the end selected (the first character stays out); without:
    // the caret after the last character.
    void SelectAllOrEnd(bool all);
    void SetText(const std::string& text) { Window::SetText(text); }
    // The decimal text, or empty for 0.
    void SetNumberOrEmpty(int value);
    std::string GetText() const { return Window::GetText(); }
    void GetTextTo(std::string& text) const { text = GetText(); }
    void GetNumber(int& value) const;
    // When the box's text differs from `text`, takes it into `text` and answers true.
    bool TextChanged(std::string& text) const;

protected:
    void OnSetFocus() override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
};

// Opens or closes the input method of an edit window; other windows are left alone.
void SetImeOpen(Window& window, bool open);
std::string MakeString(const char* text);
std::string MakeNumberString(int value);
