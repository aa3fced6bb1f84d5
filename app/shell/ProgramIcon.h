#pragma once

#include <string>

class Window;

// The program's window icon (icon 128, a stone): "Icon128.bmp" in the bitmap folder.
class ProgramIcon {
public:
    static constexpr const char* kFileName = "Icon128.bmp";

    // Sets the picture as the window's big and small icon; false when it cannot be read.
    static bool Apply(Window& window, const std::string& bitmapFolder);
};
