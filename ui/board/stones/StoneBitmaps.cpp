#include "ui/board/stones/StoneBitmaps.h"

#include <algorithm>
#include <cstdlib>

#include "ui/board/BoardDisplaySettings.h"

namespace {

// A picture up to this much narrower than the cell is used unscaled; otherwise a picture is
// scaled to the cell.
constexpr int kUnscaledTolerance = 2;

void CopyInto(OffscreenBitmap& target, const OffscreenBitmap& source, int width, int height)
{
    target.DC().BitBlt(0, 0, width, height, source.DC(), 0, 0, Rop::SrcCopy);
}

// The picture of exactly that width in the list; null when it has none.
const OffscreenBitmap* PictureOfWidth(const ImageList& list, int width)
{
    for (int i = 1; i <= list.GetCount(); ++i) {
        if (list.WidthOf(i) == width) {
            return &list.Get(i);
        }
    }
    return nullptr;
}

Color ColourAt(const OffscreenBitmap& bitmap, int x, int y)
{
    Color c;
    c.value = bitmap.DC().GetPixel(x, y);
    return c;
}

bool IsBlackShadow(Color c)
{
    return c.Green() + 20 < c.Red() && c.Blue() + 20 < c.Red();
}

bool IsWhiteShadow(Color c)
{
    return c.Green() + 10 < c.Red() && c.Blue() + 15 < c.Red() && c.Green() < 200 && c.Blue() < 200;
}

}  // namespace

void StoneBitmaps::CreateWorkBitmaps(const Window* /*window*/)
{
    pair.black.Create(nullptr, kWorkSize, kWorkSize);
    pair.white.Create(nullptr, kWorkSize, kWorkSize);
}

void StoneBitmaps::Load(const Window* /*window*/, const std::string& folder)
{
    masks.LoadFolder(nullptr, folder + "StM*.bmp");
    blackStones.LoadFolder(nullptr, folder + "StB*.bmp");
    whiteStones.LoadFolder(nullptr, folder + "StW*.bmp");
}

void StoneBitmaps::Prepare(int cellSize, int boardType, bool printing, Color boardColour,
                           int printStoneMode)
{
    // Pictures made for paper (recoloured for the page, filled around the stones) are not the
    // screen's, and a filled pair would leave a square of that fill around every stone drawn
    // with its mask: either is made again from the folder's pictures.
    if (cellSize != pair.requestedSize || boardType != pair.boardType ||
        static_cast<uint8_t>(printing) != pair.printing || pair.filled) {
        SelectSize(cellSize);
        SetBoardType(boardType, printing, boardColour);
        pair.printing = printing ? 1 : 0;
        pair.filled = 0;
    }
    if (printing && printStoneMode == 2) {
        Color fill;
        fill.Set(255, 255, 255);
        if (boardType == BoardDisplaySettings::kNormalBoard) {
            fill = boardColour;
        }
        FillAroundStones(fill);
        pair.filled = 1;
    }
}

void StoneBitmaps::SelectSize(int cellSize)
{
    if (masks.GetCount() == 0 || blackStones.GetCount() == 0 || whiteStones.GetCount() == 0 ||
        cellSize < 1) {
        return;
    }
    const int w = blackStones.WidthOf(blackStones.FindByWidth(cellSize));
    const int needed = std::max(cellSize, w);
    if (pair.Capacity() < needed) {
        pair.black.Create(nullptr, needed, needed);
        pair.white.Create(nullptr, needed, needed);
    }
    // A picture a little narrower than the cell is used as it is; one wider than the cell
    // would reach into the neighbouring points.
    const Set set = SetOfWidth(w);
    if (set.IsWhole() && w <= cellSize && cellSize - w <= kUnscaledTolerance) {
        // All four with the black stone's rectangle.
        const int h = set.black->Bitmap().Size().cy;
        CopyInto(pair.BlackMask(), *set.mask, w, h);
        CopyInto(pair.WhiteMask(), *set.mask, w, h);
        CopyInto(pair.BlackImage(), *set.black, w, h);
        CopyInto(pair.WhiteImage(), *set.white, w, h);
        pair.stoneSize = w;
    } else {
        // Scaled from the largest pictures: their rims are thinnest, and shrinking them
        // averages many pixels into each.
        const Set source = WidestSet();
        if (!source.IsWhole()) {
            return;  // no width has all three pictures
        }
        ScaleInto(source, cellSize);
        pair.stoneSize = cellSize;
    }
    pair.requestedSize = cellSize;
}

StoneBitmaps::Set StoneBitmaps::SetOfWidth(int width) const
{
    Set set;
    set.mask = PictureOfWidth(masks, width);
    set.black = PictureOfWidth(blackStones, width);
    set.white = PictureOfWidth(whiteStones, width);
    return set;
}

StoneBitmaps::Set StoneBitmaps::WidestSet() const
{
    int widest = 0;
    for (int i = 1; i <= blackStones.GetCount(); ++i) {
        const int w = blackStones.WidthOf(i);
        if (w > widest && SetOfWidth(w).IsWhole()) {
            widest = w;
        }
    }
    return SetOfWidth(widest);
}

void StoneBitmaps::SetBoardType(int type, bool printing, Color boardColour)
{
    pair.boardType = type;
    Color white;
    white.Set(255, 255, 255);
    switch (type) {
        case BoardDisplaySettings::kNoBoard: {
            Color grey;
            grey.Set(230, 230, 230);
            Recolour(printing ? white : grey, true);
            break;
        }
        case BoardDisplaySettings::kNormalBoard:
            if (printing) {
                Recolour(boardColour, true);
            }
            break;
        case BoardDisplaySettings::kTransparentBoard:
            if (printing) {
                Recolour(white, true);
            } else {
                Recolour(white, false);
            }
            break;
        default:
            break;
    }
}

void StoneBitmaps::Recolour(Color colour, bool keepShadows)
{
    Color dark = colour;
    dark.BlendToward(0, 0, 0, 0.1);
    Color light = colour;
    light.BlendToward(230, 230, 230, 0.3);
    Color black;
    Color white;
    white.Set(255, 255, 255);
    const int s = pair.stoneSize;
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            if (IsBlackShadow(ColourAt(pair.BlackImage(), x, y))) {
                pair.BlackImage().DC().SetPixel(x, y, keepShadows ? dark.value : black.value);
                if (!keepShadows) {
                    pair.BlackMask().DC().SetPixel(x, y, white.value);
                }
            }
            if (IsWhiteShadow(ColourAt(pair.WhiteImage(), x, y))) {
                pair.WhiteImage().DC().SetPixel(x, y, keepShadows ? light.value : black.value);
                if (!keepShadows) {
                    pair.WhiteMask().DC().SetPixel(x, y, white.value);
                }
            }
        }
    }
}

void StoneBitmaps::FillAroundStones(Color colour)
{
    const int s = pair.stoneSize;
    Color white;
    white.Set(255, 255, 255);
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            if (ColourAt(pair.BlackMask(), x, y) == white) {
                pair.BlackImage().DC().SetPixel(x, y, colour.value);
                pair.WhiteImage().DC().SetPixel(x, y, colour.value);
            }
        }
    }
}
