/*
 * Stores a problem's statement, note and level as tagged text and reads them back.
 */
#include "model/info/ProblemInfo.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"

std::string ProblemInfo::Save() const
{
    TaggedFields writer;
    writer.PutInt('T', statement);
    writer.PutString('I', note);
    writer.PutInt('L', level);
    return writer.TakeBuffer();
}

void ProblemInfo::Load(std::string_view text)
{
    if (StrUtil::IsBlank(text)) {
        Clear();
        return;
    }
    // The key list must name each tag read below; a missing number becomes 0, which means none.
    TaggedFields reader(text, "TIL");  // every member is read below: no need to clear first
    statement = reader.GetInt('T', 0);
    note = reader.GetView('I');
    level = reader.GetInt('L', 0);
}
