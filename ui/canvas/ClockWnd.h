#pragma once

#include "foundation/values/Time.h"
#include "ui/canvas/CanvasWnd.h"

// A clock of seven-segment digits (hours and minutes) whose colon blinks once a second.
class ClockWnd : public CanvasWnd {
public:
    static constexpr int kTimerId = 1;

    Time time;

    // Creates the bitmap, draws, and starts the one-second timer.
    void Start();
    void Draw();
    // The phase shared by every clock of the program: 1 shows the colon, 2 hides it.
    static int BlinkPhase();
    // The text shown for a time in a phase: "HH:MM", or "HH MM" in phase 2.
    static std::string ClockText(const Time& time, int phase);

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
    void OnTimer(int id) override;
};
