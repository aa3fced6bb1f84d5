#pragma once

#include <string>

class StringArray;

// One-call line operations on a text file named by its path; each opens and closes the file.
// Lines are read without their line ends (CR LF or LF) and written with CR LF.
class TextFileUtil {
public:
    // The n-th line (1-based); empty when the file cannot be read or has fewer lines.
    static std::string ReadLine(const std::string& path, int n);
    // Clears the array, then appends every line; stays empty when the file cannot be read.
    static void ReadLines(const std::string& path, StringArray& lines);
    // ReadLines that tells a missing file from one that cannot be read: false (the array
    // empty) when the file exists but could not be read whole; true otherwise.
    static bool ReadExistingLines(const std::string& path, StringArray& lines);
    // Writes every line with a line end as a new version of the file, which replaces the old
    // one only when all of it was written. False (the old file unchanged) on failure, with the
    // system's error number of the call that failed in `error` when given (see
    // ReplacingFile::Error).
    static bool WriteLines(const std::string& path, const StringArray& lines, int* error = nullptr);
    // Appends the text and a line end, creating the file when it is missing; false when it
    // cannot be written.
    static bool AppendLine(const std::string& path, const std::string& text);
    // True when the file can be read and has a first line (an empty one counts).
    static bool HasLine(const std::string& path);
    // The text with every CR and LF byte made a blank, so that a line break typed or pasted
    // into a field cannot split its line of the file. Lengths stay the same, and neither byte
    // can be the trail byte of a double-byte character.
    static std::string AsOneLine(std::string text);
};
