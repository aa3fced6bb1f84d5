#pragma once

#include <string>
#include <string_view>

// Outside text (a player's name, a record's note) written into a markup page so that the markup
// reader shows its characters as they stand and never reads them as tags: a "labe" element
// whose "text" attribute holds the text in double quotes, with the bytes the reader looks for
// ('<', '>', '"') and the escape byte itself ('%') written as "%" and two hexadecimal digits.
// The escaped text holds no tag, no quote and no bracket, whatever the text was.
struct MarkupText {
    // The name of the attribute that holds escaped text.
    static constexpr const char* kAttribute = "text";

    // "<labe text="...">" showing the text; empty for an empty text.
    static std::string Label(std::string_view text);
    static std::string Escape(std::string_view text);
    // The text of an escaped value; a "%" without two hexadecimal digits stays as written.
    static std::string Unescape(std::string_view escaped);
};
