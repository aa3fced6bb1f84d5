#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"
#include "foundation/text/StringArray.h"
#include "markup/MarkupToken.h"

// Cuts lines of markup into tokens: ScanTags finds the tags, AddTextTokens puts a text token
// before every tag that does not follow the previous one directly, and after the last tag.
// The lines must outlive the tokenizer.
class MarkupTokenizer {
public:
    explicit MarkupTokenizer(const StringArray& lines) : lines(lines) {}

    void ScanTags();
    void AddTextTokens();
    // The first token from `from` on that ends an element begun by a token of this code and
    // kind; 0 when none does.
    int FindEnd(int code, bool opening, int from) const;
    // The bytes from start to end (both inclusive), the lines joined without separator. An end
    // column of 0 ends the text with the line before the end line.
    std::string RangeText(Point start, Point end) const;
    // The position of the last byte of the text (for an element that runs to the end).
    Point LastPosition() const;

    const StringArray& lines;
    char openChar = '<';
    char closeChar = '>';
    OneBasedList<MarkupToken> tokens;

private:
    // The next ch from `from` on outside double quotes, searching line by line; the quoted
    // state starts afresh at `from` and at the start of every further line. (0, 0) when none.
    Point FindChar(char ch, Point from) const;
    // One byte further: the next column, else column 1 of the next line; (0, 0) after the end.
    Point Next(Point p) const;
};
