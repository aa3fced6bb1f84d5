#include "model/RecordHeader.h"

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
    writer.PutString('1', sourceCode);
    writer.PutString('2', sourceCode2);
    writer.PutString('C', dataCode);
    writer.PutString('E', errorCode);
    writer.PutInt('G', errorGroup);
    writer.PutString('B', remarks);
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
    sourceCode = reader.GetView('1');
    sourceCode2 = reader.GetView('2');
    dataCode = reader.GetView('C');
    errorCode = reader.GetView('E');
    errorGroup = reader.GetInt('G', 0);
    remarks = reader.GetView('B');
}
