#include "formats/exchange/common/ImportedText.h"

#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Nothing to do: no control byte but line breaks as CR LF (where the text may have lines), and
// no byte to check. What nearly every text already is, kept as it stands.
bool IsClean(std::string_view text, bool lines, bool checkShiftJis)
{
    for (size_t pos = 0; pos < text.size(); ++pos) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b >= 0x20 && b < 0x7F) {
            continue;
        }
        if (b >= 0x80) {
            if (checkShiftJis) {
                return false;
            }
        } else if (lines && b == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
            ++pos;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

void ImportedText::Reset()
{
    invalid = 0;
    controls = 0;
}

std::string ImportedText::Storable(std::string text, bool lines, bool checkShiftJis)
{
    if (IsClean(text, lines, checkShiftJis)) {
        return text;
    }
    if (checkShiftJis) {
        std::string valid;
        invalid += TextCodec::ValidSjis(text, valid, "〓");
        text = std::move(valid);
    }
    const std::string_view sjis = text;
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
