#include <array>
#include <cstdint>
#include <cstring>

#include "foundation/containers/IntArray.h"
#include "foundation/text/StrUtil.h"

namespace {

// Length of the white-space character at 1-based pos (1, or 2 for the full-width blank), or 0.
int WhiteSpaceAt(std::string_view text, int pos)
{
    unsigned char b = static_cast<unsigned char>(text[pos - 1]);
    if (StrUtil::IsAsciiSpace(b)) {
        return 1;
    }
    if (b == 0x81 && pos < StrUtil::Length(text) && text[pos] == 0x40) {
        return 2;
    }
    return 0;
}

}  // namespace

// ---- Search -----------------------------------------------------------------------------

int StrUtil::FindTextFrom(std::string_view text, std::string_view given, int pos)
{
    if (given.empty()) {
        return 0;
    }
    int p = pos <= 1 ? 1 : CharStart(text, pos);
    if (p < pos) {
        p = NextCharPos(text, p);
    }
    for (; p + Length(given) - 1 <= Length(text); p = NextCharPos(text, p)) {
        if (text.compare(p - 1, given.size(), given) == 0) {
            return p;
        }
    }
    return 0;
}

int StrUtil::FindText(std::string_view text, std::string_view given)
{
    return FindTextFrom(text, given, 1);
}

int StrUtil::FindCharFrom(std::string_view text, char ch, int pos)
{
    return FindTextFrom(text, std::string_view(&ch, 1), pos);
}

int StrUtil::FindNth(std::string_view text, char ch, int n)
{
    int found = 0;
    for (int p = 1; p <= Length(text); p = NextCharPos(text, p)) {
        if (text[p - 1] == ch && ++found == n) {
            return p;
        }
    }
    return 0;
}

int StrUtil::FindCharOutsideQuotes(std::string_view text, char ch, int start)
{
    bool quoted = false;
    for (int p = start < 1 ? 1 : start; p <= Length(text); ++p) {
        if (text[p - 1] == ch && !quoted) {
            return p;
        }
        if (text[p - 1] == '"') {
            quoted = !quoted;
        }
    }
    return 0;
}

void StrUtil::FindAll(std::string_view text, std::string_view given, IntArray& result)
{
    result.Clear();
    if (given.empty()) {
        return;
    }
    for (int p = 1; p + Length(given) - 1 <= Length(text); p = NextCharPos(text, p)) {
        if (text.compare(p - 1, given.size(), given) == 0) {
            result.Add(p);
        }
    }
}

// ---- Case, trims, replacement -----------------------------------------------------------

void StrUtil::MakeUpper(std::string& text)
{
    for (int p = 1; p <= Length(text); p = NextCharPos(text, p)) {
        char& c = text[p - 1];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void StrUtil::MakeLower(std::string& text)
{
    for (int p = 1; p <= Length(text); p = NextCharPos(text, p)) {
        char& c = text[p - 1];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
}

void StrUtil::TrimLeft(std::string& text)
{
    if (text.empty() || (text[0] != ' ' && static_cast<unsigned char>(text[0]) != 0x81)) {
        return;
    }
    int p = 1;
    while (p <= Length(text)) {
        int width = WhiteSpaceAt(text, p);
        if (width == 0) {
            break;
        }
        p += width;
    }
    text.erase(0, static_cast<size_t>(p - 1));
}

void StrUtil::TrimRight(std::string& text)
{
    // Walk by characters from the start, so a trail byte is never taken for a blank.
    int keep = 0;
    for (int p = 1; p <= Length(text); p = NextCharPos(text, p)) {
        if (WhiteSpaceAt(text, p) == 0) {
            keep = NextCharPos(text, p) - 1;
        }
    }
    text.resize(static_cast<size_t>(keep));
}

void StrUtil::Trim(std::string& text)
{
    char last = LastChar(text);
    if (last == ' ' || last == 0x40) {
        TrimRight(text);
    }
    TrimLeft(text);
}

void StrUtil::TrimRightChar(std::string& text, char byte)
{
    while (!text.empty() && text.back() == byte) {
        text.pop_back();
    }
}

void StrUtil::TrimLeftChar(std::string& text, char ch)
{
    size_t n = 0;
    while (n < text.size() && text[n] == ch) {
        ++n;
    }
    text.erase(0, n);
}

void StrUtil::ReplaceFixedWidth(std::string& text, std::string_view patterns,
                                std::string_view replacements, int width, int count)
{
    if (width <= 0) {
        return;
    }
    int usable = static_cast<int>(std::min(patterns.size(), replacements.size()) / width);
    if (count > usable) {
        count = usable;
    }
    // The bytes a pattern starts with: a character that starts none is passed at once.
    std::array<bool, 256> first{};
    for (int k = 0; k < count; ++k) {
        first[static_cast<unsigned char>(patterns[static_cast<size_t>(k * width)])] = true;
    }
    bool trail = false;
    for (int p = 1; p <= Length(text); ++p) {
        bool start = !trail;
        trail = start && IsLeadByte(static_cast<unsigned char>(text[p - 1]));
        if (!start || p - 1 + width > Length(text) ||
            !first[static_cast<unsigned char>(text[p - 1])]) {
            continue;
        }
        for (int k = 0; k < count; ++k) {
            if (text.compare(p - 1, width, patterns.substr(k * width, width)) == 0) {
                text.replace(p - 1, width, replacements.substr(k * width, width));
                trail = IsLeadByte(static_cast<unsigned char>(text[p - 1]));
                break;
            }
        }
    }
}

// ---- Escapes ----------------------------------------------------------------------------

namespace {

// A byte that never follows a lead byte in an escaped text except as the mark below.
constexpr char kLoneLeadMark = StrUtil::kLoneLeadMark;

bool CanBeTrail(char c)
{
    return c != '\r' && c != '\n' && c != kLoneLeadMark;
}

// Steps over the text by characters and hands each one to the visitor, which returns the number
// of bytes it used. A lead byte followed by CR, LF or 0x7F (none of them a trail byte) stands
// alone, so a line break is always seen and escaped. Such a lone lead byte is written with the
// mark 0x7F after it, so the unescape pairs it with the mark and not with the escape that
// follows: every byte sequence, even broken Shift-JIS, comes back as it was.
template <typename Visit>
void ForEachChar(std::string_view text, Visit visit)
{
    size_t i = 0;
    while (i < text.size()) {
        size_t n = 1;
        if (StrUtil::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
            CanBeTrail(text[i + 1])) {
            n = 2;
        }
        i += visit(i, n);
    }
}

// Escaping: a lead byte that stands alone before another byte gets the mark.
bool PutLoneLead(std::string_view text, size_t i, size_t n, std::string& out)
{
    if (n != 1 || !StrUtil::IsLeadByte(static_cast<unsigned char>(text[i])) ||
        i + 1 >= text.size()) {
        return false;
    }
    out += text[i];
    out += kLoneLeadMark;
    return true;
}

// Unescaping: a lead byte with the mark is the lone lead byte.
bool TakeLoneLead(std::string_view text, size_t i, size_t n, std::string& out)
{
    if (n != 1 || !StrUtil::IsLeadByte(static_cast<unsigned char>(text[i])) ||
        i + 1 >= text.size() || text[i + 1] != kLoneLeadMark) {
        return false;
    }
    out += text[i];
    return true;
}

// The first position at or after i whose byte is a tilde or not ASCII (the text's size when
// there is none). Eight bytes are tested at once: a byte is ASCII without the top bit, and a
// tilde is the byte whose difference from "~" is zero.
size_t SkipPlainAscii(std::string_view text, size_t i)
{
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kTops = 0x8080808080808080ULL;
    constexpr uint64_t kTildes = kOnes * static_cast<unsigned char>('~');
    while (i + 8 <= text.size()) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        const uint64_t diff = word ^ kTildes;
        if (((word | ((diff - kOnes) & ~diff)) & kTops) != 0) {
            break;
        }
        i += 8;
    }
    while (i < text.size() && text[i] != '~' && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    return i;
}

constexpr std::string_view kPlain = "\\_@:-/*+=,.";
constexpr std::string_view kCodes = "123456789ab";

}  // namespace

std::string StrUtil::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    ForEachChar(text, [&](size_t i, size_t n) -> size_t {
        if (PutLoneLead(text, i, n, out)) {
            return 1;
        }
        char c = text[i];
        size_t k = n == 1 ? kPlain.find(c) : std::string_view::npos;
        if (k != std::string_view::npos) {
            out += '\\';
            out += kCodes[k];
        } else if (n == 1 && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\\j";
            return 2;
        } else if (n == 1 && (c == '\r' || c == '\n')) {
            out += c == '\r' ? "\\c" : "\\n";
        } else {
            out.append(text.substr(i, n));
        }
        return n;
    });
    return out;
}

std::string StrUtil::Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    ForEachChar(text, [&](size_t i, size_t n) -> size_t {
        if (TakeLoneLead(text, i, n, out)) {
            return 2;
        }
        if (n == 1 && text[i] == '\\' && i + 1 < text.size()) {
            char code = text[i + 1];
            size_t k = kCodes.find(code);
            if (k != std::string_view::npos) {
                out += kPlain[k];
                return 2;
            }
            if (code == 'j' || code == 'c' || code == 'n') {
                out += code == 'j' ? "\r\n" : (code == 'c' ? "\r" : "\n");
                return 2;
            }
        }
        out.append(text.substr(i, n));
        return n;
    });
    return out;
}

std::string StrUtil::EscapeTilde(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    ForEachChar(text, [&](size_t i, size_t n) -> size_t {
        if (PutLoneLead(text, i, n, out)) {
            return 1;
        }
        char c = text[i];
        if (n == 1 && c == '~') {
            out += "~1";
        } else if (n == 1 && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "~j";
            return 2;
        } else if (n == 1 && (c == '\r' || c == '\n')) {
            out += c == '\r' ? "~r" : "~n";
        } else {
            out.append(text.substr(i, n));
        }
        return n;
    });
    return out;
}

std::string StrUtil::UnescapeTilde(std::string_view text)
{
    std::string out;
    UnescapeTilde(text, out);
    return out;
}

// Copies runs of plain characters in one piece: only an escape or a lone lead byte with its
// mark breaks a run. Steps over characters as ForEachChar does, so a "~" trail byte is never
// taken for an escape; runs of ASCII without a tilde (the moves, the numbers) are passed
// eight bytes at a time.
void StrUtil::UnescapeTilde(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    const size_t size = text.size();
    size_t run = 0;
    size_t i = 0;
    auto replace = [&](size_t used, std::string_view with) {
        out.append(text.substr(run, i - run));
        out.append(with);
        i += used;
        run = i;
    };
    while (i < size) {
        i = SkipPlainAscii(text, i);
        if (i >= size) {
            break;
        }
        const char c = text[i];
        if (c == '~' && i + 1 < size) {
            const char code = text[i + 1];
            if (code == '1' || code == 'j' || code == 'r' || code == 'n') {
                replace(2,
                        code == '1' ? "~" : (code == 'j' ? "\r\n" : (code == 'r' ? "\r" : "\n")));
                continue;
            }
        } else if (StrUtil::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < size) {
            if (CanBeTrail(text[i + 1])) {
                i += 2;
                continue;
            }
            if (text[i + 1] == kLoneLeadMark) {
                replace(2, text.substr(i, 1));
                continue;
            }
        }
        ++i;
    }
    out.append(text.substr(run));
}
