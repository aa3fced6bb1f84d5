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

    // A Shift-JIS path (escapes and all, TextCodec) as Qt names the file; empty when the path
    // does not convert.
    static QString FromPath(const std::string& sjisPath);
    // A file name Qt gives back (a dialog's choice) as the program carries it. Qt shows a byte
    // that belongs to no UTF-8 character as U+FFFD, which names no file; such a name is looked
    // up among the entries of its folder, so a file a person picked is still found.
    static std::string ToPath(const QString& path);
};
