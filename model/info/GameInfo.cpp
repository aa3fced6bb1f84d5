/*
 * Saves and loads the game information of a record together with its rules, time settings and
 * result. The parts write tagged texts of their own, which GameInfo::Save nests as fields;
 * GameInfo::Load hands the view of each nested field back to the part's Load. The order of the Put
 * calls is the order in the text, and the key strings given to FieldViews follow it. Members whose
 * field is missing are assigned too, so no value of a former record survives a Load.
 */
#include "model/info/GameInfo.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/info/FieldViews.h"

std::string RulesInfo::Save() const
{
    TaggedFields writer;
    // Just a board other than 19 is written.
    if (!boardSize.Is19()) {
        writer.PutString('b', boardSize.Save());
    }
    // A setup that counts no stones is left out whole, its turn included.
    if (setup.Count() > 0) {
        writer.PutString('s', setup.Save());
    }
    writer.PutInt('t', firstPlayer);
    writer.PutDouble('k', komi);
    writer.PutString('m', note);
    return writer.TakeBuffer();
}

void RulesInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    const FieldViews fields(text, "bstkm");  // every member is read below: no need to clear first
    boardSize.Load(fields.View('b'));
    setup.Load(fields.View('s'));
    // A missing first player reads as 1, unlike the other number here, which falls back to 0.
    firstPlayer = fields.Int('t', 1);
    // 0.0 is also the value for which KomiText shows nothing.
    komi = fields.Double('k', 0.0);
    note = fields.View('m');
}

// One number above 0 or one text that is not empty is enough. Zero and negative numbers do not
// count, so settings that hold nothing else are saved as the empty text.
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
    // "c" stands before "b" in the text; the key string in Load has the same order.
    writer.PutInt('b', periodLength);
    writer.PutInt('d', byoYomi);
    writer.PutString('e', remark);
    // Capital keys hold what the players used: "A", "B" and "E" for Black, "C", "D" and "F" for
    // White. Case matters, since "e" is the general remark and "E" Black's.
    writer.PutInt('A', blackUsed);
    writer.PutInt('B', blackPeriodsUsed);
    writer.PutString('E', blackRemark);
    writer.PutInt('C', whiteUsed);
    writer.PutInt('D', whitePeriodsUsed);
    writer.PutString('F', whiteRemark);
    writer.PutString('s', overallRemark);
    return writer.TakeBuffer();
}

void TimeSettings::Load(std::string_view text)
{
    // A blank text skips the walk and clears the settings.
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    const FieldViews fields(text,
                            "acbdeABECDFs");  // every member is read below: no need to clear first
    mainTime = fields.Int('a', 0);
    periods = fields.Int('c', 0);
    periodLength = fields.Int('b', 0);
    byoYomi = fields.Int('d', 0);
    remark = fields.View('e');
    blackUsed = fields.Int('A', 0);
    blackPeriodsUsed = fields.Int('B', 0);
    blackRemark = fields.View('E');
    whiteUsed = fields.Int('C', 0);
    whitePeriodsUsed = fields.Int('D', 0);
    whiteRemark = fields.View('F');
    overallRemark = fields.View('s');
}

std::string GameResult::Save() const
{
    TaggedFields writer;
    writer.PutInt('t', moves);
    writer.PutInt('c', winner);
    writer.PutInt('n', manner);
    writer.PutDouble('m', margin);
    writer.PutString('s', remarks);
    return writer.TakeBuffer();
}

void GameResult::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    const FieldViews fields(text, "tcnms");  // every member is read below: no need to clear first
    // Zero stands for a number that is not given, and the display texts rely on it: without moves
    // MovesText leaves out the count, and without a margin MarginText is empty.
    moves = fields.Int('t', 0);
    winner = fields.Int('c', 0);
    manner = fields.Int('n', 0);
    margin = fields.Double('m', 0.0);
    remarks = fields.View('s');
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
    // An event that is not set gets no field at all; place, players and staff follow the same
    // rule.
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
    if (staff->IsSet()) {
        writer.PutString('r', staff.Save());
    }
    // The rules come before time and result here although they are the last member of the struct.
    // The order of the text is fixed by these calls, so moving a member does not change it.
    writer.PutString('j', rules.Save());
    // No test is needed here, because TimeSettings::Save checks IsSet itself.
    writer.PutString('m', time.Save());
    writer.PutString('a', result.Save());
    writer.PutString('s', note);
    return writer.TakeBuffer();
}

void GameInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    const FieldViews fields(text,
                            "tdkpbwrjmas");  // every member is read below: no need to clear first
    title = fields.View('t');
    // The nested Loads are called even when their field is missing. They then get an empty view
    // and clear their part; skipping the call would leave the values of the record loaded before.
    dates.Load(fields.View('d'));
    event.Load(fields.View('k'));
    place.Load(fields.View('p'));
    black.Load(fields.View('b'));
    white.Load(fields.View('w'));
    staff.Load(fields.View('r'));
    rules.Load(fields.View('j'));
    time.Load(fields.View('m'));
    result.Load(fields.View('a'));
    note = fields.View('s');
}
