/*
 * Draws a tree of items as indented rows and turns clicks into opening, closing or selecting. Each
 * draw asks the items which of them are visible and records where every label and marker landed;
 * Click looks the mouse up in those records. A click that changes something must therefore be
 * followed by a new draw, as OnLButtonDown does, before the next one is looked up.
 */
#include "ui/canvas/OutlineList.h"

#include <algorithm>

#include "foundation/containers/IntArray.h"

namespace {

Color White()
{
    Color c;
    c.Set(255, 255, 255);
    return c;
}

}  // namespace

OutlineList::OutlineList()
{
    background.Set(70, 120, 120);
    textColour.Set(255, 255, 150);
}

void OutlineList::Draw()
{
    if (!IsReady()) {
        return;
    }
    // Places from the previous draw must go first, or clicks would find rows that have since moved
    // or closed.
    rowHits.Clear();
    markerHits.Clear();
    canvas.Fill(background);
    IntArray visible;
    items->VisibleIndexes(visible);
    const CellPainter area = canvas.Inset(kInset, kInset);
    for (int row = 1; row <= visible.GetCount(); ++row) {
        DrawRow(area, row, visible[row], visible);
    }
}

PixelSize OutlineList::LeastSize()
{
    if (!IsReady()) {
        return {};
    }
    // Bold is the style of a selected label, so the size still suffices whichever row is selected.
    const CellStyle bold = LabelStyle(true);
    int widest = 0;
    // Counts every item, including those inside closed groups, so opening a group needs no more
    // room.
    for (int i = 1; i <= items->GetCount(); ++i) {
        const OutlineItem& entry = (*items)[i];
        widest =
            std::max(widest, kRowHeight * entry.level + painter.TextWidth(entry.text, bold.font));
    }
    // A row's text may take the inset area's whole width, which counts both of its edges.
    return PixelSize{widest + 2 * kInset, kRowHeight * items->GetCount() + 2 * kInset};
}

void OutlineList::KeepLabelsInWindow(SkinDialog& dialog, PixelSize least)
{
    room_.Attach(dialog, Id(), least);
    // The function holds a pointer to this list, so it must not be called once the list is gone.
    room_.Keep([this](int) { return LeastSize(); });
}

// The last row after `row` that lies deeper than it, or 0 when the next row is not deeper.
int OutlineList::DeepestFollower(int row, const IntArray& visible) const
{
    const int level = (*items)[visible[row]].level;
    int end = 0;
    // Stops at the first row that is not deeper. For rows of levels 0, 1, 2, 1, 0, row 1 gives 4,
    // row 2 gives 3 and row 3 gives 0.
    for (int r = row + 1; r <= visible.GetCount() && (*items)[visible[r]].level > level; ++r) {
        end = r;
    }
    return end;
}

CellStyle OutlineList::LabelStyle(bool isSelected) const
{
    CellStyle style;
    style.SetDefaults();
    style.font.face = kFace;
    style.font.weight = isSelected ? FontStyle::kBold : 0;
    style.font.underline = isSelected ? 1 : 0;
    style.font.color = textColour;
    return style;
}

void OutlineList::DrawRow(const CellPainter& area, int row, int item, const IntArray& visible)
{
    const OutlineItem& entry = (*items)[item];
    CellStyle style = LabelStyle(item == selected);
    CellPainter cell = area.FixedCell(kRowHeight, area.rect.Width(), row, 1).WithStyle(&style);
    // Each level indents by one row height; the tree lines and markers count on the same step.
    const int indent = kRowHeight * entry.level;
    const int down = (kRowHeight - style.font.height) / 2;
    CellPainter text = cell;
    text.rect.left += indent;
    text.rect.top += down;
    const Rect used = text.WriteMeasured(entry.text, true);
    // One entry is added per row, in order, so an index in rowHits is also the row number; Click
    // relies on this.
    rowHits.AddEntry(used, item);
    const int end = DeepestFollower(row, visible);
    DrawTreeLines(area, row, entry.level, end);
    if (items->HasChildren(item)) {
        // Drawn after the lines, so that the filled box covers those passing behind it. The sign
        // follows the rows actually shown: a group counts as open when a deeper row comes after
        // it.
        DrawMarker(used, item, end > 0);
    }
}

void OutlineList::DrawTreeLines(const CellPainter& area, int row, int level, int end)
{
    const int x0 = area.rect.left;
    const int y0 = area.rect.top;
    auto middle = [&](int r) { return y0 + kRowHeight * r - 10; };
    if (end > row) {
        const int x = x0 + kRowHeight * level + 10;
        // Starts 5 pixels below the row's middle, under its label, and runs down to the last
        // deeper row.
        painter.LineWith(x, middle(row) + 5, x, middle(end), 1, White());
    }
    // Rows of level 0 have no parent line to be joined to.
    if (level >= 1) {
        painter.LineWith(x0 + kRowHeight * level - 10, middle(row), x0 + kRowHeight * level - 3,
                         middle(row), 1, White());
    }
}

void OutlineList::DrawMarker(const Rect& textRect, int item, bool open)
{
    Rect box;
    // Placed from the measured label, in the indent to its left, so it moves with the label's
    // level and height.
    box.Set(textRect.left - kRowHeight + 7, textRect.top + 3, textRect.left - 7,
            textRect.bottom - 5);
    CellPainter marker(&painter, box);
    marker.Fill(background);
    marker.Frame(1, White());
    DrawSign(box, open);
    markerHits.AddEntry(box, item);
}

// "-" for an open group, "+" for a closed one, in strokes a pixel clear of the frame: the box
// is a few pixels wide, too small for a character of any font to stay whole in it.
void OutlineList::DrawSign(const Rect& box, bool open)
{
    const Rect inside{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
    // An inside 7 pixels wide and high gives arms of 3, a stroke of 3 + 1 + 3 pixels. The lower
    // limit of 0 leaves a single dot in a tiny box.
    const int arm = std::max(0, (std::min(inside.Width(), inside.Height()) - 1) / 2);
    const int x = (inside.left + inside.right) / 2;
    const int y = (inside.top + inside.bottom) / 2;
    // A line leaves out its last point.
    painter.LineWith(x - arm, y, x + arm + 1, y, 1, White());
    if (!open) {
        painter.LineWith(x, y - arm, x, y + arm + 1, 1, White());
    }
}

bool OutlineList::Click(const Point& p)
{
    // Markers are tested before labels, and a hit on one leaves the selection alone.
    const int marker = markerHits.IndexAt(p);
    if (marker > 0) {
        OutlineItem& item = (*items)[markerHits[marker].value];
        item.open = !item.open;
        return true;
    }
    const int row = rowHits.IndexAt(p);
    if (row > 0) {
        // The parent is given the row, while selected keeps the item's index: with items 3 and 4
        // hidden, row 3 is item 5. The call comes before selected changes.
        NotifyParent(ControlEvent::kRowClicked, row);
        selected = rowHits[row].value;
        return true;
    }
    return false;
}

void OutlineList::OnPaint()
{
    if (!IsReady()) {
        EnsureOffscreen();
        Draw();
    }
    CanvasWnd::OnPaint();
}

void OutlineList::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    // The base class has just fitted the bitmap and canvas to the new size, so the rows and their
    // click areas are made again.
    Draw();
}

void OutlineList::OnLButtonDown(unsigned /*keys*/, PixelPoint point)
{
    if (Click(Point{point.x, point.y})) {
        Draw();
        InvalidateAll();
    }
    Default();
}
