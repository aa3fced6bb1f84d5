#include "platform/text/TextCodec.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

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

// The conversion from a named encoding to wide characters, kept open for the run: opening one loads the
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
    auto converter = std::make_unique<IconvConverter>("WCHAR_T", name.c_str());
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

// The list of characters a conversion lost, in their escaped form, each once. A long list
// stops growing: a message names a few characters. A character already seen is passed over
// without being escaped again, so a text with many lost characters converts in time.
class LostCharacters {
public:
    explicit LostCharacters(std::string* lost) : lost_(lost) {}

    // A byte sequence that is no UTF-8.
    void NoteBytes(std::string_view bytes)
    {
        if (HasRoom() && seenBytes_.emplace(bytes).second) {
            Add(bytes);
        }
    }

    void NoteCharacter(uint32_t code)
    {
        if (HasRoom() && seenCodes_.insert(code).second) {
            std::string character;
            TextCodec::AppendUtf8(character, code);
            Add(character);
        }
    }

private:
    bool HasRoom() const
    {
        constexpr size_t kMostKept = 64 * 12;
        return lost_ != nullptr && lost_->size() < kMostKept;
    }

    void Add(std::string_view character)
    {
        const std::string escaped = TextCodec::FromNativePath(character);
        if (lost_->find(escaped) == std::string::npos) {
            *lost_ += escaped;
        }
    }

    std::string* lost_;
    std::set<std::string, std::less<>> seenBytes_;
    std::unordered_set<uint32_t> seenCodes_;
};

IconvConverter& Utf8ToWideConverter()
{
    static IconvConverter c("WCHAR_T", "UTF-8");
    return c;
}

// Appends the Shift-JIS form of one wide character as iconv gives it; false, nothing
// appended, for a character without one. The conversion keeps no state between characters, so
// each answer is asked of iconv once and kept: for every character of the basic plane in a
// table (the form's length in the high half, its bytes in the low), for the few beyond it each
// time.
bool AppendSjisOf(std::string& sjis, uint32_t code)
{
    static IconvConverter converter("CP932", "WCHAR_T");
    static std::vector<uint32_t> forms;
    constexpr uint32_t kNotAsked = 0;
    constexpr uint32_t kNone = 1;
    const auto wide = static_cast<wchar_t>(code);
    const std::string_view bytes(reinterpret_cast<const char*>(&wide), sizeof wide);
    std::string form;
    size_t consumed = 0;
    if (code > 0xFFFF) {
        if (!converter.Run(bytes, form, consumed)) {
            return false;
        }
        sjis += form;
        return true;
    }
    if (forms.empty()) {
        forms.resize(0x10000, kNotAsked);
    }
    uint32_t& known = forms[code];
    if (known == kNotAsked) {
        known = kNone;
        if (converter.Run(bytes, form, consumed) && (form.size() == 1 || form.size() == 2)) {
            uint32_t packed = static_cast<uint32_t>(form.size()) << 16;
            for (unsigned char byte : form) {
                packed = (packed & 0xFFFF0000u) | ((packed & 0xFFu) << 8) | byte;
            }
            known = packed;
        }
    }
    if (known == kNone) {
        return false;
    }
    if ((known >> 16) == 2) {
        sjis += static_cast<char>((known >> 8) & 0xFF);
    }
    sjis += static_cast<char>(known & 0xFF);
    return true;
}

// Appends the Shift-JIS form of wide characters (the bytes of `wchar_t`s, as iconv writes
// them), each character without one made `replacement` and noted in `lost`. Returns the
// number replaced.
int WideToSjisReplacing(std::string_view wide, std::string& sjis, std::string_view replacement,
                        LostCharacters& lost)
{
    int replaced = 0;
    sjis.reserve(sjis.size() + wide.size() / 2);
    for (size_t at = 0; at + sizeof(wchar_t) <= wide.size(); at += sizeof(wchar_t)) {
        wchar_t code = 0;
        std::memcpy(&code, wide.data() + at, sizeof code);
        if (!AppendSjisOf(sjis, static_cast<uint32_t>(code))) {
            sjis += replacement;
            ++replaced;
            lost.NoteCharacter(static_cast<uint32_t>(code));
        }
    }
    return replaced;
}

// Appends wide characters (the bytes of `wchar_t`s, as iconv writes them) as UTF-8; a value
// that is no character (a surrogate, beyond U+10FFFF) becomes `replacement`.
void AppendWideAsUtf8(std::string_view wide, std::string& utf8, std::string_view replacement)
{
    utf8.reserve(utf8.size() + wide.size() / 2);
    for (size_t at = 0; at + sizeof(wchar_t) <= wide.size(); at += sizeof(wchar_t)) {
        wchar_t code = 0;
        std::memcpy(&code, wide.data() + at, sizeof code);
        const auto value = static_cast<uint32_t>(code);
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            utf8 += replacement;
        } else {
            TextCodec::AppendUtf8(utf8, value);
        }
    }
}

// Converts Shift-JIS to UTF-8 run by run: `onRun(bytes, converted, whole)` takes each run of
// bytes that convert, with their UTF-8 form; `whole` is false when a byte that starts no
// character follows the run. That byte is skipped (a bad trail byte may start the next
// character). Returns the number of bytes skipped.
template <class OnRun>
int ShiftJisRuns(std::string_view sjis, OnRun onRun)
{
    // Through wide characters, so that iconv stops at a bad byte without going back.
    static IconvConverter toWide("WCHAR_T", "CP932");
    int skipped = 0;
    std::string wide;
    std::string piece;
    while (!sjis.empty()) {
        size_t consumed = 0;
        const bool whole = toWide.Run(sjis, wide, consumed);
        piece.clear();
        AppendWideAsUtf8(wide, piece, "");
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

// The replacing conversion goes through the C library's own wide characters: UTF-8 to wide
// characters in one step of iconv, then each wide character to Shift-JIS as iconv converts it
// alone. A character that the direct conversion cannot take makes iconv go back over what it
// had already decoded, thousands of characters, for every such character; a pass of one step
// stops at the character itself.
int TextCodec::Utf8ToSjisReplacing(std::string_view utf8, std::string& sjis,
                                   std::string_view replacement, std::string* lost)
{
    sjis.clear();
    if (IsAscii(utf8)) {
        sjis.assign(utf8);
        return 0;
    }
    int replaced = 0;
    LostCharacters noted(lost);
    std::string wide;
    while (!utf8.empty()) {
        size_t consumed = 0;
        const bool ok = Utf8ToWideConverter().Run(utf8, wide, consumed);
        replaced += WideToSjisReplacing(wide, sjis, replacement, noted);
        if (ok) {
            break;
        }
        // Skip the sequence that is no UTF-8 and go on after it.
        const size_t skip = CharacterLength(utf8, consumed);
        sjis += replacement;
        ++replaced;
        noted.NoteBytes(utf8.substr(consumed, skip));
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

// Through wide characters, as the conversion to Shift-JIS: a byte that does not decode then
// stops iconv where it stands, without going back over what it had decoded.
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
    std::string wide;
    while (!bytes.empty()) {
        size_t consumed = 0;
        const bool ok = converter.Run(bytes, wide, consumed);
        AppendWideAsUtf8(wide, utf8, replacement);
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
