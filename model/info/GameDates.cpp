/*
 * Turns a day of play, and the set of dates of a game, into tagged text and back. GameDates nests
 * the texts of two GameDate days as fields of its own. Each Load clears first and then fills the
 * members from fields found in a single walk, so a blank text leaves an empty object.
 */
#include "model/info/GameDates.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/info/FieldViews.h"

void GameDate::Clear(bool withComment)
{
    date.Clear();
    times.Reset();
    if (withComment) {
        comment.clear();
    }
}

void GameDate::SetTimes(const Time& start, const Time& end)
{
    // One time is enough to keep the part: a start without an end stores both, the end being
    // empty.
    if (start.IsEmpty() && end.IsEmpty()) {
        times.Reset();
    } else {
        times.Set(PlayTimes{start, end});
    }
}

bool GameDate::IsEmpty() const
{
    return date.IsEmpty() && times->IsEmpty() && comment.empty();
}

std::string GameDate::Save() const
{
    if (IsEmpty()) {
        return std::string();
    }
    TaggedFields writer;
    // Dates and times are tested before they are turned into text, so the text form of an empty
    // one does not get into the record.
    if (!date.IsEmpty()) {
        writer.PutString('d', date.ToText());
    }
    if (!times->start.IsEmpty()) {
        writer.PutString('1', times->start.ToText());
    }
    if (!times->end.IsEmpty()) {
        writer.PutString('2', times->end.ToText());
    }
    writer.PutString('c', comment);
    return writer.TakeBuffer();
}

void GameDate::Load(std::string_view text)
{
    // The default argument clears the comment as well, so nothing of the former day remains.
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    const FieldViews fields(text, "d12c");
    date.Parse(fields.View('d'));
    Time start;
    Time end;
    start.Parse(fields.View('1'));
    end.Parse(fields.View('2'));
    // Going through SetTimes makes two missing times reset the part instead of storing an empty
    // pair.
    SetTimes(start, end);
    comment = fields.View('c');
}

void GameDates::Clear()
{
    first.Clear();
    last.Reset();
    inputDate.Clear();
    remarks.clear();
}

std::string GameDates::Save() const
{
    TaggedFields writer;
    writer.PutString('1', first.Save());
    writer.PutString('2', last.Save());
    if (!inputDate.IsEmpty()) {
        writer.PutString('K', inputDate.ToText());
    }
    writer.PutString('c', remarks);
    return writer.TakeBuffer();
}

void GameDates::Load(std::string_view text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    const FieldViews fields(text, "12Kc");
    // A missing field gives an empty view, for which the day's Load just clears.
    first.Load(fields.View('1'));
    last.Load(fields.View('2'));
    inputDate.Parse(fields.View('K'));
    remarks = fields.View('c');
}
