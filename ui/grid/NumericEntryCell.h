#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/IntArray.h"

// One board point of the number input, parsed from its cell text: tokens separated by ",";
// a token whose leading number is above 0 is a move played there, "0", "B" or "b" a black
// set-up stone, "W" or "w" a white one, anything else makes the entry invalid.
struct NumericEntryCell {
    uint8_t black = 0;
    uint8_t white = 0;
    // The move numbers in the order entered, repeats kept.
    IntArray numbers;
    uint8_t invalid = 0;

    void Clear();
    // A blank token does nothing.
    void ParseToken(const std::string& token);
    // A blank text does nothing; otherwise every ","-separated piece is a token.
    void Parse(const std::string& text);
    // False with both stone colours or an invalid token.
    bool IsValid() const;
    // The last number entered; 0 without one.
    int LastNumber() const;
};
