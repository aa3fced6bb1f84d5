/*
 * ClickPoint gets its pixel from CentreOf, which reads the view's current geometry, so the board
 * must be laid out before a click is aimed.
 */
#include "ToolTestSupport.h"

#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/board/views/BoardView.h"

namespace editortest {

std::string MissingGame(const std::string& relative)
{
    return "sgf/" + relative + " is neither in tests/data nor in the shared data folder " +
           testsupport::SharedDataPath("");
}

Point CentreOf(const BoardView& view, int x, int y)
{
    return Point{view.geometry.ColumnX(x), view.geometry.RowY(y)};
}

void ClickPoint(BoardView& view, int x, int y, bool right)
{
    // Worked out once, before the mouse moves, so move and click share one pixel.
    const Point p = CentreOf(view, x, y);
    TestHooks::MoveMouse(view, p.x, p.y);
    TestHooks::ClickAt(view, p.x, p.y, right);
    TestHooks::PumpEvents();
}

}  // namespace editortest
