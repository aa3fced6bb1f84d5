#include "support/BoardStaysPutSupport.h"

#include <algorithm>
#include <map>
#include <optional>

#include "model/rules/Move.h"
#include "model/rules/Position.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/board/views/BoardView.h"
#include "ui/controls/SkinDialog.h"

namespace testsupport {

namespace {

// A pixel of a grid line: dark in every channel (the lines are black on any board colour).
bool IsLine(Rgb c)
{
    constexpr int kDark = 100;
    return (c & 0xFF) < kDark && ((c >> 8) & 0xFF) < kDark && ((c >> 16) & 0xFF) < kDark;
}

// The corners of the grid (where its outer lines meet) in the view's pixels.
Point FirstCorner(const BoardGeometry& g)
{
    return Point{g.rect.left + g.ColumnX(g.visibleArea.left),
                 g.rect.top + g.RowY(g.visibleArea.top)};
}

Point LastCorner(const BoardGeometry& g)
{
    return Point{g.rect.left + g.ColumnX(g.visibleArea.right),
                 g.rect.top + g.RowY(g.visibleArea.bottom)};
}

std::string Text(const Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

}  // namespace

RecordBuilder::RecordBuilder(int size)
{
    record_.header.dataKind = 9;
    record_.game.rules.boardSize.SetSquare(size);
}

RecordBuilder& RecordBuilder::Kind(int dataKind)
{
    record_.header.dataKind = dataKind;
    return *this;
}

RecordBuilder& RecordBuilder::Moves(std::initializer_list<Point> points)
{
    for (const Point& p : points) {
        record_.mainLine.AppendMove(Move::At(p.x, p.y));
    }
    return *this;
}

RecordBuilder& RecordBuilder::Note(int key, const std::string& comment, int positionEvaluation,
                                   int moveEvaluation)
{
    VariationNode note;
    note.key = key;
    note.move = key > 0 ? record_.mainLine.MoveAt(key) : Move();
    note.comment = comment;
    note.positionEvaluation = positionEvaluation;
    note.moveEvaluation = moveEvaluation;
    record_.annotations.InsertOrdered(note);
    return *this;
}

RecordBuilder& RecordBuilder::Diagram(int key, Point move)
{
    ReferenceDiagram diagram;
    diagram.anchor = key;
    diagram.moves.AppendMove(Move::At(move.x, move.y));
    record_.diagrams.Add(diagram);
    return *this;
}

RecordBuilder& RecordBuilder::Setup(int colour, std::initializer_list<Point> points)
{
    for (const Point& p : points) {
        record_.game.rules.setup.Add(colour, p.x, p.y);
    }
    return *this;
}

RecordBuilder& RecordBuilder::DiagramNote(const std::string& comment, int positionEvaluation)
{
    ReferenceDiagram& diagram = record_.diagrams[record_.diagrams.GetCount()];
    diagram.comment = comment;
    diagram.positionEvaluation = positionEvaluation;
    return *this;
}

Point ClickAtPoint(BoardView& view, int x, int y, bool right)
{
    const Point p = ShownPointCentre(view, view.scene.GetPosition().size.x, x, y);
    TestHooks::MoveMouse(view, p.x, p.y);
    const Point landed = view.PointFromMouse();
    TestHooks::ClickAt(view, p.x, p.y, right);
    TestHooks::PumpEvents();
    return landed;
}

std::ostream& operator<<(std::ostream& out, const BoardPlacement& p)
{
    return out << "view " << Text(p.view) << ", board " << Text(p.board) << ", grid "
               << p.gridTopLeft.x << "," << p.gridTopLeft.y << " - " << p.gridBottomRight.x << ","
               << p.gridBottomRight.y;
}

BoardPlacement PlacementOf(const BoardView& view)
{
    const BoardGeometry& g = view.geometry;
    Rect board = g.BoardRect();
    board.Offset(g.rect.left, g.rect.top);
    return BoardPlacement{view.RectInParent(), board, FirstCorner(g), LastCorner(g)};
}

testing::AssertionResult GridDrawnAt(const BoardView& view)
{
    if (!view.IsReady()) {
        return testing::AssertionFailure() << "the board has no picture";
    }
    const BoardGeometry& g = view.geometry;
    // A stone on a corner point covers the lines' meeting there.
    auto covered = [&view, &g](int x, int y) {
        const Move record = view.scene.Settings().TransformPoint(Move::At(x, y), g.columns, false);
        return record.IsBoardPoint() &&
               view.scene.GetPosition().points.CellAt(record).HasContent(false);
    };
    const Point first = FirstCorner(g);
    const Point last = LastCorner(g);
    const bool firstOpen = !covered(g.visibleArea.left, g.visibleArea.top);
    const bool lastOpen = !covered(g.visibleArea.right, g.visibleArea.bottom);
    constexpr int kAlong = 3;   // pixels along a line from the corner
    constexpr int kBeyond = 2;  // pixels outside the grid
    const struct {
        const char* what;
        bool open;
        Point at;
        bool line;
    } probes[] = {
        {"the first corner", firstOpen, first, true},
        {"the first row line", firstOpen, Point{first.x + kAlong, first.y}, true},
        {"the first column line", firstOpen, Point{first.x, first.y + kAlong}, true},
        {"left of the first corner", firstOpen, Point{first.x - kBeyond, first.y}, false},
        {"above the first corner", firstOpen, Point{first.x, first.y - kBeyond}, false},
        {"the last corner", lastOpen, last, true},
        {"the last row line", lastOpen, Point{last.x - kAlong, last.y}, true},
        {"the last column line", lastOpen, Point{last.x, last.y - kAlong}, true},
        {"right of the last corner", lastOpen, Point{last.x + kBeyond, last.y}, false},
        {"below the last corner", lastOpen, Point{last.x, last.y + kBeyond}, false},
    };
    // Lines beyond the rows kept for them are written over the board's edge rows and hide them.
    Rect written = g.overflowArea;
    written.Offset(g.rect.left, g.rect.top);
    const auto hidden = [&g, &written](const Point& at) {
        return g.overflowRows > 0 && written.ContainsPoint(at);
    };
    const DeviceContext& dc = view.offscreen.DC();
    for (const auto& probe : probes) {
        if (probe.open && !hidden(probe.at) &&
            IsLine(dc.GetPixel(probe.at.x, probe.at.y)) != probe.line) {
            return testing::AssertionFailure()
                   << (probe.line ? "no grid line at " : "a grid line at ") << probe.what << " ("
                   << probe.at.x << "," << probe.at.y << ")";
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult CaptionsOffTheBoard(const BoardGeometry& g)
{
    if (g.sideTextRows == 0) {
        return testing::AssertionSuccess();
    }
    // The board's right and bottom edges lie outside it.
    const Rect board = g.BoardRect();
    const Rect& rows = g.sideTextArea;
    if (rows.left < board.right && board.left <= rows.right && rows.top < board.bottom &&
        board.top <= rows.bottom) {
        return testing::AssertionFailure()
               << "the captions (" << Text(rows) << ") lie over the board (" << Text(board) << ")";
    }
    return testing::AssertionSuccess();
}

AimedPoints::AimedPoints(const BoardView& view)
{
    const BoardGeometry& g = view.geometry;
    const Rect& v = g.visibleArea;
    const int middleX = (v.left + v.right) / 2;
    const int middleY = (v.top + v.bottom) / 2;
    const Point shown[] = {
        {v.left, v.top},    {v.right, v.top}, {v.left, v.bottom},  {v.right, v.bottom},
        {middleX, middleY}, {middleX, v.top}, {middleX, v.bottom},
    };
    for (const Point& p : shown) {
        const Point centre = g.PointCentre(p);
        aims_.push_back(Aim{p, Point{g.rect.left + centre.x, g.rect.top + centre.y}});
    }
}

testing::AssertionResult AimedPoints::LandOn(BoardView& view) const
{
    const int size = view.scene.GetPosition().size.x;
    for (const Aim& aim : aims_) {
        TestHooks::MoveMouse(view, aim.pixel.x, aim.pixel.y);
        TestHooks::PumpEvents();
        const Move record =
            view.scene.Settings().TransformPoint(Move::At(aim.shown.x, aim.shown.y), size, false);
        const Point expected = record.ToDisplayPair();
        const Point found = view.PointFromMouse();
        if (found != expected) {
            return testing::AssertionFailure()
                   << "the click aimed at " << expected.x << "-" << expected.y << " (pixel "
                   << aim.pixel.x << "," << aim.pixel.y << ") lands on " << found.x << "-"
                   << found.y;
        }
    }
    return testing::AssertionSuccess();
}

std::vector<PixelSize> TrialSizes(const Window& dialog)
{
    const PixelRect frame = dialog.WindowRect();
    // Asked for less than its least, the window takes its least.
    return {PixelSize{1, 1}, PixelSize{frame.Width(), frame.Height()}, PixelSize{1280, 1024}};
}

void ResizeAndSettle(SkinDialog& dialog, PixelSize size)
{
    const PixelRect frame = dialog.WindowRect();
    dialog.relayoutDelay = 0;
    dialog.MoveWindow(frame.left, frame.top, size.cx, size.cy);
    EXPECT_TRUE(SettleRelayout(dialog));
}

void ExpectBoardStaysPut(SkinDialog& dialog, BoardView& view, const std::vector<BoardStep>& steps,
                         const std::string& name)
{
    BoardPlacement start;
    std::optional<AimedPoints> aims;
    for (size_t i = 0; i < steps.size(); ++i) {
        const BoardStep& step = steps[i];
        SCOPED_TRACE(step.what);
        step.act();
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(dialog, PicturePath(name + "-" + std::to_string(i) + ".png"));
        EXPECT_TRUE(GridDrawnAt(view));
        EXPECT_TRUE(NothingBesideTheBoard(dialog, view));
        if (i == 0) {
            start = PlacementOf(view);
            aims.emplace(view);
            continue;
        }
        EXPECT_EQ(PlacementOf(view), start);
        EXPECT_TRUE(aims->LandOn(view));
    }
}

DrawnBoard DrawnBoardOf(BoardView& view)
{
    return DrawnBoard{view.scene, view.geometry, [&view] { view.Redraw(); }, view.offscreen};
}

std::ostream& operator<<(std::ostream& out, const LinesCase& c)
{
    static const char* const kPlacements[] = {"", "top", "bottom", "automatic"};
    static const char* const kStones[] = {"", ", stones at the top edge",
                                          ", stones at the bottom edge", ", stones at both edges"};
    return out << "last move on row " << c.row << kStones[c.edgeStones & kStonesAtBothEdges] << ", "
               << c.lines << " lines, placement " << kPlacements[c.placement];
}

std::vector<LinesCase> LinesCases()
{
    std::vector<LinesCase> cases;
    for (const int placement :
         {BoardDisplaySettings::kPlaceAutomatic, BoardDisplaySettings::kPlaceTop,
          BoardDisplaySettings::kPlaceBottom}) {
        for (const int row : {1, 3, 9, 11, 17, 19}) {
            for (const int stones : {0, kStonesAtTop, kStonesAtBottom, kStonesAtBothEdges}) {
                for (const int lines : {3, 4, 6}) {
                    cases.push_back(LinesCase{row, stones, lines, placement});
                }
            }
        }
    }
    return cases;
}

namespace {

constexpr int kLastColumn = 10;

// The rows of the edge away from a move on `row` of a 19-line board: the lower half's for a
// move in the upper half (up to row 10), else the upper half's.
bool FarEdgeIsTop(int row)
{
    return row > 10;
}

Position CasePosition(const LinesCase& c)
{
    Position p;
    p.size.SetSquare(19);
    int colour = 2;
    for (const int edge : {kStonesAtTop, kStonesAtBottom}) {
        if ((c.edgeStones & edge) == 0) {
            continue;
        }
        for (const int row :
             edge == kStonesAtTop ? std::vector<int>{1, 2} : std::vector<int>{18, 19}) {
            for (const int x : {3, 7, 13, 16}) {
                p.PlayMove(Move::At(x, row), colour, 0);
                colour = 3 - colour;
            }
        }
    }
    const Move last = Move::At(kLastColumn, c.row);
    p.PlayMove(last, 1, 0).flags.lastMove = 1;
    p.lastMove = last;
    static const char* const kLines[] = {"一行目 石の形を見る", "二行目 ハネに注意",
                                         "三行目 ここで打つ",   "四行目 まだ続く",
                                         "五行目 白の受け",     "六行目 最後の行"};
    for (int i = 0; i < c.lines; ++i) {
        p.note.comment += (i > 0 ? "\r\n" : "") + std::string(kLines[i]);
    }
    return p;
}

// The pixels that differ between two drawings of one board, and what they cover.
class LinesWritten {
public:
    LinesWritten(const BoardGeometry& g, const std::vector<Rgb>& with,
                 const std::vector<Rgb>& without, int stride)
        : g_(g), with_(with), without_(without), stride_(stride)
    {
    }

    bool Within(const Rect& r) const
    {
        for (int y = std::max(0, r.top); y <= std::min(g_.rect.bottom, r.bottom); ++y) {
            for (int x = std::max(0, r.left); x <= std::min(g_.rect.right, r.right); ++x) {
                if (Differs(x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

    // The most rows in a run that nothing changed, between two rows of `r` that something did.
    int WidestGap(const Rect& r) const
    {
        int widest = 0;
        std::optional<int> last;
        for (int y = std::max(0, r.top); y <= std::min(g_.rect.bottom, r.bottom); ++y) {
            if (!Within(Rect{r.left, y, r.right, y})) {
                continue;
            }
            if (last) {
                widest = std::max(widest, y - *last - 1);
            }
            last = y;
        }
        return widest;
    }

    // The differing pixels' columns in `r`, left and right, in the picture; none when nothing
    // differs there.
    std::optional<std::pair<int, int>> Columns(const Rect& r) const
    {
        std::optional<std::pair<int, int>> columns;
        for (int y = std::max(0, r.top); y <= std::min(g_.rect.bottom, r.bottom); ++y) {
            for (int x = std::max(0, r.left); x <= std::min(g_.rect.right, r.right); ++x) {
                if (Differs(x, y)) {
                    columns = columns ? std::make_pair(std::min(columns->first, x),
                                                       std::max(columns->second, x))
                                      : std::make_pair(x, x);
                }
            }
        }
        return columns;
    }

    // The differing pixels' rows, top and bottom, in the picture; none when nothing differs.
    std::optional<std::pair<int, int>> Rows(const Rect& r) const
    {
        std::optional<std::pair<int, int>> rows;
        for (int y = std::max(0, r.top); y <= std::min(g_.rect.bottom, r.bottom); ++y) {
            for (int x = std::max(0, r.left); x <= std::min(g_.rect.right, r.right); ++x) {
                if (Differs(x, y)) {
                    rows = rows ? std::make_pair(rows->first, y) : std::make_pair(y, y);
                    break;
                }
            }
        }
        return rows;
    }

private:
    bool Differs(int x, int y) const
    {
        const size_t at = static_cast<size_t>(y) * stride_ + x;
        return at < with_.size() && with_[at] != without_[at];
    }

    const BoardGeometry& g_;
    const std::vector<Rgb>& with_;
    const std::vector<Rgb>& without_;
    int stride_;
};

// A display point's cell in the picture, both edges included.
Rect CellInPicture(const BoardGeometry& g, int x, int y)
{
    const Point first = g.PointToPixel(Point{x, y});
    const Point next = g.PointToPixel(Point{x + 1, y + 1});
    return Rect{g.rect.left + first.x, g.rect.top + first.y, g.rect.left + next.x - 1,
                g.rect.top + next.y - 1};
}

// The cells of the position's stones, as shown.
std::vector<Rect> StoneCells(const BoardGeometry& g, const BoardScene& scene, const Position& p)
{
    std::vector<Rect> cells;
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            if (p.points.CellAt(Move::At(x, y)).info.stone == 0) {
                continue;
            }
            const Move shown = scene.Settings().TransformPoint(Move::At(x, y), 19, true);
            cells.push_back(CellInPicture(g, shown.x, shown.y));
        }
    }
    return cells;
}

bool AnyOverlaps(const std::vector<Rect>& cells, int top, int bottom)
{
    return std::any_of(cells.begin(), cells.end(),
                       [top, bottom](const Rect& c) { return c.top <= bottom && top <= c.bottom; });
}

// The pixels of the board's cells, from the first row's to the last row's.
Rect CellsInPicture(const BoardGeometry& g)
{
    const Rect first = CellInPicture(g, g.visibleArea.left, g.visibleArea.top);
    const Rect last = CellInPicture(g, g.visibleArea.right, g.visibleArea.bottom);
    return Rect{first.left, first.top, last.right, last.bottom};
}

// Whether every row of the lines written is lightened from the same left edge to the same right
// edge, those of the area the lines are laid in: the drawing `BoardSideTexts::kInset` pixels in
// on every side, and with the coordinates shown as far in again on both sides as the row
// numerals' band reaches from the drawing's left edge, so that no row touches the numerals.
testing::AssertionResult RowsShareTheAreasEdges(const BoardGeometry& g, const LinesWritten& written)
{
    // A row lightened with dots changes a pixel within one period of its edges.
    constexpr int kDotPeriod = 4;
    const int in = BoardSideTexts::kInset + (g.band > 0 ? g.LeftBandRect().right : 0);
    const int left = g.rect.left + in;
    const int right = g.rect.left + g.rect.Width() - 1 - in;
    for (int i = 1; i <= g.sideTextRows - g.unshownRows; ++i) {
        Rect row = g.SideTextRow(i);
        row.Offset(0, g.rect.top);
        const auto columns = written.Columns(Rect{g.rect.left, row.top, g.rect.right, row.bottom});
        // The last rows hold nothing where the count of the lines left out went up to a line
        // with text; the block's rows run on without a gap (`OneBlockAtOneEdge`).
        if (!columns) {
            continue;
        }
        if (columns->first < left || columns->first >= left + kDotPeriod ||
            columns->second > right || columns->second <= right - kDotPeriod) {
            return testing::AssertionFailure()
                   << "line " << i << " is written from " << columns->first << " to "
                   << columns->second << ", the lines' area runs from " << left << " to " << right;
        }
    }
    return testing::AssertionSuccess();
}

// Whether the lines written stand in one block at one edge, in the order of their lines: the
// rows they change run on with no wider gap than a row and the column numbers' band, and reach
// an edge row; all of them with one left and one right edge (`RowsShareTheAreasEdges`).
testing::AssertionResult OneBlockAtOneEdge(const BoardGeometry& g, const LinesWritten& written)
{
    const auto rows = written.Rows(g.rect);
    if (!rows) {
        return testing::AssertionFailure() << "no line written";
    }
    const Rect cells = CellsInPicture(g);
    // Off the board, where the rows' lightening may change nothing, a row's text is all that
    // shows of it.
    const int allowed = BoardSideTexts::kRowHeight + (g.band > 0 ? g.TopBandRect().Height() : 0);
    const int gap = written.WidestGap(g.rect);
    if (gap > allowed) {
        return testing::AssertionFailure()
               << "the lines stand in two places, " << gap << " rows apart (rows " << rows->first
               << " to " << rows->second << ")";
    }
    // The last rows laid out hold nothing where the count of the lines left out went up to a
    // line with text: the block reaches as far as they do.
    int end = rows->second;
    for (int i = g.sideTextRows - g.unshownRows; i >= 1; --i) {
        Rect row = g.SideTextRow(i);
        row.Offset(g.rect.left, g.rect.top);
        if (written.Within(row)) {
            break;
        }
        end = std::max(end, row.bottom);
    }
    const int cell = static_cast<int>(g.CellHeight());
    if (rows->first > cells.top + cell && end < cells.bottom - cell) {
        return testing::AssertionFailure()
               << "the lines stand at neither edge (rows " << rows->first << " to " << end << ")";
    }
    for (int i = 2; i <= g.sideTextRows - g.unshownRows; ++i) {
        if (g.SideTextRow(i).top <= g.SideTextRow(i - 1).top) {
            return testing::AssertionFailure() << "line " << i << " stands above line " << i - 1;
        }
    }
    return RowsShareTheAreasEdges(g, written);
}

// The rows over the board that the block of lines would take at the other edge.
Rect OtherEdgeRows(const BoardGeometry& g, bool atTop, int lines)
{
    // At the top the rows above the board hold the first lines and the rest follow below them.
    BoardGeometry room = g;
    room.sideTextArea = g.RowsAboveTheBoard(lines);
    const int over = lines - g.LinesAboveTheBoard(lines);
    Rect other = atTop      ? g.SideTextBand(false, lines)
                 : over > 0 ? room.OverflowBand(true, true, over)
                            : room.sideTextArea;
    other.Offset(g.rect.left, g.rect.top);
    return other;
}

// Checks one drawing of a case against the rules of where its lines may stand.
testing::AssertionResult LinesStandRight(const LinesCase& c, const BoardGeometry& g,
                                         const BoardScene& scene, const Position& p,
                                         const LinesWritten& written)
{
    const testing::AssertionResult block = OneBlockAtOneEdge(g, written);
    if (!block) {
        return block;
    }
    const Move shown = scene.Settings().TransformPoint(p.lastMove, 19, true);
    if (written.Within(CellInPicture(g, shown.x, shown.y))) {
        return testing::AssertionFailure() << "a line covers the last move's cell";
    }
    const Rect whole = g.rect;
    if (c.placement != BoardDisplaySettings::kPlaceAutomatic) {
        const int middle = whole.top + whole.Height() / 2;
        const bool top = c.placement == BoardDisplaySettings::kPlaceTop;
        const Rect wrongHalf = top ? Rect{whole.left, middle, whole.right, whole.bottom}
                                   : Rect{whole.left, whole.top, whole.right, middle - 1};
        if (written.Within(wrongHalf)) {
            return testing::AssertionFailure() << "a line stands in the other half";
        }
        return testing::AssertionSuccess();
    }
    // The lines over the board: the rows of the cells they reach.
    const Rect cells = CellsInPicture(g);
    const std::vector<Rect> stones = StoneCells(g, scene, p);
    const auto over = written.Rows(cells);
    if (!over || !AnyOverlaps(stones, over->first, over->second)) {
        return testing::AssertionSuccess();
    }
    // They hide a stone: the rows they would take at the other edge hide one too, and they
    // stand away from the move.
    const bool atTop = over->first - cells.top < cells.bottom - over->second;
    const Rect other = OtherEdgeRows(g, atTop, c.lines);
    if (!AnyOverlaps(stones, other.top, other.bottom)) {
        return testing::AssertionFailure()
               << "the lines hide a stone at the " << (atTop ? "top" : "bottom")
               << " where the other edge had none under them (rows " << over->first << " to "
               << over->second << "; the other edge's " << other.top << " to " << other.bottom
               << ")";
    }
    if (atTop != FarEdgeIsTop(c.row)) {
        return testing::AssertionFailure() << "the lines hide a stone at the edge of the move";
    }
    return testing::AssertionSuccess();
}

}  // namespace

void ExpectLinesKeepOffTheMove(const DrawnBoard& board, const std::string& name)
{
    BoardScene& scene = board.scene;
    const BoardGeometry& g = board.geometry;
    Position* const shown = scene.position;
    const BoardDisplaySettings settings = *scene.settings;
    const std::string firstText = scene.firstText;
    const std::string lastText = scene.lastText;
    ASSERT_LT(g.offGridRows, 3) << "the board keeps rows for every line of the table";
    scene.firstText.clear();
    scene.lastText.clear();
    scene.settings->showExplanations = 1;
    int number = 0;
    // Where the grid lies with an empty board, for each placement (the kept rows follow it).
    std::map<int, std::pair<Point, Point>> start;
    // The pictures of each case, with and without its comment, read into the same memory.
    std::vector<Rgb> with;
    std::vector<Rgb> without;
    for (const LinesCase& c : LinesCases()) {
        SCOPED_TRACE(testing::Message() << c);
        scene.settings->explanationPlacement = c.placement;
        Position p;
        p.size.SetSquare(19);
        scene.position = &p;
        if (start.count(c.placement) == 0) {
            board.draw();
            start.emplace(c.placement, std::make_pair(FirstCorner(g), LastCorner(g)));
        }
        const auto corners = start.at(c.placement);
        p = CasePosition(c);
        board.draw();
        board.picture.Bitmap().ReadPixels(with);
        const BoardGeometry laidOut = g;
        EXPECT_EQ(std::make_pair(FirstCorner(g), LastCorner(g)), corners);
        if (c.lines == 6) {
            board.picture.Bitmap().SavePng(
                PicturePath(name + "-" + std::to_string(++number) + ".png"));
        }
        p.note.comment.clear();
        board.draw();
        EXPECT_EQ(std::make_pair(FirstCorner(g), LastCorner(g)), corners);
        board.picture.Bitmap().ReadPixels(without);
        const int stride = board.picture.Bitmap().Size().cx;
        EXPECT_TRUE(
            LinesStandRight(c, laidOut, scene, p, LinesWritten(laidOut, with, without, stride)));
    }
    scene.position = shown;
    *scene.settings = settings;
    scene.firstText = firstText;
    scene.lastText = lastText;
    board.draw();
}

namespace {

// The cells whose pixels differ between the view as drawn and drawn without its explanation
// lines; the view is drawn again as it was.
class CoveredCells {
public:
    explicit CoveredCells(BoardView& view)
        : g_(view.geometry), with_(view.offscreen.Bitmap().Pixels())
    {
        // Without the scene's texts too: they would stand elsewhere alone.
        BoardDisplaySettings& s = *view.scene.settings;
        const BoardDisplaySettings shown = s;
        s.showExplanations = 0;
        s.showSceneTexts = 0;
        view.Redraw();
        without_ = view.offscreen.Bitmap().Pixels();
        stride_ = view.offscreen.Bitmap().Size().cx;
        s = shown;
        view.Redraw();
    }

    bool Covered(int x, int y) const
    {
        const Rect cell = CellInPicture(g_, x, y);
        for (int py = std::max(0, cell.top); py <= cell.bottom; ++py) {
            for (int px = std::max(0, cell.left); px <= cell.right; ++px) {
                const size_t at = static_cast<size_t>(py) * stride_ + px;
                if (at < with_.size() && at < without_.size() && with_[at] != without_[at]) {
                    return true;
                }
            }
        }
        return false;
    }

    LinesWritten Written() const { return LinesWritten(g_, with_, without_, stride_); }

private:
    const BoardGeometry& g_;
    std::vector<Rgb> with_;
    std::vector<Rgb> without_;
    int stride_ = 0;
};

// The position's comment of `lines` numbered lines.
std::string NumberedLines(int lines)
{
    std::string comment;
    for (int i = 1; i <= lines; ++i) {
        comment += (i > 1 ? "\r\n" : "") + std::to_string(i) + "行目の解説 ここまで読める";
    }
    return comment;
}

// The comment cut from its end until the scene shows `lines` lines in all.
void CutToLines(BoardScene& scene, Position& p, int lines)
{
    StringArray built;
    for (BoardSideTexts::Build(scene, built); built.GetCount() > lines;
         BoardSideTexts::Build(scene, built)) {
        const size_t end = p.note.comment.rfind("\r\n");
        p.note.comment.resize(end == std::string::npos ? 0 : end);
    }
}

}  // namespace

testing::AssertionResult LastMoveInSight(BoardView& view)
{
    const BoardGeometry& g = view.geometry;
    const Move shown =
        view.scene.Settings().TransformPoint(view.scene.GetPosition().lastMove, g.columns, true);
    if (!shown.IsBoardPoint()) {
        return testing::AssertionFailure() << "no last move on the board";
    }
    if (CoveredCells(view).Covered(shown.x, shown.y)) {
        return testing::AssertionFailure()
               << "a line is written over the last move " << shown.x << "-" << shown.y;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult LinesHideNothing(BoardView& view)
{
    const BoardGeometry& g = view.geometry;
    const CoveredCells covered(view);
    const Rect& v = g.visibleArea;
    for (int x = v.left; x <= v.right; ++x) {
        for (int y = v.top; y <= v.bottom; ++y) {
            const Move record =
                view.scene.Settings().TransformPoint(Move::At(x, y), g.columns, false);
            if (record.IsBoardPoint() &&
                view.scene.GetPosition().points.CellAt(record).HasContent(false) &&
                covered.Covered(x, y)) {
                return testing::AssertionFailure()
                       << "a line is written over what " << x << "-" << y << " shows";
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult LinesInOneBlock(BoardView& view)
{
    const CoveredCells covered(view);
    return OneBlockAtOneEdge(view.geometry, covered.Written());
}

std::vector<Rgb> PixelsWithoutLines(const DrawnBoard& board)
{
    BoardDisplaySettings& s = *board.scene.settings;
    const BoardDisplaySettings shown = s;
    s.showExplanations = 0;
    s.showSceneTexts = 0;
    board.draw();
    std::vector<Rgb> without = board.picture.Bitmap().Pixels();
    s = shown;
    board.draw();
    return without;
}

testing::AssertionResult LinesInOneBlock(const DrawnBoard& board)
{
    board.draw();
    const BoardGeometry g = board.geometry;
    const std::vector<Rgb> with = board.picture.Bitmap().Pixels();
    const std::vector<Rgb> without = PixelsWithoutLines(board);
    return OneBlockAtOneEdge(g, LinesWritten(g, with, without, board.picture.Bitmap().Size().cx));
}

testing::AssertionResult LeftOutLinesAreTold(const DrawnBoard& board, int lines,
                                             const std::string& name)
{
    Position& p = *board.scene.position;
    const std::string comment = p.note.comment;
    p.note.comment = NumberedLines(lines);
    board.draw();
    board.picture.Bitmap().SavePng(PicturePath(name + ".png"));
    const BoardGeometry g = board.geometry;
    const std::vector<Rgb> told = board.picture.Bitmap().Pixels();
    const int shown = g.sideTextRows - g.unshownRows;
    CutToLines(board.scene, p, shown);
    board.draw();
    const std::vector<Rgb> plain = board.picture.Bitmap().Pixels();
    p.note.comment = comment;
    board.draw();
    if (g.unshownRows == 0) {
        return testing::AssertionFailure() << "all " << g.sideTextRows << " lines are shown";
    }
    const LinesWritten sign(g, told, plain, board.picture.Bitmap().Size().cx);
    Rect last = g.SideTextRow(shown);
    last.Offset(g.rect.left, g.rect.top);
    if (!sign.Within(last)) {
        return testing::AssertionFailure()
               << "the last line shown, " << shown << " of " << g.sideTextRows
               << ", does not say that lines are left out";
    }
    const auto rows = sign.Rows(g.rect);
    if (rows->first < last.top || rows->second > last.bottom) {
        return testing::AssertionFailure()
               << "the lines shown are not the first " << shown << " in order: rows " << rows->first
               << " to " << rows->second << " differ, the last line stands at " << last.top
               << " to " << last.bottom;
    }
    return testing::AssertionSuccess();
}

}  // namespace testsupport
