// The path half of TextCodec: the reversible escape of names that have no Shift-JIS form (the
// rules are in TextCodec.h).
#include <cstdint>

#include "platform/text/IconvConverter.h"
#include "platform/text/TextCodec.h"

namespace {

// "〓" in Shift-JIS (this library's literals are UTF-8, so the bytes are written out).
constexpr char kMark[] = "\x81\xAC";
constexpr size_t kMarkBytes = 2;
constexpr size_t kEscapeBytes = kMarkBytes + 4;
constexpr uint32_t kMarkCode = 0x3013;
constexpr uint32_t kRawByteBase = 0xDC00;

bool IsAscii(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The position after the Shift-JIS character at pos.
size_t NextChar(std::string_view sjis, size_t pos)
{
    const bool pair = IsLeadByte(static_cast<unsigned char>(sjis[pos])) && pos + 1 < sjis.size();
    return pos + (pair ? 2 : 1);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The code unit of the "〓XXXX" at pos; -1 when none stands there.
long UnitAt(std::string_view sjis, size_t pos)
{
    if (pos + kEscapeBytes > sjis.size() || sjis.substr(pos, kMarkBytes) != kMark) {
        return -1;
    }
    long unit = 0;
    for (size_t i = pos + kMarkBytes; i < pos + kEscapeBytes; ++i) {
        const int digit = HexValue(sjis[i]);
        if (digit < 0) {
            return -1;
        }
        unit = unit * 16 + digit;
    }
    return unit;
}

bool IsHighSurrogate(long unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(long unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// What one well-formed escape at pos stands for: native bytes and its length; length 0 when
// the "〓" there starts no escape. Escapes of ASCII characters are never made, so they are not
// read either: "〓002f" can never put a "/" into a name.
size_t DecodeEscape(std::string_view sjis, size_t pos, std::string& native)
{
    const long unit = UnitAt(sjis, pos);
    if (unit < 0x80) {
        return 0;
    }
    if (IsHighSurrogate(unit)) {
        const long low = UnitAt(sjis, pos + kEscapeBytes);
        if (!IsLowSurrogate(low)) {
            return 0;
        }
        TextCodec::AppendUtf8(native, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        return 2 * kEscapeBytes;
    }
    if (IsLowSurrogate(unit)) {
        if (unit < kRawByteBase + 0x80 || unit > kRawByteBase + 0xFF) {
            return 0;
        }
        native += static_cast<char>(unit - kRawByteBase);
        return kEscapeBytes;
    }
    TextCodec::AppendUtf8(native, static_cast<uint32_t>(unit));
    return kEscapeBytes;
}

void AppendUnit(std::string& sjis, uint32_t unit)
{
    static const char kDigits[] = "0123456789abcdef";
    sjis += kMark;
    for (int shift = 12; shift >= 0; shift -= 4) {
        sjis += kDigits[(unit >> shift) & 0xF];
    }
}

void AppendEscaped(std::string& sjis, uint32_t code)
{
    if (code >= 0x10000) {
        AppendUnit(sjis, 0xD800 + ((code - 0x10000) >> 10));
        AppendUnit(sjis, 0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        AppendUnit(sjis, code);
    }
}

// The well-formed UTF-8 character at pos (no overlong form, no surrogate, at most U+10FFFF):
// its length, or 0 for a byte that starts none.
size_t Utf8CharAt(std::string_view text, size_t pos, uint32_t& code)
{
    const auto b = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    if (b < 0x80) {
        code = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        code = b & 0x07;
    } else {
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (c & 0x3F);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid =
        code >= least[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    return valid ? length : 0;
}

// The character's Shift-JIS form when it has one that converts back to the same character
// (the wave dash U+301C, for one, becomes the full-width tilde's code, which reads back as
// U+FF5E; such a character is escaped instead).
bool ExactShiftJis(std::string_view utf8Char, uint32_t code, std::string& sjis)
{
    if (code == kMarkCode) {
        return false;
    }
    size_t consumed = 0;
    std::string back;
    return IconvConverter::Utf8ToSjis().Run(utf8Char, sjis, consumed) &&
           IconvConverter::SjisToUtf8().Run(sjis, back, consumed) && back == utf8Char;
}

// Whether the whole name converts both ways without a loss and holds no "〓".
bool ConvertsWhole(std::string_view native, std::string& sjis)
{
    size_t consumed = 0;
    std::string back;
    if (!IconvConverter::Utf8ToSjis().Run(native, sjis, consumed) ||
        !IconvConverter::SjisToUtf8().Run(sjis, back, consumed) || back != native) {
        return false;
    }
    for (size_t pos = 0; pos < sjis.size(); pos = NextChar(sjis, pos)) {
        if (sjis.compare(pos, kMarkBytes, kMark) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string TextCodec::FromNativePath(std::string_view native)
{
    if (IsAscii(native)) {
        return std::string(native);
    }
    std::string sjis;
    if (ConvertsWhole(native, sjis)) {
        return sjis;
    }
    sjis.clear();
    std::string piece;
    for (size_t pos = 0; pos < native.size();) {
        uint32_t code = 0;
        const size_t length = Utf8CharAt(native, pos, code);
        if (length == 0) {
            AppendUnit(sjis, kRawByteBase + static_cast<unsigned char>(native[pos]));
            ++pos;
            continue;
        }
        if (code < 0x80) {
            sjis += static_cast<char>(code);
        } else if (ExactShiftJis(native.substr(pos, length), code, piece)) {
            sjis += piece;
        } else {
            AppendEscaped(sjis, code);
        }
        pos += length;
    }
    return sjis;
}

std::string TextCodec::ToNativePath(std::string_view sjisPath)
{
    std::string native;
    std::string piece;
    size_t plainStart = 0;
    // Converts the Shift-JIS text between escapes; false when it holds a byte with no
    // character.
    auto flushPlain = [&](size_t end) {
        const std::string_view plain = sjisPath.substr(plainStart, end - plainStart);
        if (!SjisToUtf8(plain, piece)) {
            return false;
        }
        native += piece;
        return true;
    };
    std::string decoded;
    for (size_t pos = 0; pos < sjisPath.size();) {
        decoded.clear();
        const size_t length = sjisPath.compare(pos, kMarkBytes, kMark) == 0
                                  ? DecodeEscape(sjisPath, pos, decoded)
                                  : 0;
        if (length == 0) {
            // Any other character, a "〓" that starts no escape included, is plain text.
            pos = NextChar(sjisPath, pos);
            continue;
        }
        if (!flushPlain(pos)) {
            return {};
        }
        native += decoded;
        pos += length;
        plainStart = pos;
    }
    if (!flushPlain(sjisPath.size())) {
        return {};
    }
    return native;
}

size_t TextCodec::EscapeLength(std::string_view sjisPath, size_t pos)
{
    std::string ignored;
    return DecodeEscape(sjisPath, pos, ignored);
}

size_t TextCodec::PathCharEnd(std::string_view sjisPath, size_t pos)
{
    const size_t escape = EscapeLength(sjisPath, pos);
    return escape > 0 ? pos + escape : NextChar(sjisPath, pos);
}

std::string TextCodec::DisplayPath(std::string_view sjisPath)
{
    std::string shown;
    for (size_t pos = 0; pos < sjisPath.size();) {
        const size_t next = PathCharEnd(sjisPath, pos);
        shown += EscapeLength(sjisPath, pos) > 0 ? std::string_view(kMark)
                                                 : sjisPath.substr(pos, next - pos);
        pos = next;
    }
    return shown;
}
