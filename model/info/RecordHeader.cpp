/*
 * Writes a record's header as tagged text and restores it. Plain members are read straight into
 * place, while the five rare codes are gathered first, so that a part is made for them only when
 * one has content.
 */
#include "model/info/RecordHeader.h"

#include <algorithm>
#include <iterator>

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/info/FieldViews.h"

std::string RecordHeader::Save() const
{
    TaggedFields writer;
    writer.PutInt('T', dataKind);
    writer.PutBoolField('e', flagE);
    writer.PutBoolField('o', mainLineEditable);
    writer.PutInt('A', autoCode);
    writer.PutString('F', sourceFile);
    // Reading through the arrow makes no part; without one, the shared empty codes are saved.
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
    const FieldViews fields(text,
                            "TeoAF12CEGB");  // every member is read below: no need to clear first
    dataKind = fields.Int('T', 0);
    flagE = fields.Bool('e', true);
    mainLineEditable = fields.Bool('o', true);
    autoCode = fields.Int('A', 0);
    sourceFile = fields.View('F');
    errorGroup = fields.Int('G', 0);
    // The order must follow the members of RecordCodes, which is filled by position below: a text
    // with only "C" sets read[2] and so dataCode.
    const std::string_view read[] = {fields.View('1'), fields.View('2'), fields.View('C'),
                                     fields.View('E'), fields.View('B')};
    // Dropping the part when all five are empty also removes codes left from an earlier load.
    if (std::all_of(std::begin(read), std::end(read), [](auto text) { return text.empty(); })) {
        codes.Reset();
    } else {
        codes.Set(RecordCodes{std::string(read[0]), std::string(read[1]), std::string(read[2]),
                              std::string(read[3]), std::string(read[4])});
    }
}
