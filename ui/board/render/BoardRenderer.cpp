/*
 * Paints a scene onto a target rectangle, each layer going over the ones before it. The geometry
 * gives rectangles relative to the target, and Area or DrawGrid shifts them to where the target
 * stands. It must be laid out before Render, which LayoutAndRender does. The explanation lines are
 * broken into rows before the points are drawn, because DrawPoints holds back the marks and
 * selections those rows would cover; DrawOverSideTexts adds them once the text is there.
 */
#include "ui/board/render/BoardRenderer.h"

#include <algorithm>

#include "foundation/ProgressBoard.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/Orientation.h"
#include "ui/board/render/BoardFillPainter.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardTextStyle.h"
#include "ui/board/render/PointPainter.h"
#include "ui/draw/Painter.h"

namespace {

// Four bytes per row: numerals of one character are padded with a full-width blank, so that row 11
// starts at byte 40.
constexpr char kRowNumerals[] =
    "一　二　三　四　五　六　七　八　九　十　十一十二十三十四十五十六十七十八十九二十二一二二二三二"
    "四二五";
constexpr int kNumeralRows = 25;
constexpr char kFullWidthBlank[] = "　";
constexpr int kPrintedStarRadius = 12;
// A star point's radius is at most this fraction of the cell size.
constexpr int kCellsPerStarRadius = 8;

Color Rgb3(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

// Without the markup library the caption is written as plain text in its area.
void DrawPlainCaption(const CellPainter* area, const std::string* text)
{
    if (area == nullptr || text == nullptr) {
        return;
    }
    CellPainter painter = *area;
    BoardTextStyle style = BoardTextStyle::LeftAligned(8, 16, Rgb3(0, 0, 0));
    style.placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kWrapped);
    painter.DrawTextWith(*text, style.font, style.placement);
}

// Shared by all renderers and never null: it starts as the plain drawing and SetCaptionDrawer
// replaces null with that, so DrawCaption calls it unchecked.
BoardRenderer::CaptionDrawer g_captionDrawer = &DrawPlainCaption;

}  // namespace

BoardRenderer::BoardRenderer(const CellPainter& area) : target(area) {}

void BoardRenderer::SetCaptionDrawer(CaptionDrawer drawer)
{
    g_captionDrawer = drawer != nullptr ? drawer : &DrawPlainCaption;
}

const BoardDisplaySettings& BoardRenderer::Settings() const
{
    return scene->Settings();
}

CellPainter BoardRenderer::Area(const Rect& relative) const
{
    return target.SubRect(relative);
}

void BoardRenderer::LayoutAndRender()
{
    if (scene != nullptr) {
        // A target that is not ready is still laid out; Render then draws nothing on it.
        geometry->Layout(target.rect, *scene);
        Render();
    }
}

void BoardRenderer::Render()
{
    if (scene == nullptr || !target.IsReady()) {
        return;
    }
    DrawCoordinates();
    DrawBackground();
    DrawGrid();
    DrawStarPoints();
    // These two fill the rows that DrawPoints tests its cells against; run later, they would leave
    // it testing the rows of an earlier drawing, or none.
    BuildSideTexts();
    LayOutSideTexts();
    DrawPoints();
    DrawSideTexts();
    DrawOverSideTexts();
    DrawCaption();
    DrawDisabledShade();
}

std::string BoardRenderer::RowNumeral(int row)
{
    if (row < 1 || row > kNumeralRows) {
        return {};
    }
    // Two double-byte characters per row.
    std::string numeral(kRowNumerals + (row - 1) * 4, 4);
    // Drops the padding: row 3 becomes one character of two bytes, while row 12 keeps all four.
    if (numeral.compare(2, 2, kFullWidthBlank) == 0) {
        numeral.resize(2);
    }
    return numeral;
}

void BoardRenderer::DrawCoordinates()
{
    const BoardDisplaySettings& s = Settings();
    if (!s.showCoordinates) {
        return;
    }
    const BoardTextStyle style =
        BoardTextStyle::Centred(geometry->LabelWidth(), geometry->LabelHeight(), 0, Rgb3(0, 0, 0));
    const bool fillBands = s.boardType != BoardDisplaySettings::kTransparentBoard;
    // The bands are filled before their labels, which the fill would otherwise cover. A
    // transparent board gets the labels alone.
    if (fillBands) {
        Area(geometry->TopBandRect()).Fill(Rgb3(230, 220, 220));
    }
    // i counts places in the view, not board columns: when the visible area starts at column 10,
    // the first label reads 10.
    for (int i = 1; i <= geometry->VisibleColumns(); ++i) {
        Area(geometry->ColumnLabelRect(i))
            .DrawTextWith(StrUtil::FromInt(geometry->visibleArea.left + i - 1), style.font,
                          style.placement);
    }
    if (fillBands) {
        Area(geometry->LeftBandRect()).Fill(Rgb3(230, 220, 220));
    }
    for (int i = 1; i <= geometry->VisibleRows(); ++i) {
        Area(geometry->RowLabelRect(i))
            .DrawTextWith(RowNumeral(geometry->visibleArea.top + i - 1), style.font,
                          style.placement);
    }
}

void BoardRenderer::DrawBackground()
{
    const BoardDisplaySettings& s = Settings();
    // An override with a value of 0 or less counts as not set.
    const Color colour = s.fillColourOverride.value > 0 ? s.fillColourOverride : s.boardColour;
    BoardFillPainter(Area(geometry->BoardRect()), s.boardType, colour, s.bevelWidth).Draw();
}

void BoardRenderer::DrawGrid()
{
    if (!Settings().drawGrid) {
        return;
    }
    const int width = scene->printing ? 3 : 1;
    const Point origin = target.rect.TopLeft();
    // LineWith draws on the painter itself, not in an area, so the target's origin has to be added
    // here.
    auto draw = [&](const Rect& line) {
        target.painter->LineWith(origin.x + line.left, origin.y + line.top, origin.x + line.right,
                                 origin.y + line.bottom, width, Rgb3(0, 0, 0));
    };
    for (int x = geometry->visibleArea.left; x <= geometry->visibleArea.right; ++x) {
        draw(geometry->ColumnLine(x));
    }
    for (int y = geometry->visibleArea.top; y <= geometry->visibleArea.bottom; ++y) {
        draw(geometry->RowLine(y));
    }
}

// DrawStarPoints crosses these lines with themselves: {4, 10, 16} gives nine points and {3, 7}
// gives four. Sizes without a case, such as 8 or 20, have none.
std::vector<int> BoardRenderer::StarLines(int lines)
{
    switch (lines) {
        case 3:
            return {2};
        case 5:
            return {3};
        case 7:
            return {4};
        case 9:
            return {3, 7};
        case 10:
            return {4, 7};
        case 11:
            return {4, 8};
        case 12:
            return {4, 9};
        case 13:
            return {4, 10};
        case 14:
            return {4, 11};
        case 15:
            return {4, 8, 12};
        case 16:
            return {4, 13};
        case 17:
            return {4, 9, 14};
        case 18:
            return {4, 15};
        case 19:
            return {4, 10, 16};
        default:
            return {};
    }
}

void BoardRenderer::DrawStarPoints()
{
    if (!Settings().drawGrid) {
        return;
    }
    const std::vector<int> star = StarLines(geometry->columns);
    const Rect& v = geometry->visibleArea;
    // A star point stays a dot beside the stones however small the board is drawn.
    const int largest = geometry->CellSize() / kCellsPerStarRadius;
    // With a cell size of 20 the limit is 20 / 8 = 2, so a set radius of 3 becomes 2; at 120 the
    // limit is 15 and the printed radius of 12 stands.
    const int r =
        std::min(scene->printing ? kPrintedStarRadius : Settings().starPointRadius, largest);
    // On screen the rectangle is 2r + 1 wide, which leaves the crossing in its middle: r = 2 runs
    // from cx - 2 to cx + 3. It also keeps the rectangle from being empty when cells under 8 bring
    // r down to 0.
    const int extra = scene->printing ? 0 : 1;
    for (int x : star) {
        for (int y : star) {
            if (x < v.left || x > v.right || y < v.top || y > v.bottom) {
                continue;
            }
            // Centred on the crossing of the grid lines, so that the dot sits on both lines.
            const int cx = geometry->ColumnX(x);
            const int cy = geometry->RowY(y);
            Area(Rect{cx - r, cy - r, cx + r + extra, cy + r + extra}).Disc(Rgb3(0, 0, 0));
        }
    }
}

void BoardRenderer::DrawPoints()
{
    const BoardDisplaySettings& s = Settings();
    const Position& position = scene->GetPosition();
    const Rect& v = geometry->visibleArea;
    ProgressBoard progress;
    int drawn = 0;
    for (int x = v.left; x <= v.right; ++x) {
        for (int y = v.top; y <= v.bottom; ++y) {
            if (scene->printing) {
                // Also lets waiting window messages run during a long print.
                progress.SetInt(++drawn);
            }
            // x and y are the point as seen; passing false turns it back into the record's own
            // coordinates, where the cell is looked up. The drawing rectangle stays with the seen
            // point.
            const Move record = s.TransformPoint(Move::At(x, y), geometry->columns, false);
            // Has to come before CellAt, so that only points of the board are looked up.
            if (!OnTheBoard(record)) {
                continue;
            }
            const PointCell& cell = position.points.CellAt(record);
            const Rect rect = geometry->PointRect(Point{x, y});
            const CellPainter area = Area(rect);
            // Only a cell with something to lose is held back; a plain stone may lie under the
            // text.
            const bool overLines =
                (cell.mark.IsSet() || cell.flags.selected) && UnderSideTexts(rect);
            PointPainter painter(area, pair, scene, &cell);
            painter.markOverLines = overLines;
            painter.Draw();
            if (overLines) {
                // Keeps a pointer into the position, which must therefore not change until
                // DrawOverSideTexts has used it.
                cellsOverLines.push_back(CellOverLines{rect, &cell});
            } else if (cell.flags.selected) {
                DrawSelection(area);
            }
        }
    }
}

void BoardRenderer::DrawSelection(const CellPainter& area) const
{
    CellPainter(area).DiagonalDots(Rgb3(255, 255, 255), Settings().selectionHatchSpacing);
}

bool BoardRenderer::UnderSideTexts(const Rect& cell) const
{
    return std::any_of(written.begin(), written.end(), [&cell](const WrittenLine& line) {
        const Rect& r = line.row;
        // A row includes its right and bottom edges, a cell does not: a row with bottom 19 touches
        // a cell starting at 19 but not one starting at 20, and a cell with bottom 40 misses a row
        // starting at 40.
        return r.left < cell.right && cell.left <= r.right && r.top < cell.bottom &&
               cell.top <= r.bottom;
    });
}

// The lines are written over the board's edge rows where they do not fit beside it: what a
// click there says (a wrong cross, the hint around the point to find) stays on top.
void BoardRenderer::DrawOverSideTexts()
{
    for (const CellOverLines& over : cellsOverLines) {
        const CellPainter area = Area(over.area);
        PointPainter(area, pair, scene, over.cell).DrawMarkAlone();
        if (over.cell->flags.selected) {
            DrawSelection(area);
        }
    }
    // Otherwise a second Render would draw these cells again, through pointers that may be out of
    // date.
    cellsOverLines.clear();
}

// A point the grid shows belongs to the position's board: what a damaged record holds beyond
// it (a rotation of an oblong board can bring such a point into view) is not drawn.
bool BoardRenderer::OnTheBoard(const Move& record) const
{
    if (!record.IsBoardPoint() || record.x > geometry->columns || record.y > geometry->rows) {
        return false;
    }
    const BoardSize& size = scene->GetPosition().size;
    // A position without a valid size sets no limit of its own, so the geometry's columns and rows
    // decide alone.
    return !size.IsValid() || size.Contains(record);
}

void BoardRenderer::DrawCaption()
{
    if (StrUtil::IsBlank(scene->caption)) {
        return;
    }
    CellPainter area = target.ScaleCorner(0.7, 0.5);
    // Moves the caption in from the target's edges; area is a copy, so the target stays where it
    // is.
    area.rect.Offset(10, 10);
    g_captionDrawer(&area, &scene->caption);
}

void BoardRenderer::DrawDisabledShade()
{
    if (!Settings().enabled) {
        // Comes last in Render, so the dots also cover the texts and the caption.
        target.DiagonalDots(Rgb3(220, 220, 220), 3);
    }
}
