/*
 * Saves and loads setup stones as tagged text and sorts added stones by colour. Load replaces all
 * three members, while MergeText parses into a temporary so that the stones and turn already held
 * stay.
 */
#include "model/rules/SetupStones.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/rules/StoneColor.h"

void SetupStones::Add(int colour, int x, int y)
{
    if (colour == StoneColor::kBlack) {
        black.Append(x, y);
    } else if (colour == StoneColor::kWhite) {
        white.Append(x, y);
    }
}

void SetupStones::MergeText(const std::string& text)
{
    SetupStones other;
    other.Load(text);
    black.AppendAll(other.black);
    white.AppendAll(other.white);
}

std::string SetupStones::Save() const
{
    TaggedFields writer;
    writer.PutString('b', black.Text());
    writer.PutString('w', white.Text());
    writer.PutInt('t', turn);
    return writer.TakeBuffer();
}

void SetupStones::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        // Clearing also resets the turn, so no earlier value outlives a blank text.
        Clear();
        return;
    }
    TaggedFields reader(text, "bwt");  // every member is read below: no need to clear first
    black.SetText(std::string(reader.GetView('b')));
    white.SetText(std::string(reader.GetView('w')));
    turn = reader.GetInt('t', 0);
}
