#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "ui/draw/FontStyle.h"

// One attribute of a markup tag: its code (MarkupAttrCode) and its value as written, without
// the enclosing double quotes.
struct MarkupAttr {
    int code = 0;
    std::string value;

    // Reads one "name=value" piece; a piece without "=" is a name with an empty value.
    void Parse(const std::string& piece);
};

// The attributes of one element in written order. Every lookup reads the first attribute of
// its code; an absent attribute yields the default the caller gives.
class MarkupAttrList : public OneBasedList<MarkupAttr> {
public:
    // Replaces the list by the blank-separated attributes of the text.
    void Parse(const std::string& text);

    bool Has(int code) const { return IndexOf(code) > 0; }
    // 1-based position of the first attribute of the code, 0 when there is none.
    int IndexOf(int code) const;
    // The value as written; empty when absent.
    std::string Text(int code) const;
    // The leading integer of the value (0 when it has none).
    int Int(int code, int defaultValue) const;
    double Real(int code, double defaultValue) const;
    // The colour of "color"/"bgcolor": "#rrggbb" with base-36 digits, or "r,g,b".
    Color Colour(Color defaultValue) const;
    // The weight of "bold": a value above 0 is 700, anything else is the weight itself.
    int Weight(int defaultValue) const;
    // "size": character width and height.
    Point Size(Point defaultValue) const;
    // "yohaku": left, top, right and bottom margins; all 0 when absent.
    Rect Margins() const;
    // The font with the colour, the weight and the size of this list where they are given.
    FontStyle AppliedTo(FontStyle font) const;
};
