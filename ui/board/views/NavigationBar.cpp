/*
 * Turns mouse input and timer ticks into step notifications for the parent. The mouse handlers
 * feed `bar`, which queues events; `ProcessEvents` empties that queue and sets `mode` to the last
 * button pressed. Both timers are started in `Create`, and a tick that does not fit `mode` posts
 * nothing. `UpdateButtonStates` ends a run by setting `mode` back to 0 when the model can go no
 * further that way.
 */
#include "ui/board/views/NavigationBar.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/canvas/ButtonBehavior.h"

namespace {

// Captions are matched to buttons by position, so both lists need eight entries in the order of
// the button numbers.
constexpr char kSymbolCaptions[] = "|<<,<<,<,□,>,Auto,>>,>>|";
constexpr char kKanjiCaptions[] = "全戻,早戻,戻,停止,送,自動送,早送,全送";
constexpr int kButtons = 8;
constexpr int kSliderMaximum = 60;
constexpr int kSliderPageStep = 10;

}  // namespace

NavigationBar::NavigationBar()
{
    background = BoardDisplaySettings::MakeColour(220, 220, 220);
    // The items exist from the start, so that the dialog can set the buttons' states before
    // the bar is first painted.
    BuildItems();
}

void NavigationBar::BuildItems()
{
    bar.items.Clear();
    bar.queue.Clear();
    for (int id = 1; id <= kButtons; ++id) {
        ButtonItem item(id);
        item.kind = ButtonItem::kPushButton;
        item.style.font.weight = FontStyle::kBold;
        item.style.font.color = BoardDisplaySettings::MakeColour(0, 100, 100);
        item.style.placement.mode = TextPlacement::kNarrowed;
        bar.items.Add(item);
    }
    ButtonItem label(kIntervalLabel);
    label.kind = ButtonItem::kLabel;
    label.style.placement.mode = TextPlacement::kNarrowed;
    ButtonBehavior(label).SetFillAndFrame(true, false);
    bar.items.Add(label);
    ButtonItem slider(kIntervalSlider);
    slider.kind = ButtonItem::kSlider;
    SliderItem(slider).Init(kSliderMaximum, 1, kSliderPageStep);
    bar.items.Add(slider);
    ApplyCaptions();
    bar.FindItem(kIntervalLabel).label = "1秒";
}

void NavigationBar::ApplyCaptions()
{
    // `Create` applies the captions again because the dialog may have changed `style` or its label
    // set since the constructor ran.
    StringArray captions;
    captions.SplitByChar(
        style->labelSet == NavigationStyle::kKanji ? kKanjiCaptions : kSymbolCaptions, ',');
    for (int id = 1; id <= kButtons; ++id) {
        bar.FindItem(id).label = captions[id];
    }
}

void NavigationBar::Create()
{
    EnsureOffscreen();
    ApplyCaptions();
    Layout();
    SetTimer(kRepeatTimer, kRepeatMilliseconds);
    // This timer's 100 ms ticks are ignored until `mode` is `kAutoReplay`; `RefreshInterval` then
    // sets it to the slider's seconds.
    SetTimer(kAutoTimer, kRepeatMilliseconds);
    RefreshInterval();
    clicks = 0;
    created_ = true;
}

// The buttons take the upper half, the label and slider the lower. What the division leaves over,
// less one pixel, is handed out from the left: w = 406 gives b = 50 and `wider` = 5, so buttons 1
// to 5 are 51 wide and the rest 50, 405 in all. With w = 400 `wider` is -1 and every button is 50.
void NavigationBar::Layout()
{
    const Rect client = ClientRect();
    const int cx = client.right;
    const int cy = client.bottom;
    const int w = cx + 1;
    const int half = (cy + 1) / 2;
    const int b = w / kButtons;
    const int wider = w - kButtons * b - 1;
    int left = 0;
    for (int id = 1; id <= kButtons; ++id) {
        const int width = id <= wider ? b + 1 : b;
        bar.FindItem(id).rect.Set(left, 1, left + width - 1, half);
        left += width;
    }
    const int c = static_cast<int>(1.5 * b);
    bar.FindItem(kIntervalLabel).rect.Set(1, half + 1, c, 2 * half - 1);
    bar.FindItem(kIntervalSlider).rect.Set(c, half + 2, cx - 1, 2 * half - 1);
}

void NavigationBar::Draw()
{
    if (!IsReady()) {
        return;
    }
    // The fill covers the whole canvas, so it must come before the items are drawn by
    // `RefreshInterval`.
    canvas.Fill(background);
    RefreshInterval();
}

int NavigationBar::SliderValue()
{
    return SliderItem(bar.FindItem(kIntervalSlider)).Value();
}

void NavigationBar::RefreshInterval()
{
    const int n = SliderValue();
    bar.FindItem(kIntervalLabel).label = StrUtil::FromInt(n) + "秒";
    if (IsReady()) {
        bar.Draw(canvas);
    }
    // The timer is set again only when the seconds change; doing it on every call would put off
    // the next step with each event or redraw. `interval` starts at 0, so a first replay at 3
    // seconds replaces the 100 ms timer with one of 3000 ms.
    if (mode == kAutoReplay && n != interval) {
        KillTimer(kAutoTimer);
        SetTimer(kAutoTimer, n * 1000);
        interval = n;
    }
}

void NavigationBar::UpdateButtonStates(bool canGoBack, bool canGoForward)
{
    const bool running =
        ((mode == kBackFast || mode == kForwardFast) && IsContinuous()) || mode == kAutoReplay;
    // Modes 1 to 3 go back and 5 to 8 forward, so a fast back that reaches the start becomes 0 and
    // its repetition ends. A mode of 0 passes the first test too and stays 0.
    if (!canGoBack && mode <= kBack) {
        mode = 0;
    }
    if (!canGoForward && mode >= kForward) {
        mode = 0;
    }
    for (int id = 1; id <= kButtons; ++id) {
        bool on = running;
        if (id <= kBack) {
            on = canGoBack;
        } else if (id >= kForward) {
            on = canGoForward;
        }
        bar.FindItem(id).enabled = on ? 1 : 0;
    }
    if (IsReady()) {
        bar.Draw(canvas);
        InvalidateAll();
    }
}

void NavigationBar::PostButton(int button, int data)
{
    NotifyParent(button, data);
}

void NavigationBar::OnItemEvent(int code, int item)
{
    if (code != ButtonItem::kPressed || item < 1 || item > kButtons) {
        return;
    }
    // Every button replaces the mode, so a press on back ends a repetition or an automatic replay
    // just as stop does.
    mode = item;
    switch (item) {
        case kToStart:
        case kBack:
        case kForward:
        case kToEnd:
            PostButton(item, 0);
            break;
        case kBackFast:
        case kForwardFast:
            PostButton(item, 0);
            // Without repetition the click's one post is all there is, so the mode is not kept.
            if (!IsContinuous()) {
                mode = 0;
            }
            break;
        default:  // stop and automatic replay post nothing themselves
            break;
    }
}

void NavigationBar::ProcessEvents()
{
    // A mouse move that queued nothing ends here, without a redraw.
    if (bar.queue.GetCount() == 0) {
        return;
    }
    for (const IntPair& event : bar.queue) {
        OnItemEvent(event.first, event.second);
    }
    bar.queue.Clear();
    // Comes after the loop, so that a press on automatic replay has already set `mode` when the
    // timer is checked.
    RefreshInterval();
    InvalidateAll();
}

void NavigationBar::OnPaint()
{
    // The dialog may have called `Create` already; the flag keeps the timers from being started a
    // second time.
    if (!created_) {
        Create();
        Draw();
    }
    CanvasWnd::OnPaint();
}

void NavigationBar::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Layout();
    Draw();
    InvalidateAll();
}

void NavigationBar::OnTimer(int id)
{
    // The repeat flag is read at each tick, so clearing it in the style stops the posts even while
    // `mode` stays on a fast button.
    if (id == kRepeatTimer && IsContinuous() && (mode == kBackFast || mode == kForwardFast)) {
        PostButton(mode, 1);
    } else if (id == kAutoTimer && mode == kAutoReplay) {
        PostButton(kAutoReplay, 1);
    }
    Default();
}

void NavigationBar::OnLButtonDown(unsigned keys, PixelPoint point)
{
    ++clicks;
    CanvasWnd::OnLButtonDown(keys, point);  // posts 1025
    if (IsReady()) {
        // With the capture, moves and the release still arrive when the pointer leaves the bar
        // during a slider drag.
        SetCapture();
        bar.OnLButtonDown(Point{point.x, point.y});
        ProcessEvents();
    }
}

void NavigationBar::OnLButtonDblClk(unsigned keys, PixelPoint point)
{
    OnLButtonDown(keys, point);
}

void NavigationBar::OnLButtonUp(unsigned /*keys*/, PixelPoint point)
{
    // Done before the bitmap is checked, so the capture ends with the button in either case.
    ReleaseCapture();
    if (IsReady()) {
        bar.OnLButtonUp(Point{point.x, point.y});
        ProcessEvents();
    }
    Default();
}

void NavigationBar::OnMouseMove(unsigned keys, PixelPoint point)
{
    CanvasWnd::OnMouseMove(keys, point);
    if (IsReady()) {
        bar.OnMouseMove(Point{point.x, point.y});
        ProcessEvents();
    }
}
