#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text pool and the reference to one of its texts: character offsets, start inclusive and
// 0-based, end exclusive, a Shift-JIS double-byte character counting as one character.
struct IgdTextRef {
    int start = 0;
    int end = 0;
};

// The text pool of an IGD file.
class IgdStrings {
public:
    // Appends the text when the pool stays below 32768 characters; {length, new length}, or
    // {0, 0} when the text was left out (or is empty). The text must be in whole characters
    // (ExportRepairs::IsWhole): read back, a lead byte at its end would take the next text's
    // first byte as its second half, and every later text would be read one character off.
    IgdTextRef Append(const std::string& text);
    // The end - start characters after the first start; empty when end <= start or the range
    // leaves the pool.
    std::string Cut(int start, int end) const;

    // Takes up to `characters` characters from the bytes; returns the bytes used. Fewer
    // characters are taken when the bytes end first.
    size_t Load(std::string_view bytes, int characters);

    const std::string& Bytes() const { return pool_; }
    int Length() const { return static_cast<int>(starts_.size()); }

private:
    std::string pool_;
    // The byte offset of every character.
    std::vector<int> starts_;
};
