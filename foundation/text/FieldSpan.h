#pragma once

#include <compare>
#include <cstdint>

// A piece of a text: its 1-based byte position and its length. Position 0 means none.
struct FieldSpan {
    int32_t position = 0;
    int32_t length = 0;

    auto operator<=>(const FieldSpan&) const = default;

    // position + length - 1: the 0-based offset of the byte after the piece.
    int End() const { return position + length - 1; }
};
