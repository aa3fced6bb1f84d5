#pragma once

#include <string>

// Byte-level helpers of the markup reader. Texts are Shift-JIS; the characters searched for
// here ('<', '>', '"', '=', ' ') are below 0x40 and so never the trail byte of a double-byte
// character, which makes plain byte searches safe.
class MarkupText {
public:
    // Single-byte letters lower-cased; double-byte characters unchanged.
    static std::string Lower(const std::string& text);
    // 0-based position of the first ch at or after from that is not between double quotes
    // (each '"' from `from` on toggles the quoted state); npos when there is none.
    static size_t FindOutsideQuotes(const std::string& text, char ch, size_t from);
    // Returns the text before the first blank outside double quotes and leaves in the text
    // what follows that blank; without one, returns the whole text and leaves it empty.
    static std::string CutAtBlank(std::string& text);
    static void TrimLeadingBlanks(std::string& text);
    static bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || c >= 0xE0; }
};
