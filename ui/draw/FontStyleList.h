#pragma once

#include "foundation/containers/OneBasedList.h"
#include "ui/draw/FontStyle.h"

// A stack of fonts: 1-based, with a default font returned outside 1..n.
class FontStyleList : public OneBasedList<FontStyle> {
public:
    // The last font, or the default when the list is empty.
    const FontStyle& Last() const { return Get(GetCount()); }
    void RemoveLast() { RemoveAt(GetCount()); }
};
