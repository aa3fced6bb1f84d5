#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/values/Color.h"
#include "ui/bitmaps/Dib.h"

class DeviceContext;

// Reads .bmp files into a Dib and writes pictures as 24-bit .bmp files.
class BmpFile {
public:
    // What a failed Load or Parse says.
    static constexpr const char* kNotOpened = "画像ファイルを開けません";
    static constexpr const char* kUnreadable = "画像ファイルが壊れているか読めない形式です";
    static constexpr const char* kTooLarge =
        "画像が大きすぎます (1辺16384ドット、6400万ドットまで)";

    // Larger pictures are refused rather than allocated: the program's own pictures are far
    // smaller, and an expanded picture takes four bytes a pixel.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 64000000;

    std::string path;
    Dib dib;
    // Why the last Load failed (one of the texts above); empty after a successful one.
    std::string message;

    // Reads `path` into the Dib. False when the file cannot be opened, is not a picture this
    // program can read (any header field that disagrees with the file) or is larger than
    // 16384 pixels a side or 64 million pixels; the Dib is then empty and `message` says why.
    // The headers decide before anything else is read, and only the bytes up to the last pixel
    // row are read.
    bool Load();
    // The picture's width and height from its headers alone, checked as Load checks them:
    // false (the message set) where Load would refuse the file. No pixel is read.
    bool LoadSize(int& width, int& height);

    // Writes the device context's picture, minus its last column and row, as a 24-bit file.
    // False when it could not be written (see WriteFile).
    static bool SaveWindow(const std::string& path, DeviceContext& dc, int* error = nullptr);

    // The bytes of a bottom-up 24-bit .bmp file of w x h pixels; pixel(x, y) counts from the
    // top-left corner.
    static std::vector<uint8_t> Encode24(int w, int h,
                                         const std::function<Color(int x, int y)>& pixel);
    // Writes the bytes as a new version of the file, which replaces an existing one only when
    // all of it was written; false (an existing file unchanged) when it could not be, with the
    // system's error number of the call that failed in `error` when given.
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes,
                          int* error = nullptr);

    // Checks and takes apart the bytes of a .bmp file; false (Dib empty, the message set) when
    // they disagree or the picture is too large.
    static bool Parse(const std::vector<uint8_t>& bytes, Dib& dib);
    static bool Parse(const std::vector<uint8_t>& bytes, Dib& dib, std::string& message);
};
