#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/OneBasedList.h"

// A text with a number that identifies it.
struct KeyedText {
    std::string text;
    int32_t key = 0;

    void Set(int newKey, const std::string& newText)
    {
        key = newKey;
        text = newText;
    }
};

// Texts with keys, 1-based; the default is an empty text with key 0.
using KeyedTextList = OneBasedList<KeyedText>;
