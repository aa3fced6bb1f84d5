#pragma once

#include <string>
#include <string_view>

// The life-and-death classification of a problem. Flags written when set, numbers when not 0,
// texts when not empty, in the key order of the members below; a cleared classification saves
// as the empty text.
struct Classification {
    bool corner = false;       // "a"
    bool side = false;         // "b"
    bool centre = false;       // "c"
    bool line2 = false;        // "d"
    bool line3 = false;        // "e"
    bool line4 = false;        // "f"
    bool line5 = false;        // "g"
    int length2 = 0;           // "j"
    int length3 = 0;           // "k"
    int length4 = 0;           // "l"
    int length5 = 0;           // "m"
    bool basic = false;        // "1"
    bool general = false;      // "2"
    bool special = false;      // "3"
    bool otherTesuji = false;  // "4"
    bool haneDescent = false;  // "p"
    bool liberties = false;    // "q"
    bool variation = false;    // "r"
    std::string textS;         // "s"
    std::string textT;         // "t"
    std::string textU;         // "u"
    int blackResult = 0;       // "B", an evaluation code
    int whiteResult = 0;       // "W", an evaluation code

    bool operator==(const Classification&) const = default;

    void Clear() { *this = Classification(); }
    bool HasPlace() const { return corner || side || centre; }
    std::string Save() const;
    void Load(std::string_view text);

    // The classification code, for example "隅3 -5-- I+ 12 40"; empty without a place.
    std::string DisplayText() const;
};
