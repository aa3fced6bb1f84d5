#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Dialog.h"

// Helpers of the platform tests: an offscreen picture to draw on and pixel questions.
namespace platformtest {

// A white bitmap of the size selected into a fresh memory context.
class Canvas {
public:
    Canvas(int width, int height, Rgb background = MakeRgb(255, 255, 255));
    ~Canvas();
    DeviceContext& DC() { return dc_; }
    GdiBitmap& Bitmap() { return bitmap_; }
    Rgb At(int x, int y) const { return bitmap_.GetPixel(x, y); }
    // Pixels that differ from the background colour, inside the rectangle.
    int CountInk(const PixelRect& r) const;
    int CountInk() const { return CountInk({0, 0, bitmap_.Size().cx, bitmap_.Size().cy}); }
    // The smallest rectangle holding every pixel that differs from the background.
    PixelRect InkBounds() const;
    // Saves the picture under build/tests/png/<name>.png for a person to look at.
    void Save(const std::string& name) const;

private:
    GdiBitmap bitmap_;
    DeviceContext dc_;
    Rgb background_;
};

// One control of a dialog template block: a predefined class by its atom (0x80 button, 0x81
// edit, 0x82 static, ...), or, with atom 0, a class by name.
struct TemplateItem {
    uint16_t atom = 0x82;
    std::u16string className;
    uint16_t id = 0;
    std::u16string title;
    uint32_t style = 0;
    int16_t x = 10;
    int16_t y = 10;
    int16_t cx = 60;
    int16_t cy = 14;
};

// A dialog template block as the program builds one in memory: the header (style
// 0x90C000C0, a client of 201 x 151 dialog units), no menu, no class, the caption and the font
// (11 points) in UTF-16, then the items, each aligned to 4 bytes.
std::vector<uint8_t> TemplateBlock(const std::u16string& caption, const std::u16string& face,
                                   const std::vector<TemplateItem>& items);

// The folder of pictures saved for a person to look at (build/test-pictures/), made when
// missing; with a trailing "/".
std::string PictureFolder();

// A dialog of one multi-line comment box (`boxId`, 200 x 100 dialog units) and an OK button.
DialogDefinition CommentBoxDefinition(int dialogId, int boxId);

// `chars` characters of ASCII words, without a line break.
std::string Words(size_t chars);

}  // namespace platformtest
