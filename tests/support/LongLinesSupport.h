#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text/StringArray.h"
#include "support/BoardStaysPutSupport.h"

class BoardScene;
class BoardView;
class Window;

// What the tests of long explanation lines share: the lines a drawn board writes, and whether
// each of them can be read where it is written.
namespace testsupport {

// The scene's lines as the board's layout writes them in its rows, long ones broken.
StringArray WrittenLines(const BoardScene& scene, const BoardGeometry& g);

// Whether the explanation lines of a drawn board can be read: no line (the last one written
// with its count of the lines left out) is narrowed below half its font's width in its row, and
// nothing is written outside the rows: drawn without the lines, the board differs inside them
// alone. For a board that keeps its place whatever lines it shows; it is drawn again as it was.
testing::AssertionResult LinesLegibleInTheirRows(const DrawnBoard& board);

// Steps a board window through the positions (`goTo` shows one) and expects at each that its
// lines can be read (`LinesLegibleInTheirRows`) and stand in one block (`LinesInOneBlock`). Returns
// how many positions wrote a line in more than one row; the window at the position with the most
// rows is saved as `name`.png.
int ExpectCommentaryReadable(Window& window, BoardView& view, const std::vector<int>& positions,
                             const std::function<void(int)>& goTo, const std::string& name);

}  // namespace testsupport
