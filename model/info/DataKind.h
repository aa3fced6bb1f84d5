#pragma once

#include <string>

// The data kind of a record (its header's "T"): 0 none, 9 game records, 2 and 21 joseki, the
// rest kinds of problems and studies.
class DataKind {
public:
    static constexpr int kNone = 0;
    static constexpr int kJoseki = 2;
    static constexpr int kLifeAndDeath = 6;
    static constexpr int kGameRecord = 9;
    static constexpr int kImportedJoseki = 21;

    // The kind's name ("棋譜", "死活", ...); the empty text for a value that names no kind.
    static std::string Name(int kind);

    // True for every kind but none, the two joseki kinds and game records.
    static bool IsProblem(int kind)
    {
        return kind != kNone && kind != kJoseki && kind != kGameRecord && kind != kImportedJoseki;
    }
};
