/*
 * Reads, cuts and edits Shift-JIS texts held as plain bytes, and turns texts into numbers.
 * Positions are 1-based bytes and 0 means none, so each access subtracts 1 for the string's own
 * offset. Methods that count characters step with NextCharPos, which takes a lead byte and its
 * trail together; the others count bytes and can cut a pair in half. A position outside the text
 * mostly yields an empty or zero result or no change, so callers need not test it first.
 */
#include "foundation/text/StrUtil.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

// ---- Characters -------------------------------------------------------------------------

int StrUtil::DbcsState(std::string_view text, int pos)
{
    // The result is 0 outside the text, 1 for a lead byte, 2 for a trail byte and 3 for a
    // single-byte character.
    if (pos < 1 || pos > Length(text)) {
        return 0;
    }
    // The byte alone does not tell: a trail byte can have the value of a lead byte, so the start
    // of its character decides.
    const int start = CharStart(text, pos);
    if (start == pos) {
        return IsLeadByte(static_cast<unsigned char>(text[pos - 1])) ? 1 : 3;
    }
    return 2;
}

// A byte that cannot lead a character ends one, as a character of its own or as the trail of
// a pair: the byte after it starts a character whatever came before. So the walk needs to
// start no further back than the last such byte, not at the start of the text.
int StrUtil::CharStart(std::string_view text, int pos)
{
    const int length = Length(text);
    if (pos > length) {
        pos = length;
    }
    if (pos <= 1) {
        return 1;
    }
    int p = pos - 1;
    // With the bytes A, lead, lead, B and position 3, this stops at A. The walk below then starts
    // at 2, steps to 4, which is past 3, and returns 2: the second lead byte is a trail.
    while (p >= 1 && IsLeadByte(static_cast<unsigned char>(text[p - 1]))) {
        --p;
    }
    ++p;
    while (true) {
        const int next = p + (IsLeadByte(static_cast<unsigned char>(text[p - 1])) ? 2 : 1);
        if (next > pos) {
            return p;
        }
        p = next;
    }
}

int StrUtil::NextCharPos(std::string_view text, int pos)
{
    int length = Length(text);
    if (pos < 1) {
        return 1;
    }
    if (pos > length) {
        return length + 1;
    }
    // The position must be the start of a character; on a trail byte that looks like a lead, the
    // step would run into the next character.
    int step = IsLeadByte(static_cast<unsigned char>(text[pos - 1])) ? 2 : 1;
    // A lone lead byte at the end would step past length + 1. The cut keeps the end at one fixed
    // value, and CharCount counts that byte as one character.
    return pos + step > length + 1 ? length + 1 : pos + step;
}

// ---- Tests and assignment ---------------------------------------------------------------

int StrUtil::CharCount(std::string_view text)
{
    int count = 0;
    for (int pos = 1; pos <= Length(text); pos = NextCharPos(text, pos)) {
        ++count;
    }
    return count;
}

bool StrUtil::IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool StrUtil::IsNumeric(std::string_view text)
{
    bool sign = false;
    bool digit = false;
    bool blankAfterDigit = false;
    for (char c : text) {
        if (c == ' ') {
            // A sign must touch its number: "- 5" fails, while " -5 " passes.
            if (sign && !digit) {
                return false;
            }
            // Blanks before the first digit leave this false; after one it turns true, so a
            // further digit, as in "1 2", fails.
            blankAfterDigit = digit;
        } else if (c == '+' || c == '-') {
            if (sign || digit) {
                return false;
            }
            sign = true;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            if (blankAfterDigit) {
                return false;
            }
            digit = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool StrUtil::IsTrue(std::string_view text)
{
    return !text.empty() && text != "0";
}

void StrUtil::AssignChoice(std::string& text, bool flag, std::string_view a, std::string_view b)
{
    text = flag ? a : b;
}

void StrUtil::AssignIfEmpty(std::string& text, std::string_view other)
{
    if (text.empty()) {
        text = other;
    }
}

// ---- Positional access ------------------------------------------------------------------

char StrUtil::CharAt(std::string_view text, int pos)
{
    return pos >= 1 && pos <= Length(text) ? text[pos - 1] : 0;
}

void StrUtil::SetAt(std::string& text, int pos, char byte)
{
    if (pos >= 1 && pos <= Length(text)) {
        text[pos - 1] = byte;
    }
}

bool StrUtil::FlagAt(std::string_view text, int pos)
{
    // Outside the text CharAt gives 0, so a flag that a short text does not reach reads as off.
    char c = CharAt(text, pos);
    return c != 0 && c != '0';
}

char StrUtil::LastChar(std::string_view text)
{
    return text.empty() ? 0 : text.back();
}

std::string StrUtil::Mid(std::string_view text, int pos, int len)
{
    if (pos < 1 || pos > Length(text) || len <= 0) {
        return std::string();
    }
    // A length that runs past the end is cut by substr: "abc" from 2 for 9 gives "bc".
    return std::string(text.substr(pos - 1, static_cast<size_t>(len)));
}

std::string StrUtil::MidSpan(std::string_view text, const FieldSpan& span)
{
    return Mid(text, span.position, span.length);
}

std::string StrUtil::MidFrom(std::string_view text, int pos)
{
    if (pos < 1 || pos > Length(text)) {
        return std::string();
    }
    return std::string(text.substr(pos - 1));
}

std::string StrUtil::LeftPadded(std::string_view text, int n)
{
    if (n <= 0) {
        return std::string();
    }
    // The result has exactly n bytes: substr cuts a longer text, and the resize fills a shorter
    // one with blanks.
    std::string out(text.substr(0, static_cast<size_t>(n)));
    out.resize(static_cast<size_t>(n), ' ');
    return out;
}

std::string StrUtil::Right(std::string_view text, int n)
{
    if (n <= 0) {
        return std::string();
    }
    // Also keeps the subtraction below from going under zero, which would wrap in size_t.
    if (n >= Length(text)) {
        return std::string(text);
    }
    return std::string(text.substr(text.size() - n));
}

FieldSpan StrUtil::CharSpan(std::string_view text, int k, int m)
{
    if (k < 1) {
        return FieldSpan{};
    }
    int pos = 1;
    for (int index = 1; index < k && pos <= Length(text); ++index) {
        pos = NextCharPos(text, pos);
    }
    // The text has fewer than k characters, so the span is the empty one with position 0, which
    // Mid turns into an empty text.
    if (pos > Length(text)) {
        return FieldSpan{};
    }
    int end = pos;
    for (int count = 0; count < m && end <= Length(text); ++count) {
        end = NextCharPos(text, end);
    }
    // For A, a double-byte character and B, with k 2 and m 1, pos is 2 and end is 4, so the span
    // is two bytes from 2.
    return FieldSpan{pos, end - pos};
}

std::string StrUtil::MidChars(std::string_view text, int k, int m)
{
    return MidSpan(text, CharSpan(text, k, m));
}

std::string StrUtil::MidCharsFrom(std::string_view text, int k)
{
    // The byte length is never less than the number of characters, so it serves as a count that
    // takes in all the rest.
    return MidChars(text, k, Length(text));
}

bool StrUtil::EqualsAt(std::string_view text, int pos, int len, std::string_view bytes)
{
    if (len <= 0) {
        return true;
    }
    // Too few bytes on either side is a mismatch, never a comparison of the part that is there.
    if (pos < 1 || pos - 1 + len > Length(text) || len > Length(bytes)) {
        return false;
    }
    return text.substr(pos - 1, len) == bytes.substr(0, len);
}

bool StrUtil::EndsWith(std::string_view text, std::string_view given)
{
    return text.size() >= given.size() && text.substr(text.size() - given.size()) == given;
}

void StrUtil::OverwriteAt(std::string& text, int pos, int len, std::string_view bytes)
{
    // Only the part of the range that lies inside both the text and the given bytes is written.
    int first = pos < 1 ? 1 : pos;
    int last = pos + len - 1;
    if (last > Length(text)) {
        last = Length(text);
    }
    if (last - pos + 1 > Length(bytes)) {
        last = pos + Length(bytes) - 1;
    }
    for (int p = first; p <= last; ++p) {
        // The index counts from the given position even when that lies before the text: "abcd" at
        // -1 for 4 puts "c" and "d" into bytes 1 and 2.
        text[p - 1] = bytes[p - pos];
    }
}

void StrUtil::PutField(std::string& text, int pos, int width, std::string_view value)
{
    // An empty value leaves the field as it stands; it does not blank it.
    if (pos < 1 || value.empty()) {
        return;
    }
    // Blanks fill the gap up to the field: "ab" with "x" at 5 and width 3 becomes "ab", two
    // blanks, "x" and two more blanks.
    if (Length(text) < pos - 1) {
        text.resize(pos - 1, ' ');
    }
    if (width <= 0) {
        return;
    }
    std::string field = LeftPadded(value, width);
    // Saved before the text is cut back, so that what follows the field keeps its place.
    std::string after = Length(text) > pos - 1 + width ? text.substr(pos - 1 + width) : "";
    text.resize(pos - 1);
    text += field;
    text += after;
}

void StrUtil::InsertSpaces(std::string& text, int pos, int n)
{
    if (pos < 1) {
        pos = 1;
    }
    // The text must reach the position before the insert, which throws on an offset past the end.
    // This padding happens even when n is 0 or less.
    if (Length(text) < pos) {
        text.resize(pos, ' ');
    }
    if (n > 0) {
        text.insert(static_cast<size_t>(pos - 1), static_cast<size_t>(n), ' ');
    }
}

void StrUtil::Delete(std::string& text, int pos, int n)
{
    if (pos < 1 || pos > Length(text) || n <= 0) {
        return;
    }
    text.erase(static_cast<size_t>(pos - 1), static_cast<size_t>(n));
}

std::string StrUtil::CutToken(std::string& text, char separator)
{
    int at = FindCharOutsideQuotes(text, separator, 1);
    std::string token;
    // Without a separator the rest is the last token and the text is left empty. "a,b" gives "a"
    // and then "b", while "a," gives "a" and also leaves an empty text, so the two endings look
    // alike to a caller.
    if (at == 0) {
        token.swap(text);
        return token;
    }
    token = text.substr(0, at - 1);
    // Removes the separator with the token, so the next call starts right behind it.
    text.erase(0, at);
    return token;
}

// ---- Numbers from text ------------------------------------------------------------------

int StrUtil::ToInt(std::string_view text)
{
    long value = ToLong(text);
    // Held at the int limits, since a plain cast of a larger long would keep only its low bits:
    // "3000000000" gives 2147483647.
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

namespace {

// A plain decimal ("-" and up to 18 digits, nothing else) read without the C library, as
// strtol reads it; false for any other text. Record texts hold many such numbers.
bool ParsePlainDecimal(std::string_view text, long& value)
{
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Refuses an empty text and a lone "-". Eighteen digits stay below 10^18, so the sum cannot
    // overflow a 64-bit long and needs no check in the loop.
    if (text.size() <= start || text.size() - start > 18) {
        return false;
    }
    long result = 0;
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        result = result * 10 + (c - '0');
    }
    value = start == 1 ? -result : result;
    return true;
}

}  // namespace

long StrUtil::ToLong(std::string_view text)
{
    long plain = 0;
    if (ParsePlainDecimal(text, plain)) {
        // Cleared on this path too, so a caller that tests errno afterwards does not see an older
        // error.
        errno = 0;
        return plain;
    }
    // The view need not end in a zero byte, which strtol requires. This path also takes leading
    // blanks, a "+" and text after the digits: " 12ab" gives 12.
    std::string copy(text);
    errno = 0;
    // Out of range, strtol returns the nearest limit of long and sets errno to ERANGE.
    return std::strtol(copy.c_str(), nullptr, 10);
}

double StrUtil::ToDouble(std::string_view text)
{
    std::string copy(text);
    // Text that does not begin with a number gives 0.0; what follows a number is ignored.
    return std::strtod(copy.c_str(), nullptr);
}

char StrUtil::Base36Digit(int value)
{
    if (value >= 0 && value <= 9) {
        return static_cast<char>('0' + value);
    }
    if (value >= 10 && value <= 35) {
        return static_cast<char>('a' + value - 10);
    }
    // A blank marks a value outside 0..35. Base36Value reads that blank as 0, so such a value does
    // not come back.
    return ' ';
}

int StrUtil::Base36Value(char ch)
{
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'z') {
        return ch - 'a' + 10;
    }
    // Any other character counts as 0, capital letters included, so the result does not tell "0"
    // from a character that is no digit.
    return 0;
}
