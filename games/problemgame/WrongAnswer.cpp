/*
 * Turns an entry into tagged text and back, so both directions must give each field the same tag
 * letter.
 */
#include "games/problemgame/WrongAnswer.h"

#include "foundation/text/TaggedFields.h"

std::string WrongAnswer::ToText() const
{
    TaggedFields fields;
    fields.PutInt('a', recordCode);
    fields.PutInt('b', moves);
    return fields.TakeBuffer();
}

void WrongAnswer::FromText(std::string_view text)
{
    TaggedFields fields(text);
    recordCode = fields.GetInt('a');
    moves = fields.GetInt('b');
}
