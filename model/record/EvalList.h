#pragma once

#include <string>
#include <vector>

#include "foundation/values/Color.h"

// One evaluation label: the code stored in the records, the colour it is drawn in, its label and an
// alternative label shown after it.
struct EvalItem {
    int code = 0;
    Color colour;
    std::string label;
    std::string alternative;

    EvalItem() = default;

    void Set(int newCode, Color newColour, std::string newLabel, std::string newAlternative);

    // The code zero-filled to at least three digits, ":", the label and the alternative label:
    // "005:悪手", "4001:成功".
    std::string Text() const;
    std::string LabelText() const { return label + alternative; }
};

// A 1-based list of evaluation labels in fill order. Looking up a code that is not in the
// list yields the default item (code 0, colour 0, empty texts). The position-evaluation list
// also carries the code whose label stands for a position without an evaluation of its own.
class EvalList {
public:
    int defaultCode = 0;

    EvalList() = default;

    // Empties the list; the default code stays.
    void Init();

    int Count() const { return static_cast<int>(items_.size()); }
    // Item i (1-based); the default item outside 1..Count().
    const EvalItem& At(int i) const;

    int IndexOfCode(int code) const;
    const EvalItem& ItemByCode(int code) const;

    // Each fill replaces the items by the fixed table of the data kind.
    void FillSetTypes(int dataKind);
    void FillPositionEvaluations(int dataKind);
    void FillMoveEvaluations(int dataKind);

    void Add(int code, Color colour, const char* label, const char* alternative);

private:
    std::vector<EvalItem> items_;
    EvalItem defaultItem_;
};

// The three label lists of one data kind: shape types, position evaluations (with the default
// code), move evaluations.
struct EvalLists {
    EvalList setTypes;
    EvalList positionEvaluations;
    EvalList moveEvaluations;

    EvalLists() = default;
    void FillForType(int dataKind);
};
