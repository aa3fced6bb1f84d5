#pragma once

#include <string>
#include <string_view>

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"

// A 1-based list of Shift-JIS texts whose default element is the empty text. Texts compare
// byte for byte.
class StringArray : public OneBasedList<std::string> {
public:
    using OneBasedList<std::string>::Assign;
    // Replaces the elements by copies of the other's; returns the new count.
    int Assign(const StringArray& other);
    void AddUnique(const std::string& text);
    // Index of the first equal text; 0 if none.
    int Find(std::string_view text) const;
    // Appends the pieces of the text cut at every separator (matched at character starts only);
    // empty pieces are kept, but a trailing separator adds no empty piece. Clears first when
    // the flag is set.
    void Split(std::string_view text, std::string_view separator, bool clear = true);
    void SplitByChar(std::string_view text, char separator, bool clear = true);
    // Split at CR LF without clearing.
    void AddLines(std::string_view text);

    // The elements seen as lines: the bytes from (startColumn, startLine) to
    // (endColumn, endLine), both included, concatenated.
    std::string GetRangeText(int startColumn, int startLine, int endColumn, int endLine) const;
    // The next occurrence of the byte outside double quotes, from (startColumn, startLine) on;
    // the quoted state starts afresh on every line. (column, line), or (0, 0) when none.
    Point FindCharFrom(char ch, int startLine, int startColumn) const;
    // The position one byte further: (column + 1, line), or (1, line + 1), or (0, 0).
    Point NextPosition(const Point& position) const;
};
