#pragma once

#include <cstdint>
#include <string>

#include "platform/system/Sound.h"

// The three sounds played straight from their files (the record game's sounds). A file that
// cannot be played leaves its sound silent.
class SoundFiles {
public:
    uint8_t enabled = 1;
    std::string folder;  // ends in "/"

    void SetFolder(const std::string& newFolder);
    void PlayStone();
    void PlayCorrect();
    void PlayWrong();
    // How many sounds were handed to the player (for tests).
    int PlayCount() const;
    int StonePlays() const { return stone_.clip.PlayCount(); }
    int CorrectPlays() const { return correct_.clip.PlayCount(); }
    int WrongPlays() const { return wrong_.clip.PlayCount(); }

private:
    struct FileClip {
        std::string path;  // the file the clip holds
        SoundClip clip;
    };
    void Play(FileClip& sound, const char* fileName);

    FileClip stone_;
    FileClip correct_;
    FileClip wrong_;
};
