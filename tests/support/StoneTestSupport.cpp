#include "support/StoneTestSupport.h"

#include <cstdlib>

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

std::vector<Point> HiddenUnderCaptions(const BoardGeometry& g, const BoardScene& scene,
                                       bool everyPoint)
{
    std::vector<Point> hidden;
    if (g.sideTextRows == 0) {
        return hidden;
    }
    const Rect& band = g.sideTextArea;
    const PointTable& points = scene.GetPosition().points;
    for (int x = g.visibleArea.left; x <= g.visibleArea.right; ++x) {
        for (int y = g.visibleArea.top; y <= g.visibleArea.bottom; ++y) {
            if (!everyPoint && !points.CellAt(Move::At(x, y)).HasContent(false)) {
                continue;
            }
            const Point first = g.PointToPixel(Point{x, y});
            const Point next = g.PointToPixel(Point{x + 1, y + 1});
            if (first.x <= band.right && band.left < next.x && first.y <= band.bottom &&
                band.top < next.y) {
                hidden.push_back(Point{x, y});
            }
        }
    }
    return hidden;
}

int PixelsNear(const Rect& area, Color colour, const std::function<Color(int x, int y)>& pixelAt)
{
    constexpr int kTolerance = 30;
    int near = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const Color c = pixelAt(x, y);
            near += std::abs(c.Red() - colour.Red()) < kTolerance &&
                            std::abs(c.Green() - colour.Green()) < kTolerance &&
                            std::abs(c.Blue() - colour.Blue()) < kTolerance
                        ? 1
                        : 0;
        }
    }
    return near;
}

int WrittenInTheCaptionRows(const BoardView& view)
{
    return PixelsNear(view.geometry.sideTextArea, view.scene.Settings().explanationColour,
                      [&view](int x, int y) {
                          Color c;
                          c.value = view.offscreen.DC().GetPixel(x, y);
                          return c;
                      });
}

}  // namespace testsupport
