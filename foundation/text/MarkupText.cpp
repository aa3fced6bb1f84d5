#include "foundation/text/MarkupText.h"

namespace {

constexpr char kEscape = '%';
constexpr char kDigits[] = "0123456789ABCDEF";

bool NeedsEscape(char c)
{
    return c == '<' || c == '>' || c == '"' || c == kEscape;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

// The escaped bytes are all ASCII and never a trail byte of Shift-JIS, so the text can be
// escaped byte by byte: a double-byte character, or a lone lead byte, passes unchanged.
std::string MarkupText::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (NeedsEscape(c)) {
            const auto byte = static_cast<unsigned char>(c);
            out += kEscape;
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

std::string MarkupText::Unescape(std::string_view escaped)
{
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == kEscape && i + 2 < escaped.size()) {
            const int high = HexValue(escaped[i + 1]);
            const int low = HexValue(escaped[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += escaped[i];
    }
    return out;
}

std::string MarkupText::Label(std::string_view text)
{
    if (text.empty()) {
        return std::string();
    }
    return std::string("<labe ") + kAttribute + "=\"" + Escape(text) + "\">";
}
