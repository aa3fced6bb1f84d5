#include "model/GameInfo.h"

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"

std::string RulesInfo::Save() const
{
    TaggedFields writer;
    if (!boardSize.Is19()) {
        writer.PutString('b', boardSize.Save());
    }
    if (setup.Count() > 0) {
        writer.PutString('s', setup.Save());
    }
    writer.PutInt('t', firstPlayer);
    writer.PutDouble('k', komi);
    writer.PutString('m', note);
    return std::string(writer.Text());
}

void RulesInfo::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    boardSize.Load(reader.GetText('b'));
    setup.Load(reader.GetText('s'));
    firstPlayer = reader.GetInt('t', 1);
    komi = reader.GetDouble('k', 0.0);
    note = reader.GetText('m');
}

bool TimeSettings::IsSet() const
{
    const int numbers[] = {mainTime,  periods,          periodLength, byoYomi,
                           blackUsed, blackPeriodsUsed, whiteUsed,    whitePeriodsUsed};
    for (int n : numbers) {
        if (n > 0) {
            return true;
        }
    }
    return !remark.empty() || !blackRemark.empty() || !whiteRemark.empty() ||
           !overallRemark.empty();
}

std::string TimeSettings::Save() const
{
    if (!IsSet()) {
        return std::string();
    }
    TaggedFields writer;
    writer.PutInt('a', mainTime);
    writer.PutInt('c', periods);
    writer.PutInt('b', periodLength);
    writer.PutInt('d', byoYomi);
    writer.PutString('e', remark);
    writer.PutInt('A', blackUsed);
    writer.PutInt('B', blackPeriodsUsed);
    writer.PutString('E', blackRemark);
    writer.PutInt('C', whiteUsed);
    writer.PutInt('D', whitePeriodsUsed);
    writer.PutString('F', whiteRemark);
    writer.PutString('s', overallRemark);
    return std::string(writer.Text());
}

void TimeSettings::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    mainTime = reader.GetInt('a', 0);
    periods = reader.GetInt('c', 0);
    periodLength = reader.GetInt('b', 0);
    byoYomi = reader.GetInt('d', 0);
    remark = reader.GetText('e');
    blackUsed = reader.GetInt('A', 0);
    blackPeriodsUsed = reader.GetInt('B', 0);
    blackRemark = reader.GetText('E');
    whiteUsed = reader.GetInt('C', 0);
    whitePeriodsUsed = reader.GetInt('D', 0);
    whiteRemark = reader.GetText('F');
    overallRemark = reader.GetText('s');
}

std::string GameResult::Save() const
{
    TaggedFields writer;
    writer.PutInt('t', moves);
    writer.PutInt('c', winner);
    writer.PutInt('n', manner);
    writer.PutDouble('m', margin);
    writer.PutString('s', remarks);
    return std::string(writer.Text());
}

void GameResult::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    moves = reader.GetInt('t', 0);
    winner = reader.GetInt('c', 0);
    manner = reader.GetInt('n', 0);
    margin = reader.GetDouble('m', 0.0);
    remarks = reader.GetText('s');
}

void GameInfo::Clear()
{
    *this = GameInfo();
}

std::string GameInfo::Save() const
{
    TaggedFields writer;
    writer.PutString('t', title);
    writer.PutString('d', dates.Save());
    if (event.IsSet()) {
        writer.PutString('k', event.Save());
    }
    if (place.IsSet()) {
        writer.PutString('p', place.Save());
    }
    if (black.IsSet()) {
        writer.PutString('b', black.Save());
    }
    if (white.IsSet()) {
        writer.PutString('w', white.Save());
    }
    if (staff.IsSet()) {
        writer.PutString('r', staff.Save());
    }
    writer.PutString('j', rules.Save());
    writer.PutString('m', time.Save());
    writer.PutString('a', result.Save());
    writer.PutString('s', note);
    return std::string(writer.Text());
}

void GameInfo::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    title = reader.GetText('t');
    dates.Load(reader.GetText('d'));
    event.Load(reader.GetText('k'));
    place.Load(reader.GetText('p'));
    black.Load(reader.GetText('b'));
    white.Load(reader.GetText('w'));
    staff.Load(reader.GetText('r'));
    rules.Load(reader.GetText('j'));
    time.Load(reader.GetText('m'));
    result.Load(reader.GetText('a'));
    note = reader.GetText('s');
}
