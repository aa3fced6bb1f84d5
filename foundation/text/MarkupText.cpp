#include "foundation/text/MarkupText.h"

#include <charconv>

namespace {

constexpr char kEscape = '%';
constexpr char kDigits[] = "0123456789ABCDEF";

bool NeedsEscape(char c)
{
    return c == '<' || c == '>' || c == '"' || c == kEscape;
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
            const char* digits = escaped.data() + i + 1;
            unsigned byte = 0;
            const std::from_chars_result read = std::from_chars(digits, digits + 2, byte, 16);
            if (read.ec == std::errc() && read.ptr == digits + 2) {
                out += static_cast<char>(byte);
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
