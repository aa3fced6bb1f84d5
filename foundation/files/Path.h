#pragma once

#include <string>

// Splits and completes a path held in a caller's text. Paths use "/" as the separator (a byte
// that is never part of a double-byte character); a ":" counts as a separator when there is no
// "/". The functions that return a part leave the text alone; AddBackslash and ToProgramFolder
// change it in place.
class Path {
public:
    explicit Path(std::string& text) : text_(text) {}

    // The position of the last "/", else of the last ":", else 0.
    int SeparatorPos() const;
    // Up to and including the separator; the whole text when there is none.
    std::string GetDirectory() const;
    // After the separator; the whole text when there is none.
    std::string GetFileName() const;
    // Before the last full stop of the whole text; the whole text when there is none.
    std::string RemoveExtension() const;
    // After the last full stop, without it; empty when there is none.
    std::string GetExtension() const;
    // The file name without its extension.
    std::string GetTitle() const;
    // Appends "/" to a non-empty text that does not end in one.
    std::string& AddBackslash();
    // AddBackslash; then drops a final "DEBUG/" and then a final "RELEASE/" (any case), so a
    // build folder names the program folder above it.
    std::string& ToProgramFolder();

private:
    std::string& text_;
};
