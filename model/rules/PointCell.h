#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/rules/PositionLink.h"

// A code with a text. Tagged text: "c" code, "s" text.
struct TextLabel {
    int code = 0;
    std::string text;

    bool operator==(const TextLabel&) const = default;

    void Clear() { *this = TextLabel(); }
    std::string Save() const;
    void Load(std::string_view tagged);
};

// The stone of a point. Tagged text: "T" stone, "o" start-stone flag, "n" move number.
struct CellInfo {
    // 0 empty, 1 black, 2 white; for a special-move cell the colour that played it.
    int stone = 0;
    // The stone was placed before the first move rather than played.
    bool startStone = false;
    // The number drawn on the stone; 0 none.
    int number = 0;

    bool operator==(const CellInfo&) const = default;

    void Clear() { *this = CellInfo(); }
    // Puts or takes a start stone of the colour: the same colour empties the point, another
    // colour (or an empty point) becomes a start stone of the colour. A played stone is left
    // alone.
    void ToggleSetupStone(int colour);
    std::string Save() const;
};

// The candidate-move annotation of a point. Tagged text: "T" type, "a", "b", "c" labels,
// "l" link, "j" main-line flag, "m" value.
struct CellAnnotation {
    // 1 = the point is a candidate move of this position.
    int type = 0;
    // Label a's code is the candidate's move evaluation; b and c carry further codes and texts.
    TextLabel a;
    TextLabel b;
    TextLabel c;
    PositionLink link;
    // The candidate is the next move of the main line.
    bool mainLine = false;
    int valueM = 0;

    bool operator==(const CellAnnotation&) const = default;

    void Clear() { *this = CellAnnotation(); }
    bool IsCandidate() const { return type == 1; }
    std::string Save() const;
};

// A symbol drawn on a point in a colour. Tagged text: "m" symbol, "c" colour.
struct CellMark {
    std::string text;
    int colour = 0;

    bool operator==(const CellMark&) const = default;

    void Clear() { *this = CellMark(); }
    bool IsSet() const { return !text.empty(); }
    bool Equals(const CellMark& other) const { return *this == other; }
    // Both fields always; with the flag an unset mark is the empty text.
    std::string Save(bool skipEmpty) const;
    void Load(std::string_view tagged);
};

// State of a point that no text holds.
struct CellFlags {
    uint8_t lastMove = 0;
    uint8_t selected = 0;
    uint8_t dead = 0;

    bool operator==(const CellFlags&) const = default;

    void Clear() { *this = CellFlags(); }
};

// One point of a position. Tagged text: "i" info, "j" annotation, "m" mark.
struct PointCell {
    CellInfo info;
    CellAnnotation annotation;
    CellMark mark;
    CellFlags flags;

    bool operator==(const PointCell&) const = default;

    void Clear() { *this = PointCell(); }
    // A black or white stone; with the flag, only a start stone.
    bool HasStone(bool startOnly) const;
    // A candidate, a mark or a stone (with the flag, a start stone).
    bool HasContent(bool startOnly) const;
    // An empty text changes nothing; a missing annotation gives a cleared one; the state bytes
    // are not touched.
    void Load(std::string_view tagged);
    // The form Load reads; the empty text for a point without stone, annotation or mark.
    std::string Save() const;
};
