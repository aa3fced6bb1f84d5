#pragma once

#include <string>

#include "foundation/Point.h"
#include "model/GameRecord.h"
#include "ui/AppEnvironment.h"

class BoardView;
class StoneBitmaps;

// Helpers of the editor tool dialogs' tests: the stone pictures of the program's own bitmap
// folder, an environment that shares them, and clicks on the points of a board view.
namespace editortest {

// The skip message for a game that could not be read.
std::string MissingGame(const std::string& relative);

StoneBitmaps& SharedStones();
// An environment with the shared stones and no background picture.
AppEnvironment TestEnvironment();

// The pixel centre of a record point of an unrotated board view.
Point CentreOf(const BoardView& view, int x, int y);
// Moves the mouse to the point, clicks it and runs the posted messages.
void ClickPoint(BoardView& view, int x, int y, bool right = false);

}  // namespace editortest
