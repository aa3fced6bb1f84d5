/*
 * Compares, copies, parses and searches stretches of a text addressed by 1-based byte positions.
 * The copies go through Mid, and a copy by characters first turns the character count into a byte
 * count. Both number parsers read one clipped view of the text and share a single rule for leading
 * blanks and signs, so a field that runs past the end is simply shorter. The searches clamp their
 * bounds to the text before they walk it. No state is kept between calls.
 */
#include <climits>
#include <cstdint>

#include "foundation/text/StrUtil.h"

bool StrUtil::StartsWith(std::string_view text, std::string_view given)
{
    // substr shortens the piece when the text is shorter than the given bytes, and the unequal
    // lengths then compare as false.
    return text.substr(0, given.size()) == given;
}

bool StrUtil::MatchesAt(std::string_view text, std::string_view given, int pos)
{
    if (given.empty()) {
        return true;
    }
    // Must come before substr, which throws when its start lies beyond the end of the text.
    if (pos < 1 || pos > Length(text)) {
        return false;
    }
    return text.substr(pos - 1, given.size()) == given;
}

std::string StrUtil::MidBytes(std::string_view text, int pos, int n)
{
    std::string bytes = Mid(text, pos, n);
    size_t zero = bytes.find('\0');
    if (zero != std::string::npos) {
        bytes.resize(zero);
    }
    return bytes;
}

int StrUtil::CopyBytes(std::string_view text, int pos, std::string& destination, int n)
{
    // Mid builds its own string before the assignment, so text may be a view of destination
    // itself.
    destination = Mid(text, pos, n);
    return Length(destination);
}

int StrUtil::ByteCountOfChars(std::string_view text, int pos, int n)
{
    int count = 0;
    int p = pos;
    for (int k = 0; k < n; ++k) {
        // Positions outside the text count as one byte each, so the sum can exceed the bytes
        // present: 5 characters from the start of "abc" give 5.
        int step =
            p >= 1 && p <= Length(text) && IsLeadByte(static_cast<unsigned char>(text[p - 1])) ? 2
                                                                                               : 1;
        count += step;
        p += step;
    }
    return count;
}

int StrUtil::CopyChars(std::string_view text, int pos, int n, std::string& destination)
{
    int count = ByteCountOfChars(text, pos, n);
    CopyBytes(text, pos, destination, count);
    // This is the computed count, not the number of bytes copied, which is smaller when the text
    // ends first.
    return count;
}

int StrUtil::ParseIntAt(std::string_view text, int pos, int n)
{
    return ParseIntField(text, pos, n);
}

namespace {

// The n bytes from byte pos (1-based), fewer at the end of the text; empty when pos lies
// outside the text or n is not positive.
std::string_view FieldAt(std::string_view text, int pos, int n)
{
    // Tested before the subtraction below, since pos - 1 would wrap to a huge size_t for pos 0.
    if (n <= 0 || pos < 1 || pos > static_cast<int>(text.size())) {
        return std::string_view();
    }
    return text.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(n));
}

// Until a digit other than 0 has been read, blanks are passed over and a sign sets the sign
// of the number; true when the byte was taken so.
bool TakesLeading(char c, int64_t value, bool& negative)
{
    if (value != 0) {
        return false;
    }
    // A later sign overwrites an earlier one, and zeros do not end this phase: "-05" gives -5 and
    // "0-5" also gives -5.
    if (c == '+' || c == '-') {
        negative = c == '-';
        return true;
    }
    return c == ' ';
}

}  // namespace

int StrUtil::ParseIntField(std::string_view text, int pos, int len)
{
    const std::string_view field = FieldAt(text, pos, len);
    // One more than INT_MAX, the magnitude of INT_MIN, so that the lowest int can still be reached
    // with a minus sign.
    const int64_t kLimit = static_cast<int64_t>(INT_MAX) + 1;
    int64_t value = 0;
    bool negative = false;
    for (char c : field) {
        if (TakesLeading(c, value, negative)) {
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
        if (value > kLimit) {
            value = kLimit;  // saturate instead of overflowing
        }
    }
    if (negative) {
        return static_cast<int>(-value);
    }
    // A positive value held at the limit, 2147483648, is one too large for an int and becomes
    // INT_MAX.
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double StrUtil::ParseDoubleAt(std::string_view text, int pos, int n)
{
    const std::string_view field = FieldAt(text, pos, n);
    int64_t value = 0;
    bool negative = false;
    int decimals = -1;  // none before a full stop
    for (char c : field) {
        if (TakesLeading(c, value, negative)) {
            continue;
        }
        if (c == '.') {
            if (decimals >= 0) {
                break;
            }
            decimals = 0;
            continue;
        }
        // Up to this bound another digit still fits, as ten times it plus 9 is far below the
        // int64_t maximum; a larger value ends the number.
        if (c < '0' || c > '9' || value > 100000000000000000) {
            break;
        }
        value = value * 10 + (c - '0');
        if (decimals >= 0) {
            ++decimals;
        }
    }
    // The digits were gathered as one integer, so the decimals are divided out once: "-12.5" gives
    // 125 with 1 decimal, then -125 / 10. With decimals at -1 or 0 the divisor stays 1.
    double divisor = 1.0;
    for (int k = 0; k < decimals; ++k) {
        divisor *= 10.0;
    }
    return static_cast<double>(negative ? -value : value) / divisor;
}

int StrUtil::FindByteInRange(std::string_view text, int from, int to, unsigned char low,
                             unsigned char high)
{
    int first = from < 1 ? 1 : from;
    int last = to > Length(text) ? Length(text) : to;
    for (int p = first; p <= last; ++p) {
        unsigned char b = static_cast<unsigned char>(text[p - 1]);
        if (low <= b && b < high) {
            return p;
        }
    }
    return 0;
}

int StrUtil::FindSingleByte(std::string_view text, int from, int to, char byte)
{
    // The walk takes this position for the start of a character; from a trail byte it would pair
    // the bytes wrongly.
    int first = from < 1 ? 1 : from;
    int last = to > Length(text) ? Length(text) : to;
    for (int p = first; p <= last;) {
        bool lead = IsLeadByte(static_cast<unsigned char>(text[p - 1]));
        if (!lead && text[p - 1] == byte) {
            return p;
        }
        p += lead ? 2 : 1;
    }
    return 0;
}
