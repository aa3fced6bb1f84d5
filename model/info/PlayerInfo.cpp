/*
 * Turns the event, place, player and staff of a game into tagged text and back. Save and Load hand
 * tag and member pairs to SaveTagged and LoadTagged, where the overloads of SavedText and LoadText
 * convert one member each. A player is itself a tagged text, so the staff's text holds whole
 * player texts as field values.
 */
#include "model/info/PlayerInfo.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/info/FieldViews.h"

namespace {

// One member of a part and the tag it is stored under.
template <typename Member>
struct Tagged {
    char tag;
    Member* member;
};

// Keeps only the member's address, so the part must outlive the use of the pair.
template <typename Member>
Tagged<Member> Tag(char tag, Member& member)
{
    return Tagged<Member>{tag, &member};
}

std::string_view SavedText(std::string_view value)
{
    return value;
}

std::string SavedText(const PlayerInfo& player)
{
    return player.Save();
}

template <typename Text>
void LoadText(Text& value, std::string_view text)
{
    value = text;
}

// Wins over the template for a player, as a plain function does on an equally good match; it must
// stand above LoadTagged to be found there.
void LoadText(PlayerInfo& player, std::string_view text)
{
    player.Load(text);
}

// The members' texts under their tags, in the order given.
template <typename... Members>
std::string SaveTagged(Tagged<Members>... fields)
{
    TaggedFields writer;
    (writer.PutString(fields.tag, SavedText(*fields.member)), ...);
    return writer.TakeBuffer();
}

// A blank text clears the part; otherwise every member is read, so none needs clearing first.
template <typename Info, typename... Members>
void LoadTagged(Info& info, std::string_view text, Tagged<Members>... fields)
{
    if (StrUtil::IsBlank(text)) {
        info.Clear();
        return;
    }
    // The array has no terminating null, so its length is passed along.
    const char keys[] = {fields.tag...};
    const FieldViews views(text, std::string_view(keys, sizeof...(fields)));
    (LoadText(*fields.member, views.View(fields.tag)), ...);
}

}  // namespace

// Each tag must name the same member here and in Load, or a saved text comes back in the wrong
// member.
std::string EventInfo::Save() const
{
    return SaveTagged(Tag('c', code), Tag('m', name), Tag('2', subtitle));
}

void EventInfo::Load(std::string_view text)
{
    LoadTagged(*this, text, Tag('c', code), Tag('m', name), Tag('2', subtitle));
}

std::string PlaceInfo::Save() const
{
    return SaveTagged(Tag('m', name));
}

void PlaceInfo::Load(std::string_view text)
{
    LoadTagged(*this, text, Tag('m', name));
}

std::string PlayerInfo::Save() const
{
    return SaveTagged(Tag('c', code), Tag('m', name), Tag('s', rank), Tag('g', affiliation));
}

void PlayerInfo::Load(std::string_view text)
{
    LoadTagged(*this, text, Tag('c', code), Tag('m', name), Tag('s', rank), Tag('g', affiliation));
}

bool StaffInfo::IsSet() const
{
    return commentator.IsSet() || interviewer.IsSet() || recorder.IsSet() || timeReader.IsSet() ||
           referee.IsSet();
}

std::string StaffInfo::Save() const
{
    return SaveTagged(Tag('A', commentator), Tag('B', interviewer), Tag('k', recorder),
                      Tag('y', timeReader), Tag('t', referee));
}

void StaffInfo::Load(std::string_view text)
{
    LoadTagged(*this, text, Tag('A', commentator), Tag('B', interviewer), Tag('k', recorder),
               Tag('y', timeReader), Tag('t', referee));
}
