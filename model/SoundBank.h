#pragma once

// The sounds the program keeps in memory. The board models only ask for the stone sound; the
// application gives them its bank, which plays without waiting and reports no failure.
class SoundBank {
public:
    virtual ~SoundBank() = default;
    virtual void PlayStone() = 0;
};
