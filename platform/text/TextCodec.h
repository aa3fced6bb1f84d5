#pragma once

#include <cstdint>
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
    // UTF-8 sequence) becomes `replacement`. Returns the number of characters replaced. With
    // `lost`, each character replaced is appended to it once, in the escape of the paths below
    // ("é" as "〓00e9"), so that a message can name it: `ToNativePath` gives it back.
    static int Utf8ToSjisReplacing(std::string_view utf8, std::string& sjis,
                                   std::string_view replacement, std::string* lost = nullptr);

    // The Shift-JIS text with every byte that starts no character of the code page (a lone
    // lead byte, a lead byte with a bad trail byte, a code with no character) made
    // `replacement`, the rest kept byte for byte. Returns the number of bytes replaced.
    static int ValidSjis(std::string_view sjis, std::string& valid, std::string_view replacement);

    // Shift-JIS to UTF-8 for showing a text: every byte sequence without a Unicode form (a lone
    // lead byte, a bad trail byte) becomes `replacement` and the rest of the text follows.
    // Returns the number of sequences replaced.
    static int SjisToUtf8Replacing(std::string_view sjis, std::string& utf8,
                                   std::string_view replacement);

    // Bytes in the named encoding (any name glibc's iconv knows: "GB18030", "BIG5", "CP949",
    // "EUC-JP", "ISO-2022-JP"...) to UTF-8; every byte that does not decode becomes
    // `replacement` and the rest follows (`replaced`, when given, counts them). False, `utf8`
    // empty, for an encoding not known.
    static bool ToUtf8From(std::string_view charset, std::string_view bytes, std::string& utf8,
                           std::string_view replacement, int* replaced = nullptr);

    // UTF-8 to the named encoding. False, `bytes` empty, for an encoding not known or a text
    // with a character that has no form in it (or that is no UTF-8).
    static bool FromUtf8To(std::string_view charset, std::string_view utf8, std::string& bytes);

    // Appends the UTF-8 bytes of one code point (at most U+10FFFF).
    static void AppendUtf8(std::string& utf8, uint32_t code);

    // Conveniences for texts known to convert; a failure yields what could be converted.
    static std::string ToUtf8(std::string_view sjis);
    static std::string ToSjis(std::string_view utf8);

    // ---- Paths ---------------------------------------------------------------------------
    //
    // File names on this system are bytes, mostly UTF-8, and may hold characters that Shift-JIS
    // lacks (Chinese or Korean names) or bytes that are no UTF-8 at all. The program carries
    // every such name losslessly inside its Shift-JIS path text by a reversible escape:
    //
    //   - a character without a Shift-JIS form that converts back to itself is "〓" followed
    //     by the four lower-case hex digits of its UTF-16 code unit ("柯洁" is "柯〓6d01"); a
    //     character beyond U+FFFF takes two, its surrogate pair, as JSON's "\u" escape does;
    //   - a byte that belongs to no UTF-8 character is "〓dcXX", XX its value (the lone low
    //     surrogates U+DC80..U+DCFF, as Python's "surrogateescape" carries such bytes);
    //   - "〓" itself in a name is escaped as well ("〓3013"), so every "〓" that a name brings
    //     starts an escape and each escape turns back exactly.
    //
    // An escape is ASCII after its "〓", never "/" or ".", so path and extension functions
    // work on escaped names unchanged. `ToNativePath` turns the escapes back at every system
    // call of platform/ (and where a message names characters that Shift-JIS lacks);
    // `DisplayPath` shows each escaped character as one "〓" where a person reads the name. A "〓"
    // that does not start a well-formed escape (one that would stand for an ASCII character, a lone
    // high surrogate, too few hex digits) is the character 〓.

    // A Shift-JIS path as the system takes it (native bytes), escapes turned back. A path that
    // cannot be converted (a byte with no character outside an escape) yields an empty text,
    // which every system call refuses.
    static std::string ToNativePath(std::string_view sjisPath);
    // A native path as the program carries it. Never fails: what has no Shift-JIS form is
    // escaped.
    static std::string FromNativePath(std::string_view nativePath);
    // The path for a person to read: every escape (a surrogate pair counting as one) shown as
    // a single "〓".
    static std::string DisplayPath(std::string_view sjisPath);
    // The bytes of the escape that starts at `pos` of a Shift-JIS path (12 for a surrogate
    // pair, else 6), or 0 when none starts there.
    static size_t EscapeLength(std::string_view sjisPath, size_t pos);
    // Where the character of a Shift-JIS path that starts at `pos` ends: an escape is one
    // character, as the system's name has it.
    static size_t PathCharEnd(std::string_view sjisPath, size_t pos);
};
