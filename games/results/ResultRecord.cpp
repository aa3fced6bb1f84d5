/*
 * Turns a result into tagged text and back; both directions must use the same one-letter tags, or
 * a field is lost on reading.
 */
#include "games/results/ResultRecord.h"

#include "foundation/text/TaggedFields.h"

std::string ResultRecord::ToText() const
{
    TaggedFields fields;
    fields.PutInt('n', dataNumber);
    fields.PutString('d', playedAt.IsEmpty() ? std::string() : playedAt.Format());
    fields.PutDouble('s', score);
    fields.PutInt('t', time);
    fields.PutString('m', comment);
    fields.PutString('f', players);
    return fields.TakeBuffer();
}

void ResultRecord::FromText(std::string_view text)
{
    TaggedFields fields(text);
    dataNumber = fields.GetInt('n');
    // Reset first, so a text without a date does not keep the one from an earlier read.
    playedAt = DateTime();
    const std::string_view date = fields.GetView('d');
    if (!date.empty()) {
        playedAt.Parse(date);
    }
    score = fields.GetDouble('s');
    // The time is read as a real and cut to whole seconds.
    const double seconds = fields.GetDouble('t');
    // Limited before the cast, since converting a double beyond int's range is undefined: 3e9
    // becomes 2147483647.
    time = seconds >= 2147483647.0
               ? 2147483647
               : (seconds <= -2147483648.0 ? -2147483647 - 1 : static_cast<int>(seconds));
    comment = fields.GetString('m');
    players = fields.GetString('f');
}
