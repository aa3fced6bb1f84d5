/*
 * Searches and cuts lists of texts and walks them as lines of bytes. SplitByChar and AddLines both
 * go through Split, while the position methods count columns and lines from 1, which leaves 0 free
 * to mean "none".
 */
#include "foundation/text/StringArray.h"

#include "foundation/text/StrUtil.h"

int StringArray::Assign(const StringArray& other)
{
    Items() = other.Items();
    return GetCount();
}

void StringArray::AddUnique(const std::string& text)
{
    if (Find(text) == 0) {
        Add(text);
    }
}

int StringArray::Find(std::string_view text) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i) == text) {
            return i;
        }
    }
    return 0;
}

void StringArray::Split(std::string_view text, std::string_view separator, bool clear)
{
    if (clear) {
        Clear();
    }
    if (text.empty()) {
        return;
    }
    if (separator.empty()) {
        Add(std::string(text));
        return;
    }
    // One walk over the characters: a separator counts only where a character starts, and
    // the walk goes on after it, so pieces never overlap.
    const size_t n = text.size();
    const size_t m = separator.size();
    size_t start = 0;
    for (size_t p = 0; p + m <= n;) {
        const auto byte = static_cast<unsigned char>(text[p]);
        // After a match p still steps through the separator's own bytes, and p >= start stops a
        // second match inside them. Cutting "aaaa" at "aa" matches at 0 and 2, not at 1, and gives
        // two empty pieces.
        if (text[p] == separator[0] && p >= start && text.compare(p, m, separator) == 0) {
            Add(std::string(text.substr(start, p - start)));
            start = p + m;
        }
        p += StrUtil::IsLeadByte(byte) ? 2 : 1;
    }
    // "a,b," leaves start equal to n, so it gives two pieces, while "a,,b" gives three.
    if (start < n) {
        Add(std::string(text.substr(start)));
    }
}

void StringArray::SplitByChar(std::string_view text, char separator, bool clear)
{
    Split(text, std::string_view(&separator, 1), clear);
}

void StringArray::AddLines(std::string_view text)
{
    Split(text, "\r\n", false);
}

std::string StringArray::GetRangeText(int startColumn, int startLine, int endColumn,
                                      int endLine) const
{
    std::string out;
    for (int line = startLine; line <= endLine; ++line) {
        const std::string& text = Get(line);
        int from = line == startLine ? startColumn : 1;
        int to = line == endLine ? endColumn : StrUtil::Length(text);
        if (from < 1) {
            from = 1;
        }
        out += StrUtil::Mid(text, from, to - from + 1);
    }
    return out;
}

Point StringArray::FindCharFrom(char ch, int startLine, int startColumn) const
{
    for (int line = startLine < 1 ? 1 : startLine; line <= GetCount(); ++line) {
        const std::string& text = Get(line);
        bool quoted = false;
        int from = line == startLine ? startColumn : 1;
        for (int column = from < 1 ? 1 : from; column <= StrUtil::Length(text); ++column) {
            char c = text[column - 1];
            // Quotes are tested first, so a search for the quote character itself finds nothing.
            // Quotes before the start column are not counted.
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ch && !quoted) {
                return Point{column, line};
            }
        }
    }
    return Point{};
}

Point StringArray::NextPosition(const Point& position) const
{
    if (position.x + 1 <= StrUtil::Length(Get(position.y))) {
        return Point{position.x + 1, position.y};
    }
    // The next line is not checked for content: an empty one still yields column 1.
    if (position.y + 1 <= GetCount()) {
        return Point{1, position.y + 1};
    }
    return Point{};
}
