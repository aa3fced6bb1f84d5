/*
 * Clamps a board's column and row counts, words them in Japanese and carries them through tagged
 * text.
 */
#include "model/rules/BoardSize.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"

void BoardSize::SetSquare(int n)
{
    x = y = std::clamp(n, kMinLines, kMaxLines);
}

std::string BoardSize::JapaneseText() const
{
    return x == y ? StrUtil::FromInt(x) + "路盤"
                  : StrUtil::FromInt(x) + "×" + StrUtil::FromInt(y) + "の碁盤";
}

std::string BoardSize::Save() const
{
    TaggedFields writer;
    writer.PutInt('x', x);
    writer.PutInt('y', y);
    return writer.TakeBuffer();
}

void BoardSize::Load(std::string_view text)
{
    TaggedFields reader(text, "xy");
    // No clamping here: a stored 40 stays 40 and IsValid then fails.
    x = reader.GetInt('x', kMaxLines);
    y = reader.GetInt('y', kMaxLines);
}
