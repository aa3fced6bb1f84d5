/*
 * Writes the life-and-death classification of a problem as tagged text and reads it back. Save and
 * Load visit the keys in one order, and the key list handed to the reader repeats it, so a new
 * member has to be added in three places.
 */
#include "model/info/Classification.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"

std::string Classification::Save() const
{
    TaggedFields writer;
    writer.PutBool('a', corner);
    writer.PutBool('b', side);
    writer.PutBool('c', centre);
    writer.PutBool('d', line2);
    writer.PutBool('e', line3);
    writer.PutBool('f', line4);
    writer.PutBool('g', line5);
    writer.PutInt('j', length2);
    writer.PutInt('k', length3);
    writer.PutInt('l', length4);
    writer.PutInt('m', length5);
    // The digits are keys, not values: "1" to "4" stand for these four flags.
    writer.PutBool('1', basic);
    writer.PutBool('2', general);
    writer.PutBool('3', special);
    writer.PutBool('4', otherTesuji);
    writer.PutBool('p', haneDescent);
    writer.PutBool('q', liberties);
    writer.PutBool('r', variation);
    writer.PutString('s', textS);
    writer.PutString('t', textT);
    writer.PutString('u', textU);
    // Keys differ by case: "B" is Black's result, while "b" above is the side flag.
    writer.PutInt('B', blackResult);
    writer.PutInt('W', whiteResult);
    return writer.TakeBuffer();
}

void Classification::Load(std::string_view text)
{
    // A blank text gives the same values as the defaults below: false, 0 and empty texts.
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    // Every member is read below: no need to clear first.
    TaggedFields reader(text, "abcdefgjklm1234pqrstuBW");
    corner = reader.GetBool('a', false);
    side = reader.GetBool('b', false);
    centre = reader.GetBool('c', false);
    line2 = reader.GetBool('d', false);
    line3 = reader.GetBool('e', false);
    line4 = reader.GetBool('f', false);
    line5 = reader.GetBool('g', false);
    length2 = reader.GetInt('j', 0);
    length3 = reader.GetInt('k', 0);
    length4 = reader.GetInt('l', 0);
    length5 = reader.GetInt('m', 0);
    basic = reader.GetBool('1', false);
    general = reader.GetBool('2', false);
    special = reader.GetBool('3', false);
    otherTesuji = reader.GetBool('4', false);
    haneDescent = reader.GetBool('p', false);
    liberties = reader.GetBool('q', false);
    variation = reader.GetBool('r', false);
    // Assigning a view to a std::string copies the characters, so the members do not depend on the
    // text after Load.
    textS = reader.GetView('s');
    textT = reader.GetView('t');
    textU = reader.GetView('u');
    blackResult = reader.GetInt('B', 0);
    whiteResult = reader.GetInt('W', 0);
}
