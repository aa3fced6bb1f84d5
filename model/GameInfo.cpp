/*
 * Turns a game's information into tagged text and back, each value stored under a one-letter tag.
 * GameInfo is the outer layer: its Save puts the saved text of each part in as one field, and its
 * Load hands each field to that part's own Load. A tag therefore has meaning only within its own
 * text: 's' is the setup in the rules but the note in the game. Save and Load of a type must agree
 * on every letter, and case counts.
 */
#include "model/GameInfo.h"

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"

// A 19 x 19 board and an empty setup are left out, so the Load of each has to restore that state
// from a field that is not there.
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
    return writer.TakeBuffer();
}

void RulesInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    TaggedFields reader(text);  // every member is read below: no need to clear first
    boardSize.Load(reader.GetView('b'));
    setup.Load(reader.GetView('s'));
    // The fallback is 1 here, where the other whole numbers in these texts fall back to 0.
    firstPlayer = reader.GetInt('t', 1);
    komi = reader.GetDouble('k', 0.0);
    note = reader.GetView('m');
}

// Zero and negative numbers count as not set. With periods at -1, the other numbers 0 and the
// remarks empty the answer is false, and Save then gives an empty text.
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
    // Capital tags are fields of their own: 'b' is the period length, 'B' the periods Black has
    // used.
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
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    TaggedFields reader(text);  // every member is read below: no need to clear first
    mainTime = reader.GetInt('a', 0);
    periods = reader.GetInt('c', 0);
    periodLength = reader.GetInt('b', 0);
    byoYomi = reader.GetInt('d', 0);
    remark = reader.GetView('e');
    blackUsed = reader.GetInt('A', 0);
    blackPeriodsUsed = reader.GetInt('B', 0);
    blackRemark = reader.GetView('E');
    whiteUsed = reader.GetInt('C', 0);
    whitePeriodsUsed = reader.GetInt('D', 0);
    whiteRemark = reader.GetView('F');
    overallRemark = reader.GetView('s');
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
    TaggedFields reader(text);  // every member is read below: no need to clear first
    moves = reader.GetInt('t', 0);
    winner = reader.GetInt('c', 0);
    manner = reader.GetInt('n', 0);
    margin = reader.GetDouble('m', 0.0);
    remarks = reader.GetView('s');
}

// Assigning a fresh object gives every member its declared default, so a member added later needs
// no line here.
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
    if (staff->IsSet()) {
        writer.PutString('r', staff.Save());
    }
    writer.PutString('j', rules.Save());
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
    TaggedFields reader(text);  // every member is read below: no need to clear first
    title = reader.GetView('t');
    dates.Load(reader.GetView('d'));
    // Each part is loaded even if Save skipped its field, because a blank text is what makes the
    // part drop values kept from an earlier game.
    event.Load(reader.GetView('k'));
    place.Load(reader.GetView('p'));
    black.Load(reader.GetView('b'));
    white.Load(reader.GetView('w'));
    staff.Load(reader.GetView('r'));
    rules.Load(reader.GetView('j'));
    time.Load(reader.GetView('m'));
    result.Load(reader.GetView('a'));
    note = reader.GetView('s');
}
