#pragma once

#include <string>
#include <string_view>

// One wrongly answered problem: its record and how far into the problem the wrong click came.
struct WrongAnswer {
    int recordCode = 0;  // a: the record code of the problem's record
    int moves = 0;       // b: moves played in the problem before the wrong click

    bool operator==(const WrongAnswer&) const = default;

    // One tagged text; a 0 is not written.
    std::string ToText() const;
    void FromText(std::string_view text);
};
