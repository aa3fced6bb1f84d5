#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A short sound (a .wav file) kept ready to play. Playing never waits and never fails loudly:
// on a machine without an audio device it is silent.
class SoundClip {
public:
    SoundClip();
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // False when the file cannot be read.
    bool LoadFile(const std::string& sjisPath);
    // The bytes of a .wav file held in memory.
    bool LoadData(const std::vector<uint8_t>& wav);
    bool IsLoaded() const;
    void Play();
    // How many times `Play` was asked (whether or not a device played it).
    int PlayCount() const;

    static bool HasAudioDevice();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
