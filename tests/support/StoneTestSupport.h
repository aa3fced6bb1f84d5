#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "platform/PlatformTypes.h"
#include "ui/controls/AppEnvironment.h"

class BoardGeometry;
class BoardScene;
class BoardView;
class StoneBitmaps;

// What the tests that draw boards share: the program's own stone pictures, loaded once.
namespace testsupport {

// The program's resource folder `name` (bmp, wav, def, ...), with a closing "/".
std::string ResourceFolder(const std::string& name);

StoneBitmaps& SharedStones();

// The shared stones and no background picture.
AppEnvironment PlainEnvironment();

// The pixel at the centre of record point (x, y) of a board of the given size, where the view
// shows it (its display settings may turn or mirror the board).
Point ShownPointCentre(const BoardView& view, int size, int x, int y);
// A click there, after the mouse moved onto it, with the events it posts handled.
void ClickBoard(BoardView& view, int size, int x, int y, bool right = false);

// The display points with a stone, candidate or mark (with `everyPoint`, every point) whose
// cells reach into the rows of the explanation lines (the captions) as the geometry laid them
// out (display as record points).
std::vector<Point> HiddenUnderCaptions(const BoardGeometry& g, const BoardScene& scene,
                                       bool everyPoint = false);
// The pixels of the area within 30 of the colour in every channel: the strokes of a text
// written in it (smoothed strokes included).
int PixelsNear(const Rect& area, Color colour, const std::function<Color(int x, int y)>& pixelAt);
// The same in a view's picture inside the rows of its explanation lines, in their colour.
int WrittenInTheCaptionRows(const BoardView& view);

}  // namespace testsupport
