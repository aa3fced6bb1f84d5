/*
 * Redraws the face into the offscreen bitmap at each change of state and only then invalidates, so
 * that the base class copies a current picture.
 */
#include "ui/canvas/CanvasButton.h"

#include "ui/canvas/ButtonItem.h"

CanvasButton::CanvasButton()
{
    look.SetDefaults();
    look.placement.SetCentred();
}

void CanvasButton::Draw()
{
    if (IsReady()) {
        const int state = pressed ? ButtonItem::kSunken : ButtonItem::kRaised;
        // The raised field does not choose the edges: it is passed as the enabled flag, so 0 greys
        // the text.
        ButtonItem::Draw3D(state, raised != 0, canvas, look, GetText());
    }
}

void CanvasButton::OnPaint()
{
    if (!IsReady()) {
        // The base class would also create the bitmap, but would copy it without a face.
        EnsureOffscreen();
        Draw();
    }
    CanvasWnd::OnPaint();
}

void CanvasButton::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Draw();
}

void CanvasButton::OnLButtonDown(unsigned keys, PixelPoint point)
{
    CanvasWnd::OnLButtonDown(keys, point);
    pressed = 1;
    Draw();
    InvalidateAll();
}

void CanvasButton::OnLButtonUp(unsigned /*keys*/, PixelPoint /*point*/)
{
    Default();
    pressed = 0;
    Draw();
    InvalidateAll();
}
