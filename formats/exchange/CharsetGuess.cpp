#include "formats/exchange/CharsetGuess.h"

#include <algorithm>

namespace {

constexpr int kByteThatCannotBe = 4;

unsigned char At(std::string_view bytes, size_t pos)
{
    return pos < bytes.size() ? static_cast<unsigned char>(bytes[pos]) : 0;
}

bool InRange(unsigned char b, unsigned char low, unsigned char high)
{
    return b >= low && b <= high;
}

bool IsAsciiLetter(unsigned char b)
{
    return InRange(b, 'A', 'Z') || InRange(b, 'a', 'z');
}

bool HasHighBytes(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// The length of the well-formed UTF-8 sequence at pos (no overlong form, no surrogate, at most
// U+10FFFF), 0 when none starts there.
size_t Utf8Length(std::string_view bytes, size_t pos)
{
    const unsigned char b = At(bytes, pos);
    const unsigned char next = At(bytes, pos + 1);
    size_t length = 0;
    bool secondOk = InRange(next, 0x80, 0xBF);
    if (InRange(b, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(b, 0xE0, 0xEF)) {
        length = 3;
        secondOk = InRange(next, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF);
    } else if (InRange(b, 0xF0, 0xF4)) {
        length = 4;
        secondOk = InRange(next, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF);
    }
    if (length == 0 || !secondOk || pos + length > bytes.size()) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!InRange(At(bytes, pos + i), 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool CharsetGuess::IsUtf8(std::string_view bytes)
{
    for (size_t pos = 0; pos < bytes.size();) {
        if (At(bytes, pos) < 0x80) {
            ++pos;
            continue;
        }
        const size_t length = Utf8Length(bytes, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

// Kana, full-width signs and the first level of kanji all have lead bytes 0x81 to 0x9F; read
// as Shift-JIS, the texts of other encodings mostly give half-width kana and second-level
// kanji instead.
int CharsetGuess::ShiftJisWeight(std::string_view bytes)
{
    int weight = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        const unsigned char b = At(bytes, pos);
        if (b < 0x80 || InRange(b, 0xA1, 0xDF)) {
            ++pos;
            continue;
        }
        const unsigned char trail = At(bytes, pos + 1);
        const bool lead = InRange(b, 0x81, 0x9F) || InRange(b, 0xE0, 0xFC);
        if (lead && pos + 1 < bytes.size() &&
            (InRange(trail, 0x40, 0x7E) || InRange(trail, 0x80, 0xFC))) {
            weight += b <= 0x9F ? 1 : 0;
            pos += 2;
        } else {
            weight -= kByteThatCannotBe;
            ++pos;
        }
    }
    return weight;
}

// The common hanzi of GB2312 have both bytes 0xB0 to 0xF7 and 0xA1 to 0xFE; GBK's extensions
// (other trail bytes) and GB18030's four-byte forms are rare in names and comments.
int CharsetGuess::GbkWeight(std::string_view bytes)
{
    int weight = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        const unsigned char b = At(bytes, pos);
        if (b < 0x80) {
            ++pos;
            continue;
        }
        const unsigned char second = At(bytes, pos + 1);
        if (InRange(b, 0x81, 0xFE) && InRange(second, 0x30, 0x39) &&
            InRange(At(bytes, pos + 2), 0x81, 0xFE) && InRange(At(bytes, pos + 3), 0x30, 0x39)) {
            pos += 4;
        } else if (InRange(b, 0x81, 0xFE) && pos + 1 < bytes.size() &&
                   InRange(second, 0x40, 0xFE) && second != 0x7F) {
            weight += InRange(b, 0xB0, 0xF7) && InRange(second, 0xA1, 0xFE) ? 1 : 0;
            pos += 2;
        } else {
            weight -= kByteThatCannotBe;
            ++pos;
        }
    }
    return weight;
}

// An accented letter (0xC0 to 0xFF but the signs × and ÷) beside an ASCII letter: a word of a
// Western language.
int CharsetGuess::Latin1Weight(std::string_view bytes)
{
    int weight = 0;
    for (size_t pos = 0; pos < bytes.size(); ++pos) {
        const unsigned char b = At(bytes, pos);
        if (b < 0xC0 || b == 0xD7 || b == 0xF7) {
            continue;
        }
        const bool besideLetter =
            (pos > 0 && IsAsciiLetter(At(bytes, pos - 1))) || IsAsciiLetter(At(bytes, pos + 1));
        weight += besideLetter ? 1 : 0;
    }
    return weight;
}

std::string CharsetGuess::Of(std::string_view bytes)
{
    if (!HasHighBytes(bytes)) {
        return std::string();
    }
    if (IsUtf8(bytes)) {
        return "UTF-8";
    }
    const int shiftJis = ShiftJisWeight(bytes);
    const int gbk = GbkWeight(bytes);
    const int latin1 = Latin1Weight(bytes);
    // Another encoding needs characters of its own to show: a few bytes of no character in a
    // Shift-JIS text leave it Shift-JIS.
    const int best = std::max(shiftJis, 0);
    if (gbk <= best && latin1 <= best) {
        return std::string();
    }
    return gbk >= latin1 ? "GB18030" : "WINDOWS-1252";
}
