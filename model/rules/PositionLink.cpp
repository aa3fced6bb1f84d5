/*
 * Converts a link to and from tagged text and builds its short label; a link with target 0 saves
 * as the empty text, which loads back as the cleared link.
 */
#include "model/rules/PositionLink.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"

void PositionLink::Load(const std::string& text)
{
    Clear();
    if (text.empty()) {
        return;
    }
    TaggedFields reader(text, "nkb");
    target = reader.GetInt('n', 0);
    // Clear has already set symmetry 1 and no swap, so a text without a target leaves those
    // defaults.
    if (target != 0) {
        symmetry = reader.GetInt('k', 1);
        colourSwap = reader.GetBool('b', false);
    }
}

std::string PositionLink::Text() const
{
    std::string text = StrUtil::FromInt(target);
    if (IsRotated()) {
        text += "k";
    }
    return text;
}

std::string PositionLink::Save() const
{
    if (target == 0) {
        return std::string();
    }
    TaggedFields writer;
    writer.PutInt('n', target);
    writer.PutInt('k', symmetry);
    writer.PutBool('b', colourSwap);
    return std::string(writer.Text());
}
