#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Color.h"
#include "ui/Dib.h"

class DeviceContext;

// Reads .bmp files into a Dib and writes pictures as 24-bit .bmp files.
class BmpFile {
public:
    std::string path;
    Dib dib;

    // Reads `path` into the Dib. False when the file cannot be opened or is not a picture this
    // program can read (any header field that disagrees with the file); the Dib is then empty.
    bool Load();

    // Writes the device context's picture, minus its last column and row, as a 24-bit file.
    static bool SaveWindow(const std::string& path, DeviceContext& dc);

    // The bytes of a bottom-up 24-bit .bmp file of w x h pixels; pixel(x, y) counts from the
    // top-left corner.
    static std::vector<uint8_t> Encode24(int w, int h,
                                         const std::function<Color(int x, int y)>& pixel);
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

    // Checks and takes apart the bytes of a .bmp file; false (Dib empty) when they disagree.
    static bool Parse(const std::vector<uint8_t>& bytes, Dib& dib);
};
