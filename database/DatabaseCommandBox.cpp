// The command box (edit 1172 with its default button "J"): a row to jump to, a search, or one
// of a few hidden commands.
#include "database/DatabaseDialog.h"
#include "foundation/text/StrUtil.h"

namespace {

constexpr int kGameRecordKind = 9;

}  // namespace

// Takes the text as a row number or a prefixed search first, and as a hidden command after that.
// Both kinds of lookup leave a row in target, counted from 1, where 0 means no match. The searched
// flag separates a search that failed, which is reported in the box, from text that means nothing,
// which is cleared.
void DatabaseDialog::OnCommandBox()
{
    const std::string text = commandBox.GetText();
    const int start = listModel.pager.cursor;
    const SelectionView& view = listModel.view;
    const std::string rest = StrUtil::MidFrom(text, 2);
    captionHold = 0;
    int target = 0;
    bool searched = false;
    // A number starts with none of the letters or signs tested below, so the switch leaves its
    // target alone.
    if (StrUtil::IsNumeric(text)) {
        target = StrUtil::ToInt(text);
        searched = true;
    }
    switch (text.empty() ? 0 : text[0]) {
        case 'N':
            // The search begins below the cursor, so that repeating the command steps through the
            // matches; when none is left, it starts again from row 1.
            target = view.FindPersonName(rest, start + 1);
            target = target > 0 ? target : view.FindPersonName(rest, 1);
            searched = true;
            break;
        case '>':
            target = view.FindHeaderText(rest);
            searched = true;
            break;
        case '?':
            target = listModel.FindUnknownPlayer(start + 1);
            target = target > 0 ? target : listModel.FindUnknownPlayer(1);
            searched = true;
            break;
        case 'S':
            target = view.FindByWinner(StrUtil::ToInt(rest), start + 1);
            searched = true;
            break;
        default:
            break;
    }
    // The hidden commands come before the result is shown, because they leave their own text in
    // the box, which the last branch would otherwise wipe.
    if (RunHiddenCommand(text)) {
        return;
    }
    if (target >= 1) {
        listModel.SetCurrentRow(target);
        RefreshList(false);
    } else if (searched) {
        commandBox.SetText(text + " Not Found");
    } else {
        commandBox.SetText(std::string());
    }
}

// Compares the whole text, case included, and returns true when a command was recognised, even if
// it changed nothing. False lets OnCommandBox go on to its row or search result.
bool DatabaseDialog::RunHiddenCommand(const std::string& text)
{
    if (text == "/sv") {
        commandBox.SetText("System View Mode");
        appConfig->systemView = 1;
        RefreshList(false);
    } else if (text == "/DBaseJoho") {
        OnEditDatabaseInfo();
    } else if (text == "/DTypeKifu") {
        // Each record whose kind changes is marked modified, so that a save writes it anew.
        for (GameRecord& record : document.records.records) {
            // Records already of this kind are skipped and keep their modified flag as it was.
            if (record.header.dataKind != kGameRecordKind) {
                record.header.dataKind = kGameRecordKind;
                record.modified = true;
            }
        }
        modified = 1;
        RefreshList(false);
    } else if (text == "/Gengou") {
        // Only the way dates are shown changes, so the collection is not marked modified.
        columns.eraDates = columns.eraDates ? 0 : 1;
        RefreshList(false);
    } else if (text == "/KisiCode5KetaConv") {
        if (document.ShortenPlayerCodes()) {
            modified = 1;
            RefreshList(false);
            commandBox.SetText("変換完了");
        }
    } else {
        return false;
    }
    return true;
}
