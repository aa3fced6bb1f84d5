/*
 * Lets the control draw its text, or accepts the paint request without drawing.
 */
#include "ui/controls/StaticLabel.h"

void StaticLabel::OnPaint()
{
    if (showText) {
        Default();
        return;
    }
    WindowPaint paint(*this);  // accepted, nothing drawn
}
