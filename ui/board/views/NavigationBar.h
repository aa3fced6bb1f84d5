#pragma once

#include <cstdint>

#include "foundation/values/Color.h"
#include "ui/canvas/ButtonBar.h"
#include "ui/canvas/CanvasWnd.h"

// How a navigation bar looks and behaves; a dialog may point several bars at one record.
struct NavigationStyle {
    static constexpr int kSymbols = 1;
    static constexpr int kKanji = 2;

    int labelSet = kSymbols;
    // The fast buttons repeat every 100 ms until another button is pressed.
    uint8_t repeat = 0;
};

// The row of eight buttons under a board (to the start, fast back, back, stop, forward,
// automatic replay, fast forward, to the end) with the interval slider of the automatic replay.
// A caption too large for its button is drawn whole in a narrower, lower font.
// It posts its dialog the button number (message = the bar's control id, word parameter = the
// button, long parameter 0 for a click, 1 for a repetition), and 1025 for every left press.
class NavigationBar : public CanvasWnd {
public:
    // Button numbers.
    static constexpr int kToStart = 1;
    static constexpr int kBackFast = 2;
    static constexpr int kBack = 3;
    static constexpr int kStop = 4;
    static constexpr int kForward = 5;
    static constexpr int kAutoReplay = 6;
    static constexpr int kForwardFast = 7;
    static constexpr int kToEnd = 8;
    // The other items.
    static constexpr int kIntervalLabel = 9;
    static constexpr int kIntervalSlider = 10;
    // Timers: the repetition of the fast buttons and the automatic step.
    static constexpr int kRepeatTimer = 1;
    static constexpr int kAutoTimer = 2;
    static constexpr int kRepeatMilliseconds = 100;

    // Whether a code the bar posts is one of its eight buttons (it also posts 1025 for every
    // press, which moves nothing).
    static constexpr bool IsButton(uintptr_t code) { return code >= kToStart && code <= kToEnd; }

    Color background;
    NavigationStyle* style = &ownStyle;
    NavigationStyle ownStyle;
    ButtonBar bar;
    // The last button pressed; 0 none.
    int mode = 0;
    // The automatic interval in force, in seconds; 0 before the first automatic replay.
    int interval = 0;
    int clicks = 0;

    NavigationBar();

    using CanvasWnd::Create;
    // Makes the bitmap, the items and their layout, starts the timers and draws. Runs at the
    // first paint; a dialog may call it earlier.
    void Create();
    void BuildItems();
    void Layout();
    void Draw();
    void RefreshInterval();
    // Enables the buttons for the model's state and ends a mode that cannot go on.
    void UpdateButtonStates(bool canGoBack, bool canGoForward);

    // The repeat flag of the style in use.
    void SetContinuous(bool on) { style->repeat = on ? 1 : 0; }
    bool IsContinuous() const { return style->repeat != 0; }
    // The slider's value: the automatic interval chosen, in seconds.
    int SliderValue();

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
    void OnTimer(int id) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    // The second press of a quick double click is a press like the first: four quick clicks
    // on a button step four times.
    void OnLButtonDblClk(unsigned keys, PixelPoint point) override;
    void OnLButtonUp(unsigned keys, PixelPoint point) override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;

private:
    void ProcessEvents();
    void OnItemEvent(int code, int item);
    void PostButton(int button, int data);
    void ApplyCaptions();
    bool created_ = false;
};
