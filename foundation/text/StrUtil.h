#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/Double.h"
#include "foundation/text/FieldSpan.h"
#include "foundation/text/Int.h"

class IntArray;

// Text functions on Shift-JIS byte strings. Positions are 1-based byte positions, lengths count
// bytes unless a function speaks of characters; 0 as a position means "none". Functions that
// change a text take it by reference; the others return a new text.
class StrUtil {
public:
    // ---- Numbers to text ----------------------------------------------------------------

    static std::string NewLine();      // CR LF
    static std::string Spaces(int n);  // empty for n <= 0
    static std::string FromInt(int value);
    static std::string FromLong(long value);
    // printf %Wd, or %0Wd with the zero-fill flag; an empty text when the width is 0.
    static std::string FromIntWidth(int value, int width, bool zeroFill = false);
    static std::string FromIntPadded(int value, int width);
    // "1・3～5・8": the numbers in ascending order, each once, a run of three or more as its
    // ends.
    static std::string NumberList(std::vector<int> numbers);
    // Six decimals, then trailing zeros and a trailing full stop removed: 2.5, 3, -0.125.
    static std::string FromDouble(double value);
    // printf %(W+P+1).Pf (zero-filled with the flag): W is the minimum width of the part before
    // the decimal point. An empty text when W is 0; a precision below 1 prints no decimals.
    static std::string FromDoubleWidth(double value, int width, int precision,
                                       bool zeroFill = false);
    static std::string FromDoubleWidthZero(double value, int width, int precision);
    // The printf format used above: "" for width 0, else e.g. "%04.1f" or "%3d".
    static std::string BuildNumberFormat(int width, int precision, bool zeroFill);

    // ---- Characters ---------------------------------------------------------------------
    // Character classes of a byte, computed from the start of the text: 1 a lead byte, 2 a
    // trail byte, 3 a single-byte character; 0 for a position outside the text.

    static bool IsLeadByte(unsigned char byte)  // 0x81-0x9F, 0xE0-0xFC
    {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
    // The start of the character that holds byte pos (pos itself, or the lead byte before a
    // trail byte), as a walk from the first byte finds it; 1 for pos <= 1. Takes time in
    // proportion to the run of possible lead bytes before pos, not to pos.
    static int CharStart(std::string_view text, int pos);
    // The C library's white space: space, tab, LF, VT, FF and CR.
    static bool IsAsciiSpace(unsigned char byte)
    {
        return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
               byte == '\r';
    }
    static int DbcsState(std::string_view text, int pos);
    // The 1-based position of the character after the one that starts at pos (pos + 2 for a
    // lead byte with its trail byte, else pos + 1; never past length + 1).
    static int NextCharPos(std::string_view text, int pos);

    // ---- Tests and assignment -----------------------------------------------------------

    static int Length(std::string_view text) { return static_cast<int>(text.size()); }
    static int CharCount(std::string_view text);
    // Empty or only ASCII spaces.
    static bool IsBlank(std::string_view text);
    // Blanks around one signed number with digits and full stops: " -12.5 " and "1.2.3" are
    // numeric; "- 1", "1 2", "+" and "1e5" are not.
    static bool IsNumeric(std::string_view text);
    // Not empty and not exactly "0".
    static bool IsTrue(std::string_view text);
    static void Clear(std::string& text) { text.clear(); }
    static void AssignChoice(std::string& text, bool flag, std::string_view a, std::string_view b);
    static void AssignIfEmpty(std::string& text, std::string_view other);
    static std::string Copy(std::string_view text) { return std::string(text); }

    // ---- Positional access (a position outside 1..length is outside the text) -----------

    static char CharAt(std::string_view text, int pos);        // 0 outside
    static void SetAt(std::string& text, int pos, char byte);  // ignored outside
    // The byte at pos exists and is not the digit 0.
    static bool FlagAt(std::string_view text, int pos);
    static char LastChar(std::string_view text);  // 0 for an empty text
    // At most len bytes from pos, clipped to the text; empty when pos is outside or len <= 0.
    static std::string Mid(std::string_view text, int pos, int len);
    static std::string MidSpan(std::string_view text, const FieldSpan& span);
    static std::string MidFrom(std::string_view text, int pos);
    // The first n bytes, or the whole text padded with spaces to n bytes.
    static std::string LeftPadded(std::string_view text, int n);
    // The last n bytes; the whole text when not longer; empty for n <= 0.
    static std::string Right(std::string_view text, int n);
    // Characters k..k+m-1 (1-based character index).
    static std::string MidChars(std::string_view text, int k, int m);
    static std::string MidCharsFrom(std::string_view text, int k);
    // Byte position of character k and byte length of characters k..k+m-1 (to the end when
    // fewer remain); position 0 when the text has fewer than k characters.
    static FieldSpan CharSpan(std::string_view text, int k, int m);
    // The len bytes at pos equal the first len bytes of the given; true for len <= 0; false when
    // either runs short.
    static bool EqualsAt(std::string_view text, int pos, int len, std::string_view bytes);
    static bool EndsWith(std::string_view text, std::string_view given);
    // Replaces len bytes at pos by the first len bytes given; the part of the range that lies
    // outside the text or beyond the given bytes is left alone.
    static void OverwriteAt(std::string& text, int pos, int len, std::string_view bytes);
    // Writes the value into bytes pos..pos+width-1, cut or space-padded to the width; pads the
    // text with spaces up to pos - 1 first. Nothing for pos < 1 or an empty value.
    static void PutField(std::string& text, int pos, int width, std::string_view value);
    // Pads to pos bytes when shorter, then inserts n spaces before pos.
    static void InsertSpaces(std::string& text, int pos, int n);
    // Removes n bytes from pos (fewer at the end); nothing when pos is outside.
    static void Delete(std::string& text, int pos, int n);
    // The text before the first separator outside double quotes; the text keeps what follows
    // it. Without one: returns the whole text and leaves it empty.
    static std::string CutToken(std::string& text, char separator);

    // ---- Numbers from text --------------------------------------------------------------

    // Leading white space, an optional sign and digits (a real also with a point and an
    // exponent); stops at the first other character; 0 when nothing converts. Integers beyond
    // the range saturate.
    static int ToInt(std::string_view text);
    static long ToLong(std::string_view text);
    static double ToDouble(std::string_view text);
    static Int ParseInt(std::string_view text) { return Int{ToInt(text)}; }
    static Double ParseDouble(std::string_view text) { return Double{ToDouble(text)}; }
    static int IntAt(std::string_view text, int pos, int len) { return ToInt(Mid(text, pos, len)); }
    static double DoubleAt(std::string_view text, int pos, int len)
    {
        return ToDouble(Mid(text, pos, len));
    }
    static int IntFrom(std::string_view text, int pos) { return ToInt(MidFrom(text, pos)); }
    // The integer in the len bytes from pos (clipped to the text): leading spaces and signs
    // (the last wins) are skipped while the value is 0; digits accumulate; anything else ends
    // it. "  -42xyz" gives -42, "0 5" gives 5, "12 3" gives 12. 0 for pos < 1.
    static int ParseIntField(std::string_view text, int pos, int len);
    static int ParseIntField2(std::string_view text, int pos, int len)
    {
        return ParseIntField(text, pos, len);
    }
    // "0".."9" for 0..9, "a".."z" for 10..35, a space for any other value.
    static char Base36Digit(int value);
    // 0..35 for "0".."9" and "a".."z" (lower case only), 0 for any other byte.
    static int Base36Value(char ch);

    // ---- Search (1-based positions, 0 = not found) --------------------------------------
    // Texts and characters match only where a character starts, never on a trail byte.

    static int FindText(std::string_view text, std::string_view given);
    static int Find(std::string_view text, std::string_view given) { return FindText(text, given); }
    // The first occurrence that starts at or after pos.
    static int FindTextFrom(std::string_view text, std::string_view given, int pos);
    // The first occurrence of the character at or after pos; 0 when pos is past the end.
    static int FindCharFrom(std::string_view text, char ch, int pos);
    // The n-th occurrence; 0 when there are fewer or n <= 0.
    static int FindNth(std::string_view text, char ch, int n);
    // Byte-wise: the first occurrence at or after start that is not between double quotes.
    static int FindCharOutsideQuotes(std::string_view text, char ch, int start);
    // Clears the array, then appends the start of every occurrence, searching on from the
    // character after each match start.
    static void FindAll(std::string_view text, std::string_view given, IntArray& result);

    // ---- Case, width, trims, replacement ------------------------------------------------

    // In place; only single-byte letters change.
    static void MakeUpper(std::string& text);
    static void MakeLower(std::string& text);
    // Hiragana and full-width katakana become half-width katakana (voiced ones with their
    // mark), full-width letters, digits, signs and the full-width blank become single bytes.
    static std::string HalfWidthOf(std::string_view text);
    static void ToHalfWidth(std::string& text) { text = HalfWidthOf(text); }
    // Single-byte characters and half-width katakana become full-width (a katakana with a
    // following voicing mark becomes the voiced katakana).
    static std::string FullWidthOf(std::string_view text);
    static void ToFullWidth(std::string& text) { text = FullWidthOf(text); }
    // White space: ASCII space, TAB, LF, VT, FF, CR and the full-width blank. TrimLeft acts only
    // when the text starts with a space or 0x81; Trim trims the right only when the text ends
    // in a space or 0x40, so a text ending in a TAB keeps it.
    static void Trim(std::string& text);
    static void TrimLeft(std::string& text);
    static void TrimRight(std::string& text);
    // Byte-wise: removes every trailing occurrence of the byte.
    static void TrimRightChar(std::string& text, char byte);
    static void TrimLeftChar(std::string& text, char ch);
    // patterns and replacements hold count entries of width bytes each, back to back. At every
    // character start the first matching pattern is overwritten by its replacement.
    static void ReplaceFixedWidth(std::string& text, std::string_view patterns,
                                  std::string_view replacements, int width, int count);

    // Key=value escape: backslash _ @ : - / * + = , . become \1..\9 \a \b; CR LF becomes
    // \j, a lone CR \c and a lone LF \n, so an escaped value never holds a line break. Trail
    // bytes are never escaped. A lead byte without a trail byte before CR, LF or 0x7F is
    // written with 0x7F after it, so that even broken Shift-JIS comes back unchanged.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
    // The mark both escapes write after a lone lead byte.
    static constexpr char kLoneLeadMark = '\x7F';
    // One-line escape: "~" becomes "~1", CR LF "~j", a lone CR "~r", a lone LF "~n"; trail
    // bytes and lone lead bytes as in Escape.
    static std::string EscapeTilde(std::string_view text);
    static std::string UnescapeTilde(std::string_view text);
    // The same into the caller's text (its memory serves again).
    static void UnescapeTilde(std::string_view text, std::string& out);

    // ---- Byte ranges (positions 1-based; ranges are clipped to the text) ---------------

    // True when the text begins with the given bytes; true for an empty given text.
    static bool StartsWith(std::string_view text, std::string_view given);
    // True when the given bytes stand at pos; true for an empty given text.
    static bool MatchesAt(std::string_view text, std::string_view given, int pos);
    // The n bytes from pos; a zero byte among them ends the result.
    static std::string MidBytes(std::string_view text, int pos, int n);
    // The destination becomes the n bytes from pos (fewer at the end of the text); returns the
    // number of bytes copied.
    static int CopyBytes(std::string_view text, int pos, std::string& destination, int n);
    // The bytes that n characters take from pos (a lead byte counts 2, any other byte 1).
    static int ByteCountOfChars(std::string_view text, int pos, int n);
    // CopyBytes of ByteCountOfChars(pos, n) bytes; returns that count.
    static int CopyChars(std::string_view text, int pos, int n, std::string& destination);
    // ParseIntField over the n bytes from pos.
    static int ParseIntAt(std::string_view text, int pos, int n);
    // A signed decimal real in the n bytes from pos: blanks and signs are skipped before the
    // first non-zero digit; one full stop; anything else ends it. 0.0 for n <= 0.
    static double ParseDoubleAt(std::string_view text, int pos, int n);
    // The first position in from..to whose byte b has low <= b < high; 0 if none.
    static int FindByteInRange(std::string_view text, int from, int to, unsigned char low,
                               unsigned char high);
    // The first position in from..to where a single-byte character equal to the byte stands,
    // the characters counted from "from" on; 0 if none.
    static int FindSingleByte(std::string_view text, int from, int to, char byte);
};
