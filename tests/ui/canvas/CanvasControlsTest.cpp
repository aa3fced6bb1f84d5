#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "platform/Platform.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"
#include "ui/canvas/CanvasButton.h"
#include "ui/canvas/ClockWnd.h"
#include "ui/canvas/OutlineList.h"
#include "ui/canvas/PictureWnd.h"
#include "ui/canvas/TextLogWnd.h"

namespace {

constexpr int kControlId = 1201;

class Host : public Window {
public:
    std::vector<std::pair<int, intptr_t>> events;

protected:
    intptr_t OnMessage(unsigned message, uintptr_t w, intptr_t l) override
    {
        EXPECT_EQ(message, static_cast<unsigned>(kControlId));
        events.push_back({static_cast<int>(w), l});
        return 0;
    }
};

class CanvasControls : public testing::Test {
protected:
    void SetUp() override { uitest::OpenHost(host, 400, 300); }

    // Paints the window as the screen would show it.
    GdiBitmap Shown(Window& window)
    {
        GdiBitmap shown;
        window.RenderTo(shown);
        return shown;
    }

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& e : host.events) {
            codes.push_back(e.first);
        }
        return codes;
    }

    struct OutlineRow {
        int level;
        const char* text;
        bool open;
    };
    // Makes the list in the host with the rows and draws it.
    void ShowOutline(OutlineList& list, std::initializer_list<OutlineRow> rows)
    {
        list.Create(&host, kControlId, PixelRect{0, 0, 300, 200}, Style::Child | Style::Visible);
        for (const OutlineRow& row : rows) {
            OutlineItem item;
            item.Set(row.level, row.text, false, row.open);
            list.ownItems.Add(item);
        }
        list.EnsureOffscreen();
        list.Draw();
    }

    Host host;
};

// A canvas that fills its bitmap with one colour when asked.
class FilledCanvas : public CanvasWnd {
public:
    void FillWith(Rgb colour)
    {
        Color c;
        c.value = colour;
        canvas.Fill(c);
    }
};

}  // namespace

TEST_F(CanvasControls, PressesAndDoubleClicksAreReportedToTheDialog)
{
    PictureWnd picture;
    picture.Create(&host, kControlId, PixelRect{10, 10, 110, 90}, Style::Child | Style::Visible);
    TestHooks::ClickAt(picture, 20, 20);
    TestHooks::ClickAt(picture, 20, 20, true);
    TestHooks::PumpEvents();
    EXPECT_EQ(Codes(), (std::vector<int>{1025, 1028}));
    host.events.clear();
    TestHooks::DoubleClickAt(picture, 30, 30);
    TestHooks::PumpEvents();
    EXPECT_EQ(Codes(), (std::vector<int>{1025, 1025, 1026}));
    TestHooks::MoveMouse(picture, 44, 55);
    EXPECT_EQ(picture.LastMouse(), (Point{44, 55}));
}

TEST_F(CanvasControls, PaintingCopiesTheOffscreenBitmapAndOnlyTheTargetPartWhenSet)
{
    FilledCanvas canvas;
    canvas.Create(&host, kControlId, PixelRect{0, 0, 100, 60}, Style::Child | Style::Visible);
    canvas.EnsureOffscreen();
    ASSERT_TRUE(canvas.IsReady());
    canvas.FillWith(MakeRgb(10, 200, 30));
    GdiBitmap whole = Shown(canvas);
    EXPECT_EQ(whole.GetPixel(0, 0), MakeRgb(10, 200, 30));
    EXPECT_EQ(whole.GetPixel(99, 59), MakeRgb(10, 200, 30));

    canvas.targetRect.Set(0, 0, 40, 30);
    canvas.Invalidate(true);
    GdiBitmap part = Shown(canvas);
    EXPECT_EQ(part.GetPixel(10, 10), MakeRgb(10, 200, 30));
    EXPECT_NE(part.GetPixel(80, 50), MakeRgb(10, 200, 30));
}

TEST_F(CanvasControls, BackgroundUnderTheControlIsCopiedIntoItsBitmap)
{
    OffscreenBitmap background;
    background.Create(nullptr, 400, 300);
    background.DC().FillSolidRect(PixelRect{50, 40, 60, 50}, MakeRgb(255, 0, 0));
    FilledCanvas canvas;
    canvas.Create(&host, kControlId, PixelRect{50, 40, 150, 100}, Style::Child | Style::Visible);
    canvas.EnsureOffscreen();
    canvas.SetBackground(&background);
    canvas.SetBackground(nullptr);  // ignored
    canvas.DrawBackground();
    EXPECT_EQ(canvas.offscreen.DC().GetPixel(5, 5), MakeRgb(255, 0, 0));
    EXPECT_EQ(canvas.offscreen.DC().GetPixel(15, 15), MakeRgb(0, 0, 0));
    EXPECT_EQ(canvas.BackgroundSize(), (Point{401, 301}));
}

// Under a control that reaches past the picture, the picture repeats from the dialog's corner
// at its own size, as the dialog repeats it around the control: every pixel is the one the
// dialog shows there, with no black row or column where a copy ends and no seam beyond it.
TEST_F(CanvasControls, BackgroundRepeatsThePictureAtItsOwnSize)
{
    constexpr int kWidth = 60;
    constexpr int kHeight = 40;
    OffscreenBitmap background;
    background.Create(nullptr, kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            background.DC().SetPixel(x, y, MakeRgb(40 + 3 * x, 40 + 5 * y, 200));
        }
    }
    const PixelRect places[] = {
        {0, 0, kWidth, kHeight},  // the picture exactly
        {30, 20, 200, 150},       // across several of its edges both ways
        {kWidth - 1, kHeight - 1, kWidth + 2, kHeight + 2},          // the corner where copies meet
        {2 * kWidth, 2 * kHeight, 3 * kWidth + 7, 3 * kHeight + 5},  // from a later copy on
    };
    for (const PixelRect& place : places) {
        SCOPED_TRACE(testing::Message() << place.left << "," << place.top << " - " << place.right
                                        << "," << place.bottom);
        FilledCanvas canvas;
        canvas.Create(&host, kControlId, place, Style::Child | Style::Visible);
        canvas.EnsureOffscreen();
        canvas.SetBackground(&background);
        canvas.DrawBackground();
        int wrong = 0;
        for (int y = 0; y < place.Height(); ++y) {
            for (int x = 0; x < place.Width(); ++x) {
                const Rgb under =
                    background.DC().GetPixel((place.left + x) % kWidth, (place.top + y) % kHeight);
                const Rgb shown = canvas.offscreen.DC().GetPixel(x, y);
                if (shown != under && wrong++ == 0) {
                    ADD_FAILURE() << "first wrong pixel at " << x << "," << y << " of the control";
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(CanvasControls, ButtonIsDrawnSunkenWhilePressed)
{
    CanvasButton button;
    button.Create(&host, kControlId, PixelRect{10, 10, 90, 40}, Style::Child | Style::Visible);
    button.look.fill.color.Set(150, 150, 150);
    button.look.pen.width = 2;
    button.EnsureOffscreen();
    button.Draw();
    const Rgb raisedEdge = button.offscreen.DC().GetPixel(0, 10);
    button.pressed = 1;
    button.Draw();
    const Rgb sunkenEdge = button.offscreen.DC().GetPixel(0, 10);
    EXPECT_GT(RgbRed(raisedEdge), RgbRed(sunkenEdge));
    TestHooks::ClickAt(button, 20, 10);
    TestHooks::PumpEvents();
    EXPECT_EQ(Codes(), (std::vector<int>{1025}));
    EXPECT_EQ(button.pressed, 0);  // released again
}

TEST_F(CanvasControls, ClockBlinksItsColonOnceASecond)
{
    Time t;
    t.hour = 9;
    t.minute = 5;
    t.second = 59;
    EXPECT_EQ(ClockWnd::ClockText(t, 1), "09:05");
    EXPECT_EQ(ClockWnd::ClockText(t, 2), "09 05");
    ClockWnd clock;
    clock.Create(&host, kControlId, PixelRect{0, 0, 120, 40}, Style::Child | Style::Visible);
    clock.Start();
    const int phase = ClockWnd::BlinkPhase();
    clock.Draw();
    EXPECT_NE(ClockWnd::BlinkPhase(), phase);
}

TEST_F(CanvasControls, TextLogShowsOnlyTheLinesThatFit)
{
    TextLogWnd log;
    log.Create(&host, kControlId, PixelRect{0, 0, 200, 80}, Style::Child | Style::Visible);
    log.Relayout();
    for (int i = 1; i <= 10; ++i) {
        log.AddLine("行" + std::to_string(i));
    }
    log.AddLineIfNotBlank("  ");
    // 80 pixels less two margins of 10 hold three lines of 20.
    EXPECT_EQ(log.printer.y, 60);
    log.Redraw();
    Color background = log.background;
    EXPECT_EQ(log.offscreen.DC().GetPixel(2, 2), background.value);
}

// Made smaller, the panel writes its lines again in their own fonts and places, not squeezed:
// every line that still fits keeps the height of its ink; those that no longer fit are left
// out, and they come back when the panel grows again.
TEST_F(CanvasControls, TextLogWritesItsLinesAgainWhenItsSizeChanges)
{
    TextLogWnd log;
    log.Create(&host, kControlId, PixelRect{0, 0, 300, 300}, Style::Child | Style::Visible);
    log.Relayout();
    log.AddLine("全3問");
    log.printer.y += 2;
    log.printer.style.font.weight = 700;
    log.AddLine("正解率: 0.0%");
    log.printer.style.font.weight = 0;
    for (int i = 1; i <= 10; ++i) {
        log.AddLine("第" + std::to_string(i) + "問");
    }
    log.Redraw();
    const auto bandsOf = [&log](int width, int height) {
        return drawingtest::InkBands(
            log.offscreen, drawingtest::MakeRect(0, 0, width - 1, height - 1), log.background);
    };
    const std::vector<std::pair<int, int>> before = bandsOf(300, 300);
    ASSERT_EQ(before.size(), 12u);
    EXPECT_EQ(log.LinesShown(), 12);
    EXPECT_EQ(log.LeastSize().cy, 2 + 12 * 20 + 2 * 10 - 1);

    log.MoveWindow(0, 0, 200, 150);
    TestHooks::PumpEvents();
    const std::vector<std::pair<int, int>> after = bandsOf(200, 150);
    // 150 less two margins of 10 hold six lines of 20 (the gap of 2 included).
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(log.LinesShown(), 6);
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], before[i]);
    }
    log.MoveWindow(0, 0, 300, 300);
    TestHooks::PumpEvents();
    EXPECT_EQ(bandsOf(300, 300), before);
    // More lines go on below the last, in the font last set.
    log.AddLine("タイム: 395秒");
    log.Redraw();
    EXPECT_EQ(bandsOf(300, 300).size(), 13u);
}

TEST_F(CanvasControls, OutlineMarkerOpensAGroupAndRowClicksReportTheirRowOnScreen)
{
    OutlineList list;
    ShowOutline(list,
                {{0, "全体", true}, {1, "定石", false}, {2, "星", false}, {1, "詰碁", false}});
    ASSERT_EQ(list.rowHits.GetCount(), 3);  // 全体, 定石, 詰碁: 星 is closed away
    ASSERT_EQ(list.markerHits.GetCount(), 2);

    // The marker of the closed group 定石 opens it without an event.
    const Rect marker = list.markerHits[2].rect;
    TestHooks::ClickAt(list, (marker.left + marker.right) / 2, (marker.top + marker.bottom) / 2);
    TestHooks::PumpEvents();
    EXPECT_TRUE(list.ownItems[2].open);
    EXPECT_TRUE(host.events.empty());
    ASSERT_EQ(list.rowHits.GetCount(), 4);

    // The row of 詰碁 is now the fourth on screen.
    const Rect row = list.rowHits[4].rect;
    TestHooks::ClickAt(list, row.left + 2, (row.top + row.bottom) / 2);
    TestHooks::PumpEvents();
    ASSERT_EQ(host.events.size(), 1u);  // the list posts no plain press
    EXPECT_EQ(host.events[0], (std::pair<int, intptr_t>{513, 4}));
    EXPECT_EQ(list.selected, 4);
}

// The box beside a group showed neither sign: the sign was written in a font far taller than the
// box, which drew nothing. An open group shows "-", a closed one "+", centred in the box and
// clear of its frame.
TEST_F(CanvasControls, OutlineMarkersShowMinusForAnOpenGroupAndPlusForAClosedOne)
{
    OutlineList list;
    ShowOutline(list, {{0, "死活Menu", true},
                       {1, "位置分類", true},
                       {2, "隅", false},
                       {1, "形状分類", false},
                       {2, "曲がり四目", false}});
    const GdiBitmap shown = Shown(list);
    shown.SavePng(testsupport::PicturePath("ui-outline-markers.png"));
    // The outermost group's box lies left of the list, as its text starts at the list's left.
    ASSERT_EQ(list.markerHits.GetCount(), 3);
    const Rgb white = MakeRgb(255, 255, 255);
    for (int marker = 2; marker <= 3; ++marker) {
        const bool open = list.ownItems[list.markerHits[marker].value].open;
        SCOPED_TRACE(open ? "open" : "closed");
        const Rect box = list.markerHits[marker].rect;
        EXPECT_EQ(shown.GetPixel(box.left, box.top), white);  // the frame
        EXPECT_EQ(shown.GetPixel(box.right, box.bottom), white);
        // The white inside the frame: its rows and columns.
        std::vector<int> rows(box.Height(), 0);
        std::vector<int> columns(box.Width(), 0);
        for (int y = box.top + 1; y < box.bottom; ++y) {
            for (int x = box.left + 1; x < box.right; ++x) {
                if (shown.GetPixel(x, y) == white) {
                    ++rows[y - box.top];
                    ++columns[x - box.left];
                }
            }
        }
        auto span = [](const std::vector<int>& counts, int& first, int& last) {
            first = -1;
            last = -1;
            for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
                if (counts[i] > 0) {
                    first = first < 0 ? i : first;
                    last = i;
                }
            }
        };
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
        span(rows, top, bottom);
        span(columns, left, right);
        ASSERT_GE(left, 0) << "a sign is drawn";
        const int last = box.Width() - 1;
        EXPECT_GE(left, 2) << "clear of the frame";
        EXPECT_LE(std::abs(left - (last - right)), 1) << "centred across";
        EXPECT_LE(std::abs(top - (box.Height() - 1 - bottom)), 1) << "centred down";
        const int width = right - left + 1;
        EXPECT_GE(width, 3);
        if (open) {
            EXPECT_EQ(top, bottom) << "one stroke across";
        } else {
            EXPECT_EQ(bottom - top + 1, width) << "as tall as wide";
            EXPECT_EQ(rows[(top + bottom) / 2], width) << "the stroke across";
            EXPECT_EQ(columns[(left + right) / 2], width) << "the stroke down";
        }
    }
}

TEST_F(CanvasControls, PlaceholdersOfADialogBecomeTransparentCanvasControls)
{
    DialogDefinition d;
    d.resourceId = 7320;
    d.cx = 120;
    d.cy = 80;
    d.controls = {{ControlKind::Static, kControlId, "", 5, 5, 60, 40,
                   Style::Child | Style::Visible | Style::StNotify}};
    Dialog dialog(7320);
    dialog.SetDefinition(d);
    TestHooks::OnDialogOpen(7320, [](Dialog& dlg) {
        CanvasButton button;
        ASSERT_TRUE(button.BindToItem(dlg, kControlId));
        EXPECT_NE(button.GetExStyle() & ExStyle::Transparent, 0u);
        EXPECT_EQ(dlg.Item(kControlId), &button);
        button.Destroy();
        dlg.EndDialog(DialogResult::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
}
