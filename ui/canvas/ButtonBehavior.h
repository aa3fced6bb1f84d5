#pragma once

#include <string>

#include "foundation/text/StringArray.h"
#include "ui/canvas/ButtonItem.h"

// Setters an owner uses to configure an item.
class ButtonBehavior {
public:
    explicit ButtonBehavior(ButtonItem& item) : item_(item) {}

    void SetFillAndFrame(bool fillVisible, bool frameVisible);
    void SetLabel(const std::string& text);
    // Sets the label; the fill and the frame are shown or hidden with the flag.
    void SetLabelBoxed(const std::string& text, bool boxed);
    void SetTabs(const StringArray& captions, int selected);

protected:
    ButtonItem& item_;
};

// The horizontal slider with arrow buttons. Its state lives in the item's eight parameters:
// layout marker (2), maximum, value (1..maximum), page step, left arrow held, dragging,
// right arrow held, arrow width.
class SliderItem : public ButtonBehavior {
public:
    static constexpr int kLayout = 1;
    static constexpr int kMaximum = 2;
    static constexpr int kValue = 3;
    static constexpr int kPageStep = 4;
    static constexpr int kLeftHeld = 5;
    static constexpr int kDragging = 6;
    static constexpr int kRightHeld = 7;
    static constexpr int kArrowWidth = 8;
    static constexpr int kHorizontalLayout = 2;
    // Parts under the mouse.
    static constexpr int kNoPart = 0;
    static constexpr int kLeftArrow = 1;
    static constexpr int kPageLeft = 2;
    static constexpr int kThumb = 3;
    static constexpr int kPageRight = 4;
    static constexpr int kRightArrow = 5;

    using ButtonBehavior::ButtonBehavior;

    void Init(int maximum, int value, int step);
    int Value() const;

    int ThumbWidth() const;
    int StepWidth() const;
    int ThumbStart() const;
    int ThumbEnd() const;
    int PartAt(int x) const;   // local x
    int ValueAt(int x) const;  // local x

    // Moves the value by d within 1..maximum; false when it stays.
    bool StepBy(int d);
    void ButtonDown(IntPairList& queue);
    void Drag(IntPairList& queue);
    void Release();
    void ButtonUp(IntPairList& queue);
    void Draw();

private:
    int Param(int i) const { return item_.parameters[i]; }
    void SetParam(int i, int v) { item_.parameters[i] = v; }
    int Maximum() const;  // at least 1
    int Width() const { return item_.rect.Width(); }
    int Arrow() const { return Param(kArrowWidth); }
};
