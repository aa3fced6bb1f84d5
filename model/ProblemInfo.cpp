/*
 * Stores a problem's statement number, note and level as tagged text and reads them back; Load
 * clears first, so a blank text leaves the cleared state.
 */
#include "model/ProblemInfo.h"

#include "foundation/StrUtil.h"
#include "foundation/TaggedFields.h"

std::string ProblemInfo::Save() const
{
    TaggedFields writer;
    writer.PutInt('T', statement);
    writer.PutString('I', note);
    writer.PutInt('L', level);
    return std::string(writer.Text());
}

void ProblemInfo::Load(const std::string& text)
{
    Clear();
    if (StrUtil::IsBlank(text)) {
        return;
    }
    TaggedFields reader(text);
    statement = reader.GetInt('T', 0);
    note = reader.GetText('I');
    level = reader.GetInt('L', 0);
}
