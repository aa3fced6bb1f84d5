#pragma once

#include <string>
#include <string_view>

// Whole-file reads and writes of the exchange formats, on Shift-JIS paths.
class ExchangeFile {
public:
    // Reads every byte of the file (no line-end translation); false when it cannot be read.
    // Files larger than the limit are refused as well: no game file comes near it.
    static bool ReadAll(const std::string& path, std::string& bytes, long limit = 64L << 20);
    // Writes the bytes as a new version of the file, which replaces an existing one only when
    // all of it was written. False (an existing file unchanged) on failure, with the system's
    // error number of the call that failed in `error` when given (ReplacingFile::Error).
    static bool WriteAll(const std::string& path, std::string_view bytes, int* error = nullptr);
    // The file's name without its folder, as the program carries it: a character that
    // Shift-JIS lacks stays in TextCodec's path escape, so the name keeps naming the file.
    static std::string FileName(const std::string& path);
    // The file's name without folder and extension.
    static std::string Title(const std::string& path);
    // Title for a person to read: a character the name carries escaped is shown as "〓".
    static std::string ShownTitle(const std::string& path);
};
