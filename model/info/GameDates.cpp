#include "model/info/GameDates.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/info/FieldViews.h"

void GameDate::Clear(bool withComment)
{
    date.Clear();
    startTime.Clear();
    endTime.Clear();
    if (withComment) {
        comment.clear();
    }
}

bool GameDate::IsEmpty() const
{
    return date.IsEmpty() && startTime.IsEmpty() && endTime.IsEmpty() && comment.empty();
}

std::string GameDate::Save() const
{
    if (IsEmpty()) {
        return std::string();
    }
    TaggedFields writer;
    if (!date.IsEmpty()) {
        writer.PutString('d', date.ToText());
    }
    if (!startTime.IsEmpty()) {
        writer.PutString('1', startTime.ToText());
    }
    if (!endTime.IsEmpty()) {
        writer.PutString('2', endTime.ToText());
    }
    writer.PutString('c', comment);
    return writer.TakeBuffer();
}

void GameDate::Load(std::string_view text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    const FieldViews fields(text, "d12c");
    date.Parse(fields.View('d'));
    startTime.Parse(fields.View('1'));
    endTime.Parse(fields.View('2'));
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
    first.Load(fields.View('1'));
    last.Load(fields.View('2'));
    inputDate.Parse(fields.View('K'));
    remarks = fields.View('c');
}
