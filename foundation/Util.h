#pragma once

#include <cstdint>
#include <string>

// Choice and lookup helpers for dialogs and settings, and the few system services that long
// operations call (busy wait, message pump, key state).
class Util {
public:
    // a when the flag is non-zero, else b.
    static int Choose(int flag, int a, int b) { return flag != 0 ? a : b; }
    static std::string Choose(int flag, const std::string& a, const std::string& b)
    {
        return flag != 0 ? a : b;
    }

    // The n-th of the values for n in 1..k, else 0.
    static int SelectOf2(int n, int a, int b);
    static int SelectOf3(int n, int a, int b, int c);
    static int SelectOf5(int n, int a, int b, int c, int d, int e);
    static int SelectOf9(int n, int a, int b, int c, int d, int e, int f, int g, int h, int i);

    // The 1-based position of the first value equal to x, else 0.
    static int IndexOf5(int x, int a, int b, int c, int d, int e);
    static int IndexOf6(int x, int a, int b, int c, int d, int e, int f);
    static int IndexOf9(int x, int a, int b, int c, int d, int e, int f, int g, int h, int i);

    // The position 1..5 of the largest value; ties go to the earlier value, or to the later one
    // when laterWins is set.
    static int IndexOfMax5(int a, int b, int c, int d, int e, bool laterWins = false);

    static void Swap(int& a, int& b);
    // Swaps when a > b, so that a <= b afterwards.
    static void OrderPair(int& a, int& b);

    // Spins on the tick count for the given milliseconds; handles no window events.
    static void BusyWait(int milliseconds);
    // Runs the window events that are waiting, then returns.
    static void PumpMessages();
    static bool IsShiftDown();
    static bool IsCtrlDown();
};
