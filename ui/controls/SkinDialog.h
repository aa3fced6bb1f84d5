#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/Color.h"
#include "foundation/values/Stopwatch.h"
#include "platform/windows/Dialog.h"
#include "ui/controls/SkinBackground.h"
#include "ui/controls/SkinLayout.h"

class PictureRefusals;

// A dialog with a painted background (a picture or a plain colour) that lays its children out
// in proportion when it is resized. A size the window takes before it is first painted is laid
// out at once; a size given on the screen waits until it has stopped changing for the delay,
// checked on a 300 ms timer, and while that relayout is pending the background alone is
// painted, over the whole new size.
class SkinDialog : public Dialog {
public:
    static constexpr int kTimerId = 1;
    static constexpr int kTimerInterval = 300;
    // The edge round the letters of a light caption that stands on the background picture
    // (`FontLabel::edge`, `Window::SetControlTextColor`): dark enough that a yellow caption
    // stands out from it by far more than from the wood.
    static constexpr Rgb kCaptionEdge = MakeRgb(60, 35, 10);

    uint8_t relayoutChildren = 1;
    uint8_t pictureLoaded = 0;
    int relayoutDelay = 500;
    Color backgroundColour;
    Stopwatch stopwatch;
    SkinLayout layout;
    SkinBackground background;
    uint8_t relayoutPending = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    int paintCount = 0;

    explicit SkinDialog(int resourceId = 0, Window* parent = nullptr);

    // The picture becomes the background; a picture refused as too large or damaged is told
    // through Refusals (once per file), when the dialog has them.
    void LoadBackground(const std::string& path);
    void FitToScreen();
    void MoveTo(int x, int y);
    void RestorePlacement();
    // The window keeps at least the size at which its relaid-out children still show their
    // texts whole and apart (`SkinLayout::SmallestClientSize`). A dialog calls it once its
    // children, those it makes itself included, are recorded and have their texts.
    void KeepChildrenWhole();
    // The window keeps at least a client area of `least` (its frame added); returns that
    // smallest window size.
    PixelSize KeepClientAtLeast(PixelSize least);

protected:
    // Where refused pictures are told: none here.
    virtual PictureRefusals* Refusals() { return nullptr; }

    // After a relayout has moved the children and made the background buffer again from the
    // picture: a dialog that draws into the buffer itself draws there again.
    virtual void OnBackgroundRebuilt() {}

    bool OnInitDialog() override;
    void OnPaint() override;
    // A buffer of the client's size, the picture copied in afresh, when the size changed.
    void FitBufferToClient();
    bool OnEraseBackground(DeviceContext& dc) override;
    void OnSize(int width, int height) override;
    void OnTimer(int id) override;

private:
    // The background buffer made again at the client's size and the children moved to their
    // recorded places scaled to it.
    void Relayout();
};
