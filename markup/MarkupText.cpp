/*
 * Scans Shift-JIS text byte by byte for the markup reader; lower-casing steps over double-byte
 * characters, and the cutting of pieces rests on one quote-aware search.
 */
#include "markup/MarkupText.h"

std::string MarkupText::Lower(const std::string& text)
{
    std::string result = text;
    for (size_t i = 0; i < result.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(result[i]);
        if (IsLeadByte(c)) {
            ++i;  // the trail byte may lie in the letter range
        } else if (c >= 'A' && c <= 'Z') {
            result[i] = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

size_t MarkupText::FindOutsideQuotes(const std::string& text, char ch, size_t from)
{
    // A quote that is never closed hides every later ch, so the search ends in npos.
    bool quoted = false;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == ch && !quoted) {
            return i;
        }
    }
    return std::string::npos;
}

std::string MarkupText::CutAtBlank(std::string& text)
{
    size_t blank = FindOutsideQuotes(text, ' ', 0);
    std::string piece;
    if (blank == std::string::npos) {
        piece.swap(text);
        return piece;
    }
    // Only one blank is dropped: a="x y" followed by two blanks and b is cut at 7 and leaves a
    // blank before b, so another cut without TrimLeadingBlanks returns an empty piece.
    piece = text.substr(0, blank);
    text.erase(0, blank + 1);
    return piece;
}

void MarkupText::TrimLeadingBlanks(std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
}
