#pragma once

// How the board models ask for the stone sound. The application's sound bank, which keeps the
// sounds in memory and plays them without waiting, implements it and is bound to a model by its
// dialog; a model without one stays silent.
class StoneSound {
public:
    virtual ~StoneSound() = default;
    virtual void PlayStone() = 0;
};
