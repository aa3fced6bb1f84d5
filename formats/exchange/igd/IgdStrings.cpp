/*
 * Keeps Shift-JIS text in one byte string while addressing it by character. Append and Load record
 * the byte offset at which a character starts, and Cut turns a character range back into bytes
 * through those offsets.
 */
#include "formats/exchange/igd/IgdStrings.h"

#include <cassert>

#include "formats/exchange/common/ExportRepairs.h"
#include "formats/exchange/igd/IgdRecord.h"
#include "foundation/text/StrUtil.h"

namespace {

size_t CharLength(std::string_view bytes, size_t pos)
{
    return StrUtil::IsLeadByte(static_cast<unsigned char>(bytes[pos])) && pos + 1 < bytes.size()
               ? 2
               : 1;
}

}  // namespace

IgdTextRef IgdStrings::Append(const std::string& text)
{
    assert(ExportRepairs::IsWhole(text));
    const int start = Length();
    const int added = StrUtil::CharCount(text);
    // The length must stay below the limit of 32768, so at most 32767 characters are held and both
    // ends of a reference fit a signed 16-bit field.
    if (text.empty() || start + added >= IgdRecord::kPoolLimit) {
        return IgdTextRef{};
    }
    for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        // The text joins pool_ after this loop, so the pool's size is still the base of the new
        // offsets.
        starts_.push_back(static_cast<int>(pool_.size() + pos));
    }
    pool_ += text;
    return IgdTextRef{start, Length()};
}

std::string IgdStrings::Cut(int start, int end) const
{
    if (start < 0 || end <= start || end > Length()) {
        return std::string();
    }
    const size_t from = static_cast<size_t>(starts_[static_cast<size_t>(start)]);
    // No character starts at Length(), so the pool's size closes a range that reaches the end.
    const size_t to =
        end == Length() ? pool_.size() : static_cast<size_t>(starts_[static_cast<size_t>(end)]);
    return pool_.substr(from, to - from);
}

size_t IgdStrings::Load(std::string_view bytes, int characters)
{
    pool_.clear();
    starts_.clear();
    size_t pos = 0;
    while (pos < bytes.size() && Length() < characters) {
        // A lead byte whose trail byte lies past the end is no character.
        if (StrUtil::IsLeadByte(static_cast<unsigned char>(bytes[pos])) &&
            pos + 1 >= bytes.size()) {
            break;
        }
        starts_.push_back(static_cast<int>(pos));
        pos += CharLength(bytes, pos);
    }
    pool_.assign(bytes.substr(0, pos));
    return pos;
}
