#pragma once

#include <cstdint>

class PropertyList;
struct ViewModelOptions;

// The play and input options: the database window owns the shared record; the game menu and
// the record game keep records of their own.
struct PlaySettings {
    // Only the record game reads it, and its own record keeps 0: only candidate points may be
    // played.
    uint8_t freePlay = 0;
    uint8_t stoneSound = 1;
    // Fast back and forward step one move at a time instead of `fastStep` moves.
    uint8_t continuousStep = 0;
    int fastStep = 10;  // not saved
    uint8_t numberInputShowStones = 1;
    uint8_t numberInputShowBoard = 1;

    // What a board dialog's model takes of them.
    ViewModelOptions ViewOptions() const;

    // Reads (`read`; a missing key leaves its field) or writes the four saved flags.
    void Exchange(PropertyList& list, bool read);
};
