/*
 * Converts code page 932 text between full-width and half-width forms, with one pair table serving
 * both directions. HalfWidthOf takes two-byte characters, turns hiragana into katakana first, and
 * searches the full column; FullWidthOf takes the remaining single bytes and searches the half
 * column. Whatever has no entry is copied through, so neither direction fails. Going to half width
 * and back does not restore hiragana, which returns as katakana.
 */
#include <string>
#include <string_view>

#include "foundation/text/StrUtil.h"

namespace {

// Full-width characters and their half-width forms. A voiced katakana's half-width form is the
// katakana followed by its voicing mark. Where several full-width forms share a half-width one,
// the first is the full-width form of that half-width text.
struct WidthPair {
    std::string_view full;
    std::string_view half;
};

// The lookups need these literals encoded in code page 932: a full form is then two bytes, and a
// half form one, or two with a voicing mark.
constexpr WidthPair kWidthPairs[] = {
    {"　", " "},  {"！", "!"},  {"＂", "\""}, {"＃", "#"},  {"＄", "$"},  {"％", "%"},
    {"＆", "&"},  {"＇", "'"},  {"（", "("},  {"）", ")"},  {"＊", "*"},  {"＋", "+"},
    {"，", ","},  {"－", "-"},  {"．", "."},  {"／", "/"},  {"０", "0"},  {"１", "1"},
    {"２", "2"},  {"３", "3"},  {"４", "4"},  {"５", "5"},  {"６", "6"},  {"７", "7"},
    {"８", "8"},  {"９", "9"},  {"：", ":"},  {"；", ";"},  {"＜", "<"},  {"＝", "="},
    {"＞", ">"},  {"？", "?"},  {"＠", "@"},  {"Ａ", "A"},  {"Ｂ", "B"},  {"Ｃ", "C"},
    {"Ｄ", "D"},  {"Ｅ", "E"},  {"Ｆ", "F"},  {"Ｇ", "G"},  {"Ｈ", "H"},  {"Ｉ", "I"},
    {"Ｊ", "J"},  {"Ｋ", "K"},  {"Ｌ", "L"},  {"Ｍ", "M"},  {"Ｎ", "N"},  {"Ｏ", "O"},
    {"Ｐ", "P"},  {"Ｑ", "Q"},  {"Ｒ", "R"},  {"Ｓ", "S"},  {"Ｔ", "T"},  {"Ｕ", "U"},
    {"Ｖ", "V"},  {"Ｗ", "W"},  {"Ｘ", "X"},  {"Ｙ", "Y"},  {"Ｚ", "Z"},  {"［", "["},
    {"＼", "\\"}, {"］", "]"},  {"＾", "^"},  {"＿", "_"},  {"｀", "`"},  {"ａ", "a"},
    {"ｂ", "b"},  {"ｃ", "c"},  {"ｄ", "d"},  {"ｅ", "e"},  {"ｆ", "f"},  {"ｇ", "g"},
    {"ｈ", "h"},  {"ｉ", "i"},  {"ｊ", "j"},  {"ｋ", "k"},  {"ｌ", "l"},  {"ｍ", "m"},
    {"ｎ", "n"},  {"ｏ", "o"},  {"ｐ", "p"},  {"ｑ", "q"},  {"ｒ", "r"},  {"ｓ", "s"},
    {"ｔ", "t"},  {"ｕ", "u"},  {"ｖ", "v"},  {"ｗ", "w"},  {"ｘ", "x"},  {"ｙ", "y"},
    {"ｚ", "z"},  {"｛", "{"},  {"｜", "|"},  {"｝", "}"},  {"～", "~"},  {"。", "｡"},
    {"「", "｢"},  {"」", "｣"},  {"、", "､"},  {"・", "･"},  {"ヲ", "ｦ"},  {"ァ", "ｧ"},
    {"ィ", "ｨ"},  {"ゥ", "ｩ"},  {"ェ", "ｪ"},  {"ォ", "ｫ"},  {"ャ", "ｬ"},  {"ュ", "ｭ"},
    {"ョ", "ｮ"},  {"ッ", "ｯ"},  {"ー", "ｰ"},  {"ア", "ｱ"},  {"イ", "ｲ"},  {"ウ", "ｳ"},
    {"エ", "ｴ"},  {"オ", "ｵ"},  {"カ", "ｶ"},  {"キ", "ｷ"},  {"ク", "ｸ"},  {"ケ", "ｹ"},
    {"コ", "ｺ"},  {"サ", "ｻ"},  {"シ", "ｼ"},  {"ス", "ｽ"},  {"セ", "ｾ"},  {"ソ", "ｿ"},
    {"タ", "ﾀ"},  {"チ", "ﾁ"},  {"ツ", "ﾂ"},  {"テ", "ﾃ"},  {"ト", "ﾄ"},  {"ナ", "ﾅ"},
    {"ニ", "ﾆ"},  {"ヌ", "ﾇ"},  {"ネ", "ﾈ"},  {"ノ", "ﾉ"},  {"ハ", "ﾊ"},  {"ヒ", "ﾋ"},
    {"フ", "ﾌ"},  {"ヘ", "ﾍ"},  {"ホ", "ﾎ"},  {"マ", "ﾏ"},  {"ミ", "ﾐ"},  {"ム", "ﾑ"},
    {"メ", "ﾒ"},  {"モ", "ﾓ"},  {"ヤ", "ﾔ"},  {"ユ", "ﾕ"},  {"ヨ", "ﾖ"},  {"ラ", "ﾗ"},
    {"リ", "ﾘ"},  {"ル", "ﾙ"},  {"レ", "ﾚ"},  {"ロ", "ﾛ"},  {"ワ", "ﾜ"},  {"ン", "ﾝ"},
    {"゛", "ﾞ"},  {"゜", "ﾟ"},  {"ガ", "ｶﾞ"}, {"ギ", "ｷﾞ"}, {"グ", "ｸﾞ"}, {"ゲ", "ｹﾞ"},
    {"ゴ", "ｺﾞ"}, {"ザ", "ｻﾞ"}, {"ジ", "ｼﾞ"}, {"ズ", "ｽﾞ"}, {"ゼ", "ｾﾞ"}, {"ゾ", "ｿﾞ"},
    {"ダ", "ﾀﾞ"}, {"ヂ", "ﾁﾞ"}, {"ヅ", "ﾂﾞ"}, {"デ", "ﾃﾞ"}, {"ド", "ﾄﾞ"}, {"バ", "ﾊﾞ"},
    {"ビ", "ﾋﾞ"}, {"ブ", "ﾌﾞ"}, {"ベ", "ﾍﾞ"}, {"ボ", "ﾎﾞ"}, {"パ", "ﾊﾟ"}, {"ピ", "ﾋﾟ"},
    {"プ", "ﾌﾟ"}, {"ペ", "ﾍﾟ"}, {"ポ", "ﾎﾟ"}, {"ヴ", "ｳﾞ"},
};

// Hiragana ぁ..ん in code page 932 run from 0x829F to 0x82F1; their katakana from 0x8340, with
// no character at 0x837F.
bool HiraganaToKatakana(unsigned char lead, unsigned char trail, std::string& out)
{
    if (lead != 0x82 || trail < 0x9F || trail > 0xF1) {
        return false;
    }
    // Trail 0xA0 gives 0x8341. Trail 0xDE would land on the gap at 0x837F, so it and all later
    // ones move up by one: 0xDE gives 0x8380, and the last, 0xF1, gives 0x8393.
    int code = 0x8340 + (trail - 0x9F);
    if (code >= 0x837F) {
        ++code;
    }
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
    return true;
}

std::string_view HalfOf(std::string_view full)
{
    for (const WidthPair& pair : kWidthPairs) {
        if (pair.full == full) {
            return pair.half;
        }
    }
    // Empty can stand for "no entry" because no half form in the table is empty.
    return std::string_view();
}

// The full-width form of the half-width text at the start of rest: a katakana with its voicing
// mark is tried before the katakana alone. Sets the number of bytes used.
std::string_view FullOf(std::string_view rest, size_t& used)
{
    // Trying one byte first would turn ｶﾞ into カ and a separate ゛ instead of ガ.
    for (size_t n : {size_t{2}, size_t{1}}) {
        // With one byte left, substr would shorten to that byte, match a single-byte entry and
        // report two bytes used.
        if (rest.size() < n) {
            continue;
        }
        for (const WidthPair& pair : kWidthPairs) {
            if (pair.half == rest.substr(0, n)) {
                used = n;
                return pair.full;
            }
        }
    }
    // One byte counts as used even without a match, so the caller's walk moves on.
    used = 1;
    return std::string_view();
}

}  // namespace

std::string StrUtil::HalfWidthOf(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // A lead byte that ends the text has no trail byte to pair with and is copied like a
        // single byte.
        if (!IsLeadByte(lead) || i + 1 >= text.size()) {
            out += text[i++];
            continue;
        }
        // Declared outside the if because full may view it until the append below.
        std::string katakana;
        std::string_view full = text.substr(i, 2);
        if (HiraganaToKatakana(lead, static_cast<unsigned char>(text[i + 1]), katakana)) {
            full = katakana;
        }
        std::string_view half = HalfOf(full);
        // Hiragana whose katakana has no half form still comes out as katakana: ゐ becomes the
        // full-width ヰ.
        out.append(half.empty() ? full : half);
        i += 2;
    }
    return out;
}

std::string StrUtil::FullWidthOf(std::string_view text)
{
    std::string out;
    // Enough for the worst case, in which each single byte becomes a two-byte character.
    out.reserve(text.size() * 2);
    size_t i = 0;
    while (i < text.size()) {
        // Two-byte characters are copied whole, since a trail byte may equal an ASCII character:
        // the second byte of ソ is 0x5C, the backslash.
        if (IsLeadByte(static_cast<unsigned char>(text[i]))) {
            size_t n = i + 1 < text.size() ? 2 : 1;
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        size_t used = 1;
        std::string_view full = FullOf(text.substr(i), used);
        if (full.empty()) {
            out += text[i];
        } else {
            out.append(full);
        }
        i += used;
    }
    return out;
}
