/*
 * Stores the event, place, players and staff of a game as tagged texts and reads them back.
 * EventInfo and PlayerInfo name their fields directly, while PlaceInfo and StaffInfo go through a
 * table of tags and members that SaveTagged and LoadTagged walk. The SavedText and LoadText
 * overloads let one pair of templates serve plain strings and whole players, so each staff member
 * becomes a player's text nested inside the staff text.
 */
#include "model/PlayerInfo.h"

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"

namespace {

// One member of a part and the tag it is stored under.
template <typename Info, typename Member>
struct Tagged {
    char tag;
    Member Info::*member;
};

// Gives a view of the member itself, without a copy. These overloads must stand before the
// templates that call them, or the calls for strings would not find them.
std::string_view SavedText(const std::string& value)
{
    return value;
}

std::string SavedText(const PlayerInfo& player)
{
    return player.Save();
}

void LoadText(std::string& value, std::string_view text)
{
    value = text;
}

void LoadText(PlayerInfo& player, std::string_view text)
{
    player.Load(text);
}

template <typename Info, typename Member, size_t N>
std::string SaveTagged(const Info& info, const Tagged<Info, Member> (&fields)[N])
{
    TaggedFields writer;
    for (const auto& field : fields) {
        // The member's type picks the overload. For a player it returns a temporary string, which
        // lives until PutString has returned.
        writer.PutString(field.tag, SavedText(info.*field.member));
    }
    return writer.TakeBuffer();
}

// A blank text clears the part; otherwise every member is read, so none needs clearing first.
template <typename Info, typename Member, size_t N>
void LoadTagged(Info& info, std::string_view text, const Tagged<Info, Member> (&fields)[N])
{
    if (StrUtil::IsBlank(text)) {
        info.Clear();
        return;
    }
    TaggedFields reader(text);
    for (const auto& field : fields) {
        LoadText(info.*field.member, reader.GetView(field.tag));
    }
}

using PlaceField = Tagged<PlaceInfo, std::string>;
constexpr PlaceField kPlaceFields[] = {{'m', &PlaceInfo::name}};

using StaffField = Tagged<StaffInfo, PlayerInfo>;
// Saving and loading share this table, so their tags cannot drift apart. A new staff member needs
// a row here and a test in IsSet.
constexpr StaffField kStaffFields[] = {{'A', &StaffInfo::commentator},
                                       {'B', &StaffInfo::interviewer},
                                       {'k', &StaffInfo::recorder},
                                       {'y', &StaffInfo::timeReader},
                                       {'t', &StaffInfo::referee}};

}  // namespace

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
    return SaveTagged(*this, kPlaceFields);
}

void PlaceInfo::Load(std::string_view text)
{
    LoadTagged(*this, text, kPlaceFields);
}

// The same text serves a player of the game and a staff member; its tags are read only by
// PlayerInfo::Load, so they may repeat letters of the enclosing text.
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

// One set person is enough; GameInfo::Save leaves the whole staff field out when this is false.
bool StaffInfo::IsSet() const
{
    return commentator.IsSet() || interviewer.IsSet() || recorder.IsSet() || timeReader.IsSet() ||
           referee.IsSet();
}

std::string StaffInfo::Save() const
{
    return SaveTagged(*this, kStaffFields);
}

void StaffInfo::Load(std::string_view text)
{
    LoadTagged(*this, text, kStaffFields);
}
