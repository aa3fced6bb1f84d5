#pragma once

#include "ui/draw/BrushStyle.h"
#include "ui/draw/GdiSelector.h"

// Owns one brush made from a BrushStyle; reused while kind, hatch and colour stay the same.
class BrushSelector : public GdiSelector {
public:
    ~BrushSelector() override;

    bool Select(const BrushStyle& style);
    // The last brush's kind and hatch in another colour (solid before any brush).
    bool SelectColor(Color color);

    const GdiBrush& GetBrush() const { return brush_; }
    const BrushStyle& Cached() const { return cached_; }

private:
    GdiBrush brush_;
    BrushStyle cached_;
};
