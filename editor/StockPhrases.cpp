#include "editor/StockPhrases.h"

#include "app/ListSelectDialog.h"
#include "formats/CodeTable.h"
#include "foundation/StrUtil.h"

bool StockPhrases::Pick(Window* parent, AppEnvironment* environment, CodeTable* phrases,
                        std::string& text)
{
    if (phrases == nullptr) {
        return false;
    }
    ListSelectDialog picker(parent);
    picker.environment = environment;
    picker.table = phrases;
    picker.showCode = 0;
    picker.showCount = 0;
    picker.fitColumns = 1;
    picker.allowDelete = 1;
    picker.allowMove = 1;
    picker.DoModal();
    if (!picker.okPressed || picker.chosenRow < 1 || picker.chosenRow > phrases->GetCount()) {
        return false;
    }
    text = phrases->RowAt(picker.chosenRow).name;
    return true;
}

void StockPhrases::Add(CodeTable* phrases, const std::string& comment)
{
    if (phrases == nullptr || StrUtil::IsBlank(comment)) {
        return;
    }
    phrases->CountUse(comment, false);
    phrases->modified = true;
}
