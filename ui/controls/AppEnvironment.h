#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/containers/Rect.h"

class PictureRefusals;
class PropertyList;
class SoundBank;
class StoneBitmaps;

// What every dialog of the program shares: folders, the stone pictures, the sounds, the help
// file, the main window's place and the background picture settings. Copied by value.
struct AppEnvironment {
    std::string bitmapFolder;  // the program folder + "bmp/"
    std::string soundFolder;   // the program folder + "wav/"
    StoneBitmaps* stones = nullptr;
    SoundBank* sounds = nullptr;
    const std::string* helpPath = nullptr;
    Rect mainRect;
    uint8_t pictureOn = 1;
    std::string pictureFile;
    std::string defaultPictureFile;
    std::string text;
    uint8_t pictureFlag = 0;
    // The pictures told as refused so far; copies of the environment share them.
    std::shared_ptr<PictureRefusals> pictureRefusals;

    AppEnvironment();

    // `load` reads the keys (a missing key leaves its field alone), otherwise writes them.
    void Serialize(PropertyList& list, bool load);
    // The program folder + "bmp/AQ020c.bmp".
    static std::string StandardPicturePath();
};
