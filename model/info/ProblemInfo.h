#pragma once

#include <string>
#include <string_view>

// What a problem asks and how hard it is. Tagged text: "T" statement (10 黒先 .. 14 黒先黒コウ生,
// 20 白先 .. 24 白先白コウ生; 0 none), "I" note, "L" level 1..8 (0 none); each left out when
// empty.
struct ProblemInfo {
    int statement = 0;
    std::string note;
    int level = 0;

    bool operator==(const ProblemInfo&) const = default;

    void Clear() { *this = ProblemInfo(); }
    std::string Save() const;
    void Load(std::string_view text);

    // The statement's name, with the note in brackets; the note alone for an unknown statement.
    std::string KindText() const;
    // ☆ to ☆☆☆ for levels 1..3, ★ to ★★★★★ for 4..8.
    std::string LevelText() const;
};
