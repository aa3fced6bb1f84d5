#include "foundation/containers/ByteWriter.h"

#include <string>

#include "platform/text/TextCodec.h"

void ByteWriter::WriteBytes(const void* source, int n)
{
    if (n <= 0) {
        return;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    bytes_.insert(bytes_.end(), bytes, bytes + n);
}

void ByteWriter::WriteWord(uint16_t value)
{
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

namespace {

// Decodes one UTF-8 sequence at i (valid input from the codec); returns the code point.
uint32_t DecodeUtf8(const std::string& s, size_t& i)
{
    uint8_t b = static_cast<uint8_t>(s[i++]);
    int extra = b >= 0xF0 ? 3 : (b >= 0xE0 ? 2 : (b >= 0xC0 ? 1 : 0));
    uint32_t code = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 0; k < extra && i < s.size(); ++k) {
        code = (code << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
    }
    return code;
}

}  // namespace

void ByteWriter::WriteWideString(std::string_view sjis)
{
    // A text that does not convert whole is written as far as it converts.
    std::string utf8 = TextCodec::ToUtf8(sjis);
    size_t i = 0;
    while (i < utf8.size()) {
        uint32_t code = DecodeUtf8(utf8, i);
        if (code >= 0x10000) {
            code -= 0x10000;
            WriteWord(static_cast<uint16_t>(0xD800 + (code >> 10)));
            WriteWord(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            WriteWord(static_cast<uint16_t>(code));
        }
    }
    WriteWord(0);
}
