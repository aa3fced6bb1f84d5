#pragma once

#include <string>

#include "foundation/containers/Point.h"
#include "model/record/GameRecord.h"
#include "support/StoneTestSupport.h"
#include "ui/controls/AppEnvironment.h"

class BoardView;
class StoneBitmaps;

// Helpers of the editor tool dialogs' tests: the stone pictures of the program's own bitmap
// folder, an environment that shares them, and clicks on the points of a board view.
namespace editortest {

// The skip message for a game that could not be read.
std::string MissingGame(const std::string& relative);

using testsupport::SharedStones;
// An environment with the shared stones and no background picture.
inline AppEnvironment TestEnvironment()
{
    return testsupport::PlainEnvironment();
}

// The pixel centre of a record point of an unrotated board view.
Point CentreOf(const BoardView& view, int x, int y);
// Moves the mouse to the point, clicks it and runs the posted messages.
void ClickPoint(BoardView& view, int x, int y, bool right = false);

}  // namespace editortest
