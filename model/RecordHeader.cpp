/*
 * Turns a record's header into tagged text and back. Save and Load go through the same eleven keys
 * in the same order, so a new member needs a line at the same place in both. The four code texts
 * and the remarks sit together in one part, codes, which Load sets as a whole or resets when all
 * five texts are empty.
 */
#include "model/RecordHeader.h"

#include <algorithm>
#include <iterator>

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"

std::string RecordHeader::Save() const
{
    TaggedFields writer;
    writer.PutInt('T', dataKind);
    writer.PutBoolField('e', flagE);
    writer.PutBoolField('o', mainLineEditable);
    writer.PutInt('A', autoCode);
    writer.PutString('F', sourceFile);
    writer.PutString('1', codes->sourceCode);
    writer.PutString('2', codes->sourceCode2);
    writer.PutString('C', codes->dataCode);
    writer.PutString('E', codes->errorCode);
    writer.PutInt('G', errorGroup);
    writer.PutString('B', codes->remarks);
    return writer.TakeBuffer();
}

void RecordHeader::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    TaggedFields reader(text);  // every member is read below: no need to clear first
    dataKind = reader.GetInt('T', 0);
    flagE = reader.GetBool('e', true);
    mainLineEditable = reader.GetBool('o', true);
    autoCode = reader.GetInt('A', 0);
    sourceFile = reader.GetView('F');
    // Asked for in the order the fields stand, so the text is walked once.
    const std::string_view code1 = reader.GetView('1');
    const std::string_view code2 = reader.GetView('2');
    const std::string_view dataCode = reader.GetView('C');
    const std::string_view errorCode = reader.GetView('E');
    errorGroup = reader.GetInt('G', 0);
    // The position in this array decides which argument of RecordCodes a text becomes, 0 for the
    // source code up to 4 for the remarks. "B" is read last because it stands after "G" in the
    // text.
    const std::string_view read[] = {code1, code2, dataCode, errorCode, reader.GetView('B')};
    if (std::all_of(std::begin(read), std::end(read), [](auto text) { return text.empty(); })) {
        codes.Reset();
    } else {
        codes.Set(RecordCodes{std::string(read[0]), std::string(read[1]), std::string(read[2]),
                              std::string(read[3]), std::string(read[4])});
    }
}
