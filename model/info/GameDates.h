#pragma once

#include <string>
#include <string_view>

#include "foundation/values/Date.h"
#include "foundation/values/Time.h"
#include "model/info/RarePart.h"
#include "model/info/RareText.h"

// The hours of one day of play.
struct PlayTimes {
    Time start;
    Time end;

    bool operator==(const PlayTimes&) const = default;
    bool IsEmpty() const { return start.IsEmpty() && end.IsEmpty(); }
};

// One day of play. Tagged text: "d" the date (YYYYMMDD), "1" starting and "2" finishing time
// (HHMMSS), "c" a comment; each left out when empty, so an empty day is the empty text. The
// hours, which most records leave empty, are a rare part: read them with "->", change them
// through Edit() or SetTimes (see RarePart.h).
struct GameDate {
    Date date;
    RarePart<PlayTimes> times;
    RareText comment;

    // Clears the date and both times; the comment only with the flag.
    void Clear(bool withComment = true);
    // Both times; empty ones leave no part.
    void SetTimes(const Time& start, const Time& end);
    bool IsEmpty() const;
    std::string Save() const;
    void Load(std::string_view text);
};

// The dates of a game. Tagged text: "1" first day, "2" last day, "K" input date, "c" remarks.
// The last day, which most games leave empty, is a rare part: read it with "->", change it
// through Edit() (see RarePart.h).
struct GameDates {
    GameDate first;
    RarePart<GameDate> last;
    Date inputDate;
    RareText remarks;

    void Clear();
    std::string Save() const;
    void Load(std::string_view text);

    // The first day's date (YYYY/MM/DD) and comment, each on its line, then the remarks.
    std::string DisplayText() const;
    // The same with the date as 年月日.
    std::string DisplayTextKanji() const;
};
