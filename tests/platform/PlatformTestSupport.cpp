#include "PlatformTestSupport.h"

#include <sys/stat.h>

#include "platform/Platform.h"

namespace platformtest {

Canvas::Canvas(int width, int height, Rgb background) : background_(background)
{
    Platform::EnsureApplication();
    std::vector<Rgb> pixels(size_t(width) * height, background);
    bitmap_.CreateFromPixels(width, height, pixels);
    dc_.SelectBitmap(&bitmap_);
}

Canvas::~Canvas()
{
    dc_.SelectBitmap(nullptr);
}

int Canvas::CountInk(const PixelRect& r) const
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            count += bitmap_.GetPixel(x, y) != background_ ? 1 : 0;
        }
    }
    return count;
}

PixelRect Canvas::InkBounds() const
{
    PixelSize size = bitmap_.Size();
    PixelRect b{size.cx, size.cy, 0, 0};
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (bitmap_.GetPixel(x, y) != background_) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
        }
    }
    return b.right == 0 ? PixelRect{} : b;
}

void Canvas::Save(const std::string& name) const
{
    bitmap_.SavePng(PictureFolder() + name + ".png");
}

std::string PictureFolder()
{
    std::string folder = Platform::ProgramFolder() + "png/";
    mkdir(folder.c_str(), 0755);
    return folder;
}

}  // namespace platformtest
