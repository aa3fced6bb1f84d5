#pragma once

#include <string>
#include <string_view>

#include "app/shell/EntryTextList.h"

// How the list of one collection file was left: its filter, its current row and its columns.
struct RecentDataEntry {
    std::string path;
    std::string filter;  // the search condition as text
    int current = 0;     // the current row
    std::string layout;  // the column table as text

    // Tagged text: "f" path, "n" current, "k" filter, "l" layout; empty texts and a current
    // row of 0 are left out.
    std::string ToText() const;
    // A missing "n" gives row 1.
    void FromText(std::string_view text);
};

// The view states of the last 20 collection files, the most recently used last.
class RecentDataList : public EntryTextList<RecentDataEntry> {
public:
    static constexpr int kLimit = 20;

    // The position of the entry with exactly this path (letter case counts), 0 when none.
    int Find(const std::string& path) const;
    // Moves the path's entry to the end, or appends a new one (dropping the oldest entry beyond
    // the limit); returns the last entry for the caller to fill.
    RecentDataEntry& Touch(const std::string& path);
};
