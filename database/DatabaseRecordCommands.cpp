// The database window's commands that change the records or the shape of the list.
#include <algorithm>
#include <map>

#include "database/DatabaseDialog.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/StoneColor.h"
#include "platform/system/BusyGuard.h"
#include "platform/windows/MessageBox.h"

namespace {

constexpr const char* kDeleteQuestion = "データを削除します";
constexpr const char* kOverwriteQuestion = "データを上書きします";
// OnCheckCandidates skips exactly two characters when it takes the mark out, so a mark of another
// length needs a change there too.
constexpr const char* kCandidateMark = "Kh";

// Compares plain char values, so full-width digits do not count; OnConvertOldClassicInfo makes
// them half-width first.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the text is exactly `digits` digits followed by the suffix.
bool IsNumberWith(const std::string& text, int digits, const std::string& suffix)
{
    // Comparing the length first rules out extra text and keeps the digit loop inside the string:
    // with two digits and the suffix 目, "12目" fits, while "7目" and "12目半" do not.
    if (StrUtil::Length(text) != digits + StrUtil::Length(suffix)) {
        return false;
    }
    for (int i = 0; i < digits; ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
    }
    return StrUtil::EndsWith(text, suffix);
}

}  // namespace

// The remarks of an old classical record that only say the margin or the move count become
// fields of the result. True when the result changed.
bool DatabaseDialog::ConvertOldRemarks(GameResult& result)
{
    // Only a result whose manner is still the unspecific one is converted, so a margin or manner
    // entered properly is not overwritten.
    if (result.manner != GameResult::kOtherManner || StrUtil::IsBlank(result.remarks)) {
        return false;
    }
    std::string& remarks = result.remarks.Edit();
    // "7目" becomes a counted result with margin 7, while "7目半" fits neither length and stays a
    // remark. The remark is emptied once its content is in the fields, so a second run finds
    // nothing to convert.
    for (int digits : {1, 2}) {
        if (IsNumberWith(remarks, digits, "目")) {
            result.manner = GameResult::kCounted;
            // The suffix is still attached, so the conversion relies on ToInt stopping at the
            // first character that is no digit.
            result.margin = StrUtil::ToInt(remarks);
            remarks.clear();
            return true;
        }
    }
    for (int digits : {3, 4}) {
        if (IsNumberWith(remarks, digits, "手完")) {
            // A winner already known is kept; only a missing one is filled in. The manner stays as
            // it was: "245手完" sets just the move count of 245.
            if (result.winner == 0) {
                result.winner = GameResult::kOtherWinner;
            }
            result.moves = StrUtil::ToInt(remarks);
            remarks.clear();
            return true;
        }
    }
    return false;
}

// ---- new records ----------------------------------------------------------------------------

void DatabaseDialog::InsertNewEntry(int position)
{
    // The position is a place in the collection counted from 1, and may be one past the last
    // record. The new record starts empty and takes only the kind, the main-line setting, board
    // size, komi and first player from the record above; without one, the configured kind applies.
    GameRecord record;
    record.Clear();
    record.header.dataKind = appConfig->newRecordKind;
    if (const GameRecord* above = listModel.RecordAt(position - 1)) {
        record.header.dataKind = above->header.dataKind;
        record.header.mainLineEditable = above->header.mainLineEditable;
        record.game.rules.boardSize = above->game.rules.boardSize;
        record.game.rules.komi = above->game.rules.komi;
        record.game.rules.firstPlayer = above->game.rules.firstPlayer;
    }
    document.InsertRecord(position, record);
    // The records behind the new one have moved by one, so their stored positions are renewed
    // before the view is built from them.
    document.StorePositions();
    listModel.pager.cursor = position;
    ReapplyView();
    ClearCutRange();
    RefreshList(true);
    modified = 1;
    // The dialogs open on the current record, so this has to wait until the cursor and the view
    // stand on the new one. Any text not starting with D or T leaves the record as it is.
    const std::string kind = addKindBox.GetText();
    if (StrUtil::StartsWith(kind, "D")) {
        OnEditDataInfo();
    } else if (StrUtil::StartsWith(kind, "T")) {
        OnEditGameInfo();
    }
}

void DatabaseDialog::OnInsertEntry()
{
    if (!document.header.editAllowed || !document.header.moveAllowed) {
        return;
    }
    // A value of 0 means there is no current record, as in an empty list; the new one then goes to
    // the end, which is place 1 in an empty collection.
    const int position = listModel.CurrentItemValue();
    InsertNewEntry(position > 0 ? position : document.records.GetCount() + 1);
    ClearCutRange();
}

void DatabaseDialog::OnAppendEntry()
{
    if (!document.header.editAllowed || !document.header.moveAllowed) {
        return;
    }
    InsertNewEntry(document.records.GetCount() + 1);
}

// ---- delete, move -------------------------------------------------------------------------

void DatabaseDialog::OnDeleteEntry()
{
    if (!document.header.editAllowed || !document.header.moveAllowed) {
        return;
    }
    // Any answer but OK, closing the box included, leaves the records as they are.
    if (Ask(kDeleteQuestion, MessageBoxFlags::OkCancel | MessageBoxFlags::IconQuestion) !=
        DialogResult::Ok) {
        return;
    }
    DeleteSelectedRows();
    ClearCutRange();
    RefreshList(true);
}

// Leaves the cut marks and the redraw to the caller. The sort is repeated in its present
// direction, so that the shorter list stays in order.
void DatabaseDialog::DeleteSelectedRows()
{
    listModel.DeleteSelectedRecords();
    if (columns.sortField != 0) {
        SortByColumn(columns.sortField, false, false);
    }
    modified = 1;
}

// The block of selected rows moves as a whole; it must not start on the first row (whichever
// end of the selection the cursor is on).
void DatabaseDialog::OnMoveEntryUp()
{
    // The range has its smaller row first, whichever way the selection was drawn.
    const Range rows = listModel.GetSelectedRange();
    ListPager& pager = listModel.pager;
    if (!document.header.moveAllowed || pager.cursor < 2 || rows.min < 2) {
        return;
    }
    listModel.MoveRowRange(rows.min, rows.max, -1);
    modified = 1;
    // A block at the top of the page would leave it: with top 26, rows 26 to 28 become 25 to 27,
    // so the page moves up by one as well.
    if (rows.min == pager.top) {
        pager.LineUp();
    }
    // The extent stays as it is, so moving the cursor alone keeps the same records selected, and
    // the command can be repeated.
    --pager.cursor;
    ClearCutRange();
    RefreshList(true);
}

void DatabaseDialog::OnMoveEntryDown()
{
    const Range rows = listModel.GetSelectedRange();
    ListPager& pager = listModel.pager;
    // A block that reaches the last row of the view has nowhere to go.
    if (!document.header.moveAllowed || rows.max >= listModel.view.Count()) {
        return;
    }
    listModel.MoveRowRange(rows.min, rows.max, 1);
    modified = 1;
    // The counterpart of the upward move: a block ending on the page's last row takes the page
    // down with it.
    if (rows.max == pager.LastVisible()) {
        pager.LineDown();
    }
    ++pager.cursor;
    ClearCutRange();
    RefreshList(true);
}

// ---- copy, paste, cut -----------------------------------------------------------------------

void DatabaseDialog::OnCopy()
{
    const GameRecord* record = listModel.CurrentRecord();
    if (record == nullptr) {
        return;
    }
    clipboard.Clear();
    // OnPaste goes by this flag, so it is set together with the record.
    clipboard.hasRecord = 1;
    clipboard.record = *record;
    ClearCutRange();
    RefreshList(true);
}

// The pasted record takes the target's place and a new record code, so that it is never taken
// for the record it was copied from.
void DatabaseDialog::OnPaste()
{
    if (!document.header.moveAllowed || !clipboard.hasRecord) {
        return;
    }
    if (Ask(kOverwriteQuestion, MessageBoxFlags::OkCancel | MessageBoxFlags::IconQuestion) !=
        DialogResult::Ok) {
        return;
    }
    // The place in the collection, not the row of a sorted or filtered list; 0 means there is no
    // record to overwrite.
    const int position = listModel.CurrentItemValue();
    if (position == 0) {
        return;
    }
    GameRecord& target = document.records[position];
    target = clipboard.record;
    // The assignment brought the source's position along; the target's own is put back, since the
    // record stays where it is.
    target.position = position;
    target.header.autoCode = 0;
    document.AssignRecordCodes(true);
    modified = 1;
    RefreshList(true);
}

void DatabaseDialog::OnCut()
{
    if (!document.header.moveAllowed) {
        return;
    }
    // Nothing is removed yet: only the list rows are remembered, and OnInsertCut moves them later.
    // Commands that change the order or the number of rows clear the range, as it would otherwise
    // point at other records.
    cutRange = listModel.GetSelectedRange();
    clipboard.Clear();
    RefreshList(true);
}

void DatabaseDialog::OnInsertCut()
{
    // A bound of 0 means that nothing has been cut.
    if (!document.header.moveAllowed || cutRange.min == 0 || cutRange.max == 0) {
        return;
    }
    ListPager& pager = listModel.pager;
    const int count = cutRange.max - cutRange.min + 1;
    listModel.ApplyToRange(cutRange.min, cutRange.max, pager.cursor);
    pager.extent = count;
    // Taking the block out from above the cursor shifts the cursor's row up. With rows 3 to 5 cut
    // and the cursor on 10, the block ends on rows 7 to 9, so the cursor goes to 7 and an extent
    // of 3 selects it. With the cursor above the cut rows it already stands right.
    if (pager.cursor > cutRange.min) {
        pager.cursor -= count;
    }
    modified = 1;
    ClearCutRange();
    RefreshList(true);
}

// Records that come back are a change like any other: the collection is marked modified, so
// that they are not lost when the program ends without a question.
void DatabaseDialog::OnUndelete()
{
    const int stepsBefore = listModel.currentStep;
    listModel.HistoryBack();
    if (columns.sortField != 0) {
        SortByColumn(columns.sortField, false, false);
    }
    // An unchanged step means there was nothing to bring back, and the collection is not marked
    // for it.
    if (listModel.currentStep != stepsBefore) {
        modified = 1;
    }
    RefreshList(true);
}

// ---- codes, layout, checks ------------------------------------------------------------------

void DatabaseDialog::OnReassignACode()
{
    // The old codes must be gathered before the reset wipes them. They stand in collection order,
    // which lets RenumberStickyNotes pair each with the new code of the same record.
    IntArray oldCodes;
    for (const GameRecord& record : document.records.records) {
        oldCodes.Add(record.header.autoCode);
    }
    document.ResetRecordCodes();
    document.AssignRecordCodes(false);
    RenumberStickyNotes(oldCodes);
    modified = 1;
    ClearCutRange();
    RefreshList(true);
}

// Each note follows its record to the record's new code; a note whose record is gone gets 0.
void DatabaseDialog::RenumberStickyNotes(const IntArray& oldCodes)
{
    std::map<int, int> newCodes;
    for (int i = 1; i <= oldCodes.GetCount(); ++i) {
        // Should an old code occur twice, emplace keeps the first record's entry and the note
        // follows that one.
        newCodes.emplace(oldCodes[i], document.records[i].header.autoCode);
    }
    for (StickyNote& note : document.notes.notes) {
        const auto found = newCodes.find(note.recordCode);
        // A note with code 0 belongs to no record and stays so, even if some record had the old
        // code 0.
        const int code = note.recordCode != 0 && found != newCodes.end() ? found->second : 0;
        if (code != note.recordCode) {
            note.recordCode = code;
            document.notes.modified = true;
        }
    }
}

void DatabaseDialog::OnAttachDisplaySettings()
{
    // The column settings are stored as text in the database's header and reach the file with the
    // next save; the list looks the same, so it is not redrawn.
    document.header.listSettings = columns.ToText();
    modified = 1;
}

void DatabaseDialog::OnCheckCandidates()
{
    const std::string question =
        "候補評価と局面評価の矛盾をチェックして、エラーコードに\"Kh\"を付加します。" +
        StrUtil::NewLine() +
        "（最終局面全てに局面評価が設定されていない場合エラー扱いになります）" +
        StrUtil::NewLine() + "実行しますか？";
    if (Ask(question, MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion) !=
        DialogResult::Yes) {
        return;
    }
    int errors = 0;
    {
        // The block ends the guard before the list is refreshed and the result is shown.
        BusyGuard busy(&document);
        progressShown = 1;
        for (int i = 1; i <= document.records.GetCount(); ++i) {
            progress.SetInt(i);
            GameRecord& record = document.records[i];
            const bool black = record.game.rules.firstPlayer == StoneColor::kBlack;
            const std::string& code = record.header.codes->errorCode;
            // Positions count from 1, and 0 means the mark is absent.
            const int at = StrUtil::Find(code, kCandidateMark);
            if (record.FindEvaluationError(0, black) >= 0) {
                ++errors;
                // The mark is added only where it is missing, so repeated checks do not pile it
                // up; the record is still counted as an error.
                if (at == 0) {
                    record.header.codes.Edit().errorCode = code + kCandidateMark;
                    record.modified = true;
                }
            } else if (at >= 1) {
                // Cuts the mark out and keeps the text on both sides: for "XKhY" the mark is at 2,
                // so "X" and the rest from 4 on give "XY".
                record.header.codes.Edit().errorCode =
                    StrUtil::Mid(code, 1, at - 1) + StrUtil::MidFrom(code, at + 2);
                record.modified = true;
            }
        }
    }
    modified = 1;
    progressShown = 0;
    RefreshList(true);
    // Comes after the refresh, which may write the page caption into the same box and would
    // replace the count.
    commandBox.SetText(StrUtil::FromInt(errors) + "件エラー");
}

void DatabaseDialog::OnDeveloperSpecial() {}

// Each record whose information changes is marked modified, so that a save writes it anew
// instead of the line it was read from.
void DatabaseDialog::OnDeleteDataInfo()
{
    for (GameRecord& record : document.records.records) {
        RecordHeader& h = record.header;
        // A full copy, compared at the end of the loop, so that a record with nothing to delete is
        // not marked.
        const RecordHeader before = h;
        // The data code 'C' stays; the other codes go.
        const std::string dataCode = h.codes->dataCode;
        h.sourceFile.clear();
        h.codes.Reset();
        // The codes are opened for editing again only when there is a data code to put back.
        if (!dataCode.empty()) {
            h.codes.Edit().dataCode = dataCode;
        }
        h.errorGroup = 0;
        if (!(h == before)) {
            record.modified = true;
        }
    }
    modified = 1;
    RefreshList(true);
}

void DatabaseDialog::OnConvertOldClassicInfo()
{
    for (GameRecord& record : document.records.records) {
        EventInfo& event = record.game.event;
        GameResult& result = record.game.result;
        const std::string eventBefore = event.name;
        const GameResult resultBefore = result;
        // The width comes first, since the conversion below knows only half-width digits: a
        // full-width "１２目" must become "12目" before it can be read as a margin of 12.
        StrUtil::ToHalfWidth(event.name);
        if (!result.remarks.empty()) {
            StrUtil::ToHalfWidth(result.remarks.Edit());
        }
        ConvertOldRemarks(result);
        // A mere change of width counts as well, so the result of ConvertOldRemarks alone would
        // not be enough here.
        if (event.name != eventBefore || !(result == resultBefore)) {
            record.modified = true;
        }
    }
    modified = 1;
    RefreshList(true);
}

// ---- sticky notes and subsets ---------------------------------------------------------------

void DatabaseDialog::OnStickyNoteList()
{
    // Read while the old view still stands; OnShowAll returns to this place in the collection.
    returnRow = listModel.CurrentItemValue();
    listModel.search->conditionOn = true;
    listModel.search->listMode = SearchCondition::kStickyNoteList;
    listModel.ApplySearch();
    listModel.SetCurrentRow(1);
    ClearCutRange();
    RefreshList(true);
}

void DatabaseDialog::OnDeleteStickyNote()
{
    // The rows of this list are the indexes of the notes themselves, so the selected range can be
    // used on the notes directly.
    StickyNoteList& notes = document.notes.notes;
    const Range rows = listModel.GetSelectedRange();
    const int first = rows.min;
    if (first < 1 || first > notes.GetCount()) {
        return;
    }
    const int last = std::min(rows.max, notes.GetCount());
    // Runs from the last to the first: removing note 3 first would turn note 4 into note 3, and
    // the loop would then miss it.
    for (int i = last; i >= first; --i) {
        notes.RemoveAt(i);
    }
    document.notes.modified = true;
    modified = 1;
    ReapplyView();
    listModel.SetCurrentRow(first);
    ClearCutRange();
    RefreshList(true);
}

void DatabaseDialog::OnShowAll()
{
    int target = returnRow;
    int remembered = 0;
    // In a sorted list the current record is followed instead of the remembered row. Its position
    // has to be read before the search below replaces the view.
    if (columns.sortField != 0 && listModel.HasCurrentRecord()) {
        remembered = listModel.CurrentRecord()->position;
    }
    listModel.search->conditionOn = false;
    listModel.search->listMode = 0;
    listModel.ApplySearch();
    if (remembered > 0) {
        // The position in the collection is turned into the row it has in the rebuilt view.
        target = listModel.view.FindByNumber(remembered);
    }
    listModel.SetCurrentRow(target);
    ClearCutRange();
    columns.ClearSort();
    RefreshList(true);
    // Used up, so that a later call does not jump back to an old place.
    returnRow = 0;
}

void DatabaseDialog::OnOpenButton()
{
    OnOpen();
}
