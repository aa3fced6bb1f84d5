#pragma once

#include <string>

#include "foundation/containers/Rect.h"
#include "markup/MarkupAttrList.h"

// One element of a markup text: a tag with what follows it up to the element's end, or a text
// run (code 12, its text in the attribute "value").
struct MarkupElement {
    int code = 0;  // MarkupTagCode; 0 also for a closing tag read as an element
    MarkupAttrList attributes;
    std::string inner;  // what follows the opening tag up to the element's end
    Rect rect;          // where the layout drew a link; all 0 until then

    // Reads the element's text: a tag and what follows it, or a text run.
    void Parse(const std::string& text);
    // True when the rectangle holds something drawn: the all-zero rectangle of a link that was
    // not drawn is not a place on the screen.
    bool HasRect() const;
};
