/*
 * Splits the text of one board point at its commas and sorts the pieces into move numbers, stone
 * flags and an invalid mark. Parse passes each piece to ParseToken, which adds to the fields and
 * never resets them, so a used cell needs Clear before it is parsed again.
 */
#include "ui/grid/NumericEntryCell.h"

#include "foundation/text/StrUtil.h"

void NumericEntryCell::Clear()
{
    black = 0;
    white = 0;
    numbers.Clear();
    invalid = 0;
}

void NumericEntryCell::ParseToken(const std::string& token)
{
    if (StrUtil::IsBlank(token)) {
        return;
    }
    const int number = StrUtil::ToInt(token);
    if (number > 0) {
        numbers.Add(number);
        return;
    }
    // The number reader skips leading blanks; the letter test looks past them too.
    std::string text = token;
    StrUtil::TrimLeft(text);
    const char first = text.empty() ? '\0' : text[0];
    // Numbers of 0 or below end up here: "0" sets black, while "-3" begins with a minus and is
    // invalid.
    if (first == '0' || first == 'B' || first == 'b') {
        black = 1;
    } else if (first == 'W' || first == 'w') {
        white = 1;
    } else {
        invalid = 1;
    }
}

void NumericEntryCell::Parse(const std::string& text)
{
    if (StrUtil::IsBlank(text)) {
        return;
    }
    // "," is never a Shift-JIS trail byte, so a byte search splits safely.
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        ParseToken(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
    }
}

bool NumericEntryCell::IsValid() const
{
    return !(black && white) && !invalid;
}

int NumericEntryCell::LastNumber() const
{
    // The array counts from 1, so its count is also the last index.
    return numbers.GetCount() > 0 ? numbers[numbers.GetCount()] : 0;
}
