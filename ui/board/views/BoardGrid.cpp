#include "ui/board/views/BoardGrid.h"

#include <algorithm>

#include "ui/board/render/BoardRenderer.h"

namespace {

constexpr int kLines = NumericEntryGrid::kLines;
constexpr int kBlack = 1;
constexpr int kWhite = 2;
// Pixels of the red frame round a faulty cell.
constexpr int kBadFrameWidth = 2;

// Where cells 1..count of one axis lie in the drawing area, whether in view or scrolled out of
// it (first and last pixel), from the first data cell the layout has; and the part of them in
// view. Empty (last before first) when no data cell is laid out.
struct AxisSpan {
    int first = 0;
    int last = -1;
    int shownFirst = 0;
    int shownLast = -1;
};

AxisSpan SpanOf(const LayoutEntries& entries, const SizeMap& sizes, int count, int edge)
{
    AxisSpan span;
    for (int i = 1; i <= entries.GetCount(); ++i) {
        const LayoutEntry& e = entries[i];
        if (e.index < 1 || e.index > count) {
            continue;
        }
        if (span.shownLast < span.shownFirst) {
            span.first = e.position - sizes.SumRange(1, e.index - 1);
            span.last = span.first + sizes.SumRange(1, count) - 1;
            span.shownFirst = e.position;
        }
        span.shownLast = std::min(e.End(), edge);
    }
    return span;
}

}  // namespace

int BoardGrid::Columns() const
{
    return std::clamp(sheet->DataArea().x, 0, kLines);
}

int BoardGrid::Rows() const
{
    return std::clamp(sheet->DataArea().y, 0, kLines);
}

void BoardGrid::SetFill(int row, int column, Color colour)
{
    // Setting a fill the cell already has would only make work for the sheet.
    const CellFormat now = sheet->EffectiveFormat(row, column);
    if (now.fill.enabled && now.fill.visible && now.fill.color == colour) {
        return;
    }
    CellRange(row, column, false).SetFillColor(colour);
}

void BoardGrid::SetBold(int row, int column, bool bold)
{
    const int weight = bold ? FontStyle::kBold : 0;
    GridRange range = CellRange(row, column, false);
    FormatSummary summary = range.GetFormat();
    if (summary.format.font.weight == weight) {
        return;
    }
    summary.format.font.weight = weight;
    summary.State(FormatSummary::kFont) = 1;
    summary.summarisedStates[FormatSummary::kFont] = 0;
    range.SetFormat(summary);
}

void BoardGrid::MarkStarPoints()
{
    const int columns = sheet->DataArea().x;
    if (columns != 9 && columns != 13 && columns != 19) {
        return;
    }
    const std::vector<int> star = BoardRenderer::StarLines(columns);
    for (int column : star) {
        for (int row : star) {
            SetFill(row, column, StarPointColour());
        }
    }
}

void BoardGrid::FillTexts()
{
    entries.ClearAll();
    for (int row = 1; row <= Rows(); ++row) {
        for (int column = 1; column <= Columns(); ++column) {
            entries.CellAt(column, row).Parse(GetCellText(row, column));
        }
    }
}

bool BoardGrid::FillByValidity()
{
    const Point area = sheet->DataArea();
    bool anyRed = false;
    for (int row = 1; row <= area.y; ++row) {
        for (int column = 1; column <= area.x; ++column) {
            const bool good = entries.CellIsUnique(column, row);
            anyRed = anyRed || !good;
            Color white;
            white.Set(255, 255, 255);
            SetFill(row, column, good ? white : BadCellColour());
        }
    }
    return anyRed;
}

void BoardGrid::BoldBlackMoves()
{
    for (int row = 1; row <= Rows(); ++row) {
        for (int column = 1; column <= Columns(); ++column) {
            const NumericEntryCell& entry = entries.CellAt(column, row);
            if (entry.numbers.GetCount() > 0) {
                SetBold(row, column, entry.LastNumber() % 2 == firstPlayerBlack);
            }
        }
    }
}

void BoardGrid::PlaceStones()
{
    PointTable& points = picture.scene.ownPosition.points;
    points.ClearAll();
    for (int x = 1; x <= Columns(); ++x) {
        for (int y = 1; y <= Rows(); ++y) {
            const NumericEntryCell& entry = entries.CellAt(x, y);
            PointCell& cell = points.CellAtXY(x, y);
            if (entry.black) {
                cell.info.stone = kBlack;
            }
            if (entry.white) {
                cell.info.stone = kWhite;
            }
            if (entry.numbers.GetCount() > 0) {
                const int c = entry.LastNumber();
                cell.info.number = c;
                cell.info.stone = c != 0 && c % 2 != firstPlayerBlack ? kWhite : kBlack;
            }
        }
    }
}

void BoardGrid::DataChanged()
{
    if (parseOnChange) {
        FillTexts();
    }
    if (countOnChange) {
        entries.CountErrors();
    }
    const bool boardWithStones = showBoard && showStones;
    if (!boardWithStones) {
        if (!FillByValidity()) {
            MarkStarPoints();
        }
        if (styleBlackMoves) {
            BoldBlackMoves();
        }
    }
    if (showStones) {
        PlaceStones();
    }
    GridWnd::DataChanged();
}

// The board is laid out on all its cells, those scrolled out of view included, so that its
// points stay under their cells; it is drawn only where the cells are in view.
void BoardGrid::AfterDraw()
{
    if (!showStones) {
        return;
    }
    const Point area = sheet->DataArea();
    const AxisSpan across = SpanOf(view.layout.columns, sheet->ColumnWidths(),
                                   std::min(area.x, kLines), view.area.Width() - 1);
    const AxisSpan down = SpanOf(view.layout.rows, sheet->RowHeights(), std::min(area.y, kLines),
                                 view.area.Height() - 1);
    if (across.shownLast < across.shownFirst || down.shownLast < down.shownFirst) {
        return;
    }
    const CellPainter cells = canvas.SubRect(view.area);
    picture.target =
        cells.SubRectStyled(Rect{across.first, down.first, across.last, down.last}, cells.style);
    const Rect shown =
        cells.SubRect(Rect{across.shownFirst, down.shownFirst, across.shownLast, down.shownLast})
            .rect;
    Position& position = picture.scene.ownPosition;
    position.size.x = std::min(area.x, kLines);
    position.size.y = std::min(area.y, kLines);
    BoardDisplaySettings& s = *picture.scene.settings;
    s.boardType = showBoard ? BoardDisplaySettings::kNormalBoard : BoardDisplaySettings::kNoBoard;
    s.marginOn = 0;
    // The stones lie under the grid's own cells, whatever their shape.
    s.cellAspect = 0;
    s.drawGrid = showBoard;
    s.showMoveNumbers = 1;
    s.numberScale = 0.8;
    s.selectionHatchSpacing = 3;
    position.points.ClearSelection();
    if (showBoard && sheet->View().HasSelection()) {
        position.points.SelectRect(sheet->SelectionRect());
    }
    DeviceContext& dc = *painter.GetDC();
    GdiRegion clip;
    clip.SetRect(PixelRect{shown.left, shown.top, shown.right + 1, shown.bottom + 1});
    dc.SetClipRegion(&clip);
    picture.Render();
    FrameBadCells(cells);
    dc.SetClipRegion(nullptr);
}

// A faulty cell is framed in red along its grid lines, round all that its point shows: a text
// drawn on a stone keeps clear of the stone's edge, so a number of any length stays inside.
void BoardGrid::FrameBadCells(const CellPainter& cells)
{
    for (int row = 1; row <= Rows(); ++row) {
        for (int column = 1; column <= Columns(); ++column) {
            if (entries.CellIsUnique(column, row) || !view.IsVisible(row, column)) {
                continue;
            }
            // The cell's last column and row are the grid lines.
            Rect r = cells.SubRect(view.CellRect(row, column)).rect;
            r.right -= 1;
            r.bottom -= 1;
            for (int i = 0; i < kBadFrameWidth && r.left < r.right && r.top < r.bottom; ++i) {
                painter.Frame(r, 1, BadCellColour());
                r = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
            }
        }
    }
}
