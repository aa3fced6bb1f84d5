#pragma once

#include <array>

#include "ui/grid/CellFormat.h"

// What the cells of a range have in common: one agreement state per part and the format of
// the first cell met. A state is 0 (nothing met), 1 (every cell met agrees with the first) or
// 2 (they differ).
struct FormatSummary {
    // Agreement states, 1-based as the cell-format dialog names them.
    static constexpr int kFont = 1;
    static constexpr int kDirection = 2;
    static constexpr int kMode = 3;
    static constexpr int kVertical = 4;
    static constexpr int kHorizontal = 5;
    static constexpr int kPattern = 6;
    static constexpr int kFill = 7;
    static constexpr int kTop = 8;
    static constexpr int kBottom = 9;
    static constexpr int kLeft = 10;
    static constexpr int kRight = 11;
    static constexpr int kStateCount = 11;

    std::array<int, kStateCount + 1> states{};  // [0] unused
    CellFormat format;
    // The states and format as summarised, before the caller changed them: applying the
    // summary writes only the parts that were changed or newly agreed on.
    std::array<int, kStateCount + 1> summarisedStates{};
    CellFormat summarised;

    int& State(int part) { return states[part]; }
    int State(int part) const { return states[part]; }
    // Sets every state (1..11) to the value.
    void SetAll(int state);
    // Whether the part (1..11) is the same in both formats.
    static bool SamePart(const CellFormat& a, const CellFormat& b, int part);
    // Whether applying the summary writes the part into the cells.
    bool IsSetPart(int part) const;
};
