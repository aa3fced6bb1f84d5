#pragma once

#include <string>

// Numbered names for new files: the pattern holds one "*" where the number goes
// (新規打碁集*.ki5 gives 新規打碁集1.ki5, 新規打碁集2.ki5, ...).
class NumberedFileName {
public:
    std::string folder;   // ends with "/"
    std::string pattern;  // exactly one "*"
    int width = 1;        // the number is zero-filled to at least this many digits

    // The number a name carries at the pattern's "*"; 0 when it has none or the pattern has
    // no "*".
    int NumberIn(const std::string& name) const;
    // The largest number among the folder's files that match the pattern; 0 when none.
    int HighestNumber() const;
    // folder + the pattern with n at the "*"; empty when the pattern has no "*".
    std::string Build(int n) const;
    std::string NextName() const;
};
