/*
 * Adds input method switching, click tracking and conversions between text and numbers to an edit
 * control. Create resets clicked and a left press sets it, so the owner can tell whether the box
 * was clicked since it was made.
 */
#include "ui/controls/EditBox.h"

#include "foundation/text/StrUtil.h"

bool EditBox::Create(Window* parent, int id, const Rect& rect)
{
    const bool made =
        Window::Create(parent, id, PixelRect{rect.left, rect.top, rect.right, rect.bottom},
                       Style::Child | Style::Visible | Style::Border | Style::EdAutoHScroll, {},
                       ExStyle::ClientEdge);
    createdInPlace = 1;
    clicked = 0;
    return made;
}

void EditBox::SelectAllOrEnd(bool all)
{
    const int length = static_cast<int>(GetText().size());
    if (all) {
        // For a text of five bytes this selects from 1 to 5, and the other branch asks for
        // position 6, past the end.
        SetSel(1, length);
    } else {
        SetSel(length + 1, length + 1);
    }
    ScrollCaret();
}

void EditBox::SetNumberOrEmpty(int value)
{
    SetText(value == 0 ? std::string() : StrUtil::FromInt(value));
}

void EditBox::GetNumber(int& value) const
{
    value = StrUtil::ParseInt(GetText()).value;
}

// Because text takes the new content, a second call answers false until the box changes again.
bool EditBox::TextChanged(std::string& text) const
{
    const std::string now = GetText();
    if (now == text) {
        return false;
    }
    text = now;
    return true;
}

void EditBox::OnSetFocus()
{
    Default();
    if (imeMode == kImeOpen) {
        SetImeOpen(true);
    } else if (imeMode == kImeClose) {
        SetImeOpen(false);
    }
}

void EditBox::OnLButtonDown(unsigned /*keys*/, PixelPoint /*point*/)
{
    clicked = 1;
    Default();
}

void SetImeOpen(Window& window, bool open)
{
    if (auto* edit = dynamic_cast<EditControl*>(&window)) {
        edit->SetImeOpen(open);
    }
}

std::string MakeString(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

std::string MakeNumberString(int value)
{
    return StrUtil::FromInt(value);
}
