#pragma once

#include <string>
#include <string_view>

// The one place where the program's Shift-JIS (code page 932) texts meet Unicode.
// Everything outside platform/ holds Shift-JIS bytes; these functions are used where a text
// leaves the program (file names, Qt strings, clipboard, process arguments) or enters it.
class TextCodec {
public:
    // Shift-JIS to UTF-8. Returns false, leaving `utf8` with what came before the first
    // byte sequence that has no Unicode form.
    static bool SjisToUtf8(std::string_view sjis, std::string& utf8);

    // UTF-8 to Shift-JIS. Returns false, leaving `sjis` with what came before the first
    // character that has no Shift-JIS form (or the first invalid UTF-8 sequence).
    static bool Utf8ToSjis(std::string_view utf8, std::string& sjis);

    // UTF-8 to Shift-JIS where every character without a Shift-JIS form (and every invalid
    // UTF-8 sequence) becomes `replacement`. Returns the number of characters replaced.
    static int Utf8ToSjisReplacing(std::string_view utf8, std::string& sjis,
                                   std::string_view replacement);

    // Shift-JIS to UTF-8 for showing a text: every byte sequence without a Unicode form (a lone
    // lead byte, a bad trail byte) becomes `replacement` and the rest of the text follows.
    // Returns the number of sequences replaced.
    static int SjisToUtf8Replacing(std::string_view sjis, std::string& utf8,
                                   std::string_view replacement);

    // Conveniences for texts known to convert; a failure yields what could be converted.
    static std::string ToUtf8(std::string_view sjis);
    static std::string ToSjis(std::string_view utf8);

    // A Shift-JIS path as the system takes it (UTF-8 bytes), and back. A path that cannot be
    // converted yields an empty text, which every system call refuses.
    static std::string ToNativePath(std::string_view sjisPath);
    static std::string FromNativePath(std::string_view nativePath);
};
