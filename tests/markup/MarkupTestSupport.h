#pragma once

#include <initializer_list>

#include "foundation/text/StringArray.h"

// Helpers of the markup tests.
namespace markuptest {

// The lines of a help text written out in a test.
inline StringArray Lines(std::initializer_list<const char*> lines)
{
    StringArray array;
    for (const char* line : lines) {
        array.Add(line);
    }
    return array;
}

}  // namespace markuptest
