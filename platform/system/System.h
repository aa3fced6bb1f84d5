#pragma once

#include <cstdint>

// Services of the running system that the foundation needs: time, key state and the message
// pump that long operations call between steps.
class System {
public:
    // Milliseconds since an arbitrary moment before the program started; wraps like a 32-bit
    // counter.
    static uint32_t TickCount();

    // Runs the window events that are waiting, then returns; does nothing when the program has
    // no window system (a test or a command-line tool).
    static void PumpMessages();

    // True while the key is held down.
    static bool IsShiftDown();
    static bool IsCtrlDown();
};
