#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One direction of glibc's iconv, opened once and reset before each use. For the text
// conversions of platform/ only.
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // False when the system knows no such conversion.
    bool Valid() const;
    // Converts as far as possible; `consumed` tells how many input bytes were converted. False
    // at the first sequence that does not convert (or a cut-off one at the end).
    bool Run(std::string_view in, std::string& out, size_t& consumed);

    // The two directions between the program's Shift-JIS and UTF-8.
    static IconvConverter& SjisToUtf8();
    static IconvConverter& Utf8ToSjis();

private:
    void* cd_;
};
