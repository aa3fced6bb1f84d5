#pragma once

#include "foundation/containers/OutlineItemList.h"
#include "foundation/values/Color.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/canvas/HitList.h"
#include "ui/controls/ChildRoom.h"
#include "ui/draw/CellStyle.h"

// A list of items in groups that open and close: clicking a group's "+"/"-" marker opens or
// closes it; clicking a row selects its item and posts 513 with the row's number on screen.
class OutlineList : public CanvasWnd {
public:
    static constexpr int kRowHeight = 20;
    // The rows lie this far inside the window on every side.
    static constexpr int kInset = 5;
    // The labels' face. Proportional: the fixed-pitch face squeezes a wide Latin letter (the "M"
    // of "死活Menu") into its narrow cell at this small size, where it shows as a solid block.
    static constexpr const char* kFace = "ＭＳ Ｐゴシック";

    Color background;
    Color textColour;
    OutlineItemList* items = &ownItems;
    OutlineItemList ownItems;
    // Row text rectangles and group markers, each with its item index, in drawing order.
    HitList rowHits;
    HitList markerHits;
    int selected = 0;

    OutlineList();

    void Draw();
    // The least client size at which every label is drawn whole, in bold as when it is selected,
    // with every group open; nothing before the window is ready.
    PixelSize LeastSize();
    // The dialog keeps at least `least` of client area, and enough for the outline to show every
    // label whole. Call it once the items are filled and the window is ready.
    void KeepLabelsInWindow(SkinDialog& dialog, PixelSize least);
    // The click at a point of the client area; true when it changed something.
    bool Click(const Point& p);

protected:
    void OnPaint() override;
    // A new size makes a new, empty bitmap: the rows are drawn into it again.
    void OnSize(int width, int height) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;

private:
    CellStyle LabelStyle(bool isSelected) const;
    void DrawRow(const CellPainter& area, int row, int item, const IntArray& visible);
    int DeepestFollower(int row, const IntArray& visible) const;
    void DrawTreeLines(const CellPainter& area, int row, int level, int end);
    void DrawMarker(const Rect& textRect, int item, bool open);
    void DrawSign(const Rect& box, bool open);

    ChildRoom room_;
};
