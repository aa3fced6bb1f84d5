/*
 * Checks how a bar of drawn controls (sliders, tab strips, push buttons, labels, panels) answers
 * the mouse and paints itself. The mouse handlers are called directly, without a window; they
 * change the item held in the bar and post (event, id) pairs to its queue, which the tests compare
 * as lists. Items are filled in before they are added, and looked up by id through FindItem
 * afterwards. Pairs pile up in the queue until a test clears it, so a step that expects an exact
 * list depends on the clearing before it. The drawing tests paint into an offscreen bitmap and
 * read single pixels back.
 */
#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "ui/canvas/ButtonBar.h"
#include "ui/canvas/ButtonBehavior.h"
#include "ui/draw/Painter.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::MakeRect;
using drawingtest::PixelAt;

Point At(int x, int y)
{
    return Point{x, y};
}

// Copies the queue and leaves it filled, so a second look still sees the earlier events unless the
// test clears the queue in between.
std::vector<IntPair> Events(const ButtonBar& bar)
{
    return std::vector<IntPair>(bar.queue.begin(), bar.queue.end());
}

// A bar with a slider of id 7 at (0, 0), 130 x 20, arrows 15 wide.
ButtonBar SliderBar(int maximum, int value, int page, int width = 130)
{
    ButtonBar bar;
    ButtonItem item(7, 0, 0, width, 20);
    item.kind = ButtonItem::kSlider;
    // The slider is set up on the local item before the bar gets it. That local is gone once the
    // function returns, so the tests reach the slider through FindItem(7).
    SliderItem(item).Init(maximum, value, page);
    bar.items.Add(item);
    return bar;
}

int SliderValue(ButtonBar& bar)
{
    return SliderItem(bar.FindItem(7)).Value();
}

TEST(SliderItem, ThumbGeometryFollowsTheValue)
{
    ButtonBar bar = SliderBar(10, 1, 3);
    SliderItem slider(bar.FindItem(7));
    EXPECT_EQ(15, slider.ThumbWidth());
    EXPECT_EQ(8, slider.StepWidth());
    EXPECT_EQ(16, slider.ThumbStart());
    EXPECT_EQ(29, slider.ThumbEnd());
    // The value is written straight into the item, past the mouse handlers. The slider made
    // earlier still follows it, since it works on the bar's item and keeps no value of its own:
    // the thumb's end moves from 29 to 114.
    bar.FindItem(7).parameters[SliderItem::kValue] = 10;
    EXPECT_EQ(114, slider.ThumbEnd());
    bar.FindItem(7).parameters[SliderItem::kValue] = 5;
    struct Case {
        int x, part;
    };
    // Positions on both sides of each border, with the thumb at value 5. The last pixel counts as
    // inside: 130 is still the right arrow, 131 is no part.
    const Case cases[] = {
        {0, SliderItem::kLeftArrow},    {15, SliderItem::kLeftArrow},
        {20, SliderItem::kPageLeft},    {48, SliderItem::kPageLeft},
        {50, SliderItem::kThumb},       {70, SliderItem::kPageRight},
        {116, SliderItem::kRightArrow}, {130, SliderItem::kRightArrow},
        {131, SliderItem::kNoPart},     {-1, SliderItem::kNoPart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.part, slider.PartAt(c.x));
    }
}

TEST(SliderItem, PagingFromTheFirstValueLandsOnPageMultiples)
{
    ButtonBar bar = SliderBar(60, 1, 10, 300);
    SliderItem slider(bar.FindItem(7));
    // The point is taken from the thumb's present end. Paging moves the thumb, so the second press
    // below has to ask for ThumbEnd again.
    const int pageRight = slider.ThumbEnd() + 5;
    bar.OnLButtonDown(At(pageRight, 5));
    // A page is 10 values, yet the first step from 1 gives 10 and not 11; the next one gives 20.
    EXPECT_EQ(10, SliderValue(bar));
    bar.OnLButtonUp(At(pageRight, 5));
    bar.OnLButtonDown(At(slider.ThumbEnd() + 5, 5));
    EXPECT_EQ(20, SliderValue(bar));
    bar.queue.Clear();

    bar.FindItem(7).parameters[SliderItem::kValue] = 10;
    bar.OnLButtonDown(At(slider.ThumbStart() - 2, 5));  // page left: clamped to 1, not 0
    EXPECT_EQ(1, SliderValue(bar));
    EXPECT_EQ((std::vector<IntPair>{{ButtonItem::kValueChanged, 7}}), Events(bar));
    bar.queue.Clear();
    bar.OnLButtonDown(At(3, 5));  // the left arrow at value 1: no change, no event
    EXPECT_EQ(1, SliderValue(bar));
    EXPECT_TRUE(Events(bar).empty());
    EXPECT_EQ(1, bar.FindItem(7).parameters[SliderItem::kLeftHeld]);
    bar.OnLButtonUp(At(200, 200));  // released wherever the mouse is, and always reported
    EXPECT_EQ(0, bar.FindItem(7).parameters[SliderItem::kLeftHeld]);
    EXPECT_EQ((std::vector<IntPair>{{ButtonItem::kReleased, 7}}), Events(bar));
}

TEST(SliderItem, DraggingPostsOnlyRealChanges)
{
    ButtonBar bar = SliderBar(10, 1, 3);
    SliderItem slider(bar.FindItem(7));
    bar.OnLButtonDown(At(20, 5));  // on the thumb
    EXPECT_EQ(1, bar.FindItem(7).parameters[SliderItem::kDragging]);
    // With 15-pixel arrows, x = 20 lies 5 pixels into the track, less than the 10 pixels of one
    // value, so it still means value 1.
    bar.OnMouseMove(At(20, 5));  // onto the value it already has
    EXPECT_TRUE(Events(bar).empty());
    bar.OnMouseMove(At(15 + 10 * 4 + 1, 5));  // 10 pixels per value: value 5
    EXPECT_EQ(5, SliderValue(bar));
    EXPECT_EQ(1, bar.queue.GetCount());
    // Far past the right end the value stops at the maximum, 10.
    bar.OnMouseMove(At(500, 5));
    EXPECT_EQ(10, SliderValue(bar));
    // Reset ends the drag without a button release. If it did not, the move to x = 20 would take
    // the value back to 1.
    bar.Reset();
    bar.OnMouseMove(At(20, 5));  // no longer dragging
    EXPECT_EQ(10, SliderValue(bar));
    // A position left of the slider gives the lowest value, 1.
    EXPECT_EQ(0, slider.ValueAt(-40) - 1);
}

TEST(SliderItem, DegenerateSlidersDoNotDivideByZero)
{
    struct Case {
        int maximum, width;
    };
    // No values at all, a negative maximum, widths too small for two 15-pixel arrows, and 100
    // values on the 10 pixels left between the arrows of a 40-pixel slider, which is less than a
    // pixel for each.
    const Case cases[] = {{0, 130}, {-3, 130}, {10, 20}, {10, 1}, {100, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maximum << " wide " << c.width);
        ButtonBar bar = SliderBar(c.maximum, 1, 10, c.width);
        SliderItem slider(bar.FindItem(7));
        // The part found does not matter here, only that the call returns.
        slider.PartAt(10);
        bar.OnLButtonDown(At(c.width / 2, 5));
        bar.OnMouseMove(At(c.width - 1, 5));
        bar.OnLButtonUp(At(0, 0));
        EXPECT_GE(SliderValue(bar), 1);
    }
}

TEST(ButtonItem, TabStripSelectsByColumnEvenPastTheLastLabel)
{
    ButtonBar bar;
    ButtonItem tabs(3, 10, 10, 300, 100);
    tabs.kind = ButtonItem::kTabStrip;
    StringArray captions;
    captions.Add("盤面");
    captions.Add("表示");
    ButtonBehavior(tabs).SetTabs(captions, 1);
    bar.items.Add(tabs);
    bar.OnLButtonDown(At(10 + 130, 10 + 20));
    // Two captions, yet the press lands in a third column and the value becomes 3. Code that uses
    // the value as an index into the labels must allow for that.
    EXPECT_EQ(3, bar.FindItem(3).value);
    EXPECT_EQ((std::vector<IntPair>{{ButtonItem::kValueChanged, 3}}), Events(bar));
    bar.OnLButtonDown(At(10 + 130, 10 + 21));  // below the tabs
    bar.OnLButtonDown(At(10 + 130, 10 + 5));   // the selected tab again
    // Still the one event of the first press: neither the press a pixel below the tabs nor the one
    // on the tab already selected adds another.
    EXPECT_EQ(1, bar.queue.GetCount());

    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, 320, 120);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    CellPainter owner(&painter, MakeRect(0, 0, 319, 119));
    EXPECT_EQ(1, bar.Draw(owner));  // no selected tab to draw: 3 of 2 labels
    bar.FindItem(3).value = 2;
    bar.Draw(owner);
    drawingtest::SaveForInspection(bitmap, "tabs");
    // The selected tab opens into the body: its bottom edge takes the face colour.
    const Color face = bar.FindItem(3).style.fill.color;
    EXPECT_EQ(face, PixelAt(bitmap, 10 + 90, 10 + 19));
}

TEST(ButtonItem, PushButtonPressesOnItselfAndReleasesAnywhere)
{
    ButtonBar bar;
    ButtonItem button(5, 20, 20, 60, 24);
    button.kind = ButtonItem::kPushButton;
    bar.items.Add(button);
    bar.OnLButtonDown(At(5, 5));
    EXPECT_TRUE(Events(bar).empty());
    bar.OnLButtonDown(At(30, 30));
    EXPECT_EQ(1, bar.FindItem(5).pressed);
    bar.OnLButtonUp(At(500, 500));
    EXPECT_EQ(0, bar.FindItem(5).pressed);
    EXPECT_EQ((std::vector<IntPair>{{ButtonItem::kPressed, 5}, {ButtonItem::kReleased, 5}}),
              Events(bar));
    // Reset also lets go of a button that is held down, with no mouse release.
    bar.OnLButtonDown(At(30, 30));
    bar.Reset();
    EXPECT_EQ(0, bar.FindItem(5).pressed);
}

TEST(ButtonItem, DisabledButtonIgnoresPressesAndGreysItsCaption)
{
    ButtonBar bar;
    ButtonItem button(5, 0, 0, 80, 30);
    button.kind = ButtonItem::kPushButton;
    button.enabled = 0;
    // Solid squares give the pixel row read below long runs of plain text colour, which thin
    // strokes would not.
    button.label = "■■";
    button.style.fill.color = ColorOf(200, 200, 200);
    button.style.font.height = 20;
    button.style.font.width = 10;
    bar.items.Add(button);
    bar.OnLButtonDown(At(10, 10));
    EXPECT_EQ(0, bar.FindItem(5).pressed);
    EXPECT_TRUE(Events(bar).empty());

    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, 90, 40);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    CellPainter owner(&painter, MakeRect(0, 0, 89, 39));
    bar.Draw(owner);
    drawingtest::SaveForInspection(bitmap, "disabled-button");
    int grey = 0;
    // Row 15 is the middle of the 30-pixel button. Only the exact grey counts, so a caption in
    // another colour adds nothing.
    for (int x = 0; x < 80; ++x) {
        grey += PixelAt(bitmap, x, 15) == ColorOf(130, 130, 130) ? 1 : 0;
    }
    EXPECT_GT(grey, 10);  // across the squares of the caption
}

TEST(ButtonBar, FindItemOfAnUnknownIdGivesTheDefaultItem)
{
    ButtonBar bar;
    ButtonItem label(1, 0, 0, 50, 20);
    label.kind = ButtonItem::kLabel;
    bar.items.Add(label);
    EXPECT_EQ(1, bar.FindItem(1).id);
    ButtonItem& missing = bar.FindItem(99);
    EXPECT_EQ(0, missing.id);
    // Writing to the item given for an unknown id must not show in the next failed lookup, nor add
    // an item to the bar.
    missing.label = "changed";
    missing.kind = ButtonItem::kPushButton;
    EXPECT_EQ("", bar.FindItem(98).label);
    EXPECT_EQ(1, bar.items.GetCount());
}

TEST(ButtonBar, LabelsAndPanelsDrawTheirStyle)
{
    ButtonBar bar;
    ButtonItem label(1, 0, 0, 40, 20);
    label.kind = ButtonItem::kLabel;
    label.style.fill.color = ColorOf(10, 200, 10);
    ButtonBehavior(label).SetLabelBoxed("", true);
    ButtonItem panel(2, 50, 0, 40, 20);
    panel.kind = ButtonItem::kPanel;
    panel.style.fill.color = ColorOf(200, 10, 10);
    panel.borders.bottom.SetDefaults();
    panel.borders.bottom.color = ColorOf(0, 0, 255);
    ButtonItem hidden(3, 100, 0, 40, 20);
    hidden.kind = ButtonItem::kLabel;
    hidden.style.fill.color = ColorOf(0, 0, 0);
    // Unboxed, so its black fill must not appear.
    ButtonBehavior(hidden).SetLabelBoxed("", false);
    bar.items.Add(label);
    bar.items.Add(panel);
    bar.items.Add(hidden);

    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, 150, 30);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    // White marks the pixels nothing has drawn on; the check at x = 120, inside the unboxed label,
    // relies on it.
    painter.FillRect(MakeRect(0, 0, 150, 30), ColorOf(255, 255, 255));
    CellPainter owner(&painter, MakeRect(0, 0, 149, 29));
    // The unboxed label counts as drawn too, though it leaves no fill.
    EXPECT_EQ(3, bar.Draw(owner));
    EXPECT_EQ(ColorOf(10, 200, 10), PixelAt(bitmap, 20, 10));
    EXPECT_EQ(ColorOf(200, 10, 10), PixelAt(bitmap, 70, 10));
    EXPECT_EQ(ColorOf(0, 0, 255), PixelAt(bitmap, 70, 19));
    EXPECT_EQ(ColorOf(255, 255, 255), PixelAt(bitmap, 120, 10));
}

}  // namespace
