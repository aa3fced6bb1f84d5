#include "support/StoneTestSupport.h"

#include "model/rules/Move.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/BoardView.h"
#include "ui/board/StoneBitmaps.h"

namespace testsupport {

std::string ResourceFolder(const std::string& name)
{
    return TestDataPath("../../resources/" + name + "/");
}

StoneBitmaps& SharedStones()
{
    static StoneBitmaps* stones = [] {
        auto* s = new StoneBitmaps;
        s->CreateWorkBitmaps(nullptr);
        s->Load(nullptr, ResourceFolder("bmp"));
        return s;
    }();
    return *stones;
}

AppEnvironment PlainEnvironment()
{
    AppEnvironment environment;
    environment.stones = &SharedStones();
    environment.pictureOn = 0;
    return environment;
}

Point ShownPointCentre(const BoardView& view, int size, int x, int y)
{
    const Point shown =
        view.scene.Settings().TransformPoint(Move::At(x, y), size, true).ToDisplayPair();
    return Point{view.geometry.ColumnX(shown.x), view.geometry.RowY(shown.y)};
}

void ClickBoard(BoardView& view, int size, int x, int y, bool right)
{
    const Point p = ShownPointCentre(view, size, x, y);
    TestHooks::MoveMouse(view, p.x, p.y);
    TestHooks::ClickAt(view, p.x, p.y, right);
    TestHooks::PumpEvents();
}

}  // namespace testsupport
