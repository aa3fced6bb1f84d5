#include "formats/exchange/ImportedText.h"

#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

// Printable ASCII and nothing else: what most texts of game files are, and have nothing to do.
bool IsPlainAscii(std::string_view text)
{
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F) {
            return false;
        }
    }
    return true;
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

void ImportedText::Reset()
{
    invalid = 0;
    controls = 0;
}

std::string ImportedText::Storable(std::string_view sjis, bool lines, bool checkShiftJis)
{
    if (IsPlainAscii(sjis)) {
        return std::string(sjis);
    }
    std::string valid;
    if (checkShiftJis) {
        invalid += TextCodec::ValidSjis(sjis, valid, "〓");
        sjis = valid;
    }
    // A byte below 0x20 or 0x7F is never part of a Shift-JIS double-byte character, so the
    // bytes can be looked at one by one.
    std::string out;
    out.reserve(sjis.size());
    for (size_t pos = 0; pos < sjis.size(); ++pos) {
        const char c = sjis[pos];
        const auto b = static_cast<unsigned char>(c);
        if (IsLineEnd(c)) {
            if (pos + 1 < sjis.size() && IsLineEnd(sjis[pos + 1]) && sjis[pos + 1] != c) {
                ++pos;
            }
            out += lines ? "\r\n" : " ";
        } else if (c == '\t') {
            out += ' ';
        } else if (b < 0x20 || b == 0x7F) {
            out += "〓";
            ++controls;
        } else {
            out += c;
        }
    }
    return out;
}

void ImportedText::Report(StringArray& problems) const
{
    if (invalid > 0) {
        problems.Add(StrUtil::FromInt(invalid) + "文字をシフトJISに変換できません");
    }
    if (controls > 0) {
        problems.Add("制御文字" + StrUtil::FromInt(controls) + "個を〓に置き換えました");
    }
}
