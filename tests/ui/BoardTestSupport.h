#pragma once

#include <string>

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

// Renders the scene into a new picture of the size (the picture is one pixel larger each way,
// as for a window) and leaves the geometry laid out on it.
void Render(BoardScene& scene, int width, int height, OffscreenBitmap& picture,
            BoardGeometry& geometry, bool withStones);

// Colour classes of a pixel.
bool IsDark(Rgb c);
bool IsLight(Rgb c);
bool IsBoardColour(Rgb c);

// Saves the picture under the temporary folder for a person to look at.
void SaveForInspection(const OffscreenBitmap& picture, const std::string& name);

}  // namespace boardtest
