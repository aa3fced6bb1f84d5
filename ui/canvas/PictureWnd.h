#pragma once

#include <string>

#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/draw/PaintContext.h"

class PictureRefusals;

// A picture panel: a bitmap (loaded from a file or drawn by the owner through `context`)
// stretched over the control.
class PictureWnd : public CanvasWnd {
public:
    OffscreenBitmap picture;
    PaintContext context;

    void CreatePicture(int width, int height);
    // A file that cannot be read leaves the picture as it was; a picture refused as too large
    // or damaged is told through the refusals when given.
    bool LoadPicture(const std::string& path, PictureRefusals* refusals = nullptr);
    void Redraw();

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
};
