#pragma once

#include <string>

#include "foundation/containers/Point.h"

// One token of a markup text: a tag from '<' to '>', or the start of a text run. Positions are
// (x = column, y = line), both 1-based byte positions.
struct MarkupToken {
    int code = 0;         // the tag code of a tag token; 12 for a text token
    bool opening = true;  // false for a closing tag ("</...")
    Point start;          // the '<' of a tag, the first character of a text token
    Point end;            // the '>' of a tag; the start of a text token

    // Reads code and opening from the tag's text, '<' to '>'.
    void ParseName(const std::string& text);
};
