#pragma once

#include <string>
#include <string_view>

// The encoding of a file that does not name its own. Well-formed UTF-8 is UTF-8. Otherwise the
// bytes are weighed as Shift-JIS, as GBK (the Chinese programs' files) and as Latin-1 (the
// Western ones', in Windows' form): each counts the characters that are common in texts of its
// own (kana and the first level of kanji; the common hanzi; accented letters within words),
// less four for each byte that cannot be its own. GBK or Latin-1 wins only with more than
// Shift-JIS and more than none (GBK on a tie between them); a file of plain ASCII, and any
// other, is Shift-JIS as it stands.
class CharsetGuess {
public:
    // "UTF-8", "GB18030" or "WINDOWS-1252" (names the system converts by); empty for
    // Shift-JIS.
    static std::string Of(std::string_view bytes);

    static bool IsUtf8(std::string_view bytes);
    // The weights, for the tests.
    static int ShiftJisWeight(std::string_view bytes);
    static int GbkWeight(std::string_view bytes);
    static int Latin1Weight(std::string_view bytes);
};
