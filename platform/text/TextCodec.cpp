#include "platform/text/TextCodec.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/text/IconvConverter.h"

namespace {

IconvConverter& SjisToUtf8Converter()
{
    return IconvConverter::SjisToUtf8();
}

IconvConverter& Utf8ToSjisConverter()
{
    return IconvConverter::Utf8ToSjis();
}

// The conversion from a named encoding to UTF-8, kept open for the run: opening one loads the
// system's module for the encoding, and closing it unloads the module again. Only names the
// system knows are kept, and a few of them.
IconvConverter& ConverterFrom(std::string_view charset)
{
    constexpr size_t kKept = 16;
    static std::map<std::string, std::unique_ptr<IconvConverter>, std::less<>> converters;
    static std::unique_ptr<IconvConverter> unknown;
    if (auto found = converters.find(charset); found != converters.end()) {
        return *found->second;
    }
    const std::string name(charset);
    auto converter = std::make_unique<IconvConverter>("UTF-8", name.c_str());
    if (!converter->Valid()) {
        unknown = std::move(converter);
        return *unknown;
    }
    if (converters.size() >= kKept) {
        converters.clear();
    }
    return *converters.emplace(name, std::move(converter)).first->second;
}

// Length of the UTF-8 sequence that starts with `lead`, or 1 for a stray byte.
size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC2) {
        return 2;
    }
    return 1;
}

// Bytes of the character that starts at `pos`: its lead byte and as many of its continuation
// bytes as are really there, so that a cut-off sequence never swallows the byte after it.
size_t CharacterLength(std::string_view utf8, size_t pos)
{
    size_t want = Utf8SequenceLength(static_cast<unsigned char>(utf8[pos]));
    size_t len = 1;
    while (len < want && pos + len < utf8.size() &&
           (static_cast<unsigned char>(utf8[pos + len]) & 0xC0) == 0x80) {
        ++len;
    }
    return len;
}

// Seven-bit text is the same in both encodings (numbers, names, paths are mostly that).
bool IsAscii(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Adds the character (UTF-8, or a stray byte) to the list of lost ones in its escaped form,
// unless it is there already. A long list stops growing: a message names a few characters.
void NoteLost(std::string& lost, std::string_view character)
{
    constexpr size_t kMostKept = 64 * 12;
    const std::string escaped = TextCodec::FromNativePath(character);
    if (lost.size() < kMostKept && lost.find(escaped) == std::string::npos) {
        lost += escaped;
    }
}

// Converts Shift-JIS to UTF-8 run by run: `onRun(bytes, converted, whole)` takes each run of
// bytes that convert, with their UTF-8 form; `whole` is false when a byte that starts no
// character follows the run. That byte is skipped (a bad trail byte may start the next
// character). Returns the number of bytes skipped.
template <class OnRun>
int ShiftJisRuns(std::string_view sjis, OnRun onRun)
{
    int skipped = 0;
    std::string piece;
    while (!sjis.empty()) {
        size_t consumed = 0;
        const bool whole = SjisToUtf8Converter().Run(sjis, piece, consumed);
        onRun(sjis.substr(0, consumed), piece, whole);
        if (whole) {
            break;
        }
        ++skipped;
        sjis.remove_prefix(std::min(consumed + 1, sjis.size()));
    }
    return skipped;
}

}  // namespace

bool TextCodec::SjisToUtf8(std::string_view sjis, std::string& utf8)
{
    if (IsAscii(sjis)) {
        utf8.assign(sjis);
        return true;
    }
    size_t consumed = 0;
    return SjisToUtf8Converter().Run(sjis, utf8, consumed);
}

bool TextCodec::Utf8ToSjis(std::string_view utf8, std::string& sjis)
{
    if (IsAscii(utf8)) {
        sjis.assign(utf8);
        return true;
    }
    size_t consumed = 0;
    return Utf8ToSjisConverter().Run(utf8, sjis, consumed);
}

int TextCodec::Utf8ToSjisReplacing(std::string_view utf8, std::string& sjis,
                                   std::string_view replacement, std::string* lost)
{
    sjis.clear();
    int replaced = 0;
    std::string piece;
    while (!utf8.empty()) {
        size_t consumed = 0;
        bool ok = Utf8ToSjisConverter().Run(utf8, piece, consumed);
        sjis += piece;
        if (ok) {
            break;
        }
        // Skip the character that could not be converted and go on after it.
        size_t skip = CharacterLength(utf8, consumed);
        sjis += replacement;
        ++replaced;
        if (lost != nullptr) {
            NoteLost(*lost, utf8.substr(consumed, skip));
        }
        utf8.remove_prefix(consumed + skip);
    }
    return replaced;
}

int TextCodec::ValidSjis(std::string_view sjis, std::string& valid, std::string_view replacement)
{
    valid.clear();
    if (IsAscii(sjis)) {
        valid.assign(sjis);
        return 0;
    }
    return ShiftJisRuns(sjis, [&](std::string_view bytes, const std::string&, bool whole) {
        valid.append(bytes);
        if (!whole) {
            valid += replacement;
        }
    });
}

int TextCodec::SjisToUtf8Replacing(std::string_view sjis, std::string& utf8,
                                   std::string_view replacement)
{
    utf8.clear();
    if (IsAscii(sjis)) {
        utf8.assign(sjis);
        return 0;
    }
    return ShiftJisRuns(sjis, [&](std::string_view, const std::string& piece, bool whole) {
        utf8 += piece;
        if (!whole) {
            utf8 += replacement;
        }
    });
}

void TextCodec::AppendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string TextCodec::ToUtf8(std::string_view sjis)
{
    std::string out;
    SjisToUtf8(sjis, out);
    return out;
}

std::string TextCodec::ToSjis(std::string_view utf8)
{
    std::string out;
    Utf8ToSjis(utf8, out);
    return out;
}

bool TextCodec::ToUtf8From(std::string_view charset, std::string_view bytes, std::string& utf8,
                           std::string_view replacement, int* replaced)
{
    utf8.clear();
    if (replaced != nullptr) {
        *replaced = 0;
    }
    IconvConverter& converter = ConverterFrom(charset);
    if (!converter.Valid()) {
        return false;
    }
    std::string piece;
    while (!bytes.empty()) {
        size_t consumed = 0;
        const bool ok = converter.Run(bytes, piece, consumed);
        utf8 += piece;
        if (ok) {
            break;
        }
        // Skip the byte that does not decode and go on after it.
        utf8 += replacement;
        if (replaced != nullptr) {
            ++*replaced;
        }
        bytes.remove_prefix(std::min(consumed + 1, bytes.size()));
    }
    return true;
}

bool TextCodec::FromUtf8To(std::string_view charset, std::string_view utf8, std::string& bytes)
{
    bytes.clear();
    IconvConverter converter(std::string(charset).c_str(), "UTF-8");
    size_t consumed = 0;
    if (!converter.Run(utf8, bytes, consumed)) {
        bytes.clear();
        return false;
    }
    return true;
}
