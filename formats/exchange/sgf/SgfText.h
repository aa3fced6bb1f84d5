#pragma once

#include <string>
#include <string_view>

#include "formats/exchange/common/ImportedText.h"

// The texts of an SGF file made into the program's Shift-JIS.
//
// A UTF-8 byte-order mark or a CA property of UTF-8 (in any case, with or without the hyphen)
// in the first node makes a file UTF-8, and a UTF-16 file (by its byte-order mark, or by the
// zero bytes of its first character) is read as UTF-16. A CA that names another encoding the
// system can convert (GB2312, GB18030, Big5, EUC-KR, EUC-JP, ISO-2022-JP...) has the whole file
// converted before it is parsed, so that a double-byte character of that encoding can never
// end a value early. A CA of Shift-JIS leaves the bytes as they are (unless they are no
// Shift-JIS but well-formed UTF-8, which is read as such). After a UTF-8 byte-order mark, bytes
// that are no UTF-8 are read by a CA of another encoding. A file without a CA, or with one that
// names no encoding the system knows, is read in the encoding its bytes show (CharsetGuess):
// Shift-JIS, UTF-8, ISO-2022-JP, GBK, Big5, Latin-1 or EUC-JP.
//
// Files of another encoding are parsed as UTF-8 and each value is converted when it is taken,
// every character without a Shift-JIS form becoming "〓". Every value is made fit for a record
// (ImportedText): valid Shift-JIS, no control bytes.
class SgfText {
public:
    enum class Source { ShiftJis, Utf8, Utf16, Converted };

    Source source = Source::ShiftJis;
    // The encoding a file without a CA was read in, as a CA names it ("GB18030", "Big5",
    // "EUC-JP"...), where its bytes showed one other than Shift-JIS and UTF-8; else empty.
    std::string guessed;
    // What the values taken so far held that a record cannot (Report adds the lines).
    ImportedText checked;

    // The text to parse: the file's bytes, or their UTF-8 form (held here) for a file of
    // another encoding. Resets `checked`.
    std::string_view Prepare(std::string_view bytes);
    // Whether the prepared text is Shift-JIS (else UTF-8).
    bool IsShiftJis() const { return source == Source::ShiftJis; }
    // A value's text (escapes resolved, SgfParser::DecodeText) in Shift-JIS, fit for a record.
    std::string Value(std::string_view raw, bool simple);
    // A point's letters (escapes resolved), which never enter a record as text.
    std::string Point(std::string_view raw) const;

    // The CA value of the first node of a text read as Shift-JIS; empty when there is none.
    static std::string DeclaredCharset(std::string_view text);
    static bool IsUtf8Name(std::string_view charset);
    // Whether a CA value names Shift-JIS (by any of its names).
    static bool IsShiftJisName(std::string_view charset);
    // The name under which the system converts the encoding a CA value names (a wider
    // encoding where one contains the named one: GB2312 and GBK are read as GB18030, EUC-KR as
    // CP949); empty for Shift-JIS, ASCII, UTF-8 and UTF-16, which are read otherwise.
    static std::string ConversionName(std::string_view charset);
    // Every byte that does not belong to a well-formed UTF-8 sequence becomes U+FFFD, so a
    // broken sequence never takes the bytes after it along.
    static std::string ValidUtf8(std::string_view bytes);
    // UTF-16 (the byte order given) to UTF-8; an unpaired surrogate becomes U+FFFD.
    static std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

private:
    // Takes the bytes in the encoding the CA value names; false when it names none the system
    // knows.
    bool ReadAsDeclared(const std::string& declared, std::string_view bytes,
                        std::string_view& text);
    // The name of a guessed encoding as a person (and a CA) writes it.
    static std::string DisplayName(std::string_view guess);
    // Reads the whole file converted from the encoding into UTF-8; false for an encoding the
    // system does not know.
    bool Convert(const std::string& charset, std::string_view bytes);
    // Takes the file as Shift-JIS bytes.
    std::string_view AsShiftJis(std::string_view bytes);

    std::string converted_;
    // Whether every byte of a Shift-JIS file belongs to a character (then the values need no
    // check of their own).
    bool validShiftJis_ = true;
};
