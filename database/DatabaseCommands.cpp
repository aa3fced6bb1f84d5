// Which handler each button, menu command and list context item of the database window runs.
#include <array>
#include <utility>

#include "database/DatabaseDialog.h"
#include "database/DatabaseIds.h"

namespace {

using namespace DatabaseIds;
using Handler = void (DatabaseDialog::*)();

// Clicks and list context items meet in RunCommand, which looks ids up in this table after trying
// the paging buttons and a short switch. Several ids may share a handler, as kCopy and kGridCopy
// do, but an id listed twice would run only its first entry. Handlers here take no argument and
// return nothing; commands of another shape belong in the switch.
constexpr std::pair<int, Handler> kHandlers[] = {
    // files
    {kNewCollection, &DatabaseDialog::OnNewCollection},
    {kOpen, &DatabaseDialog::OnOpen},
    {kSaveAs, &DatabaseDialog::OnSaveAs},
    {kSaveEnciphered, &DatabaseDialog::OnSaveEnciphered},
    {kSavePlain, &DatabaseDialog::OnSavePlain},
    {kAddSgf, &DatabaseDialog::OnAddSgf},
    {kAddIgd, &DatabaseDialog::OnAddIgd},
    {kAddKd6, &DatabaseDialog::OnAddKd6},
    {kExportSgf, &DatabaseDialog::OnExportSgf},
    {kExportIgd, &DatabaseDialog::OnExportIgd},
    {kTextOutput, &DatabaseDialog::OnTextOutput},
    {kMoveToCollection, &DatabaseDialog::OnMoveToCollection},
    {kCopyToCollection, &DatabaseDialog::OnCopyToCollection},
    // records
    {kInsertEntry, &DatabaseDialog::OnInsertEntry},
    {kInsertButton, &DatabaseDialog::OnInsertEntry},
    {kAppendEntry, &DatabaseDialog::OnAppendEntry},
    {kAppendButton, &DatabaseDialog::OnAppendEntry},
    {kDeleteEntry, &DatabaseDialog::OnDeleteEntry},
    {kDeleteButton, &DatabaseDialog::OnDeleteEntry},
    {kMoveEntryUp, &DatabaseDialog::OnMoveEntryUp},
    {kUpButton, &DatabaseDialog::OnMoveEntryUp},
    {kMoveEntryDown, &DatabaseDialog::OnMoveEntryDown},
    {kDownButton, &DatabaseDialog::OnMoveEntryDown},
    {kCopy, &DatabaseDialog::OnCopy},
    {kGridCopy, &DatabaseDialog::OnCopy},
    {kPaste, &DatabaseDialog::OnPaste},
    {kGridPaste, &DatabaseDialog::OnPaste},
    {kCut, &DatabaseDialog::OnCut},
    {kGridCut, &DatabaseDialog::OnCut},
    {kInsertCut, &DatabaseDialog::OnInsertCut},
    {kGridInsertCut, &DatabaseDialog::OnInsertCut},
    {kUndelete, &DatabaseDialog::OnUndelete},
    {kReassignACode, &DatabaseDialog::OnReassignACode},
    {kAttachDisplaySettings, &DatabaseDialog::OnAttachDisplaySettings},
    {kCheckCandidates, &DatabaseDialog::OnCheckCandidates},
    {kDeveloperSpecial, &DatabaseDialog::OnDeveloperSpecial},
    {kDeleteDataInfo, &DatabaseDialog::OnDeleteDataInfo},
    {kConvertOldClassicInfo, &DatabaseDialog::OnConvertOldClassicInfo},
    {kNoteListButton, &DatabaseDialog::OnStickyNoteList},
    {kDeleteNoteButton, &DatabaseDialog::OnDeleteStickyNote},
    {kShowAllButton, &DatabaseDialog::OnShowAll},
    {kEndNoteListButton, &DatabaseDialog::OnShowAll},
    // windows
    {kEditDatabaseInfo, &DatabaseDialog::OnEditDatabaseInfo},
    {kEditDataInfo, &DatabaseDialog::OnEditDataInfo},
    {kDataInfoButton, &DatabaseDialog::OnEditDataInfo},
    {kEditGameInfo, &DatabaseDialog::OnEditGameInfo},
    {kGameInfoButton, &DatabaseDialog::OnEditGameInfo},
    {kEditLifeDeathClass, &DatabaseDialog::OnEditLifeDeathClass},
    {kBulkEdit, &DatabaseDialog::OnBulkEdit},
    {kListEdit, &DatabaseDialog::OnListEdit},
    {kStickNote, &DatabaseDialog::OnStickNote},
    {kStickButton, &DatabaseDialog::OnStickNote},
    {kDisplaySettings, &DatabaseDialog::OnDisplaySettings},
    {kLifeDeathMenu, &DatabaseDialog::OnLifeDeathMenu},
    {kPlayerResults, &DatabaseDialog::OnPlayerResults},
    {kOverallInfo, &DatabaseDialog::OnOverallInfo},
    {kAbout, &DatabaseDialog::OnAbout},
    {kHelp, &DatabaseDialog::OnHelpCommand},
    {kSearchButton, &DatabaseDialog::OnSearch},
    {kReplayButton, &DatabaseDialog::OnReplay},
    {kRecordGameButton, &DatabaseDialog::OnRecordGame},
    {kGeneralGameButton, &DatabaseDialog::OnGeneralGame},
    {kEditButton, &DatabaseDialog::OnRecordEdit},
    {kRunButton, &DatabaseDialog::OnCommandBox},
    {kOpenButton, &DatabaseDialog::OnOpenButton},
};

// Kept out of the handler table because one method serves all of these and needs the id to tell
// them apart.
constexpr int kPagingButtons[] = {kFirstPageButton,    kBack100Button,  kBack10Button,
                                  kPreviousPageButton, kNextPageButton, kForward10Button,
                                  kForward100Button,   kLastPageButton};

}  // namespace

// True means the id was recognised, not that its command succeeded. There is no busy test here, so
// callers must make it first, as OnCommand and OnMessage both do.
bool DatabaseDialog::RunCommand(int id)
{
    for (int paging : kPagingButtons) {
        if (id == paging) {
            OnPageButton(id);
            return true;
        }
    }
    // OnSave returns a bool and OnEditCodeTable takes one, so neither fits the Handler type. The
    // result of the save is dropped here; for kEditPlayerTable the comparison passes false.
    switch (id) {
        case kSave:
            OnSave();
            return true;
        case kEditEventTable:
        case kEditPlayerTable:
            OnEditCodeTable(id == kEditEventTable);
            return true;
        default:
            break;
    }
    for (const auto& [command, handler] : kHandlers) {
        if (command == id) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}

// The order of the tests matters: exit and cancel come before the busy test, everything that works
// on the collection after it.
bool DatabaseDialog::OnCommand(int id, int notifyCode)
{
    // Notifications other than clicks go to the base class even while the window is busy.
    if (notifyCode != Notify::Clicked) {
        return BaseDialog::OnCommand(id, notifyCode);
    }
    // No busy test is needed before either way out: OnOK and OnCancel both go through EndWindow,
    // which refuses while busy and asks about unsaved changes.
    if (id == kExitButton || id == kExit) {
        OnOK();
        return true;
    }
    if (id == DialogResult::Cancel) {
        OnCancel();
        return true;
    }
    // Returning true swallows the click, so the base class does not act on it either.
    if (IsBusy()) {
        return true;
    }
    // Only the list is redrawn here; the check box state reaches the configuration later, in
    // StoreChoices.
    if (id == kQuickViewCheck) {
        RefreshList(true);
        return true;
    }
    // The base class gets the id only when RunCommand did not recognise it, so no command runs
    // twice.
    return RunCommand(id) || BaseDialog::OnCommand(id, notifyCode);
}
