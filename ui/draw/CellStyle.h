#pragma once

#include "ui/draw/BrushStyle.h"
#include "ui/draw/FillStyle.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/PenStyle.h"
#include "ui/draw/TextPlacement.h"

// The look of one box: frame line, brush, background, font and text placement.
struct CellStyle {
    PenStyle pen;
    BrushStyle brush;
    FillStyle fill;
    FontStyle font;
    TextPlacement placement;

    // Sets each part's enabled flag; a part switched on also takes its defaults (the
    // placement: one line, top-left). A part switched off keeps its other fields.
    void EnableParts(bool pen, bool fill, bool brush, bool font, bool placement);
    void SetDefaults();
};

// One pen per edge of a box.
struct BorderSet {
    PenStyle left;
    PenStyle top;
    PenStyle right;
    PenStyle bottom;
};
