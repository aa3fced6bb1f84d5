#pragma once

#include <string>

// The system clipboard's text, converted between the program's Shift-JIS and Unicode.
class SystemClipboard {
public:
    // False (the clipboard unchanged) when the text is not valid Shift-JIS.
    static bool SetText(const std::string& sjis);
    // False when the clipboard holds no text. Characters that have no Shift-JIS form become
    // "?"; `replaced` (when given) tells how many, so that the caller can say so.
    static bool GetText(std::string& sjis, int* replaced = nullptr);
};
