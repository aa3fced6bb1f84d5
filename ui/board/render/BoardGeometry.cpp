#include "ui/board/render/BoardGeometry.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "model/rules/Position.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"

namespace {

// Boards up to this many lines are always shown whole by the automatic window.
constexpr int kSmallBoardLines = 13;
// A label's height is this share of a cell, its font's average width this share of its height
// (a digit is as wide, a kanji twice as wide); column numbers have up to two digits, row
// numerals up to two kanji.
constexpr double kLabelShare = 0.6;
constexpr double kLabelWidthShare = 0.4;
constexpr int kNumberDigits = 2;
constexpr int kNumeralChars = 2;
// The share of its cell that a label's font may fill and still leave a clear line between its
// strokes and its neighbours'.
constexpr double kApartShare = 0.8;
// Pixels between a label and the edges of its band.
constexpr int kLabelPadding = 2;
// Products of a cell size and its count that differ by less than this are the same pixel.
constexpr double kPixelEpsilon = 1e-6;
// Times the room for the lines is taken again where taking it narrowed their rows.
constexpr int kSideTextRoomTries = 3;

// Half the room left over beside the grid, in whole pixels.
int HalfOf(double spare)
{
    return spare > kPixelEpsilon ? static_cast<int>(spare / 2 + kPixelEpsilon) : 0;
}

// Whether two rectangles that include their corners share a pixel.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void BoardGeometry::Layout(const Rect& area, const BoardScene& scene)
{
    const BoardDisplaySettings& s = scene.Settings();
    rect = area;
    // A board side out of range (a damaged record) is drawn as the default board: a side of 0
    // would divide by zero below.
    const BoardSize& size = scene.GetPosition().size;
    columns = size.IsValid() ? size.x : BoardSize::kMaxLines;
    rows = size.IsValid() ? size.y : BoardSize::kMaxLines;
    visibleArea = s.visibleArea;
    margin = s.marginOn ? rect.Width() / 80 : 0;
    band = 0;
    if (s.showCoordinates) {
        band = scene.printing ? rect.Width() / 25
                              : static_cast<int>(scene.scalePercent * s.coordinateWidth * 0.01);
    }
    rowBand = band;
    labelsKeepApart = scene.page != 0 && scene.printing == 0;
    cellAspect = s.cellAspect > 0 ? s.cellAspect : 0;
    reservedTop = 0;
    reservedBottom = 0;
    visibleArea.right = std::min(visibleArea.right, columns);
    visibleArea.bottom = std::min(visibleArea.bottom, rows);
    if (s.autoViewArea) {
        ApplyAutoView(scene);
    }
    // A damaged or empty window would leave no cell to draw: show the whole board instead.
    if (visibleArea.left < 1 || visibleArea.top < 1 || VisibleColumns() < 1 || VisibleRows() < 1) {
        visibleArea.Set(1, 1, columns, rows);
    }
    FitBandsToLabels();
    PlaceSideTexts(scene);
}

void BoardGeometry::FitBandsToLabels()
{
    if (band <= 0) {
        return;
    }
    // The labels are sized from the cells, which the wider bands then make a little smaller:
    // the labels only shrink, so they still fit.
    const int label = LabelHeight();
    const int numeral = 2 * kNumeralChars * LabelWidth();
    rowBand = std::max(band, numeral + 2 * kLabelPadding);
    band = std::max(band, label + 2 * kLabelPadding);
}

int BoardGeometry::LabelHeight() const
{
    const int cell = static_cast<int>(static_cast<int>(CellWidth()) * kLabelShare);
    // No higher than its row, nor so high that a column number outgrows its column.
    const double numberWidth = kNumberDigits * kLabelWidthShare;
    const double room = labelsKeepApart ? kApartShare : 1.0;
    const int pitch =
        static_cast<int>(room * std::min(static_cast<int>(CellHeight()),
                                         static_cast<int>(CellWidth() / numberWidth)));
    return std::max(1, std::min(std::max(cell, kLeastLabelHeight), pitch));
}

int BoardGeometry::LabelWidth() const
{
    return std::max(1, static_cast<int>(LabelHeight() * kLabelWidthShare + 0.5));
}

// The lines go to the edge the settings ask for when no stone lies under them there, else to
// the other edge when that one is clear; when both hold stones under the rows, the grid makes
// room for them on the asked edge (it then keeps its size where the room beside it suffices).
// Lines that find no row inside the drawing are the last ones, never the first.
void BoardGeometry::PlaceSideTexts(const BoardScene& scene)
{
    sideTextRows = 0;
    sideTextArea = Rect{};
    overflowRows = 0;
    overflowArea = Rect{};
    unshownRows = 0;
    sideTextWidth = SideTextBounds().Width();
    StringArray built;
    BoardSideTexts::Build(scene, built);
    if (offGridRows > 0) {
        PlaceOffGrid(scene, built);
        return;
    }
    int k = CountWrittenLines(scene, built);
    if (k == 0 || SideTextBand(true, 1).Height() < BoardSideTexts::kRowHeight) {
        return;
    }
    const bool preferTop =
        BoardSideTexts::PreferredPlacement(scene) == BoardDisplaySettings::kPlaceTop;
    const std::optional<bool> clear =
        ClearEdge(scene, preferTop, [this, k](bool top) { return SideTextBand(top, k); });
    const bool top = clear.value_or(preferTop);
    if (!clear) {
        ReserveSideTextRoom(preferTop, k);
        // A grid that keeps its shape gets smaller for the room and moves in from the sides,
        // its numerals with it: the rows get narrower, and the lines may need more of them.
        for (int i = 0; i < kSideTextRoomTries && SideTextBounds().Width() < sideTextWidth; ++i) {
            k = CountWrittenLines(scene, built);
            ReserveSideTextRoom(preferTop, k);
        }
    }
    sideTextRows = k;
    const int shown = MostLines(k, [this, top](int m) { return SideTextBand(top, m); });
    unshownRows = k - shown;
    sideTextArea = SideTextBand(top, shown);
}

std::optional<bool> BoardGeometry::ClearEdge(const BoardScene& scene, bool preferTop,
                                             const std::function<Rect(bool)>& rowsAt) const
{
    for (const bool top : {preferTop, !preferTop}) {
        if (!HidesContent(rowsAt(top), scene)) {
            return top;
        }
    }
    return std::nullopt;
}

int BoardGeometry::CountWrittenLines(const BoardScene& scene, const StringArray& built)
{
    sideTextWidth = SideTextBounds().Width();
    return WrittenSideTexts(built, scene.Settings().userOrientation).GetCount();
}

const StringArray& BoardGeometry::WrittenSideTexts(const StringArray& built,
                                                   const Orientation& orientation) const
{
    // No drawing holds more rows than its height has room for: the lines after those are only
    // counted, so a comment of many thousand lines is laid out in time.
    const int rowsWritten = rect.Height() / BoardSideTexts::kRowHeight + 1;
    const bool same = lastWritten_ && lastWritten_->width == sideTextWidth &&
                      lastWritten_->rowsWritten == rowsWritten &&
                      lastWritten_->orientation == orientation &&
                      lastWritten_->built.GetCount() == built.GetCount() &&
                      std::equal(built.begin(), built.end(), lastWritten_->built.begin());
    if (!same) {
        lastWritten_.emplace();
        lastWritten_->built.Assign(built);
        lastWritten_->orientation = orientation;
        lastWritten_->width = sideTextWidth;
        lastWritten_->rowsWritten = rowsWritten;
        lastWritten_->written =
            BoardSideTexts::Written(built, orientation, sideTextWidth, rowsWritten);
    }
    return lastWritten_->written;
}

// One area for every row: a row above the board that started at the drawing's edge would stand
// left of the rows beside the numerals below it, one paragraph with two margins.
Rect BoardGeometry::SideTextBounds() const
{
    int in = BoardSideTexts::kInset;
    if (band > 0) {
        in += std::max(0, LeftBandRect().right);
    }
    return Rect{in, BoardSideTexts::kInset, rect.Width() - 1 - in,
                rect.Height() - 1 - BoardSideTexts::kInset};
}

// The room is kept for the owner's rows whatever the position shows, so the grid stays put;
// a position's lines stand together in one block at one edge. With the placement set, the
// lines beyond the room go next to it. With the automatic placement the block goes to an edge
// where it hides nothing, else to the edge away from the last move: at the top the room holds
// the first lines and the rest follow below the column numbers; at the bottom all of them stand
// over the board's bottom rows and the room stays empty. No line is written over the last move.
void BoardGeometry::PlaceOffGrid(const BoardScene& scene, const StringArray& built)
{
    const int placement = scene.Settings().explanationPlacement;
    const bool top = placement != BoardDisplaySettings::kPlaceBottom;
    if (SideTextBand(top, 1).Height() < BoardSideTexts::kRowHeight) {
        return;
    }
    const int h = rect.Height();
    const int reach = BoardSideTexts::kInset + offGridRows * BoardSideTexts::kRowHeight;
    // The kept rows lie off the board, its margin (the board's frame) included.
    const Rect board = BoardRect();
    const int boardTop = band > 0 ? TopBandRect().top : board.top;
    const bool reachesIn = top ? reach > boardTop : h - reach < board.bottom;
    if (reachesIn) {
        (top ? reservedTop : reservedBottom) = std::min(reach, h / 2);
    }
    const int lines = CountWrittenLines(scene, built);
    if (lines == 0) {
        return;
    }
    const int kept = top ? LinesAboveTheBoard(lines) : std::min(lines, offGridRows);
    sideTextRows = lines;
    sideTextArea = top ? RowsAboveTheBoard(lines) : SideTextBand(false, kept);
    overflowRows = lines - kept;
    if (overflowRows == 0) {
        return;
    }
    if (placement == BoardDisplaySettings::kPlaceAutomatic) {
        // The rows the lines would take over the board at each edge.
        const auto rowsAt = [this, lines](bool atTop) {
            return atTop ? OverflowBand(true, true, overflowRows) : SideTextBand(false, lines);
        };
        const bool awayTop =
            BoardSideTexts::PreferredPlacement(scene) == BoardDisplaySettings::kPlaceTop;
        const bool overTop = ClearEdge(scene, awayTop, rowsAt).value_or(awayTop);
        if (!overTop && PlaceBlockAtBottom(scene, lines, kept)) {
            return;
        }
    }
    KeepOverflowInSight(scene, top);
}

int BoardGeometry::LinesAboveTheBoard(int lines) const
{
    const int kept = std::min(lines, offGridRows);
    if (band <= 0) {
        return kept;
    }
    const int room = (TopBandRect().top - BoardSideTexts::kInset) / BoardSideTexts::kRowHeight;
    return room < kept ? kept : std::min(lines, room);
}

// A block that the room above the column numbers holds stands at the top of the drawing, as it
// does without them; one that goes on below them fills the room down to the column numbers, so
// that nothing but their band lies between its lines.
Rect BoardGeometry::RowsAboveTheBoard(int lines) const
{
    const int above = LinesAboveTheBoard(lines);
    const Rect rows = SideTextBand(true, above);
    if (band <= 0 || above == lines || rows.top >= TopBandRect().top) {
        return rows;
    }
    const int bandTop = TopBandRect().top;
    return Rect{rows.left, bandTop - above * BoardSideTexts::kRowHeight, rows.right, bandTop - 1};
}

bool BoardGeometry::PlaceBlockAtBottom(const BoardScene& scene, int lines, int kept)
{
    const int shown = MostLines(
        lines, [this](int m) { return SideTextBand(false, m); }, &scene);
    // Where the bottom would show fewer lines than the room at the top holds, the top serves.
    if (shown < kept) {
        return false;
    }
    sideTextArea = SideTextBand(false, shown);
    overflowRows = 0;
    unshownRows = lines - shown;
    return true;
}

Rect BoardGeometry::OverflowBand(bool atTop, bool roomAtTop, int lines) const
{
    if (atTop != roomAtTop) {
        return SideTextBand(atTop, lines);
    }
    const int height = lines * BoardSideTexts::kRowHeight;
    const Rect bounds = SideTextBounds();
    Rect rows{bounds.left, 0, bounds.right, 0};
    if (atTop) {
        // Below the column numbers: the first of the board's rows.
        rows.top = sideTextArea.bottom + 1;
        if (band > 0) {
            rows.top = std::max(rows.top, TopBandRect().bottom);
        }
        rows.bottom = rows.top + height - 1;
    } else {
        rows.bottom = sideTextArea.top - 1;
        rows.top = rows.bottom - height + 1;
    }
    return rows;
}

// The lines next to the room that would reach the last move's cell, or leave the drawing, are
// not written: the move they speak of stays in sight.
void BoardGeometry::KeepOverflowInSight(const BoardScene& scene, bool roomAtTop)
{
    const int shown = MostLines(
        overflowRows, [this, roomAtTop](int m) { return OverflowBand(roomAtTop, roomAtTop, m); },
        &scene);
    unshownRows = overflowRows - shown;
    overflowRows = shown;
    overflowArea = shown > 0 ? OverflowBand(roomAtTop, roomAtTop, shown) : Rect{};
}

int BoardGeometry::MostLines(int lines, const std::function<Rect(int)>& rowsOf,
                             const BoardScene* keepOffMoveOf) const
{
    std::optional<Rect> cell;
    if (keepOffMoveOf != nullptr) {
        const Position& position = keepOffMoveOf->GetPosition();
        const Move shown =
            keepOffMoveOf->Settings().TransformPoint(position.lastMove, columns, true);
        if (shown.IsBoardPoint() && visibleArea.Contains(shown.x, shown.y)) {
            cell = CellPixels(shown.x, shown.y);
        }
    }
    const auto fits = [this, &cell](const Rect& rows) {
        return rows.top >= 0 && rows.bottom < rect.Height() && !(cell && Overlap(rows, *cell));
    };
    int m = lines;
    while (m > 0 && !fits(rowsOf(m))) {
        --m;
    }
    return m;
}

Rect BoardGeometry::SideTextRow(int i) const
{
    const int h = BoardSideTexts::kRowHeight;
    // At the top the kept rows hold the first lines; at the bottom the last ones, the lines
    // over the board coming before them. Lines past the shown rows get no row.
    const bool overflowAbove = overflowRows > 0 && overflowArea.top < sideTextArea.top;
    const int kept = sideTextRows - overflowRows - unshownRows;
    if (i > sideTextRows - unshownRows) {
        return Rect{0, 0, -1, -1};
    }
    Rect area = sideTextArea;
    int index = i;
    if (overflowAbove && i <= overflowRows) {
        area = overflowArea;
    } else if (overflowAbove) {
        index = i - overflowRows;
    } else if (overflowRows > 0 && i > kept) {
        area = overflowArea;
        index = i - kept;
    }
    return Rect{area.left, area.top + (index - 1) * h, area.right, area.top + index * h - 1};
}

void BoardGeometry::ReserveSideTextRoom(bool top, int lines)
{
    // The rows end this far from the edge; at the top they stay clear of the band, elsewhere
    // they may reach over the board's margin.
    const int reach = BoardSideTexts::kInset + lines * BoardSideTexts::kRowHeight;
    const int beside = top && band > 0 ? 0 : margin;
    const int room = std::min(std::max(0, reach - beside), rect.Height() / 2);
    if (top) {
        reservedTop = room;
    } else {
        reservedBottom = room;
    }
}

int BoardGeometry::TopOfBoardContent() const
{
    return band > 0 ? TopBandRect().top : CellArea().top;
}

Rect BoardGeometry::SideTextBand(bool top, int lines) const
{
    const Rect area = SideTextBounds();
    const int height = lines * BoardSideTexts::kRowHeight;
    // A drawing too narrow for a row beside the numerals has no room for the lines.
    if (area.Height() < BoardSideTexts::kRowHeight || area.Width() < 1) {
        return Rect{area.left, area.top, area.right, area.top - 1};
    }
    Rect rows = top ? Rect{area.left, area.top, area.right, area.top + height - 1}
                    : Rect{area.left, area.bottom - height + 1, area.right, area.bottom};
    if (band <= 0) {
        return rows;
    }
    // Above the column numbers where they leave the room, else below them.
    const Rect topBand = TopBandRect();
    if (top && rows.bottom >= topBand.top) {
        rows.Offset(0, topBand.bottom - rows.top);
    }
    return rows;
}

bool BoardGeometry::HidesContent(const Rect& bandRect, const BoardScene& scene) const
{
    const BoardDisplaySettings& s = scene.Settings();
    const PointTable& points = scene.GetPosition().points;
    for (int x = visibleArea.left; x <= visibleArea.right; ++x) {
        for (int y = visibleArea.top; y <= visibleArea.bottom; ++y) {
            const Move record = s.TransformPoint(Move::At(x, y), columns, false);
            if (!record.IsBoardPoint() || !points.CellAt(record).HasContent(false)) {
                continue;
            }
            if (Overlap(CellPixels(x, y), bandRect)) {
                return true;
            }
        }
    }
    return false;
}

void BoardGeometry::ApplyAutoView(const BoardScene& scene)
{
    AutoViewArea(scene.GetPosition().points.UsedRect());
    visibleArea = scene.Settings().userOrientation.TransformRect(visibleArea, columns);
}

double BoardGeometry::RoomWidth() const
{
    return static_cast<double>(rect.Width() - 2 * margin - rowBand);
}

double BoardGeometry::RoomHeight() const
{
    return static_cast<double>(rect.Height() - 2 * margin - band - reservedTop - reservedBottom);
}

double BoardGeometry::CellWidth() const
{
    const double w = RoomWidth() / VisibleColumns();
    if (cellAspect > 0) {
        const double h = RoomHeight() / VisibleRows();
        if (w * cellAspect > h) {
            return h / cellAspect;
        }
    }
    return w;
}

double BoardGeometry::CellHeight() const
{
    const double h = RoomHeight() / VisibleRows();
    if (cellAspect > 0) {
        const double w = RoomWidth() / VisibleColumns();
        if (h > w * cellAspect) {
            return w * cellAspect;
        }
    }
    return h;
}

int BoardGeometry::SpareX() const
{
    return HalfOf(RoomWidth() - CellWidth() * VisibleColumns());
}

int BoardGeometry::SpareY() const
{
    return HalfOf(RoomHeight() - CellHeight() * VisibleRows());
}

int BoardGeometry::GridLeft() const
{
    return margin + rowBand + SpareX();
}

int BoardGeometry::GridTop() const
{
    return margin + band + reservedTop + SpareY();
}

int BoardGeometry::CellSize() const
{
    return std::min(static_cast<int>(CellWidth()), static_cast<int>(CellHeight()));
}

Point BoardGeometry::PointToPixel(const Point& p) const
{
    return Point{static_cast<int>(CellWidth() * (p.x - visibleArea.left) + GridLeft()),
                 static_cast<int>(CellHeight() * (p.y - visibleArea.top) + GridTop())};
}

Rect BoardGeometry::CellPixels(int x, int y) const
{
    const Point first = PointToPixel(Point{x, y});
    const Point next = PointToPixel(Point{x + 1, y + 1});
    return Rect{first.x, first.y, next.x - 1, next.y - 1};
}

Point BoardGeometry::PointCentre(const Point& p) const
{
    Point c = PointToPixel(p);
    c.Offset(static_cast<int>(CellWidth()) / 2, static_cast<int>(CellHeight()) / 2);
    return c;
}

Rect BoardGeometry::PointRect(const Point& p) const
{
    Rect r;
    r.SetTopLeft(PointToPixel(p));
    r.SetBottomRight(PointToPixel(Point{p.x + 1, p.y + 1}));
    return r;
}

bool BoardGeometry::Contains(const Point& pixel) const
{
    const Rect e = CellArea();
    return pixel.x >= rect.left + e.left && pixel.x <= rect.left + e.right &&
           pixel.y >= rect.top + e.top && pixel.y <= rect.top + e.bottom;
}

Rect BoardGeometry::CellArea() const
{
    const int left = GridLeft();
    const int top = GridTop();
    return Rect{left, top, left + UsedWidth() - 1, top + UsedHeight() - 1};
}

int BoardGeometry::UsedWidth() const
{
    return static_cast<int>(CellWidth() * VisibleColumns() + kPixelEpsilon);
}

int BoardGeometry::UsedHeight() const
{
    return static_cast<int>(CellHeight() * VisibleRows() + kPixelEpsilon);
}

Point BoardGeometry::PixelToPoint(const Point& pixel) const
{
    const Point offset{pixel.x - rect.left, pixel.y - rect.top};
    Point p{static_cast<int>((offset.x - GridLeft()) / CellWidth()) + visibleArea.left,
            static_cast<int>((offset.y - GridTop()) / CellHeight()) + visibleArea.top};
    // The division can land one cell short (or past) at a cell's first pixel, since the
    // drawing truncates where each cell starts: the point is the cell drawn at the pixel.
    if (PointToPixel(Point{p.x + 1, p.y}).x <= offset.x) {
        ++p.x;
    } else if (PointToPixel(p).x > offset.x) {
        --p.x;
    }
    if (PointToPixel(Point{p.x, p.y + 1}).y <= offset.y) {
        ++p.y;
    } else if (PointToPixel(p).y > offset.y) {
        --p.y;
    }
    return p;
}

int BoardGeometry::ColumnX(int column) const
{
    return static_cast<int>(CellWidth() * (column - visibleArea.left + 0.5) + GridLeft());
}

int BoardGeometry::RowY(int row) const
{
    return static_cast<int>(CellHeight() * (row - visibleArea.top + 0.5) + GridTop());
}

Rect BoardGeometry::GridExtent() const
{
    const int left = GridLeft();
    const int top = GridTop();
    const int right = left + UsedWidth();
    const int bottom = top + UsedHeight();
    Rect e;
    e.left = visibleArea.left > 1 ? left : static_cast<int>(CellWidth() * 0.5 + left);
    e.top = visibleArea.top > 1 ? top : static_cast<int>(CellHeight() * 0.5 + top);
    e.right = visibleArea.right < columns ? right : static_cast<int>(right - CellWidth() * 0.5 + 1);
    e.bottom =
        visibleArea.bottom < rows ? bottom : static_cast<int>(bottom - CellHeight() * 0.5 + 1);
    return e;
}

Rect BoardGeometry::ColumnLine(int column) const
{
    const Rect e = GridExtent();
    const int x = ColumnX(column);
    return Rect{x, e.top, x, e.bottom};
}

Rect BoardGeometry::RowLine(int row) const
{
    const Rect e = GridExtent();
    const int y = RowY(row);
    return Rect{e.left, y, e.right, y};
}

// The board is the grid with its margin; what is left over beside it (the cells keep their
// shape, or lines have their rows) is not board. Right and bottom are exclusive.
Rect BoardGeometry::BoardRect() const
{
    return Rect{rowBand + SpareX(), band + reservedTop + SpareY(), rect.Width() - SpareX(),
                rect.Height() - reservedBottom - SpareY()};
}

Rect BoardGeometry::TopBandRect() const
{
    const Rect board = BoardRect();
    return Rect{board.left - rowBand, board.top - band, board.right, board.top};
}

Rect BoardGeometry::LeftBandRect() const
{
    const Rect board = BoardRect();
    return Rect{board.left - rowBand, board.top - band, board.left, board.bottom};
}

Rect BoardGeometry::ColumnLabelRect(int i) const
{
    const Rect strip = TopBandRect();
    return Rect{static_cast<int>(CellWidth() * (i - 1) + GridLeft()), strip.top,
                static_cast<int>(CellWidth() * i + GridLeft()), strip.bottom};
}

Rect BoardGeometry::RowLabelRect(int i) const
{
    const Rect strip = LeftBandRect();
    return Rect{strip.left, static_cast<int>(CellHeight() * (i - 1) + GridTop()), strip.right,
                static_cast<int>(CellHeight() * i + GridTop())};
}

void BoardGeometry::AutoViewArea(const Rect& used)
{
    if (columns <= kSmallBoardLines) {
        return;
    }
    visibleArea.Set(1, 1, columns, rows);
    const bool left = used.left < columns - used.right + 1;
    const bool top = used.top <= rows - used.bottom + 1;
    Rect& v = visibleArea;
    if (left && top) {
        if (used.right <= 13 && used.bottom <= 13) {
            v.right = v.bottom = 14;
            if (used.right <= 9 && used.bottom <= 9) {
                v.right = v.bottom = 10;
            }
        }
    } else if (left) {
        if (used.right <= 13 && used.top >= 7) {
            v.right = 14;
            v.top = 6;
            if (used.right <= 9 && used.top >= 11) {
                v.right = v.top = 10;
            }
        }
    } else if (top) {
        if (used.left >= 7 && used.bottom <= 13) {
            v.left = 6;
            v.bottom = 14;
            if (used.left >= 11 && used.bottom <= 9) {
                v.left = v.bottom = 10;
            }
        }
    } else if (used.left >= 7 && used.top >= 7) {
        v.left = v.top = 6;
        if (used.left >= 11 && used.top >= 11) {
            v.left = v.top = 10;
        }
    }
}
