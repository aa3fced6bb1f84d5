#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "foundation/text/StringArray.h"
#include "ui/canvas/IntPairList.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/CellStyle.h"

// One drawn item of a button bar: a label, a push button, a slider, a tab strip or a panel.
// Items report what happened by appending {event code, item id} pairs to the bar's queue.
class ButtonItem {
public:
    // Kinds.
    static constexpr int kLabel = 1;
    static constexpr int kPushButton = 2;
    static constexpr int kSlider = 3;
    static constexpr int kTabStrip = 4;
    static constexpr int kPanel = 5;
    // Events handed to items.
    static constexpr int kDraw = 1;
    static constexpr int kButtonDown = 2;
    static constexpr int kButtonUp = 3;
    static constexpr int kMouseMove = 4;
    static constexpr int kReset = 5;
    // Event codes posted to the queue.
    static constexpr int kPressed = 2;
    static constexpr int kReleased = 3;
    static constexpr int kValueChanged = 6;
    // Looks of Draw3D.
    static constexpr int kRaised = 1;
    static constexpr int kSunken = 2;

    int32_t kind = 0;
    int32_t id = 0;
    Rect rect;  // relative to the owner's cell painter
    CellStyle style;
    BorderSet borders;
    uint8_t enabled = 1;
    std::string label;
    int32_t value = 1;  // tab strip: the selected tab
    uint8_t pressed = 0;
    StringArray labels;   // tab strip: the captions
    IntArray parameters;  // slider: see SliderItem
    CellPainter painter;  // set by the bar at each draw
    const Point* mouse = nullptr;

    ButtonItem();
    explicit ButtonItem(int id);
    ButtonItem(int id, const Rect& edges);
    ButtonItem(int id, int x, int y, int width, int height);

    // Runs the handler of the item's kind for the event.
    void Behave(int event, IntPairList& queue);
    bool HitTest() const;
    Point LocalMouse() const;
    // Appends {0, id} and returns its code for the caller to set.
    int& PostEvent(IntPairList& queue) const;

    void PressButton(IntPairList& queue);
    void ReleaseButton(IntPairList& queue);
    void SelectTab(IntPairList& queue);

    static void Draw3D(int look, bool enabled, CellPainter& cell, const CellStyle& style,
                       const std::string& text);

private:
    void SetDefaults();
    void DrawTabs();
    void DrawPanel();
};
