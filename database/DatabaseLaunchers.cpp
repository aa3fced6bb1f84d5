// The database window's launchers: each refuses when its condition fails, hands its window what
// it needs, runs it (LaunchedWindows.cpp) and afterwards marks, clears and refreshes as the
// window's report asks.
#include <string>
#include <vector>

#include "app/shell/HelpLauncher.h"
#include "database/DatabaseDialog.h"
#include "foundation/files/Path.h"

namespace {

constexpr const char* kHelpPage = "Main";

// The names a record takes from the event table, or from the player table.
std::string TableNames(const GameRecord& record, bool eventTable)
{
    if (eventTable) {
        return record.game.event.name;
    }
    std::string names;
    for (const PlayerInfo* person : CollectionDocument::PersonsOf(record.game)) {
        names += (person != nullptr ? person->name : std::string()) + '\n';
    }
    return names;
}

}  // namespace

const StickyNote* DatabaseDialog::CurrentStickyNote() const
{
    const int cursor = listModel.pager.cursor;
    if (!IsStickyNoteList() || !document.notes.notes.IsValidIndex(cursor)) {
        return nullptr;
    }
    return &document.notes.notes[cursor];
}

std::string DatabaseDialog::RankingPath() const
{
    std::string path = document.path;
    return Path(path).GetDirectory() + "game/" + Path(path).GetTitle() + "_gkifu.kg5";
}

void DatabaseDialog::RecordChanged(GameRecord* record)
{
    modified = 1;
    if (record != nullptr) {
        record->modified = true;
    }
    ClearCutRange();
    RefreshList(true);
}

// ---- information and tables -----------------------------------------------------------------

void DatabaseDialog::OnEditDatabaseInfo()
{
    if (OpenDatabaseInfo(document.header).changed) {
        RecordChanged(nullptr);
    }
}

void DatabaseDialog::OnEditDataInfo()
{
    GameRecord* record = listModel.CurrentRecord();
    if (!document.header.editAllowed || record == nullptr) {
        return;
    }
    if (OpenDataInfo(*record).changed) {
        RecordChanged(record);
    }
}

void DatabaseDialog::OnEditGameInfo()
{
    GameRecord* record = listModel.CurrentRecord();
    if (!document.header.editAllowed || record == nullptr) {
        return;
    }
    // The record's own position in the collection, not the cursor's row of a sorted or
    // filtered list: the recent subtitles are those of the records before it.
    if (OpenGameInfo(*record, listModel.CurrentItemValue()).changed) {
        RecordChanged(record);
    }
}

void DatabaseDialog::OnEditLifeDeathClass()
{
    DialogContext context;
    FillDialogContext(context);
    const LaunchResult result = OpenLifeDeathClass(context, listModel.pager.cursor);
    if (!result.changed) {
        return;
    }
    modified = 1;
    if (GameRecord* record = listModel.CurrentRecord()) {
        record->modified = true;
    }
    ClearCutRange();
    if (result.row > 0) {
        listModel.pager.SetCursor(result.row);
    }
    // OK stored the record the dialog ended on, which need not be the one it started on: it is
    // marked too, or a save would write its line as it was read.
    if (GameRecord* record = listModel.CurrentRecord()) {
        record->modified = true;
    }
    RefreshList(true);
}

void DatabaseDialog::OnBulkEdit()
{
    if (OpenBulkEdit(listModel.GetSelection()).changed) {
        RecordChanged(nullptr);
    }
}

void DatabaseDialog::OnListEdit()
{
    if (OpenListEdit(listModel.GetSelection()).changed) {
        RecordChanged(nullptr);
    }
}

void DatabaseDialog::OnEditCodeTable(bool eventTable)
{
    CodeTable& table = eventTable ? document.eventTable : document.playerTable;
    OpenCodeTable(table, eventTable);
    if (!table.modified) {
        return;
    }
    std::vector<std::string> before;
    before.reserve(document.records.records.size());
    for (const GameRecord& record : document.records.records) {
        before.push_back(TableNames(record, eventTable));
    }
    if (eventTable) {
        document.ResolveEventCodes();
    } else {
        document.ResolvePlayerCodes();
    }
    // A record whose name followed the table is marked, so that a save writes the new name
    // rather than the line as it was read.
    for (size_t i = 0; i < before.size(); ++i) {
        GameRecord& record = document.records.records[i];
        if (TableNames(record, eventTable) != before[i]) {
            record.modified = true;
        }
    }
    RecordChanged(nullptr);
}

void DatabaseDialog::OnStickNote()
{
    GameRecord* record = listModel.CurrentRecord();
    if (record == nullptr) {
        return;
    }
    if (OpenNoteText(*record).changed) {
        document.notes.modified = true;
        modified = 1;
        ReapplyView();
        ClearCutRange();
        RefreshList(true);
    }
}

void DatabaseDialog::OnDisplaySettings()
{
    OpenDisplaySettings();
    RefreshList(true);
}

void DatabaseDialog::OnLifeDeathMenu()
{
    DialogContext context;
    FillDialogContext(context);
    OpenLifeDeathMenu(context);
}

void DatabaseDialog::OnPlayerResults()
{
    OpenPlayerResults();
}

void DatabaseDialog::OnOverallInfo()
{
    int initialMove = appConfig->overallInfoStartMove;
    // The dialog lists the whole collection in its own order: it starts on the current
    // record's place there, not on the cursor's row of a sorted or filtered list.
    const int position = listModel.CurrentItemValue();
    const int startEntry = position > 0 ? position : listModel.pager.cursor;
    if (OpenOverallInfo(startEntry, initialMove).changed) {
        modified = 1;
        RefreshList(true);
    }
    appConfig->overallInfoStartMove = initialMove;
}

void DatabaseDialog::OnAbout()
{
    OpenAbout();
}

void DatabaseDialog::OnHelpCommand()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
}

void DatabaseDialog::OnSearch()
{
    if (!OpenSearch().changed) {
        return;
    }
    columns.sortField = 0;
    listModel.ApplySearch();
    listModel.SetCurrentRow(1);
    columns.ClearSort();
    ClearCutRange();
    RefreshList(true);
}

// ---- viewers and games ----------------------------------------------------------------------

// After a viewer of the current record: the sticky-note list is rebuilt (the viewer may have
// added a note) and the list redrawn without its cut marks.
void DatabaseDialog::AfterViewer()
{
    if (IsStickyNoteList()) {
        ReapplyView();
    }
    ClearCutRange();
    RefreshList(true);
}

void DatabaseDialog::OnReplay()
{
    if (!listModel.HasCurrentRecord()) {
        return;
    }
    DialogContext context;
    FillDialogContext(context);
    const StickyNote* note = CurrentStickyNote();
    OpenReplay(context, note != nullptr ? note->t : std::string());
    AfterViewer();
}

void DatabaseDialog::OnRecordGame()
{
    if (!listModel.HasCurrentRecord()) {
        return;
    }
    DialogContext context;
    FillDialogContext(context);
    OpenRecordGame(context, RankingPath());
    AfterViewer();
}

void DatabaseDialog::OnGeneralGame()
{
    if (!AskSave()) {
        return;
    }
    DialogContext context;
    FillDialogContext(context);
    OpenGameSelect(context);
}

void DatabaseDialog::OnRecordEdit()
{
    if (!document.header.editAllowed || !listModel.HasCurrentRecord()) {
        return;
    }
    DialogContext context;
    FillDialogContext(context);
    const StickyNote* note = CurrentStickyNote();
    if (OpenRecordEditor(context, note != nullptr ? note->t : std::string()).changed) {
        modified = 1;
        if (context.record != nullptr) {
            context.record->modified = true;
        }
    }
    AfterViewer();
}

// ---- the picture ----------------------------------------------------------------------------

void DatabaseDialog::ShowGuiPicture()
{
    if (!appConfig->guiPictureOn) {
        guiPictureWnd.Show(false);
        return;
    }
    guiPictureWnd.Show(true);
    guiPictureWnd.LoadPicture(environment->bitmapFolder + appConfig->guiPicture,
                              environment->pictureRefusals.get());
    const PixelRect client = ClientRect();
    guiPictureWnd.MoveWindow(0, 0, client.Width() - 200, client.Height() - 400, false);
}
