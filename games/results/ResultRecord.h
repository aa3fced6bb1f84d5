#pragma once

#include <string>
#include <string_view>

#include "foundation/values/DateTime.h"

// One result of a problem game, as a ranking file keeps it.
struct ResultRecord {
    int dataNumber = 0;   // n: the record game's record position; 0 for the general game
    DateTime playedAt;    // d: when the result was ranked
    double score = 0.0;   // s: higher is better
    int time = 0;         // t: seconds, shorter is better; 0 when time does not count
    std::string comment;  // m: typed in the ranking dialog
    std::string players;  // f: the record game's players

    bool operator==(const ResultRecord&) const = default;

    // One tagged text; a 0, 0.0 or empty value is not written.
    std::string ToText() const;
    // Every field from the text (an absent one reads as 0, empty or the empty date).
    void FromText(std::string_view text);
};
