/*
 * Turns the stone pictures of a folder into one working pair, an image and a mask for each colour,
 * fitted to a cell size and board type. Prepare drives the work: SelectSize copies or stretches
 * the pictures into the pair, then SetBoardType recolours their shadow pixels in place. That order
 * matters, since recolouring works on the freshly copied pixels and loops over the stoneSize that
 * SelectSize sets. For one print mode the surroundings of the stones are painted over last.
 */
#include "ui/board/StoneBitmaps.h"

#include <algorithm>
#include <cstdlib>

#include "ui/board/BoardDisplaySettings.h"

namespace {

// Beyond this difference between a picture's width and the cell size the picture is stretched.
constexpr int kUnscaledTolerance = 2;

int PictureWidth(const OffscreenBitmap& bitmap)
{
    return bitmap.IsCreated() ? bitmap.Bitmap().Size().cx : 0;
}

int PictureHeight(const OffscreenBitmap& bitmap)
{
    return bitmap.IsCreated() ? bitmap.Bitmap().Size().cy : 0;
}

void StretchInto(OffscreenBitmap& target, const OffscreenBitmap& source, int size)
{
    target.DC().StretchBlt(0, 0, size, size, source.DC(), 0, 0, PictureWidth(source),
                           PictureHeight(source), Rop::SrcCopy);
}

void CopyInto(OffscreenBitmap& target, const OffscreenBitmap& source, int width, int height)
{
    target.DC().BitBlt(0, 0, width, height, source.DC(), 0, 0, Rop::SrcCopy);
}

Color ColourAt(const OffscreenBitmap& bitmap, int x, int y)
{
    Color c;
    c.value = bitmap.DC().GetPixel(x, y);
    return c;
}

// Red must exceed both other channels by more than 20: (100, 70, 60) counts as shadow, while (100,
// 80, 60) does not, as 80 + 20 is not below 100.
bool IsBlackShadow(Color c)
{
    return c.Green() + 20 < c.Red() && c.Blue() + 20 < c.Red();
}

// The margins are smaller than for black stones, and the limit of 200 keeps bright warm pixels of
// the stone out: (210, 190, 180) is shadow, (230, 210, 200) is not.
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
    // A new board type alone also reselects the pictures, because the previous recolouring has
    // overwritten the reddish pixels it would look for.
    if (cellSize != pair.requestedSize || boardType != pair.boardType) {
        SelectSize(cellSize);
        SetBoardType(boardType, printing, boardColour);
    }
    if (printing && printStoneMode == 2) {
        Color fill;
        fill.Set(255, 255, 255);
        if (boardType == BoardDisplaySettings::kNormalBoard) {
            fill = boardColour;
        }
        FillAroundStones(fill);
    }
}

void StoneBitmaps::SelectSize(int cellSize)
{
    // Returning here leaves requestedSize as it was, so a size that differs from it is tried again
    // at the next Prepare.
    if (masks.GetCount() == 0 || blackStones.GetCount() == 0 || whiteStones.GetCount() == 0 ||
        cellSize < 1) {
        return;
    }
    const OffscreenBitmap& mask = masks.Get(masks.FindByWidth(cellSize));
    const OffscreenBitmap& black = blackStones.Get(blackStones.FindByWidth(cellSize));
    const OffscreenBitmap& white = whiteStones.Get(whiteStones.FindByWidth(cellSize));
    const int w = PictureWidth(black);
    // The bitmaps must hold either result, the stretched stone (cellSize) or the unscaled picture
    // (w).
    const int needed = std::max(cellSize, w);
    if (pair.Capacity() < needed) {
        pair.black.Create(nullptr, needed, needed);
        pair.white.Create(nullptr, needed, needed);
    }
    // For a cell of 60, a picture 58 wide is copied as it is and stoneSize becomes 58; one 57 wide
    // is stretched to 60.
    if (std::abs(w - cellSize) > kUnscaledTolerance) {
        StretchInto(pair.BlackMask(), mask, cellSize);
        StretchInto(pair.WhiteMask(), mask, cellSize);
        StretchInto(pair.BlackImage(), black, cellSize);
        StretchInto(pair.WhiteImage(), white, cellSize);
        pair.stoneSize = cellSize;
    } else {
        const int h = PictureHeight(black);
        CopyInto(pair.BlackMask(), mask, w, h);
        CopyInto(pair.WhiteMask(), mask, w, h);
        CopyInto(pair.BlackImage(), black, w, h);
        CopyInto(pair.WhiteImage(), white, w, h);
        pair.stoneSize = w;
    }
    // Keeps the size asked for, not stoneSize: the two can differ by up to 2, and comparing with
    // stoneSize would then reselect at every drawing.
    pair.requestedSize = cellSize;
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
                // Black in the image together with white in the mask marks a transparent pixel, so
                // without shadows both are written.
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
            // The mask decides, not the image, so repeating the fill at every printing hits the
            // same pixels even after an earlier fill changed their colour.
            if (ColourAt(pair.BlackMask(), x, y) == white) {
                pair.BlackImage().DC().SetPixel(x, y, colour.value);
                pair.WhiteImage().DC().SetPixel(x, y, colour.value);
            }
        }
    }
}
