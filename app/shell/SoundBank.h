#pragma once

#include <string>

#include "foundation/containers/MemoryBlock.h"
#include "model/view/StoneSound.h"
#include "platform/system/Sound.h"

// The three sounds of the program, read into memory once at start-up and played from there
// without waiting. A sound whose file is missing, unreadable or not a WAVE file stays silent;
// without an audio device every sound is silent.
class SoundBank : public StoneSound {
public:
    static constexpr const char* kStoneFile = "IshiOto.wav";
    static constexpr const char* kCorrectFile = "PinPon.wav";
    static constexpr const char* kWrongFile = "BuBuu.wav";

    // Each block holds a whole file followed by one zero byte, or nothing.
    MemoryBlock stoneBlock;
    MemoryBlock correctBlock;
    MemoryBlock wrongBlock;

    // Reads the three files of the folder (ending in "/"); the number of sounds that can play.
    int Load(const std::string& folder);
    void PlayStone() override;
    void PlayCorrect();
    void PlayWrong();

    // For tests and the start-up check: whether a sound is ready, and how often it was asked.
    const SoundClip& StoneClip() const { return stone_; }
    const SoundClip& CorrectClip() const { return correct_; }
    const SoundClip& WrongClip() const { return wrong_; }

private:
    static bool LoadOne(const std::string& path, MemoryBlock& block, SoundClip& clip);

    SoundClip stone_;
    SoundClip correct_;
    SoundClip wrong_;
};
