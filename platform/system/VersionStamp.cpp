#include "platform/system/VersionStamp.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/text/TextCodec.h"

namespace {

constexpr VersionNumbers kVersion{1, 0, 0, 0};

// The stamp as it lies in the program file: a marker, then the four numbers as text.
__attribute__((used)) const char kStamp[] = "\n@KiyoVersion:1.0.0.0;";
constexpr char kMarker[] = "\n@KiyoVersion:";
constexpr char kProgramMarker[] = "\n@KiyoProgramVersion:";

bool ParseNumbers(const char* text, size_t length, VersionNumbers& numbers)
{
    unsigned values[4] = {0, 0, 0, 0};
    int part = 0;
    bool digit = false;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            values[part] = values[part] * 10 + unsigned(c - '0');
            digit = true;
            if (values[part] > 65535) {
                return false;
            }
        } else if (c == '.' && digit && part < 3) {
            ++part;
            digit = false;
        } else if (c == ';' && digit && part == 3) {
            numbers = {uint16_t(values[0]), uint16_t(values[1]), uint16_t(values[2]),
                       uint16_t(values[3])};
            return true;
        } else {
            return false;
        }
    }
    return false;
}

// The first stamp after `marker` in the file's bytes that reads as four numbers.
bool FindStamp(const std::vector<char>& data, const char* marker, VersionNumbers& numbers)
{
    size_t markerLength = std::strlen(marker);
    for (size_t i = 0; i + markerLength < data.size(); ++i) {
        if (data[i] == '\n' && std::memcmp(&data[i], marker, markerLength) == 0 &&
            ParseNumbers(&data[i + markerLength],
                         std::min<size_t>(24, data.size() - i - markerLength), numbers)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Defined by a program that states its own version (KIYO_PROGRAM_VERSION); null otherwise.
extern "C" const char kiyoProgramVersionStamp[] __attribute__((weak));

VersionNumbers VersionStamp::Current()
{
    (void)kStamp;
    VersionNumbers numbers = kVersion;
    if (kiyoProgramVersionStamp != nullptr) {
        size_t markerLength = std::strlen(kProgramMarker);
        const char* text = kiyoProgramVersionStamp + markerLength;
        ParseNumbers(text, std::strlen(text), numbers);
    }
    return numbers;
}

bool VersionStamp::Read(const std::string& sjisPath, VersionNumbers& numbers)
{
    std::FILE* file = std::fopen(TextCodec::ToNativePath(sjisPath).c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::vector<char> data;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        data.insert(data.end(), buffer, buffer + n);
    }
    std::fclose(file);
    return FindStamp(data, kProgramMarker, numbers) || FindStamp(data, kMarker, numbers);
}
