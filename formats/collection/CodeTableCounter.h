#pragma once

#include <string>
#include <unordered_map>

class CodeTable;

// Counts many values into one code table, finding each value's row by a hash instead of
// walking the rows: the same rows and counts as CodeTable::CountUse (appending) and
// CodeTable::AddPair, in time linear in the values counted. The table must change only
// through the counter while it is in use.
class CodeTableCounter {
public:
    // Indexes the rows the table already has.
    explicit CodeTableCounter(CodeTable& table);

    // As CodeTable::CountUse(name, false).
    void CountUse(const std::string& name);
    // As CodeTable::AddPair(code, name).
    void AddPair(const std::string& code, const std::string& name);

private:
    void Index(int row);
    int FindByName(const std::string& name) const;

    CodeTable& table_;
    // The first row of each name and of each code.
    std::unordered_map<std::string, int> byName_;
    std::unordered_map<std::string, int> byCode_;
};
