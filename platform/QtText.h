#pragma once

#include <string>

class QString;

// The program's Shift-JIS texts as Qt shows them, and what the user typed back as Shift-JIS.
// For the platform's own sources only: the rest of the program never sees a Qt type.
class QtText {
public:
    // Bytes without a character show as "?" instead of cutting the text short.
    static QString FromSjis(const std::string& sjis);
    // Characters without a Shift-JIS form become "?".
    static std::string ToSjis(const QString& text);
};
