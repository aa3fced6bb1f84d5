/*
 * Creates the button as a child window; the caller's style decides its kind and visibility.
 */
#include "ui/controls/CheckBox.h"

bool CheckBox::Create(const std::string& caption, uint32_t style, const Rect& rect, Window* parent,
                      int id)
{
    return Window::Create(parent, id, PixelRect{rect.left, rect.top, rect.right, rect.bottom},
                          style | Style::Child, caption);
}
