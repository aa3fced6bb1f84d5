#pragma once

#include <array>
#include <cstdint>

#include "ui/draw/GdiSelector.h"
#include "ui/draw/PenStyle.h"

// Owns one pen made from a PenStyle. Selecting a style whose visibility, kind, sub-style,
// width, colour and dashes equal the last one reuses the pen.
class PenSelector : public GdiSelector {
public:
    ~PenSelector() override;

    bool Select(const PenStyle& style);
    // A solid pen of the width and colour.
    bool SelectSimple(int width, Color color);
    // Selects a pen that draws nothing; the next Select makes a new pen.
    bool SelectNull();

    const GdiPen& GetPen() const { return pen_; }
    const PenStyle& Cached() const { return cached_; }
    // The dash lengths handed to the system with the last patterned or own-dash pen.
    const std::array<uint32_t, PenStyle::kMaxDashes>& Dashes() const { return dashes_; }
    int DashCount() const { return dashCount_; }

private:
    bool SamePen(const PenStyle& style) const;
    void CreatePen(const PenStyle& style);
    void CreateDashedPen(int width, Color color);
    void SetPatternDashes(int subStyle);

    GdiPen pen_;
    PenStyle cached_;
    std::array<uint32_t, PenStyle::kMaxDashes> dashes_{};
    int dashCount_ = 0;
};
