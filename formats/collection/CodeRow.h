#pragma once

#include <string>

// One row of a code table: five texts in file column order and a use count that is never
// saved.
struct CodeRow {
    std::string code;     // short code of an event or person; empty for phrases
    std::string reading;  // half-width katakana, the sort and initial key
    std::string name;     // the name or the phrase
    std::string fourth;
    std::string fifth;  // also receives the two bytes cut from 7-character player codes
    int count = 0;

    bool operator==(const CodeRow&) const = default;

    // Code and name set, the other texts emptied, count 1.
    void SetCodeName(const std::string& newCode, const std::string& newName);
    void SetNameCounted(const std::string& newName);
    void ClearCount() { count = 0; }
    // "1" + reading when there is a reading, else "2" + name: rows with a reading sort first.
    std::string SortKey() const;
    std::string CodedName() const;
    // The file line: every column followed by a TAB, the last one included.
    std::string JoinTabs() const;
    // Column n is the n-th TAB-separated token; a line short of TABs gives its last text to
    // the columns it lacks. The count becomes 0.
    void ParseTabs(const std::string& line);
};
