#pragma once

#include "model/rules/StoneColor.h"

// Who plays which move: odd moves are the first colour's, even moves (0 included) the other's.
struct TurnOrder {
    int firstColour = StoneColor::kBlack;
    // The current move number; set by the owner.
    int moveNumber = 0;

    void Init(int first)
    {
        firstColour = first;
        moveNumber = 0;
    }
    void Reset() { Init(StoneColor::kBlack); }

    // Any first colour other than white behaves as black first.
    int ColourAt(int i) const
    {
        int colour = (i & 1) != 0 ? StoneColor::kBlack : StoneColor::kWhite;
        if (firstColour == StoneColor::kWhite) {
            StoneColor::Toggle(colour);
        }
        return colour;
    }
    int CurrentColour() const { return ColourAt(moveNumber); }
    int NextColour() const { return ColourAt(moveNumber + 1); }
};
