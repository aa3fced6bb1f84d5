#pragma once

#include <cstdint>

// Services of the running system that the foundation needs: time, key state and the message
// pump that long operations call between steps.
class System {
public:
    // What each program of the system does first in its main, before any window or file: a
    // write past the size the system lets the program give a file (its file-size limit) then
    // fails like any other write, and the command's message says why, instead of the signal
    // ending the program with what the person has not saved and a file cut short.
    static void StartProgram();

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
