/*
 * Sends painting, background erasing, sizing and timer calls straight to `Window`, passing over
 * whatever `BaseDialog` does for them.
 */
#include "app/recordinfo/PlainLookDialog.h"

PlainLookDialog::PlainLookDialog(int resourceId, Window* parent) : BaseDialog(resourceId, parent)
{
}

void PlainLookDialog::OnPaint()
{
    Window::OnPaint();
}

bool PlainLookDialog::OnEraseBackground(DeviceContext& dc)
{
    return Window::OnEraseBackground(dc);
}

void PlainLookDialog::OnSize(int width, int height)
{
    Window::OnSize(width, height);
}

void PlainLookDialog::OnTimer(int id)
{
    Window::OnTimer(id);
}
