/*
 * Keeps settings as an ordered list of text pairs and converts them to and from typed values and
 * one tagged text. Every typed setter ends in Set and every lookup in IndexOf, so the rule that
 * the first entry with a key counts is kept in one place. The Io methods let one routine serve for
 * both saving and loading: the direction decides whether the caller's variable is written to the
 * list or filled from it. Escaping belongs to the line form alone, so lookups compare plain keys.
 */
#include "foundation/text/PropertyList.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "foundation/text/Tokenizer.h"

namespace {

// A lone lead byte at the end of an escaped key would take the "=" after it for its trail
// byte; the mark after it keeps them apart, and the unescape drops it again.
std::string EscapeKey(std::string_view key)
{
    std::string escaped = StrUtil::Escape(key);
    // State 1 at the last byte means a lead byte with no trail; a complete pair ends in state 2
    // and needs no mark.
    if (!escaped.empty() && StrUtil::DbcsState(escaped, StrUtil::Length(escaped)) == 1) {
        escaped += StrUtil::kLoneLeadMark;
    }
    return escaped;
}

}  // namespace

void PropertyEntry::ParseLine(std::string_view line, bool escape)
{
    // Stepping by characters: an "=" right after a lead byte belongs to that character.
    const int equals = StrUtil::FindCharFrom(line, '=', 1);
    // The position is 1-based, so used as an offset it already points past the "=": for "a=b=c" it
    // is 2, the key is "a" and the value "b=c".
    std::string_view rawKey = equals == 0 ? line : line.substr(0, equals - 1);
    std::string_view rawValue = equals == 0 ? std::string_view() : line.substr(equals);
    key = escape ? StrUtil::Unescape(rawKey) : std::string(rawKey);
    value = escape ? StrUtil::Unescape(rawValue) : std::string(rawValue);
}

std::string PropertyEntry::FormatLine(bool escape) const
{
    if (!escape) {
        return key + "=" + value;
    }
    return EscapeKey(key) + "=" + StrUtil::Escape(value);
}

int PropertyList::IndexOf(std::string_view key) const
{
    // A scan from the front, so an entry that repeats an earlier key is never found.
    for (int i = 1; i <= GetCount(); ++i) {
        if ((*this)[i].key == key) {
            return i;
        }
    }
    return 0;
}

void PropertyList::Set(std::string_view key, std::string_view value)
{
    int i = IndexOf(key);
    // Only the first entry changes; later ones with the same key keep their old values.
    if (i != 0) {
        (*this)[i].value = value;
        return;
    }
    Add(PropertyEntry{std::string(key), std::string(value)});
}

void PropertyList::SetInt(std::string_view key, int value)
{
    Set(key, StrUtil::FromInt(value));
}

void PropertyList::SetLong(std::string_view key, long value)
{
    Set(key, StrUtil::FromLong(value));
}

void PropertyList::SetBool(std::string_view key, bool value)
{
    Set(key, value ? "1" : "0");
}

std::string PropertyList::Get(std::string_view key, std::string_view defaultValue) const
{
    int i = IndexOf(key);
    return i != 0 ? (*this)[i].value : std::string(defaultValue);
}

std::string PropertyList::GetString(std::string_view key, std::string_view defaultValue) const
{
    return Get(key, defaultValue);
}

std::string PropertyList::GetStringOr(std::string_view key, std::string_view defaultValue) const
{
    return Get(key, defaultValue);
}

int PropertyList::GetInt(std::string_view key, int defaultValue) const
{
    int i = IndexOf(key);
    // The default stands in for a missing key alone: an entry whose value is empty is converted
    // and gives 0.
    return i != 0 ? StrUtil::ToInt((*this)[i].value) : defaultValue;
}

long PropertyList::GetLong(std::string_view key, long defaultValue) const
{
    int i = IndexOf(key);
    return i != 0 ? StrUtil::ToLong((*this)[i].value) : defaultValue;
}

bool PropertyList::GetBool(std::string_view key, bool defaultValue) const
{
    int i = IndexOf(key);
    // An entry with an empty value reads as false even when the default is true.
    return i != 0 ? StrUtil::IsTrue((*this)[i].value) : defaultValue;
}

void PropertyList::GetInto(std::string_view key, std::string& text) const
{
    int i = IndexOf(key);
    if (i != 0) {
        text = (*this)[i].value;
    }
}

void PropertyList::IoBool(int direction, std::string_view key, bool& value)
{
    if (direction == 1) {
        SetBool(key, value);
    } else {
        value = GetBool(key, value);
    }
}

void PropertyList::IoBool(int direction, std::string_view key, uint8_t& value)
{
    // The byte comes back as 0 or 1 in both directions: a 5 is stored as "1", and the variable
    // itself becomes 1.
    bool flag = value != 0;
    IoBool(direction, key, flag);
    value = flag ? 1 : 0;
}

void PropertyList::IoInt(int direction, std::string_view key, int& value)
{
    if (direction == 1) {
        SetInt(key, value);
    } else {
        value = GetInt(key, value);
    }
}

void PropertyList::IoLong(int direction, std::string_view key, long& value)
{
    if (direction == 1) {
        SetLong(key, value);
    } else {
        value = GetLong(key, value);
    }
}

void PropertyList::IoString(int direction, std::string_view key, std::string& value)
{
    if (direction == 1) {
        Set(key, value);
    } else {
        GetInto(key, value);
    }
}

void PropertyList::FromTaggedText(std::string_view text)
{
    Clear();
    TaggedFields fields(text);
    while (fields.HasMore()) {
        PropertyEntry entry;
        entry.ParseLine(fields.Next(), true);
        // Added without a lookup, unlike Set, so entries that share a key all survive in their
        // order.
        Add(std::move(entry));
    }
}

std::string PropertyList::ToTaggedText() const
{
    TaggedFields fields;
    for (const PropertyEntry& entry : *this) {
        // Escaped to match FromTaggedText, which unescapes each line; the two flags must stay
        // equal.
        fields.PutText(entry.FormatLine(true));
    }
    return fields.GetBuffer();
}

void PropertyList::IoFlagNumber(int direction, std::string_view key, bool& flag, int& number)
{
    // Any non-zero direction stores here, while the other Io methods store on 1 alone: a 2 would
    // write here and read there.
    if (direction != 0) {
        // True and 20 give "1,20,", the two fields that the reading below takes as tokens 1 and 2.
        Set(key, std::string(flag ? "1" : "0") + "," + StrUtil::FromInt(number) + ",");
        return;
    }
    int i = IndexOf(key);
    if (i == 0) {
        return;
    }
    Tokenizer tokens;
    tokens.Append((*this)[i].value);
    flag = StrUtil::IsTrue(tokens.GetToken(1));
    number = StrUtil::ParseIntField(tokens.GetToken(2), 1, 999);
}
