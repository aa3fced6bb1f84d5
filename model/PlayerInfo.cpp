#include "model/PlayerInfo.h"

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"

std::string EventInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('c', code);
    writer.PutString('m', name);
    writer.PutString('2', subtitle);
    return writer.TakeBuffer();
}

void EventInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    TaggedFields reader(text);  // every member is read below: no need to clear first
    code = reader.GetView('c');
    name = reader.GetView('m');
    subtitle = reader.GetView('2');
}

std::string PlaceInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('m', name);
    return writer.TakeBuffer();
}

void PlaceInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    TaggedFields reader(text);  // every member is read below: no need to clear first
    name = reader.GetView('m');
}

std::string PlayerInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('c', code);
    writer.PutString('m', name);
    writer.PutString('s', rank);
    writer.PutString('g', affiliation);
    return writer.TakeBuffer();
}

void PlayerInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    TaggedFields reader(text);  // every member is read below: no need to clear first
    code = reader.GetView('c');
    name = reader.GetView('m');
    rank = reader.GetView('s');
    affiliation = reader.GetView('g');
}

bool StaffInfo::IsSet() const
{
    return commentator.IsSet() || interviewer.IsSet() || recorder.IsSet() || timeReader.IsSet() ||
           referee.IsSet();
}

std::string StaffInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('A', commentator.Save());
    writer.PutString('B', interviewer.Save());
    writer.PutString('k', recorder.Save());
    writer.PutString('y', timeReader.Save());
    writer.PutString('t', referee.Save());
    return writer.TakeBuffer();
}

void StaffInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    TaggedFields reader(text);  // every member is read below: no need to clear first
    commentator.Load(reader.GetView('A'));
    interviewer.Load(reader.GetView('B'));
    recorder.Load(reader.GetView('k'));
    timeReader.Load(reader.GetView('y'));
    referee.Load(reader.GetView('t'));
}
