#pragma once

#include <string>

#include "platform/PlatformTypes.h"
#include "ui/controls/AppEnvironment.h"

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

}  // namespace testsupport
