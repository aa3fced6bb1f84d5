/*
 * Keeps one brush and remakes it only when a style differs in kind, hatch or colour; any kind but
 * kHatch gives a solid brush.
 */
#include "ui/draw/BrushSelector.h"

BrushSelector::~BrushSelector()
{
    Release();
}

bool BrushSelector::Select(const BrushStyle& style)
{
    if (!CanSelect()) {
        return false;
    }
    if (!created_ || style.kind != cached_.kind || style.hatch != cached_.hatch ||
        style.color != cached_.color) {
        brush_.Delete();
        // Set even if creation then fails, so a refused style is not tried again until it changes.
        created_ = true;
        cached_ = style;
        if (style.kind == BrushStyle::kHatch) {
            brush_.CreateHatch(style.hatch, style.color.value);
        } else {
            brush_.CreateSolid(style.color.value);
        }
        ++creations_;
    }
    if (!brush_.IsCreated()) {
        return false;
    }
    SelectBrushObject(&brush_);
    return true;
}

bool BrushSelector::SelectColor(Color color)
{
    BrushStyle style = cached_;
    style.color = color;
    return Select(style);
}
