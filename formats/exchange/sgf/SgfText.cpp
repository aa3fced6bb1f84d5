/*
 * Decides which encoding an SGF file's bytes are in, hands back text the parser can read, and
 * later turns single values into Shift-JIS. Prepare must run first: it settles `source`, which
 * Value and Point then consult to decode escapes and, in Value, to choose between checking and
 * converting. Tests run from the surest sign to the weakest: UTF-16, the UTF-8 mark, the CA label,
 * the guess from the bytes, and at last Shift-JIS. The view Prepare returns points into either the
 * caller's bytes or `converted_`, so the bytes must outlive it and another Prepare call ends its
 * use.
 */
#include "formats/exchange/sgf/SgfText.h"

#include <cstdint>

#include "formats/exchange/sgf/CharsetGuess.h"
#include "formats/exchange/sgf/SgfParser.h"
#include "platform/text/TextCodec.h"

namespace {

bool HasHighBytes(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// 0 none, 1 little-endian, 2 big-endian; the byte-order mark's length in bomLength.
int Utf16Order(std::string_view bytes, size_t& bomLength)
{
    bomLength = 0;
    if (bytes.size() < 2) {
        return 0;
    }
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    if (b0 == 0xFF && b1 == 0xFE) {
        bomLength = 2;
        return 1;
    }
    if (b0 == 0xFE && b1 == 0xFF) {
        bomLength = 2;
        return 2;
    }
    // An SGF file starts with ASCII ("(" or blanks), whose UTF-16 form has one zero byte.
    if (b0 != 0 && b1 == 0) {
        // With no mark, "(" stored as 28 00 gives 1 and 00 28 gives 2. `bomLength` stays 0 here,
        // so the character that gave the order away is still converted.
        return 1;
    }
    if (b0 == 0 && b1 != 0) {
        return 2;
    }
    return 0;
}

// ASCII reads the same in both encodings and is returned as it is. Other text passes through
// ValidUtf8 first, so the converter meets U+FFFD in place of broken bytes.
std::string Utf8ToShiftJis(std::string_view utf8, int& replaced)
{
    if (!HasHighBytes(utf8)) {
        replaced = 0;
        return std::string(utf8);
    }
    std::string sjis;
    replaced = TextCodec::Utf8ToSjisReplacing(SgfText::ValidUtf8(utf8), sjis, "〓");
    return sjis;
}

// A charset name compared without regard to case, hyphens, underscores or blanks.
std::string CharsetKey(std::string_view charset)
{
    // "Shift_JIS" and "shift-jis" both give "SHIFTJIS". The name tables below are compared with
    // this form, so their entries must be in capitals without hyphens, underscores or blanks.
    std::string key;
    for (char c : charset) {
        if (c != '-' && c != '_' && c != ' ') {
            key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
    return key;
}

}  // namespace

std::string_view SgfText::Prepare(std::string_view bytes)
{
    // The object may be used for one file after another, so the previous file's findings are
    // cleared. `source` needs no reset, since each way out of this method sets it.
    checked.Reset();
    validShiftJis_ = true;
    guessed.clear();
    size_t bomLength = 0;
    // UTF-16 has to be recognised before a CA is looked for: the zero bytes between its letters
    // would hide the property from a byte parser.
    if (const int order = Utf16Order(bytes, bomLength); order != 0) {
        source = Source::Utf16;
        converted_ = Utf16ToUtf8(bytes.substr(bomLength), order == 2);
        return converted_;
    }
    std::string_view text;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        // The mark makes the file UTF-8, unless its bytes are no UTF-8 and its CA names another
        // encoding the system knows: the mark of a program that wrote the text in that encoding.
        const std::string_view rest = bytes.substr(3);
        if (!CharsetGuess::IsUtf8(rest) && ReadAsDeclared(DeclaredCharset(rest), rest, text)) {
            return text;
        }
        // Bytes here may still be broken UTF-8; Value repairs them through ValidUtf8 when it
        // converts.
        source = Source::Utf8;
        return rest;
    }
    const std::string declared = DeclaredCharset(bytes);
    if (ReadAsDeclared(declared, bytes, text)) {
        return text;
    }
    // No label, or one that names no encoding the system knows: the bytes tell.
    const std::string guess = CharsetGuess::Of(bytes);
    if (guess == "UTF-8") {
        source = Source::Utf8;
        return bytes;
    }
    // Converted as a file that names the encoding is (EUC-JP in its Windows form).
    if (!guess.empty() && Convert(ConversionName(guess), bytes)) {
        // `guessed` stays empty when the file has a label, even if that label was of no use and
        // the guess decided the reading.
        if (declared.empty()) {
            guessed = DisplayName(guess);
        }
        return converted_;
    }
    // Reached when the guess is empty or Shift-JIS, for which ConversionName gives an empty name,
    // and when the conversion failed.
    return AsShiftJis(bytes);
}

// On false, `text` and `source` are unchanged and the caller goes on to its next test. An empty
// label ends that way, and so does "ASCII": it has no conversion name and is no Shift-JIS name.
bool SgfText::ReadAsDeclared(const std::string& declared, std::string_view bytes,
                             std::string_view& text)
{
    if (IsUtf8Name(declared)) {
        source = Source::Utf8;
        text = bytes;
        return true;
    }
    const std::string conversion = ConversionName(declared);
    if (!conversion.empty() && Convert(conversion, bytes)) {
        text = converted_;
        return true;
    }
    if (!IsShiftJisName(declared)) {
        return false;
    }
    text = AsShiftJis(bytes);
    // A label that the bytes belie: they are no Shift-JIS, but UTF-8.
    if (!validShiftJis_ && CharsetGuess::IsUtf8(bytes)) {
        // `text` already views these same bytes, so changing `source` is enough to have the values
        // decoded as UTF-8.
        source = Source::Utf8;
        validShiftJis_ = true;
    }
    return true;
}

std::string SgfText::DisplayName(std::string_view guess)
{
    if (guess == "BIG5") {
        return "Big5";
    }
    if (guess == "WINDOWS-1252") {
        return "Windows-1252";
    }
    return std::string(guess);
}

bool SgfText::Convert(const std::string& charset, std::string_view bytes)
{
    if (!TextCodec::ToUtf8From(charset, bytes, converted_, "\xEF\xBF\xBD")) {
        return false;
    }
    // Set after success alone, so that a failed attempt leaves the choice to the caller's later
    // tests.
    source = Source::Converted;
    return true;
}

std::string_view SgfText::AsShiftJis(std::string_view bytes)
{
    source = Source::ShiftJis;
    std::string ignored;
    // The whole file is tried once and the converted text thrown away; the success flag tells
    // Value whether each value needs its own check.
    validShiftJis_ = !HasHighBytes(bytes) || TextCodec::SjisToUtf8(bytes, ignored);
    return bytes;
}

std::string SgfText::Value(std::string_view raw, bool simple)
{
    // Escapes are resolved before any conversion to Shift-JIS, because a trail byte there can
    // equal "\" (表 is 95 5C). For a Shift-JIS file, DecodeText is told of the encoding for the
    // same reason.
    std::string text = SgfParser::DecodeText(raw, simple, IsShiftJis());
    if (IsShiftJis()) {
        return checked.Storable(std::move(text), !simple, !validShiftJis_);
    }
    if (HasHighBytes(text)) {
        int count = 0;
        text = Utf8ToShiftJis(text, count);
        // Replacements add up over the values taken until Prepare resets `checked`.
        checked.invalid += count;
    }
    return checked.Storable(std::move(text), !simple, false);
}

std::string SgfText::Point(std::string_view raw) const
{
    return SgfParser::DecodeText(raw, true, IsShiftJis());
}

std::string SgfText::DeclaredCharset(std::string_view text)
{
    // Read as Shift-JIS first; when that finds no CA, byte by byte, as the names before the CA
    // may be of another double-byte encoding whose characters Shift-JIS reads otherwise.
    for (const bool shiftJis : {true, false}) {
        // Each pass starts a new parser at the beginning and reads the first node alone. The first
        // CA found ends the search, whatever its value.
        SgfParser parser(text, shiftJis);
        if (!parser.NextNode()) {
            return std::string();
        }
        SgfProperty property;
        while (parser.NextProperty(property)) {
            if (property.Is("CA")) {
                return SgfParser::DecodeText(property.First(), true);
            }
        }
    }
    return std::string();
}

bool SgfText::IsUtf8Name(std::string_view charset)
{
    return CharsetKey(charset) == "UTF8";
}

bool SgfText::IsShiftJisName(std::string_view charset)
{
    const std::string key = CharsetKey(charset);
    static const char* const kNames[] = {"SHIFTJIS", "SJIS",       "MSKANJI",
                                         "CP932",    "WINDOWS31J", "XSJIS"};
    for (const char* name : kNames) {
        if (key == name) {
            return true;
        }
    }
    return false;
}

std::string SgfText::ConversionName(std::string_view charset)
{
    const std::string key = CharsetKey(charset);
    // The Shift-JIS names must stay in this list as well as in IsShiftJisName: ReadAsDeclared
    // tries a conversion first, and a name missing here would be converted instead of read as it
    // is. The empty key keeps a missing label from reaching the converter.
    static const char* const kReadAsIs[] = {"",           "SHIFTJIS", "SJIS",    "MSKANJI", "CP932",
                                            "WINDOWS31J", "XSJIS",    "ASCII",   "USASCII", "UTF8",
                                            "UTF16",      "UTF16LE",  "UTF16BE", "UTF32",   "UCS2"};
    for (const char* name : kReadAsIs) {
        if (key == name) {
            return std::string();
        }
    }
    struct Wider {
        const char* key;
        const char* conversion;
    };
    // Keys are in CharsetKey's form: "KS_C_5601-1987" becomes "KSC56011987" and is read as CP949.
    static const Wider kWider[] = {
        {"GB2312", "GB18030"},
        {"GBK", "GB18030"},
        {"CP936", "GB18030"},
        {"EUCCN", "GB18030"},
        {"GB18030", "GB18030"},
        {"EUCKR", "CP949"},
        {"KSC56011987", "CP949"},
        {"KSC5601", "CP949"},
        {"UHC", "CP949"},
        {"BIG5", "BIG5"},
        {"CP950", "CP950"},
        {"EUCJP", "EUC-JP-MS"},
        {"ISO2022JP", "ISO-2022-JP-2"},
    };
    for (const Wider& wider : kWider) {
        if (key == wider.key) {
            return wider.conversion;
        }
    }
    // Any other name goes to the system as it was written (ISO-8859-1, Windows-1252...).
    return std::string(charset);
}

std::string SgfText::Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) -> uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    size_t i = 0;
    // A single byte left over at the end is dropped, as it makes no unit.
    while (i + 1 < bytes.size()) {
        uint32_t code = unit(i);
        i += 2;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 1 < bytes.size() && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (unit(i) - 0xDC00);
                i += 2;
            } else {
                // The unit after a lone high surrogate is not consumed; the next round reads it as
                // a character of its own.
                code = 0xFFFD;
            }
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        TextCodec::AppendUtf8(out, code);
    }
    return out;
}

std::string SgfText::ValidUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the length; 0 marks a byte that cannot start a sequence, such as a
        // stray continuation byte, C0, C1 or F5 and above.
        size_t length = b < 0x80                   ? 1
                        : (b >= 0xC2 && b <= 0xDF) ? 2
                        : (b >= 0xE0 && b <= 0xEF) ? 3
                        : (b >= 0xF0 && b <= 0xF4) ? 4
                                                   : 0;
        // The length is tested against the end first, so the loop below never reads past the last
        // byte.
        bool valid = length > 0 && i + length <= bytes.size();
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        }
        if (valid) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            // A cut-off sequence counts as one character, its continuation bytes included.
            out += "\xEF\xBF\xBD";
            ++i;
            // E3 81 28 gives one U+FFFD for E3 81, and then "(" is read normally. With length 0
            // the loop does not run, so each stray byte gets its own U+FFFD.
            for (size_t k = 1; k < length && i < bytes.size() &&
                               (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
                 ++k) {
                ++i;
            }
        }
    }
    return out;
}
