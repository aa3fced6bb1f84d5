/*
 * Keeps black and white points in two lists and stores them, with the turn, as tagged text.
 */
#include "model/SetupStones.h"

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"
#include "model/StoneColor.h"

void SetupStones::Add(int colour, int x, int y)
{
    // A colour that is neither black nor white is ignored without a report.
    if (colour == StoneColor::kBlack) {
        black.Append(x, y);
    } else if (colour == StoneColor::kWhite) {
        white.Append(x, y);
    }
}

void SetupStones::MergeText(const std::string& text)
{
    // Load clears its target, so the text goes into a temporary object first. Just the stones are
    // taken over: the turn in the text is dropped and this object's turn stays.
    SetupStones other;
    other.Load(text);
    black.AppendAll(other.black);
    white.AppendAll(other.white);
}

std::string SetupStones::Save() const
{
    TaggedFields writer;
    writer.PutString('b', black.text);
    writer.PutString('w', white.text);
    writer.PutInt('t', turn);
    return std::string(writer.Text());
}

void SetupStones::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    black.text = reader.GetString('b', "");
    white.text = reader.GetString('w', "");
    turn = reader.GetInt('t', 0);
}
