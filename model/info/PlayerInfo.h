#pragma once

#include <string>
#include <string_view>

#include "model/info/RareText.h"

// The event of a game. Tagged text: "c" code (of the collection's event table), "m" name,
// "2" subtitle; each left out when empty.
struct EventInfo {
    RareText code;
    std::string name;
    RareText subtitle;

    bool operator==(const EventInfo&) const = default;

    // IsSet of each part in this file looks at every member, so an unset part is already
    // clear and clearing it costs nothing (a record load clears many empty parts).
    void Clear()
    {
        if (IsSet()) {
            *this = EventInfo();
        }
    }
    bool IsSet() const { return !code.empty() || !name.empty() || !subtitle.empty(); }
    std::string Save() const;
    void Load(std::string_view text);
    // Code (with the flag) and name joined, then a blank and the subtitle when there is one.
    std::string DisplayText(bool withCode) const;
};

// The place of a game. Tagged text: "m".
struct PlaceInfo {
    std::string name;

    bool operator==(const PlaceInfo&) const = default;

    void Clear()
    {
        if (IsSet()) {
            *this = PlaceInfo();
        }
    }
    bool IsSet() const { return !name.empty(); }
    std::string Save() const;
    void Load(std::string_view text);
};

// A player or a member of the staff. Tagged text: "c" code (of the collection's player table),
// "m" name, "s" rank or title, "g" nationality or affiliation; each left out when empty.
struct PlayerInfo {
    RareText code;
    std::string name;
    std::string rank;
    RareText affiliation;

    bool operator==(const PlayerInfo&) const = default;

    void Clear()
    {
        if (IsSet()) {
            *this = PlayerInfo();
        }
    }
    bool IsSet() const
    {
        return !code.empty() || !name.empty() || !rank.empty() || !affiliation.empty();
    }
    std::string Save() const;
    void Load(std::string_view text);
    // Empty without a name; else (code) name, a blank, rank, a blank, affiliation - both
    // blanks always there.
    std::string DisplayText(bool withCode) const;
};

// The staff of a game. Tagged text: "A" commentator, "B" interviewer, "k" recorder,
// "y" time reader, "t" referee; each written when set.
struct StaffInfo {
    PlayerInfo commentator;
    PlayerInfo interviewer;
    PlayerInfo recorder;
    PlayerInfo timeReader;
    PlayerInfo referee;

    bool operator==(const StaffInfo&) const = default;

    void Clear()
    {
        if (IsSet()) {
            *this = StaffInfo();
        }
    }
    bool IsSet() const;
    std::string Save() const;
    void Load(std::string_view text);
};
