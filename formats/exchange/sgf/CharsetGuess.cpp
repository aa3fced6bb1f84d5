#include "formats/exchange/sgf/CharsetGuess.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "platform/text/TextCodec.h"

namespace {

using Encoding = CharsetGuess::Encoding;

// What a character that cannot be read (or reads as a private-use one) costs.
constexpr int kUnreadable = 4;
// What a character of the words of game records weighs beyond its own count.
constexpr int kWordBonus = 2;

unsigned char At(std::string_view bytes, size_t pos)
{
    return pos < bytes.size() ? static_cast<unsigned char>(bytes[pos]) : 0;
}

bool InRange(unsigned b, unsigned low, unsigned high)
{
    return b >= low && b <= high;
}

bool IsAsciiLetter(unsigned char b)
{
    return InRange(b, 'A', 'Z') || InRange(b, 'a', 'z');
}

bool IsBlank(unsigned char b)
{
    return b == ' ' || b == '\t' || b == '\r' || b == '\n';
}

bool HasHighBytes(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The length of the well-formed UTF-8 sequence at pos (no overlong form, no surrogate, at most
// U+10FFFF), 0 when none starts there.
size_t Utf8Length(std::string_view bytes, size_t pos)
{
    const unsigned char b = At(bytes, pos);
    const unsigned char next = At(bytes, pos + 1);
    size_t length = 0;
    bool secondOk = InRange(next, 0x80, 0xBF);
    if (InRange(b, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(b, 0xE0, 0xEF)) {
        length = 3;
        secondOk = InRange(next, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF);
    } else if (InRange(b, 0xF0, 0xF4)) {
        length = 4;
        secondOk = InRange(next, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF);
    }
    if (length == 0 || !secondOk || pos + length > bytes.size()) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!InRange(At(bytes, pos + i), 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

// EUC-JP's characters: two bytes A1-FE (JIS X 0208 and the rows the Windows form adds), 8E and
// a half-width kana, or 8F and two bytes A1-FE (JIS X 0212).
size_t EucJpLength(std::string_view bytes, size_t pos)
{
    const unsigned char b = At(bytes, pos);
    const unsigned char trail = At(bytes, pos + 1);
    if (InRange(b, 0xA1, 0xFE)) {
        return InRange(trail, 0xA1, 0xFE) ? 2 : 0;
    }
    if (b == 0x8E) {
        return InRange(trail, 0xA1, 0xDF) ? 2 : 0;
    }
    if (b != 0x8F) {
        return 0;
    }
    return InRange(trail, 0xA1, 0xFE) && InRange(At(bytes, pos + 2), 0xA1, 0xFE) ? 3 : 0;
}

// The bytes of the character at pos read in the encoding: 1 for a single byte, 2 (or GB18030's
// 4) for a multi-byte character, 0 for a byte that starts no character.
size_t CharacterLength(Encoding encoding, std::string_view bytes, size_t pos)
{
    const unsigned char b = At(bytes, pos);
    if (b < 0x80 || encoding == Encoding::Latin1) {
        return 1;
    }
    const unsigned char trail = At(bytes, pos + 1);
    if (pos + 1 >= bytes.size()) {
        return encoding == Encoding::ShiftJis && InRange(b, 0xA1, 0xDF) ? 1 : 0;
    }
    switch (encoding) {
        case Encoding::ShiftJis:
            if (InRange(b, 0xA1, 0xDF)) {
                return 1;
            }
            return (InRange(b, 0x81, 0x9F) || InRange(b, 0xE0, 0xFC)) &&
                           (InRange(trail, 0x40, 0x7E) || InRange(trail, 0x80, 0xFC))
                       ? 2
                       : 0;
        case Encoding::Gbk:
            if (!InRange(b, 0x81, 0xFE)) {
                return 0;
            }
            if (InRange(trail, 0x30, 0x39)) {
                return InRange(At(bytes, pos + 2), 0x81, 0xFE) &&
                               InRange(At(bytes, pos + 3), 0x30, 0x39)
                           ? 4
                           : 0;
            }
            return InRange(trail, 0x40, 0xFE) && trail != 0x7F ? 2 : 0;
        case Encoding::Big5:
            return InRange(b, 0xA1, 0xF9) &&
                           (InRange(trail, 0x40, 0x7E) || InRange(trail, 0xA1, 0xFE))
                       ? 2
                       : 0;
        case Encoding::EucJp:
            return EucJpLength(bytes, pos);
        case Encoding::Latin1:
            break;
    }
    return 1;
}

// The characters of the words of game records (ranks, the colours, winning and losing, the
// count, the game and its events), as each encoding writes them: Japanese in Shift-JIS,
// simplified Chinese in GBK, traditional in Big5. Sorted.
// 段 級 黒 白 勝 負 目 子 半 局 棋 囲 碁 戦 盤 第 先
constexpr std::array<uint16_t, 17> kShiftJisWords = {0x88CD, 0x8AFB, 0x8B89, 0x8BC7, 0x8CE9, 0x8D95,
                                                     0x8E71, 0x8F9F, 0x90E6, 0x90ED, 0x91E6, 0x9269,
                                                     0x9492, 0x94BC, 0x94D5, 0x9589, 0x96DA};
// 段 级 黑 白 胜 负 目 子 半 局 棋 围 战 盘 赛 届 第 先 贴
constexpr std::array<uint16_t, 19> kGbkWords = {
    0xB0D7, 0xB0EB, 0xB5DA, 0xB6CE, 0xB8BA, 0xBADA, 0xBCB6, 0xBDEC, 0xBED6, 0xC4BF,
    0xC5CC, 0xC6E5, 0xC8FC, 0xCAA4, 0xCCF9, 0xCEA7, 0xCFC8, 0xD5BD, 0xD7D3};
// 段 級 黑 白 勝 負 目 子 半 局 棋 圍 碁 戰 盤 賽 屆 第 先 貼
constexpr std::array<uint16_t, 20> kBig5Words = {
    0xA46C, 0xA562, 0xA5D5, 0xA5D8, 0xA5FD, 0xA7BD, 0xA9A1, 0xAC71, 0xAD74, 0xAFC5,
    0xB2C4, 0xB3D3, 0xB3F2, 0xB4D1, 0xB64B, 0xB6C2, 0xBD4C, 0xBED4, 0xC1C9, 0xF9D6};

// The same Japanese words as the Shift-JIS ones, in EUC-JP.
// 囲 棋 級 局 碁 黒 子 勝 先 戦 第 段 白 半 盤 負 目
constexpr std::array<uint16_t, 17> kEucJpWords = {0xB0CF, 0xB4FD, 0xB5E9, 0xB6C9, 0xB8EB, 0xB9F5,
                                                  0xBBD2, 0xBEA1, 0xC0E8, 0xC0EF, 0xC2E8, 0xC3CA,
                                                  0xC7F2, 0xC8BE, 0xC8D7, 0xC9E9, 0xCCDC};

template <size_t N>
bool IsWord(const std::array<uint16_t, N>& words, unsigned code)
{
    return std::binary_search(words.begin(), words.end(), code);
}

// Kana and the first level of kanji (and the signs and full-width letters before them) all
// have lead bytes 0x81 to 0x9F; read as Shift-JIS, the texts of other encodings mostly give
// half-width kana and second-level kanji instead.
int ShiftJisCharacter(unsigned code)
{
    return (InRange(code >> 8, 0x81, 0x9F) ? 1 : 0) +
           (IsWord(kShiftJisWords, code) ? kWordBonus : 0);
}

bool IsGbkKana(unsigned code)
{
    return InRange(code, 0xA4A1, 0xA4F3) || InRange(code, 0xA5A1, 0xA5F6);
}

// GB2312's first level of hanzi, its common punctuation and full-width letters; its pinyin
// letters within a word of ASCII letters. GB2312's other signs (Greek, Cyrillic, box
// drawing...) are unlikely in a game record: a Big5 text read as GBK gives them. Kana are
// weighed by their runs (GbkWeight).
int GbkCharacter(unsigned code, bool besideLetter)
{
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    int weight = 0;
    if (InRange(code, 0xB0A1, 0xD7FE) && trail >= 0xA1) {
        weight = 1;
    } else if (InRange(code, 0xA1A1, 0xA1A4) || InRange(code, 0xA1AA, 0xA1BF) ||
               InRange(code, 0xA3A1, 0xA3FE)) {
        weight = 1;
    } else if (InRange(code, 0xA8A1, 0xA8C0)) {
        weight = besideLetter ? 2 : 0;
    } else if (InRange(lead, 0xA2, 0xA9) && trail >= 0xA1 && !IsGbkKana(code)) {
        weight = -1;
    }
    return weight + (IsWord(kGbkWords, code) ? kWordBonus : 0);
}

// EUC-JP's punctuation and signs (row 1), full-width digits and letters, kana and first level of
// kanji. (Kana lie where GBK has them, and the first level of kanji within GBK's first level of
// hanzi, so these weigh a Japanese text and its GBK reading much alike; what the collection can
// hold tells them apart, see EucJpWins.)
int EucJpCharacter(unsigned code)
{
    const bool common = InRange(code, 0xA1A1, 0xA1FE) || InRange(code, 0xA3B0, 0xA3FA) ||
                        InRange(code, 0xA4A1, 0xA4F3) || InRange(code, 0xA5A1, 0xA5F6) ||
                        InRange(code, 0xB0A1, 0xCFD3);
    return (common ? 1 : 0) + (IsWord(kEucJpWords, code) ? kWordBonus : 0);
}

// The cells of the rows of EUC-JP that hold characters only in part, as the system reads its
// Windows form (the rows of signs, the NEC row, the ends of both levels of kanji).
struct EucJpCells {
    uint8_t lead;
    uint8_t first;
    uint8_t last;
};
constexpr EucJpCells kPartRows[] = {
    {0xA2, 0xA1, 0xAE}, {0xA2, 0xBA, 0xC1}, {0xA2, 0xCA, 0xD0}, {0xA2, 0xDC, 0xEA},
    {0xA2, 0xF2, 0xF9}, {0xA2, 0xFE, 0xFE}, {0xA3, 0xB0, 0xB9}, {0xA3, 0xC1, 0xDA},
    {0xA3, 0xE1, 0xFA}, {0xA4, 0xA1, 0xF3}, {0xA5, 0xA1, 0xF6}, {0xA6, 0xA1, 0xB8},
    {0xA6, 0xC1, 0xD8}, {0xA7, 0xA1, 0xC1}, {0xA7, 0xD1, 0xF1}, {0xA8, 0xA1, 0xC0},
    {0xAD, 0xA1, 0xBE}, {0xAD, 0xC0, 0xD6}, {0xAD, 0xDF, 0xFC}, {0xCF, 0xA1, 0xD3},
    {0xF4, 0xA1, 0xA6},
};

// Whether the system reads the two-byte EUC-JP code (8E and a half-width kana, or lead and trail
// A1-FE) as a character that is not a private-use one. Every such character has a Shift-JIS
// form. Rows A9-AC, AE and AF are empty; F5-FE are the private-use ones.
bool IsEucJpCharacter(unsigned code)
{
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    if (lead == 0x8E || lead == 0xA1 || InRange(lead, 0xB0, 0xCE) || InRange(lead, 0xD0, 0xF3)) {
        return true;
    }
    return std::any_of(std::begin(kPartRows), std::end(kPartRows), [&](const EucJpCells& cells) {
        return cells.lead == lead && InRange(trail, cells.first, cells.last);
    });
}

// Big5's first level of hanzi and its common punctuation (commas, stops, brackets, quotes).
int Big5Character(unsigned code)
{
    const bool common = InRange(code, 0xA440, 0xC67E) || InRange(code, 0xA140, 0xA17E) ||
                        InRange(code, 0xA1A5, 0xA1A8);
    return (common ? 1 : 0) + (IsWord(kBig5Words, code) ? kWordBonus : 0);
}

// Counts the private-use characters of a UTF-8 text (U+E000 to U+F8FF: EE xx xx, EF 80-A3 xx).
int PrivateUseCount(std::string_view utf8)
{
    int count = 0;
    for (size_t pos = 0; pos + 1 < utf8.size(); ++pos) {
        const unsigned char b = At(utf8, pos);
        if (b == 0xEE || (b == 0xEF && InRange(At(utf8, pos + 1), 0x80, 0xA3))) {
            ++count;
            pos += 2;
        }
    }
    return count;
}

// What the system makes of the bytes read in a double-byte encoding.
struct Loss {
    // The characters it cannot read, or reads as private-use ones.
    int unreadable = 0;
    // The characters it reads that have no Shift-JIS form: the collection cannot hold them.
    int unheld = 0;
};

// The name the system converts the encoding by when it weighs what a reading loses (EUC-JP in
// its Windows form, as the conversion of the file takes it).
const char* ConversionName(Encoding encoding)
{
    switch (encoding) {
        case Encoding::Gbk:
            return "GB18030";
        case Encoding::Big5:
            return "BIG5";
        case Encoding::EucJp:
            return "EUC-JP-MS";
        case Encoding::ShiftJis:
        case Encoding::Latin1:
            break;
    }
    return "";
}

// The characters of the bytes read in the encoding that are lost (the unheld ones counted only
// where asked: it takes one more conversion).
Loss LossOf(Encoding encoding, std::string_view bytes, bool countUnheld)
{
    Loss loss;
    std::string utf8;
    if (encoding == Encoding::ShiftJis) {
        loss.unreadable = TextCodec::SjisToUtf8Replacing(bytes, utf8, "?");
    } else {
        TextCodec::ToUtf8From(ConversionName(encoding), bytes, utf8, "?", &loss.unreadable);
    }
    loss.unreadable += PrivateUseCount(utf8);
    if (countUnheld) {
        std::string sjis;
        loss.unheld = TextCodec::Utf8ToSjisReplacing(utf8, sjis, "?");
    }
    return loss;
}

int DoubleByteWeight(Encoding encoding, std::string_view bytes)
{
    int weight = 0;
    int kanaRun = 0;
    auto endKanaRun = [&]() {
        weight += kanaRun >= 2 ? kanaRun : 0;
        kanaRun = 0;
    };
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t length = CharacterLength(encoding, bytes, pos);
        if (length != 2) {
            if (length != 1 || At(bytes, pos) >= 0x80) {
                endKanaRun();
            }
            pos += length == 0 ? 1 : length;
            continue;
        }
        const unsigned code = At(bytes, pos) << 8 | At(bytes, pos + 1);
        if (encoding == Encoding::ShiftJis) {
            weight += ShiftJisCharacter(code);
        } else if (encoding == Encoding::Big5) {
            weight += Big5Character(code);
        } else if (IsGbkKana(code)) {
            ++kanaRun;
        } else {
            endKanaRun();
            const bool besideLetter =
                (pos > 0 && IsAsciiLetter(At(bytes, pos - 1))) || IsAsciiLetter(At(bytes, pos + 2));
            weight += GbkCharacter(code, besideLetter);
        }
        pos += 2;
    }
    endKanaRun();
    return weight - kUnreadable * LossOf(encoding, bytes, false).unreadable;
}

// What the bytes read as EUC-JP make.
struct EucJpReading {
    int weight = 0;
    // The kana (full-width and half-width) among its characters.
    int kana = 0;
};

// EUC-JP weighed from its bytes alone, with no conversion of the whole text (which would be slow
// on the bytes of other encodings, most of which EUC-JP cannot read). A Japanese reading that the
// collection cannot hold whole is no Japanese text: a character without a Shift-JIS form counts
// as one it cannot read.
EucJpReading ReadEucJp(std::string_view bytes)
{
    EucJpReading reading;
    int lost = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t length = CharacterLength(Encoding::EucJp, bytes, pos);
        if (length == 2) {
            const unsigned code = At(bytes, pos) << 8 | At(bytes, pos + 1);
            reading.weight += EucJpCharacter(code);
            reading.kana += IsGbkKana(code) || code >> 8 == 0x8E ? 1 : 0;
            lost += IsEucJpCharacter(code) ? 0 : 1;
        } else if (length == 3) {
            const Loss loss = LossOf(Encoding::EucJp, bytes.substr(pos, 3), true);
            lost += loss.unreadable + loss.unheld;
        } else if (length == 0) {
            ++lost;
        }
        pos += length == 0 ? 1 : length;
    }
    reading.weight -= kUnreadable * lost;
    return reading;
}

// The ASCII letters in a row from pos on, going by step (1 or -1).
int LetterRun(std::string_view bytes, size_t pos, int step)
{
    int run = 0;
    while (pos < bytes.size() && IsAsciiLetter(At(bytes, pos))) {
        ++run;
        pos += step;
    }
    return run;
}

// An accented letter (0xC0 to 0xFF but the signs × and ÷) inside a word of a Western
// language: after a letter that starts the word, or beside two letters. (A double-byte
// character whose trail byte is a letter has that single letter after its lead byte, and a high
// byte before the letter before it.)
int Latin1Weight(std::string_view bytes)
{
    int weight = 0;
    for (size_t pos = 0; pos < bytes.size(); ++pos) {
        const unsigned char b = At(bytes, pos);
        if (b < 0xC0 || b == 0xD7 || b == 0xF7) {
            continue;
        }
        const int before = pos > 0 ? LetterRun(bytes, pos - 1, -1) : 0;
        const bool wordStart = before == 1 && (pos < 2 || At(bytes, pos - 2) < 0x80);
        const bool inWord = before >= 2 || wordStart || LetterRun(bytes, pos + 1, 1) >= 2;
        weight += inWord ? 1 : 0;
    }
    return weight;
}

// Whether what follows a "]" at pos is what follows a value's end: nothing, the next value,
// node or tree, or the next property (its identifier and "[").
bool FollowsValue(std::string_view bytes, size_t pos)
{
    while (pos < bytes.size() && IsBlank(At(bytes, pos))) {
        ++pos;
    }
    if (pos >= bytes.size()) {
        return true;
    }
    const unsigned char b = At(bytes, pos);
    if (b == '[' || b == ';' || b == '(' || b == ')') {
        return true;
    }
    if (!InRange(b, 'A', 'Z')) {
        return false;
    }
    while (pos < bytes.size() && IsAsciiLetter(At(bytes, pos))) {
        ++pos;
    }
    while (pos < bytes.size() && IsBlank(At(bytes, pos))) {
        ++pos;
    }
    return At(bytes, pos) == '[';
}

}  // namespace

bool CharsetGuess::IsUtf8(std::string_view bytes)
{
    for (size_t pos = 0; pos < bytes.size();) {
        if (At(bytes, pos) < 0x80) {
            ++pos;
            continue;
        }
        const size_t length = Utf8Length(bytes, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

bool CharsetGuess::IsIso2022Jp(std::string_view bytes)
{
    // ESC $ @ and ESC $ B switch to JIS X 0208 (the old and the new set), ESC $ ( D to JIS X 0212.
    for (const std::string_view escape : {"\x1B$@", "\x1B$B", "\x1B$(D"}) {
        if (bytes.find(escape) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int CharsetGuess::Weight(Encoding encoding, std::string_view bytes)
{
    if (encoding == Encoding::EucJp) {
        return ReadEucJp(bytes).weight;
    }
    return encoding == Encoding::Latin1 ? Latin1Weight(bytes) : DoubleByteWeight(encoding, bytes);
}

// Walks the values as the reader does, a character of the encoding at a time.
int CharsetGuess::SwallowedBrackets(Encoding encoding, std::string_view bytes)
{
    int swallowed = 0;
    bool inValue = false;
    for (size_t pos = 0; pos < bytes.size();) {
        const unsigned char b = At(bytes, pos);
        if (!inValue || b == ']') {
            // Outside a value "[" opens one; inside, "]" closes it.
            inValue = !inValue && b == '[';
            ++pos;
            continue;
        }
        size_t length = b == '\\' ? 2 : CharacterLength(encoding, bytes, pos);
        length = length == 0 ? 1 : std::min(length, bytes.size() - pos);
        if (length == 2 && At(bytes, pos + 1) == ']' && FollowsValue(bytes, pos + 2)) {
            ++swallowed;
        }
        pos += length;
    }
    return swallowed;
}

namespace {

// The four readings, in the order that wins a tie among them (EUC-JP is weighed against the
// winner afterwards, EucJpWins).
constexpr Encoding kWeighed[] = {Encoding::ShiftJis, Encoding::Latin1, Encoding::Gbk,
                                 Encoding::Big5};

// What the weights choose among the four.
struct Weighing {
    Encoding best = Encoding::ShiftJis;
    int bestWeight = 0;
    // 0 when Shift-JIS is out.
    int shiftJisWeight = 0;
    // The closing brackets the readings that are not out swallow, and Latin-1's.
    int fewest = 0;
    int latin1Swallowed = 0;
};

Weighing Weigh(std::string_view bytes)
{
    // A reading that swallows more closing brackets than another breaks the file's structure.
    // (An escaped "]" before the next property swallows it in every reading where the
    // backslash is a character of its own; only readings that swallow more can be told wrong.)
    Weighing weighing;
    int swallowed[std::size(kWeighed)] = {};
    for (size_t i = 0; i < std::size(kWeighed); ++i) {
        swallowed[i] = CharsetGuess::SwallowedBrackets(kWeighed[i], bytes);
        if (kWeighed[i] == Encoding::Latin1) {
            weighing.latin1Swallowed = swallowed[i];
        }
    }
    weighing.fewest = *std::min_element(std::begin(swallowed), std::end(swallowed));
    bool any = false;
    for (size_t i = 0; i < std::size(kWeighed); ++i) {
        const Encoding encoding = kWeighed[i];
        if (swallowed[i] > weighing.fewest) {
            continue;
        }
        int weight = CharsetGuess::Weight(encoding, bytes);
        bool wins = !any || weight > weighing.bestWeight;
        if (encoding == Encoding::ShiftJis) {
            // Another reading needs characters of its own to show: a few bytes of no character
            // in a Shift-JIS text leave it Shift-JIS.
            weighing.shiftJisWeight = weight;
            weight = std::max(weight, 0);
        } else if (encoding == Encoding::Latin1 && any) {
            // Western words need only outweigh what Shift-JIS makes of the bytes (accented
            // letters are mostly no Shift-JIS).
            wins = weight > 0 && weight > weighing.shiftJisWeight;
        }
        if (wins) {
            weighing.best = encoding;
            weighing.bestWeight = weight;
        }
        any = true;
    }
    return weighing;
}

// Whether EUC-JP wins over the reading the weights chose. EUC-JP's bytes are GBK's: its kana are
// GBK's kana and its first level of kanji lies within GBK's first level of hanzi, so a Chinese
// name read as EUC-JP makes kanji that weigh as much as its hanzi, and every one of them converts.
// What a Chinese or Korean text does not give is kana: without them EUC-JP is not taken at all
// (a Japanese text of kanji alone is read as Chinese, and the import names the encoding it was
// read in). With them, the weights decide, and what tells a Japanese text from its GBK reading is
// that every character of the Japanese text has a Shift-JIS form, while read as Chinese many of
// its kanji become hanzi the collection cannot hold. A Chinese text loses some of its own too
// (one character in five or so, where a third of the common hanzi have no Shift-JIS form), so
// against GBK or Big5 each character of their reading without a Shift-JIS form counts half a
// point for EUC-JP. A tie with GBK goes to EUC-JP.
bool EucJpWins(std::string_view bytes, const Weighing& weighing)
{
    // No byte of an EUC-JP character is a "]", a backslash or a "[": EUC-JP swallows the very
    // brackets Latin-1 does.
    if (weighing.latin1Swallowed > weighing.fewest) {
        return false;
    }
    const EucJpReading reading = ReadEucJp(bytes);
    if (reading.kana == 0 || reading.weight <= 0 || reading.weight <= weighing.shiftJisWeight) {
        return false;
    }
    if (reading.weight > weighing.bestWeight) {
        return true;
    }
    const bool chinese = weighing.best == Encoding::Gbk || weighing.best == Encoding::Big5;
    const int unheld = chinese ? LossOf(weighing.best, bytes, true).unheld : 0;
    // A GBK reading that weighs as much holds the same kana: a text with kana is Japanese rather
    // than Chinese, so the tie is EUC-JP's. (Big5 reads EUC-JP's kana as its commonest hanzi, and
    // the other way round, so against Big5 they tell nothing, and a tie stays with Big5.)
    const int tieToEucJp = weighing.best == Encoding::Gbk ? 1 : 0;
    return 2 * reading.weight + tieToEucJp > 2 * weighing.bestWeight - unheld;
}

}  // namespace

std::string CharsetGuess::Of(std::string_view bytes)
{
    if (!HasHighBytes(bytes)) {
        return IsIso2022Jp(bytes) ? "ISO-2022-JP" : std::string();
    }
    if (IsUtf8(bytes)) {
        return "UTF-8";
    }
    const Weighing weighing = Weigh(bytes);
    const Encoding best = EucJpWins(bytes, weighing) ? Encoding::EucJp : weighing.best;
    switch (best) {
        case Encoding::ShiftJis:
            return std::string();
        case Encoding::Latin1:
            return "WINDOWS-1252";
        case Encoding::EucJp:
            return "EUC-JP";
        case Encoding::Gbk:
            return "GB18030";
        case Encoding::Big5:
            return "BIG5";
    }
    return std::string();
}
