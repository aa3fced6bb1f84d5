#include "ui/controls/SkinDialog.h"

#include "foundation/text/StrUtil.h"
#include "platform/Platform.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/PictureRefusals.h"

SkinDialog::SkinDialog(int resourceId, Window* parent) : Dialog(resourceId, parent)
{
    backgroundColour.SetButtonFace();
}

bool SkinDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    relayoutChildren = 1;
    pictureLoaded = 0;
    relayoutDelay = 500;
    backgroundColour.SetButtonFace();
    stopwatch.Start();
    relayoutPending = 0;
    lastWidth = 0;
    lastHeight = 0;
    paintCount = 0;
    layout.RecordChildren(this);
    background.Attach(this);
    stopwatch.Start();
    SetTimer(kTimerId, kTimerInterval);
    return true;
}

void SkinDialog::OnSize(int width, int height)
{
    Default();
    const bool changed = width != lastWidth || height != lastHeight;
    lastWidth = width;
    lastHeight = height;
    if (!background.attached || !changed) {
        return;
    }
    if (paintCount == 0) {
        // Not drawn yet: the size the window opens at (a menu bar that took its room, a size
        // the dialog gave itself while it initialised) is laid out before the first paint, so
        // that what shows first stays. Only a size given to a window on the screen waits until
        // the resizing has stopped.
        Relayout();
        return;
    }
    relayoutPending = 1;
}

void SkinDialog::OnTimer(int /*id*/)
{
    if (relayoutPending && stopwatch.Elapsed().value > relayoutDelay) {
        relayoutPending = 0;
        Relayout();
        stopwatch.Start();
        Invalidate(false);
    }
    Default();
}

void SkinDialog::Relayout()
{
    // The buffer first: a child that draws the dialog's background under itself when it is
    // moved and sized (a board beside its grid) draws it from the new size's buffer.
    background.Rebind(this);
    background.BlitBackground();
    if (relayoutChildren) {
        layout.MoveChildren();
    }
    OnBackgroundRebuilt();
}

void SkinDialog::OnPaint()
{
    const int n = paintCount++;
    WindowPaint paint(*this);
    if (relayoutPending && relayoutChildren && n > 0 && pictureLoaded) {
        // The children are about to move. Until they do, what a larger size uncovered shows
        // the background, never what the screen held there: the buffer of the picture is made
        // for the new size now, and the relayout draws into it again. (A dialog of a plain
        // colour is filled with it below, at once.)
        FitBufferToClient();
    }
    if (pictureLoaded && background.PaintBackground(paint.DC())) {
        return;
    }
    // Black stands for "no colour of its own": the window's standard background then.
    const Rgb colour = backgroundColour.value != 0 ? backgroundColour.value : BackgroundColor();
    paint.DC().FillSolidRect(ClientRect(), colour);
}

void SkinDialog::FitBufferToClient()
{
    const PixelRect client = ClientRect();
    if (!background.attached ||
        (background.client.right == client.right && background.client.bottom == client.bottom)) {
        return;
    }
    background.Rebind(this);
    background.BlitBackground();
}

bool SkinDialog::OnEraseBackground(DeviceContext& /*dc*/)
{
    return true;  // painting covers the whole client area
}

void SkinDialog::LoadBackground(const std::string& path)
{
    if (StrUtil::IsBlank(path)) {
        return;
    }
    BmpFile file;
    file.path = path;
    if (!file.Load()) {
        if (PictureRefusals* refusals = Refusals()) {
            refusals->Tell(file, this);
        }
        return;
    }
    background.SetPicture(file.dib);
    background.BlitBackground();
    pictureLoaded = 1;
}

void SkinDialog::FitToScreen()
{
    if (!layout.ShrinkToClient()) {
        return;
    }
    const PixelRect w = WindowRect();
    const PixelRect area = Platform::AvailableScreenArea(w);
    SetWindowSize(area.right - w.left, area.bottom - w.top);
}

void SkinDialog::MoveTo(int x, int y)
{
    const PixelRect w = WindowRect();
    MoveWindow(x, y, w.Width(), w.Height(), true);
}

void SkinDialog::RestorePlacement()
{
    ShowNormal();
}

void SkinDialog::KeepChildrenWhole()
{
    KeepClientAtLeast(layout.SmallestClientSize());
}

PixelSize SkinDialog::KeepClientAtLeast(PixelSize least)
{
    const PixelRect outer = WindowRect();
    const PixelRect client = ClientRect();
    const PixelSize smallest{least.cx + outer.Width() - client.Width(),
                             least.cy + outer.Height() - client.Height()};
    SetMinimumSize(smallest.cx, smallest.cy);
    return smallest;
}
