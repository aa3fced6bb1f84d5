#pragma once

#include <string>
#include <string_view>

// The encoding of an SGF file that does not name its own. Well-formed UTF-8 is UTF-8, and seven-bit
// text that switches to the Japanese sets by their escapes is ISO-2022-JP. Otherwise the bytes are
// read as Shift-JIS, as GBK (the Chinese programs' files), as Big5 (the Taiwanese ones'), as
// Latin-1 (the Western ones', in Windows' form) and as EUC-JP (Japanese files of Unix tools and
// older web pages), and the reading that makes most sense wins:
//
//   - A reading that breaks the file's structure is out: one whose double-byte character (or
//     escape) takes the "]" that closes a value, where what follows that "]" is the next
//     property, node or value, so that the value would swallow it.
//   - The others are weighed. Each counts the characters that are common in texts of its own
//     (kana and the first level of kanji; the common hanzi of each Chinese standard; the
//     common punctuation), a few more for the words of game records (段, 黑, 勝...), less four
//     for each character it cannot read or reads as a private-use one (EUC-JP also for each
//     it reads as one without a Shift-JIS form). Latin-1 counts accented letters inside words.
//   - Among Shift-JIS, Latin-1, GBK and Big5, Shift-JIS stands unless another weighs more than
//     it and more than nothing (Latin-1: more than nothing and more than Shift-JIS makes of the
//     bytes, which is mostly less than nothing); on a tie among the others Latin-1 goes before
//     GBK and GBK before Big5. A file of plain ASCII is Shift-JIS as it stands.
//   - EUC-JP then wins over the reading so chosen only where its reading holds kana, which
//     Chinese and Korean texts hardly ever give: EUC-JP shares GBK's bytes (its kana are GBK's
//     kana, its first level of kanji lies within GBK's first level of hanzi), so a Chinese name
//     read as EUC-JP makes kanji as common as its hanzi, every one of which the collection can
//     hold. With kana, EUC-JP wins where it weighs more than nothing, more than Shift-JIS and more
//     than the chosen reading, which, where it is GBK or Big5, counts half a point less for each
//     of its characters without a Shift-JIS form (a Japanese text read as Chinese makes many
//     hanzi the collection cannot hold). A tie between EUC-JP and GBK goes to EUC-JP: the two
//     readings hold the same kana, and a text with kana is Japanese rather than Chinese. A
//     Japanese text of kanji alone is read as Chinese, so the import names the encoding it read
//     a file in.
class CharsetGuess {
public:
    enum class Encoding { ShiftJis, Gbk, Big5, Latin1, EucJp };

    // "UTF-8", "ISO-2022-JP", "GB18030", "BIG5", "WINDOWS-1252" or "EUC-JP", as a file would
    // name the encoding (SgfText::ConversionName gives the name the system converts it by);
    // empty for Shift-JIS.
    static std::string Of(std::string_view bytes);

    static bool IsUtf8(std::string_view bytes);
    // Whether the bytes switch to a Japanese set of ISO-2022-JP by its escape.
    static bool IsIso2022Jp(std::string_view bytes);
    // How much sense the bytes make read in the encoding (see above).
    static int Weight(Encoding encoding, std::string_view bytes);
    // The values whose closing "]" a double-byte character or an escape of the encoding takes,
    // with the next property, node or value after it.
    static int SwallowedBrackets(Encoding encoding, std::string_view bytes);
};
