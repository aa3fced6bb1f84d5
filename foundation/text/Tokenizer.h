#pragma once

#include <string>
#include <string_view>

#include "foundation/text/FieldSpan.h"

class IntArray;
class StringArray;

// Lists in which every item is followed by a separator character (a comma unless set
// otherwise: "=" for key=value lines, "/" for dates, ":" for times, TAB for tables). A writer
// appends to its own buffer; a reader works on a bound text, which must outlive it. Separators
// are matched only where a character starts, never on a trail byte.
class Tokenizer {
public:
    // Own empty buffer, separator ",", cursor 0.
    Tokenizer() = default;
    explicit Tokenizer(std::string_view text, char separator = ',') : separator_(separator)
    {
        Bind(text);
    }
    explicit Tokenizer(const char* text, char separator = ',')
        : Tokenizer(std::string_view(text), separator)
    {
    }
    explicit Tokenizer(const std::string& text, char separator = ',')
        : Tokenizer(std::string_view(text), separator)
    {
    }
    Tokenizer(std::string&& text, char separator = ',') = delete;  // would bind to a temporary

    void Bind(std::string_view text);
    void SetSeparator(char separator) { separator_ = separator; }
    char GetSeparator() const { return separator_; }
    std::string_view Text() const { return bound_ ? external_ : std::string_view(buffer_); }
    const std::string& GetBuffer() const { return buffer_; }

    // Each appends the item and the separator to the own buffer.
    void Append(std::string_view text);
    void AppendInt(int value);
    void AppendInts(const IntArray& values);
    void AppendStrings(const StringArray& texts);

    // The text from the cursor to the next separator (or the end); the cursor moves past the
    // separator (to length + 1 when there was none). Empty once the text is used up.
    std::string Next();
    // The text from the cursor to the end; the cursor moves to length + 1.
    std::string Rest();
    // The number of separators in the text.
    int Count() const;
    // Token n (1-based): the text between separator n - 1 (or the start) and separator n. When
    // fewer separators remain, the text from the last token's start to the end; so a token past
    // the count is empty for a text whose every token has its separator, and is the last token
    // for a text without a final separator. (1, -1) for n <= 0.
    FieldSpan TokenSpan(int n) const;
    std::string GetToken(int n) const;
    // Token n by StrUtil::ParseIntField.
    int GetTokenInt(int n) const;

private:
    // The 0-based offset of the next separator at or after the 0-based offset from, or -1.
    int FindSeparator(int from) const;

    std::string buffer_;
    std::string_view external_;
    bool bound_ = false;
    char separator_ = ',';
    int cursor_ = 0;
};
