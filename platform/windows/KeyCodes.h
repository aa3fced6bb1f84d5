#pragma once

// Virtual-key codes and the native key codes of the window system, both ways. Keys without a
// virtual-key code map to 0.
class KeyCodes {
public:
    static int VirtualFromNative(int nativeKey);
    static int NativeFromVirtual(int virtualKey);
};
