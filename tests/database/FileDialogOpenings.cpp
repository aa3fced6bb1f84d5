/*
 * Brings up file and folder dialogs by the commands that lead to them. Each entry of the table
 * pairs the dialog that owns the command with the steps that get there, and the opener runs one
 * entry, letting the caller act on the owner just before the command.
 */
#include "FileDialogOpenings.h"

#include "app/collection/CodeTableDialog.h"
#include "database/DatabaseDialog.h"
#include "database/DatabaseIds.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "platform/windows/TestHooks.h"

namespace filedialogs {

namespace {

std::function<void(Dialog&)> Menu(int id)
{
    return [id](Dialog& d) {
        TestHooks::ChooseMenuItem(d, id);
        TestHooks::PumpEvents();
    };
}

std::function<void(Dialog&)> Button(int id)
{
    return [id](Dialog& d) {
        TestHooks::ClickItem(d, id);
        TestHooks::PumpEvents();
    };
}

// A button of the code table dialog that leaves the table shown for another: a table with
// rows asks first whether to leave them.
std::function<void(Dialog&)> TableButton(int id)
{
    return [id](Dialog& d) {
        // The cast is unchecked, so this step fits only entries owned by the code table dialog.
        const CodeTable* table = static_cast<CodeTableDialog&>(d).table;
        if (table != nullptr && table->GetCount() > 0) {
            // Queued before the click, which raises the question, and only for a table with rows,
            // so that no answer is left over.
            TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        }
        TestHooks::ClickItem(d, id);
        TestHooks::PumpEvents();
    };
}

}  // namespace

std::vector<FileDialogOpening> Openings()
{
    using namespace DatabaseIds;
    constexpr int kDatabase = DatabaseDialog::kResourceId;
    constexpr int kTable = CodeTableDialog::kResourceId;
    constexpr int kEditor = RecordEditDialog::kResourceId;
    // Empty braces in third place mean that the command runs on the database window itself.
    return {
        {"開く", kDatabase, {}, Menu(kOpen)},
        {"追加するSGFファイルを選択", kDatabase, {}, Menu(kAddSgf)},
        {"複写先のファイルを選択", kDatabase, {}, Menu(kCopyToCollection)},
        {"SGFファイルを出力するフォルダを選択して下さい", kDatabase, {}, Menu(kExportSgf)},
        {"作成するテーブル名を入力して下さい", kTable, Menu(kEditEventTable),
         TableButton(CodeTableDialog::kNewId)},
        {"テーブルを選択して下さい", kTable, Menu(kEditPlayerTable),
         TableButton(CodeTableDialog::kChooseId)},
        {"保存するファイル名を入力して下さい", kEditor, Button(kEditButton),
         Menu(RecordEditCommandSet::kSavePicture)},
    };
}

void Open(DatabaseDialog& window, const FileDialogOpening& opening,
          const std::function<void(Dialog& owner)>& before)
{
    auto act = [&](Dialog& owner) {
        before(owner);
        opening.command(owner);
    };
    if (!opening.reach) {
        act(window);
        return;
    }
    // Set before the reaching step, which opens the owner; the hook holds references to locals, so
    // it must run before this function returns.
    TestHooks::OnDialogOpen(opening.ownerResourceId, [&](Dialog& owner) {
        act(owner);
        owner.EndDialog(DialogResult::Cancel);
    });
    opening.reach(window);
}

}  // namespace filedialogs
