/*
 * Passes phrase picking and the counting of used comments on to the phrase table, treating an
 * absent table as nothing to do.
 */
#include "editor/StockPhrases.h"

#include "app/pickers/ListSelectDialog.h"
#include "formats/collection/CodeTable.h"
#include "foundation/text/StrUtil.h"

bool StockPhrases::Pick(Window* parent, AppEnvironment* environment, CodeTable* phrases,
                        std::string& text)
{
    // The null test has to come first, because the table is dereferenced after it.
    return phrases != nullptr && ListSelectDialog::PickPhrase(parent, environment, *phrases, text);
}

void StockPhrases::Add(CodeTable* phrases, const std::string& comment)
{
    if (phrases == nullptr || StrUtil::IsBlank(comment)) {
        return;
    }
    phrases->CountUse(comment, false);
    phrases->modified = true;
}
