#pragma once

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Rect.h"
#include "ui/draw/BrushStyle.h"
#include "ui/draw/FillStyle.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/PenStyle.h"
#include "ui/draw/TextPlacement.h"

// How one grid cell looks. A part whose enabled flag is off is not set here; the area and base
// formats of the sheet fill it in.
struct CellFormat {
    FontStyle font;
    TextPlacement alignment;
    BrushStyle pattern;  // kept, compared and merged; nothing draws it
    FillStyle fill;
    PenStyle top;
    PenStyle bottom;
    PenStyle left;
    PenStyle right;

    // Clears every part; with `full` the font then takes its defaults and the alignment is
    // enabled.
    void Reset(bool full);
    // Fills the parts not set here from the other: the alignment code by code, every other
    // part whole.
    void MergeMissing(const CellFormat& other);
    bool Equals(const CellFormat& other) const;
};

bool AlignmentEquals(const TextPlacement& a, const TextPlacement& b);

// A format that applies to every cell of a rectangle (left/right columns, top/bottom rows).
struct AreaFormat {
    Rect area;
    CellFormat format;
};

// The formats that cells refer to by index, 1-based and only ever appended to. Index <= 0
// reads as a format with every part cleared.
class CellFormatPool {
public:
    const CellFormat& Get(int index) const;
    int GetCount() const { return formats_.GetCount(); }
    // The hint's index when that entry equals the format, else the index of a new entry.
    int Add(const CellFormat& format, int hint);
    void Clear() { formats_.Clear(); }

private:
    OneBasedList<CellFormat> formats_;
};
