/*
 * Lets the button's default handling run first, then posts the press to the parent.
 */
#include "ui/controls/NotifyButton.h"

#include "ui/controls/NotifyWnd.h"

void NotifyButton::OnLButtonDown(unsigned /*keys*/, PixelPoint /*point*/)
{
    Default();
    if (Parent() != nullptr) {
        Parent()->PostMessage(static_cast<unsigned>(Id()), ControlEvent::kLeftDown, 0);
    }
}
