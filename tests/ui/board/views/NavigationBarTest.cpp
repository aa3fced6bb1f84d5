#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/canvas/ButtonBehavior.h"
#include "ui/draw/Painter.h"

namespace {

constexpr int kBarId = 1042;

// Records (code, data) of every message the bar posts.
class BarHost : public Window {
public:
    std::vector<std::pair<int, int>> events;

protected:
    intptr_t OnMessage(unsigned message, uintptr_t w, intptr_t l) override
    {
        if (message == kBarId) {
            events.push_back({static_cast<int>(w), static_cast<int>(l)});
        }
        return 0;
    }
};

using Events = std::vector<std::pair<int, int>>;

class NavigationBarTest : public ::testing::Test {
protected:
    BarHost host;
    NavigationBar bar;

    void SetUp() override
    {
        uitest::OpenHost(host, 900, 120);
        bar.Create(&host, kBarId, PixelRect{0, 0, 803, 60}, Style::Child | Style::Visible);
        TestHooks::PumpEvents();  // the first paint builds the bar
        if (!bar.IsReady()) {
            bar.Create();
        }
        // The bar's timers tick when a test moves their clock on, never by themselves.
        TestHooks::HoldTimers(bar, true);
        host.events.clear();
    }

    // Clicks the middle of an item and runs what the click posted.
    void ClickItem(int id)
    {
        const Rect& r = bar.bar.FindItem(id).rect;
        TestHooks::ClickAt(bar, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        TestHooks::PumpEvents();
    }

    // A quick second click: the window system reports the second press as a double click.
    void DoubleClickItem(int id)
    {
        const Rect& r = bar.bar.FindItem(id).rect;
        TestHooks::DoubleClickAt(bar, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        TestHooks::PumpEvents();
    }

    int Count(int code, int data)
    {
        int n = 0;
        for (const auto& e : host.events) {
            n += e.first == code && e.second == data ? 1 : 0;
        }
        return n;
    }
};

TEST_F(NavigationBarTest, LaysOutAnEightHundredThreePixelBarAsSpecified)
{
    const int widths[] = {101, 101, 101, 100, 100, 100, 100, 100};
    int left = 0;
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(id);
        const Rect& r = bar.bar.FindItem(id).rect;
        EXPECT_EQ(left, r.left);
        EXPECT_EQ(widths[id - 1], r.Width());
        EXPECT_EQ(1, r.top);
        EXPECT_EQ(30, r.bottom);  // H = 61, rows 1 to H / 2
        left = r.right + 1;
    }
    EXPECT_EQ(802, bar.bar.FindItem(8).rect.right);
    EXPECT_EQ((Rect{1, 31, 150, 59}), bar.bar.FindItem(NavigationBar::kIntervalLabel).rect);
    EXPECT_EQ((Rect{150, 32, 802, 59}), bar.bar.FindItem(NavigationBar::kIntervalSlider).rect);
    EXPECT_SJIS_EQ("1秒", bar.bar.FindItem(NavigationBar::kIntervalLabel).label);
    EXPECT_SJIS_EQ("|<<", bar.bar.FindItem(1).label);
    EXPECT_SJIS_EQ("Auto", bar.bar.FindItem(6).label);

    // The kanji set, drawn: a person can check the picture.
    bar.ownStyle.labelSet = NavigationStyle::kKanji;
    bar.Create();
    EXPECT_SJIS_EQ("自動送", bar.bar.FindItem(6).label);
    EXPECT_SJIS_EQ("全戻", bar.bar.FindItem(1).label);
    bar.Draw();
    drawingtest::SaveForInspection(bar.offscreen, "navigation-bar");
    // Button faces and the background are drawn; the slider's track reaches the right edge.
    EXPECT_NE(drawingtest::ColorOf(0, 0, 0), drawingtest::PixelAt(bar.offscreen, 50, 15));
}

// The pixels inside a button's frame.
std::vector<Color> Face(NavigationBar& bar, int id)
{
    const Rect& r = bar.bar.FindItem(id).rect;
    std::vector<Color> pixels;
    for (int y = r.top + 2; y <= r.bottom - 2; ++y) {
        for (int x = r.left + 2; x <= r.right - 2; ++x) {
            pixels.push_back(drawingtest::PixelAt(bar.offscreen, x, y));
        }
    }
    return pixels;
}

bool HasInk(const std::vector<Color>& face)
{
    for (const Color& c : face) {
        if (c != face.front()) {
            return true;
        }
    }
    return false;
}

// A caption too large for its button is drawn whole, narrower and lower: at every size each
// button shows its caption, and the caption differs from the same caption without its last
// character (a caption cut at the button's edge, or wrapped with its second line lost, would
// look like that shorter one).
TEST_F(NavigationBarTest, CaptionsAreDrawnWholeAtEverySize)
{
    const PixelSize sizes[] = {{803, 60}, {301, 46}, {240, 40}, {190, 34}, {160, 26}};
    for (const int set : {NavigationStyle::kSymbols, NavigationStyle::kKanji}) {
        bar.ownStyle.labelSet = set;
        bar.BuildItems();
        for (const PixelSize& size : sizes) {
            SCOPED_TRACE(std::to_string(set) + ": " + std::to_string(size.cx) + " x " +
                         std::to_string(size.cy));
            bar.MoveWindow(0, 0, size.cx, size.cy);
            bar.Layout();
            bar.Draw();
            drawingtest::SaveForInspection(bar.offscreen, "navigation-bar-" + std::to_string(set) +
                                                              "-" + std::to_string(size.cx) + "x" +
                                                              std::to_string(size.cy));
            for (int id = 1; id <= 8; ++id) {
                ButtonItem& item = bar.bar.FindItem(id);
                const std::string caption = item.label;
                SCOPED_TRACE(testsupport::Readable(caption));
                const std::vector<Color> whole = Face(bar, id);
                EXPECT_TRUE(HasInk(whole));
                const std::vector<int> ends = Painter::CharacterEnds(caption);
                if (ends.size() < 2) {
                    continue;
                }
                item.label = caption.substr(0, ends[ends.size() - 2]);
                bar.Draw();
                EXPECT_NE(Face(bar, id), whole);
                item.label = caption;
                bar.Draw();
            }
        }
    }
}

TEST_F(NavigationBarTest, ClicksPostTheirNumberAfterTheLeftPress)
{
    for (int id : {1, 3, 5, 8}) {
        ClickItem(id);
    }
    ClickItem(NavigationBar::kStop);
    ClickItem(NavigationBar::kAutoReplay);
    const Events expected = {{1025, 0}, {1, 0},    {1025, 0}, {3, 0},    {1025, 0},
                             {5, 0},    {1025, 0}, {8, 0},    {1025, 0}, {1025, 0}};
    EXPECT_EQ(expected, host.events);
    EXPECT_EQ(6, bar.clicks);
}

// Four quick clicks (two double clicks) step four times, on every button that posts its number.
TEST_F(NavigationBarTest, QuickClicksCountEveryPress)
{
    for (int id : {1, 2, 3, 5, 7, 8}) {
        SCOPED_TRACE(id);
        host.events.clear();
        bar.clicks = 0;
        DoubleClickItem(id);
        DoubleClickItem(id);
        EXPECT_EQ(4, Count(id, 0));
        EXPECT_EQ(4, Count(1025, 0));
        EXPECT_EQ(4, bar.clicks);
        EXPECT_EQ(8u, host.events.size());
    }
    // A double click on 停止 after 自動送 still ends the automatic replay.
    ClickItem(NavigationBar::kAutoReplay);
    DoubleClickItem(NavigationBar::kStop);
    EXPECT_EQ(NavigationBar::kStop, bar.mode);
}

TEST_F(NavigationBarTest, FastButtonsRepeatOnlyWhileTheContinuousFlagIsOn)
{
    constexpr int kRepeat = NavigationBar::kRepeatMilliseconds;
    ClickItem(NavigationBar::kForwardFast);
    EXPECT_EQ(0, bar.mode);
    TestHooks::AdvanceTimers(bar, 3 * kRepeat + 50);
    EXPECT_EQ((Events{{1025, 0}, {7, 0}}), host.events);

    host.events.clear();
    bar.SetContinuous(true);
    ClickItem(NavigationBar::kForwardFast);
    EXPECT_EQ(NavigationBar::kForwardFast, bar.mode);
    TestHooks::AdvanceTimers(bar, 4 * kRepeat);
    EXPECT_EQ(1, Count(7, 0));
    EXPECT_EQ(4, Count(7, 1));  // one a tick

    // 停止 ends the repetition and posts nothing itself.
    ClickItem(NavigationBar::kStop);
    const size_t seen = host.events.size();
    TestHooks::AdvanceTimers(bar, 3 * kRepeat + 50);
    EXPECT_EQ(seen, host.events.size());
    EXPECT_EQ((std::pair<int, int>{1025, 0}), host.events.back());

    // Back fast repeats the same way, and reaching the start stops it.
    host.events.clear();
    ClickItem(NavigationBar::kBackFast);
    TestHooks::AdvanceTimers(bar, 2 * kRepeat);
    EXPECT_EQ(2, Count(2, 1));
    bar.UpdateButtonStates(false, true);
    EXPECT_EQ(0, bar.mode);
    TestHooks::PumpEvents();  // what was posted before the stop still arrives
    const size_t atStart = host.events.size();
    TestHooks::AdvanceTimers(bar, 3 * kRepeat);
    EXPECT_EQ(atStart, host.events.size());
}

TEST_F(NavigationBarTest, ButtonStatesFollowTheModelAndTheEndStopsTheRun)
{
    bar.SetContinuous(true);
    ClickItem(NavigationBar::kForwardFast);
    bar.UpdateButtonStates(true, true);
    EXPECT_EQ(1, bar.bar.FindItem(NavigationBar::kStop).enabled);  // running
    bar.UpdateButtonStates(true, false);                           // the end of the record
    EXPECT_EQ(0, bar.mode);
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(id <= 3 || id == 4 ? 1 : 0, bar.bar.FindItem(id).enabled);
    }
    bar.UpdateButtonStates(true, false);
    EXPECT_EQ(0, bar.bar.FindItem(NavigationBar::kStop).enabled);  // nothing runs any more
    TestHooks::PumpEvents();
    host.events.clear();
    TestHooks::AdvanceTimers(bar, 3 * NavigationBar::kRepeatMilliseconds);
    ClickItem(NavigationBar::kToEnd);  // disabled: only the press is reported
    EXPECT_EQ((Events{{1025, 0}}), host.events);
}

TEST_F(NavigationBarTest, AutomaticReplayStepsEveryIntervalAndTheSliderActsAtOnce)
{
    ClickItem(NavigationBar::kAutoReplay);
    EXPECT_EQ(1, bar.interval);
    // The first step comes one second after the press.
    TestHooks::AdvanceTimers(bar, 999);
    EXPECT_EQ(0, Count(6, 1));
    TestHooks::AdvanceTimers(bar, 1);
    EXPECT_EQ(1, Count(6, 1));

    // One step right on the slider: two seconds from now on, counted from the change.
    const Rect& slider = bar.bar.FindItem(NavigationBar::kIntervalSlider).rect;
    TestHooks::ClickAt(bar, slider.right - 5, (slider.top + slider.bottom) / 2);
    TestHooks::PumpEvents();
    EXPECT_EQ(2, bar.SliderValue());
    EXPECT_EQ(2, bar.interval);
    EXPECT_SJIS_EQ("2秒", bar.bar.FindItem(NavigationBar::kIntervalLabel).label);
    host.events.clear();
    TestHooks::AdvanceTimers(bar, 1999);
    EXPECT_EQ(0, Count(6, 1));
    TestHooks::AdvanceTimers(bar, 1);
    EXPECT_EQ(1, Count(6, 1));

    // The end of the record stops the automatic replay.
    bar.UpdateButtonStates(true, false);
    TestHooks::PumpEvents();
    host.events.clear();
    TestHooks::AdvanceTimers(bar, 3 * 2000);
    EXPECT_EQ(0, Count(6, 1));
}

}  // namespace
