#pragma once

#include <string>
#include <string_view>

// The encoding of an SGF file that does not name its own. Well-formed UTF-8 is UTF-8. Otherwise
// the bytes are read as Shift-JIS, as GBK (the Chinese programs' files), as Big5 (the
// Taiwanese ones') and as Latin-1 (the Western ones', in Windows' form), and the reading that
// makes most sense wins:
//
//   - A reading that breaks the file's structure is out: one whose double-byte character (or
//     escape) takes the "]" that closes a value, where what follows that "]" is the next
//     property, node or value, so that the value would swallow it.
//   - The others are weighed. Each counts the characters that are common in texts of its own
//     (kana and the first level of kanji; the common hanzi of each Chinese standard; the
//     common punctuation), a few more for the words of game records (段, 黑, 勝...), less four
//     for each character it cannot read or reads as a private-use one. Latin-1 counts accented
//     letters inside words.
//   - Shift-JIS stands unless another weighs more than it and more than nothing (Latin-1: more
//     than nothing and more than Shift-JIS makes of the bytes, which is mostly less than
//     nothing); on a tie among the others Latin-1 goes before GBK and GBK before Big5. A file
//     of plain ASCII is Shift-JIS as it stands.
class CharsetGuess {
public:
    enum class Encoding { ShiftJis, Gbk, Big5, Latin1 };

    // "UTF-8", "GB18030", "BIG5" or "WINDOWS-1252" (names the system converts by, the same as
    // for a file that names the encoding); empty for Shift-JIS.
    static std::string Of(std::string_view bytes);

    static bool IsUtf8(std::string_view bytes);
    // How much sense the bytes make read in the encoding (see above).
    static int Weight(Encoding encoding, std::string_view bytes);
    // The values whose closing "]" a double-byte character or an escape of the encoding takes,
    // with the next property, node or value after it.
    static int SwallowedBrackets(Encoding encoding, std::string_view bytes);
};
