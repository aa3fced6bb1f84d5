#pragma once

#include <string>
#include <string_view>

#include "model/info/RareText.h"

// Time settings and the time each side used. Written only when set (any number above 0 or any
// text not empty); numbers left out when 0, texts when empty. Keys in stored order: "a" main
// time (minutes), "c" thinking periods, "b" period length (minutes), "d" byo-yomi (seconds),
// "e" remark, "A" black's time used (minutes), "B" black's periods used, "E" remark on black,
// "C" white's time used, "D" white's periods used, "F" remark on white, "s" remark on the whole.
// The remarks, which most settings leave empty, are rare texts.
struct TimeSettings {
    int mainTime = 0;
    int periods = 0;
    int periodLength = 0;
    int byoYomi = 0;
    RareText remark;
    int blackUsed = 0;
    int blackPeriodsUsed = 0;
    RareText blackRemark;
    int whiteUsed = 0;
    int whitePeriodsUsed = 0;
    RareText whiteRemark;
    RareText overallRemark;

    bool operator==(const TimeSettings&) const = default;

    void Clear() { *this = TimeSettings(); }
    bool IsSet() const;
    std::string Save() const;
    void Load(std::string_view text);

    // "持時間180分 秒読60秒 " and the remark.
    std::string DisplayText() const;
    // Time and periods black used, then the remark on black.
    std::string FirstPlayerText() const;
    // The same for white.
    std::string SecondPlayerText() const;
};
