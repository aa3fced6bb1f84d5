#include "model/PlayerInfo.h"

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"

std::string EventInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('c', code);
    writer.PutString('m', name);
    writer.PutString('2', subtitle);
    return std::string(writer.Text());
}

void EventInfo::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    code = reader.GetText('c');
    name = reader.GetText('m');
    subtitle = reader.GetText('2');
}

std::string PlaceInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('m', name);
    return std::string(writer.Text());
}

void PlaceInfo::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    name = reader.GetText('m');
}

std::string PlayerInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('c', code);
    writer.PutString('m', name);
    writer.PutString('s', rank);
    writer.PutString('g', affiliation);
    return std::string(writer.Text());
}

void PlayerInfo::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    code = reader.GetText('c');
    name = reader.GetText('m');
    rank = reader.GetText('s');
    affiliation = reader.GetText('g');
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
    return std::string(writer.Text());
}

void StaffInfo::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    commentator.Load(reader.GetText('A'));
    interviewer.Load(reader.GetText('B'));
    recorder.Load(reader.GetText('k'));
    timeReader.Load(reader.GetText('y'));
    referee.Load(reader.GetText('t'));
}
