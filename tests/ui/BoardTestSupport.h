#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/values/Color.h"
#include "model/record/GameRecord.h"
#include "model/rules/Position.h"
#include "support/StoneTestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"

class BoardScene;
class BoardGeometry;
class StoneBitmaps;

// Helpers of the board display tests: a real game's moves, stone pictures from the program's
// own bitmap folder, and a scene rendered into an offscreen picture.
namespace boardtest {

// A real game read by the program's own SGF reader from its copy in tests/data (the path is
// below that folder, "sgf/...").
GameRecord ReadRealGame(const std::string& relative);

// The honinbo game of 1941, first `count` moves played from black, numbered from 1; the last
// move's point carries the last-move flag.
void PlayGame(Position& position, int count);

// The folder of the stone pictures the build lays into the program folder (ends in "/").
std::string StoneFolder();
// Loaded once per test program.
using testsupport::SharedStones;

// Renders the scene into a new white picture of the size (the picture is one pixel larger each
// way, as for a window) and leaves the geometry laid out on it. A `paper` colour stands for
// what a window draws under its board (its background picture), where white lightening would
// change nothing.
void Render(BoardScene& scene, int width, int height, OffscreenBitmap& picture,
            BoardGeometry& geometry, bool withStones, std::optional<Color> paper = std::nullopt);

// `testsupport::ExpectBandsAlongTheBoard` on a picture.
void ExpectBandsAlongTheBoard(const BoardGeometry& g, const BoardScene& scene,
                              const OffscreenBitmap& picture);

// Colour classes of a pixel.
bool IsDark(Rgb c);
bool IsLight(Rgb c);
bool IsBoardColour(Rgb c);

// Saves the picture under the temporary folder for a person to look at.
void SaveForInspection(const OffscreenBitmap& picture, const std::string& name);

}  // namespace boardtest

namespace boardtest {

// What one drawn stone looks like: the pixels of its colour that the stone changed (compared
// with the same board drawn without it) around the point, the disc of that area centred on
// them, and what lies where it should not.
struct StoneLook {
    int pixels = 0;
    double cx = 0;
    double cy = 0;
    double radius = 0;
    // Pixels of the stone's colour beyond the disc (radius + 1.5): corners, spikes.
    int outside = 0;
    // Pixels inside the disc (radius - 1.5) that are not of the stone's colour: bites, holes.
    int holes = 0;
    // Bluish or greenish pixels the stone brought (no stone, board or shadow has them).
    int foreign = 0;
    // The stone colour's extent, both edges included.
    int width = 0;
    int height = 0;
};

// A picture's pixels, read once.
struct PixelGrid {
    std::vector<Rgb> pixels;
    int stride = 0;

    explicit PixelGrid(const OffscreenBitmap& picture);
    Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * stride + x]; }
};

// Measures the stone drawn in `area` (a rectangle of the picture, both edges included) of
// colour 1 black or 2 white; `empty` is the same picture without the stone.
StoneLook MeasureStone(const PixelGrid& picture, const PixelGrid& empty, const Rect& area,
                       int colour);

// A stone is round and clean: a disc of the stone's colour, nothing of it outside, no hole in
// it and no foreign colour around it. `least` is the smallest side its colour must span.
testing::AssertionResult IsRoundAndClean(const StoneLook& look, int least);

}  // namespace boardtest
