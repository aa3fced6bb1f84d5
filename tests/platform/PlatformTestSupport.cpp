/*
 * Gives platform tests a bitmap canvas whose drawing can be measured and saved, along with dialog
 * data as template bytes or as a ready definition. A canvas starts in one background colour, and
 * ink is a pixel that differs from it. The template bytes are built from 16-bit words, low byte
 * first.
 */
#include "PlatformTestSupport.h"

#include "platform/Platform.h"
#include "support/TestSupport.h"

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
    // Runs before the members are destroyed, so the device context lets go of the bitmap while
    // both still exist.
    dc_.SelectBitmap(nullptr);
}

// Right and bottom are exclusive, so an empty rectangle gives 0.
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
    // Starts inside out so that the first ink pixel sets all four sides: a lone pixel at (3, 5)
    // gives 3, 5, 4, 6. Ink makes right at least 1, so 0 at the end means none.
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
    return testsupport::PicturePath("");
}

std::vector<uint8_t> TemplateBlock(const std::u16string& caption, const std::u16string& face,
                                   const std::vector<TemplateItem>& items)
{
    std::vector<uint8_t> b;
    auto word = [&](uint16_t v) {
        b.push_back(uint8_t(v & 0xFF));
        b.push_back(uint8_t(v >> 8));
    };
    // Low word first, so 0x90C000C0 is stored as C0 00 C0 90.
    auto dword = [&](uint32_t v) {
        word(uint16_t(v & 0xFFFF));
        word(uint16_t(v >> 16));
    };
    auto text = [&](const std::u16string& t) {
        for (char16_t c : t) {
            word(uint16_t(c));
        }
        word(0);
    };
    dword(0x90C000C0);
    dword(0);
    word(uint16_t(items.size()));
    for (uint16_t v : {0, 0, 201, 151, 0, 0}) {
        word(v);  // x, y, cx, cy, no menu, no class
    }
    text(caption);
    word(11);
    text(face);
    for (const TemplateItem& item : items) {
        // Items start on a 4-byte boundary counted from the start of the block: 50 bytes are
        // padded to 52.
        while (b.size() % 4 != 0) {
            b.push_back(0);
        }
        dword(item.style | Style::Child | Style::Visible);
        dword(0);
        for (int16_t v : {item.x, item.y, item.cx, item.cy}) {
            word(uint16_t(v));
        }
        word(item.id);
        // A class is given either as the marker 0xFFFF and an atom, or as a zero-terminated name.
        if (item.atom != 0) {
            word(0xFFFF);
            word(item.atom);
        } else {
            text(item.className);
        }
        text(item.title);
        word(0);
    }
    return b;
}

DialogDefinition CommentBoxDefinition(int dialogId, int boxId)
{
    const uint32_t child = Style::Child | Style::Visible;
    DialogDefinition d;
    d.resourceId = dialogId;
    d.caption = "コメント";
    d.cx = 220;
    d.cy = 150;
    d.controls = {
        {ControlKind::Edit, boxId, "", 10, 10, 200, 100,
         child | Style::Border | Style::TabStop | Style::EdMultiLine},
        {ControlKind::Button, DialogResult::Ok, "OK", 90, 130, 50, 14, child | Style::BtnDefPush},
    };
    return d;
}

std::string Words(size_t chars)
{
    std::string words;
    // Overshoots by whole phrases of 39 characters, then cuts: for 50, two phrases make 78 and the
    // text ends inside a word.
    while (words.size() < chars) {
        words += "black invades at the three-three point ";
    }
    words.resize(chars);
    return words;
}

}  // namespace platformtest
