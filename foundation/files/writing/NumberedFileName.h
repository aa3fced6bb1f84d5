#pragma once

#include <string>

// Numbered names for new files: the pattern holds one "*" where the number goes
// (新規打碁集*.ki5 gives 新規打碁集1.ki5, 新規打碁集2.ki5, ...). A name the folder's limit on a
// name's length would refuse gives up the end of the text before the number, cut between
// characters (NameLimit::CutToFit), so that every number has a name the folder takes, and such
// names count among the numbered ones.
class NumberedFileName {
public:
    std::string folder;   // ends with "/"
    std::string pattern;  // exactly one "*"
    int width = 1;        // the number is zero-filled to at least this many digits

    // The number a name carries at the pattern's "*"; 0 when it has none or the pattern has
    // no "*". A name that does not begin with the pattern's text before "*" carries a number
    // only where it is the name Build gives for that number, shortened.
    int NumberIn(const std::string& name) const;
    // The largest number among the folder's files that match the pattern; 0 when none.
    int HighestNumber() const;
    // folder + the pattern with n at the "*", the text before it shortened where the name is
    // too long for the folder; empty when the pattern has no "*".
    std::string Build(int n) const;
    std::string NextName() const;

private:
    // The number of a name whose text before the number was shortened; 0 when it is no such
    // name.
    int ShortenedNumberIn(const std::string& name) const;
    // Whether some number's name is too long for the folder with the text before "*" whole.
    bool MayBeShortened() const;
};
