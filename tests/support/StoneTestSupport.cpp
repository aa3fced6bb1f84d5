/*
 * Supplies board tests with shared stone pictures, clicks at record points, and checks that read a
 * drawn board's pixels. The measuring functions take their places from BoardGeometry and, in
 * several cases, their colours through a pixelAt callback, so one measurement serves any drawing
 * that can be read by x and y. ExpectBandsAlongTheBoard first checks the laid out rectangles and
 * then what MeasureBands finds in the pixels. Edges differ by rectangle: the board and its bands
 * end before their right and bottom, the caption rows include them, and each test has to follow
 * the kind it is given.
 */
#include "support/StoneTestSupport.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "model/rules/Move.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/board/views/BoardView.h"
#include "ui/controls/SkinDialog.h"

namespace testsupport {

std::string ResourceFolder(const std::string& name)
{
    return TestDataPath("../../resources/" + name + "/");
}

StoneBitmaps& SharedStones()
{
    // Built on the first call and never deleted, so the pictures are loaded once and the
    // reference, like the pointer PlainEnvironment hands out, holds until the process ends.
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
    // With true as its last argument TransformPoint goes from record to shown point; ClearPair
    // passes false to go back.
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
    // Without caption rows no point can be hidden, and the caption area is not looked at.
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
            // A cell ends before the next point's pixel, while the band includes its edges: a cell
            // from 100 with the next at 120 meets a band that starts at 119, but not one that
            // starts at 120.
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
            // The comparison is strict: a channel 29 away still counts, one 30 away does not.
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

namespace {

bool Inside(const Rect& r, int x, int y, bool edgesIncluded)
{
    // Widening by one lets a single half-open test serve both kinds: with a right edge of 9, x = 9
    // is inside when edges are included and outside when not.
    const int right = edgesIncluded ? r.right + 1 : r.right;
    const int bottom = edgesIncluded ? r.bottom + 1 : r.bottom;
    return r.left <= x && x < right && r.top <= y && y < bottom;
}

}  // namespace

testing::AssertionResult NothingBesideTheBoard(SkinDialog& dialog, const BoardView& view)
{
    GdiBitmap shown;
    if (!dialog.RenderTo(shown)) {
        return testing::AssertionFailure() << "the dialog could not be painted";
    }
    const BoardGeometry& g = view.geometry;
    // The board and its bands: their right and bottom edges lie outside them.
    std::vector<Rect> board{g.BoardRect()};
    if (g.band > 0) {
        board.push_back(g.TopBandRect());
        board.push_back(g.LeftBandRect());
    }
    // The captions' rows hold their edges.
    std::vector<Rect> captions;
    if (g.sideTextRows > 0) {
        captions = {g.sideTextArea, g.overflowArea};
    }
    // Null without a background picture; then only the search for dark pixels is left.
    const OffscreenBitmap* background = dialog.pictureLoaded ? &dialog.background.buffer : nullptr;
    const PixelRect place = view.Window::RectInParent();
    int differing = 0;
    int dark = 0;
    Point first{-1, -1};
    for (int y = 0; y < place.Height(); ++y) {
        for (int x = 0; x < place.Width(); ++x) {
            // Three origins are in play: x and y count from the view's corner, gx and gy from the
            // geometry's rectangle, and `at` from the dialog's corner, as the painted picture
            // needs. With place.left 200 and g.rect.left 10, x = 30 gives gx 20 and at.x 230.
            const int gx = x - g.rect.left;
            const int gy = y - g.rect.top;
            auto within = [gx, gy](const std::vector<Rect>& rects, bool edges) {
                return std::any_of(rects.begin(), rects.end(),
                                   [&](const Rect& r) { return Inside(r, gx, gy, edges); });
            };
            if (within(board, false)) {
                continue;
            }
            const Point at{place.left + x, place.top + y};
            Color c;
            c.value = shown.GetPixel(at.x, at.y);
            // The largest channel decides, so a deep blue of (0, 0, 90) is not dark.
            const bool isDark = std::max({c.Red(), c.Green(), c.Blue()}) < 80;
            const bool differs = background != nullptr && !within(captions, true) &&
                                 c.value != background->DC().GetPixel(at.x, at.y);
            dark += isDark ? 1 : 0;
            differing += differs ? 1 : 0;
            // A negative x means none was found yet. A pixel that is both dark and different adds
            // to both counts, so their sum can exceed the number of pixels.
            if ((isDark || differs) && first.x < 0) {
                first = at;
            }
        }
    }
    if (dark == 0 && differing == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << dark << " dark pixels and " << differing
           << " unlike the dialog's background beside the board, the first at " << first.x << ","
           << first.y;
}

testing::AssertionResult CaptionsClearOfTheBands(const BoardGeometry& g)
{
    // With no caption rows or no bands there is nothing that could overlap.
    if (g.sideTextRows == 0 || g.band <= 0) {
        return testing::AssertionSuccess();
    }
    // The band rectangles' right and bottom edges lie outside them.
    auto overlaps = [&g](const Rect& band) {
        const Rect& rows = g.sideTextArea;
        // The rows include their edges and the band does not: with band.right 40, rows starting at
        // 40 are clear of it and rows starting at 39 overlap.
        return rows.left < band.right && band.left <= rows.right && rows.top < band.bottom &&
               band.top <= rows.bottom;
    };
    if (overlaps(g.TopBandRect())) {
        return testing::AssertionFailure() << "the captions lie over the column numbers";
    }
    if (overlaps(g.LeftBandRect())) {
        return testing::AssertionFailure() << "the captions lie over the row numerals";
    }
    return testing::AssertionSuccess();
}

namespace {

constexpr int kBandRed = 230;
constexpr int kBandGreen = 220;
constexpr int kBandBlue = 220;

// Matches exactly, so a pixel blended from the band and a label does not pass for the band.
bool IsBandColour(Color c)
{
    return c.Red() == kBandRed && c.Green() == kBandGreen && c.Blue() == kBandBlue;
}

// The strokes of the labels: dark in every channel (black text on the band's pink).
bool IsInk(Color c)
{
    return c.Red() < 128 && c.Green() < 128 && c.Blue() < 128;
}

// Steps from `from` by `step` until the band's colour: the number of steps, -1 when none.
int StepsToBand(Point from, Point step, int limit,
                const std::function<Color(int x, int y)>& pixelAt)
{
    for (int i = 0; i < limit; ++i) {
        if (IsBandColour(pixelAt(from.x + step.x * i, from.y + step.y * i))) {
            // The callers start one pixel outside the first grid line, so a band met at `from`
            // itself is at distance 1 from that line.
            return i + 1;
        }
    }
    return -1;
}

// The first visible line c (column or row) whose point next to the band and the next one's
// are empty; 0 when there is none.
int ClearPair(const BoardGeometry& g, const BoardScene& scene, bool columns)
{
    const Rect& v = g.visibleArea;
    const int first = columns ? v.left : v.top;
    const int last = columns ? v.right : v.bottom;
    const PointTable& points = scene.GetPosition().points;
    // Stops one short of the last line, because the pair needs c + 1 to be visible too.
    for (int c = first; c < last; ++c) {
        const Point a = columns ? Point{c, v.top} : Point{v.left, c};
        const Point b = columns ? Point{c + 1, v.top} : Point{v.left, c + 1};
        // The pair is chosen by where it is shown, but the cells are stored by record point, so a
        // turned or mirrored board needs the way back first.
        const Move ra = scene.Settings().TransformPoint(Move::At(a.x, a.y), g.columns, false);
        const Move rb = scene.Settings().TransformPoint(Move::At(b.x, b.y), g.columns, false);
        if (!points.CellAt(ra).HasContent(false) && !points.CellAt(rb).HasContent(false)) {
            return c;
        }
    }
    // MeasureBands then leaves the distance at -1, and ExpectBandsAlongTheBoard fails: it needs a
    // position with two neighbouring empty points along each band.
    return 0;
}

struct Ink {
    int height = 0;
    int runs = 0;  // runs of columns of pixels with ink
};

Ink InkIn(const Rect& area, const std::function<Color(int x, int y)>& pixelAt)
{
    Ink ink;
    // Without any ink, top stays above bottom and the height comes out as 0.
    int top = INT_MAX;
    int bottom = -1;
    bool inRun = false;
    for (int x = area.left; x < area.right; ++x) {
        bool column = false;
        for (int y = area.top; y < area.bottom; ++y) {
            if (IsInk(pixelAt(x, y))) {
                column = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Counts a run at its first column only: ink in columns 3 to 5 and 8 to 9 makes two runs.
        ink.runs += column && !inRun ? 1 : 0;
        inRun = column;
    }
    // Both ends hold ink, hence the one added: rows 12 to 21 are 10 high.
    ink.height = bottom >= top ? bottom - top + 1 : 0;
    return ink;
}

}  // namespace

BandLook MeasureBands(const BoardGeometry& g, const BoardScene& scene,
                      const std::function<Color(int x, int y)>& pixelAt)
{
    BandLook look;
    const Point origin = g.rect.TopLeft();
    // The geometry counts from the corner of g.rect and pixelAt from that of the whole drawing, so
    // the corner is added here, once for all measurements.
    auto at = [&](int x, int y) { return pixelAt(origin.x + x, origin.y + y); };
    const Rect& v = g.visibleArea;
    const int limit = std::max(g.rect.Width(), g.rect.Height());
    if (const int c = ClearPair(g, scene, true); c > 0) {
        // Halfway between two lines with empty points, the way out to the band runs clear of
        // stones and marks: lines at 100 and 124 are measured at 112.
        const int x = (g.ColumnX(c) + g.ColumnX(c + 1)) / 2;
        look.columnBandDistance = StepsToBand(Point{x, g.RowY(v.top) - 1}, Point{0, -1}, limit, at);
    }
    if (const int r = ClearPair(g, scene, false); r > 0) {
        const int y = (g.RowY(r) + g.RowY(r + 1)) / 2;
        look.rowBandDistance =
            StepsToBand(Point{g.ColumnX(v.left) - 1, y}, Point{-1, 0}, limit, at);
    }
    look.leastColumnInk = INT_MAX;
    for (int i = 1; i <= g.VisibleColumns(); ++i) {
        look.leastColumnInk = std::min(look.leastColumnInk, InkIn(g.ColumnLabelRect(i), at).height);
    }
    // Stays at INT_MAX when no visible numeral holds 十, and the check against the least height
    // then passes.
    look.leastRowInk = INT_MAX;
    for (int i = 1; i <= g.VisibleRows(); ++i) {
        const Ink ink = InkIn(g.RowLabelRect(i), at);
        // The label rectangles count from 1 within the visible part, the numerals from the board's
        // first row: with v.top 7, the first label is row 7.
        const std::string numeral = BoardRenderer::RowNumeral(v.top + i - 1);
        // 一, 二 and 三 are strokes across: the numerals with 十 show the labels' height.
        const size_t ten = numeral.find("十");
        // A kanji takes two bytes here, so a match at an odd offset would be made of the halves of
        // two neighbours and is not a real 十.
        if (ten != std::string::npos && ten % 2 == 0) {
            look.leastRowInk = std::min(look.leastRowInk, ink.height);
        }
        // Four bytes are two kanji; a clear column between them gives at least two runs.
        if (numeral.size() == 4 && ink.runs < 2) {
            ++look.numeralsRunTogether;
        }
    }
    return look;
}

void ExpectBandsAlongTheBoard(const BoardGeometry& g, const BoardScene& scene,
                              const std::function<Color(int x, int y)>& pixelAt)
{
    const Rect board = g.BoardRect();
    const Rect top = g.TopBandRect();
    const Rect left = g.LeftBandRect();
    // Since the bands end before their bottom and right edges, equal numbers mean that they touch
    // the board with neither gap nor overlap.
    EXPECT_EQ(top.bottom, board.top);
    EXPECT_EQ(left.right, board.left);
    EXPECT_EQ(top.left, left.left);
    EXPECT_EQ(top.top, left.top);
    EXPECT_EQ(top.right, board.right);
    EXPECT_EQ(left.bottom, board.bottom);
    EXPECT_EQ(board.top + g.margin, g.GridTop());
    EXPECT_EQ(board.left + g.margin, g.GridLeft());
    const BandLook look = MeasureBands(g, scene, pixelAt);
    EXPECT_GT(look.columnBandDistance, 0);
    // Two pixels are allowed for rounding and lines: a margin of 6 and a cell height of 24 give at
    // most 6 + 12 + 2 = 20. The check above also catches the -1 of a band that was not met.
    EXPECT_LE(look.columnBandDistance, g.margin + static_cast<int>(g.CellHeight() / 2) + 2);
    EXPECT_GT(look.rowBandDistance, 0);
    EXPECT_LE(look.rowBandDistance, g.margin + static_cast<int>(g.CellWidth() / 2) + 2);
    EXPECT_GE(look.leastColumnInk, kLeastColumnInk);
    EXPECT_GE(look.leastRowInk, kLeastNumeralInk);
    EXPECT_EQ(look.numeralsRunTogether, 0);
}

void ExpectBandsAlongTheBoard(const BoardView& view)
{
    // The callback reads the offscreen picture at x and y as they come, because MeasureBands has
    // already added the corner of g.rect.
    ExpectBandsAlongTheBoard(view.geometry, view.scene, [&view](int x, int y) {
        Color c;
        c.value = view.offscreen.DC().GetPixel(x, y);
        return c;
    });
}

}  // namespace testsupport
