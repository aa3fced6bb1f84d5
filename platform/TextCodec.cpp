#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

namespace {

// A conversion descriptor for one direction, opened once and reset before each use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (Valid()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as far as possible; `consumed` tells how many input bytes were converted.
    bool Run(std::string_view in, std::string& out, size_t& consumed)
    {
        out.clear();
        consumed = 0;
        if (!Valid()) {
            return false;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[4096];
        bool ok = true;
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst - buffer);
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                ok = false;
                break;
            }
        }
        consumed = in.size() - srcLeft;
        return ok;
    }

private:
    iconv_t cd_;
};

Converter& SjisToUtf8Converter()
{
    static Converter c("UTF-8", "CP932");
    return c;
}

Converter& Utf8ToSjisConverter()
{
    static Converter c("CP932", "UTF-8");
    return c;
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
                                   std::string_view replacement)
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
        utf8.remove_prefix(consumed + skip);
    }
    return replaced;
}

int TextCodec::SjisToUtf8Replacing(std::string_view sjis, std::string& utf8,
                                   std::string_view replacement)
{
    utf8.clear();
    if (IsAscii(sjis)) {
        utf8.assign(sjis);
        return 0;
    }
    int replaced = 0;
    std::string piece;
    while (!sjis.empty()) {
        size_t consumed = 0;
        bool ok = SjisToUtf8Converter().Run(sjis, piece, consumed);
        utf8 += piece;
        if (ok) {
            break;
        }
        // Skip the byte that could not start a character and go on after it.
        utf8 += replacement;
        ++replaced;
        sjis.remove_prefix(std::min(consumed + 1, sjis.size()));
    }
    return replaced;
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

std::string TextCodec::ToNativePath(std::string_view sjisPath)
{
    std::string out;
    if (!SjisToUtf8(sjisPath, out)) {
        return {};
    }
    return out;
}

std::string TextCodec::FromNativePath(std::string_view nativePath)
{
    std::string out;
    if (!Utf8ToSjis(nativePath, out)) {
        return {};
    }
    return out;
}
