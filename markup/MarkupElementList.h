#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "foundation/text/StringArray.h"
#include "markup/MarkupElement.h"

// The elements of one markup text in order (1-based); every lookup that finds nothing yields
// the default element (code 0, no attributes, empty inner text).
class MarkupElementList : public OneBasedList<MarkupElement> {
public:
    // Replaces the list by the elements of the lines; sourcePath and pageElement stay.
    void Parse(const StringArray& lines);
    // Parse of a one-line text.
    void ParseText(const std::string& text);

    int IndexOfCode(int code) const;
    const MarkupElement& FindByCode(int code) const { return Get(IndexOfCode(code)); }
    // The first element, of any code, whose "name" equals the name byte for byte.
    int IndexOfName(const std::string& name) const;
    const MarkupElement& FindPage(const std::string& name) const { return Get(IndexOfName(name)); }
    // The first element whose drawn rectangle holds the point (edges included) and that is a
    // link, or any element when anyElement is set; 0 when none.
    int HitTest(int x, int y, bool anyElement) const;

    std::string sourcePath;     // the file the list was read from; empty for a text
    MarkupElement pageElement;  // the page whose inner text the list was parsed from
};
