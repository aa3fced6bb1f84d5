#include "formats/collection/DataListModel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "formats/collection/CollectionDocument.h"
#include "foundation/text/PropertyList.h"

namespace {

constexpr const char* kSelectedRowKey = "QormMe選択DtNo";

}  // namespace

void DataListModel::Reset()
{
    search->Reset();
    view = SelectionView();
    pager.cursor = 0;
    undoLog.Clear();
    currentStep = 0;
    lastStep = 0;
    deleted.records.clear();
}

void DataListModel::ApplySearch()
{
    if (document == nullptr) {
        return;
    }
    document->StorePositions();
    Collection& records = document->records;
    if (search->conditionOn && search->listMode == SearchCondition::kStickyNoteList) {
        ShowStickyNotes(records);
    } else {
        ShowMatches(records);
    }
    RefreshPager();
}

// One row per note, in note order; a note whose record is gone gives a row without a record.
void DataListModel::ShowStickyNotes(Collection& records)
{
    IntArray codes;
    document->notes.notes.RecordNumbers(codes);
    SelectionView all(records);
    all.SelectAll();
    view = SelectionView(records);
    for (int i = 1; i <= codes.GetCount(); ++i) {
        view.Add(all.PositionAt(all.FindByRecordCode(codes[i])));
    }
}

void DataListModel::ShowMatches(Collection& records)
{
    view = SelectionView(records);
    records.Signatures()->ServeRecords(static_cast<size_t>(records.GetCount()));
    search->UseSignatures(records.Signatures());
    search->PreparePatterns();
    for (int i = 1; i <= records.GetCount(); ++i) {
        if (search->Matches(records[i])) {
            view.Add(i);
        }
    }
}

void DataListModel::SortByColumn(const IntArray& order)
{
    if (order.GetCount() != view.Count()) {
        return;
    }
    SelectionView sorted = view;
    sorted.Clear();
    for (int i = 1; i <= order.GetCount(); ++i) {
        sorted.Add(view.PositionAt(order[i]));
    }
    view = sorted;
}

GameRecord* DataListModel::RecordAt(int row) const
{
    return view.RecordAtOrNull(row);
}

int DataListModel::CurrentItemValue() const
{
    return view.PositionAt(pager.cursor);
}

Range DataListModel::GetCurrentPosition() const
{
    Range range;
    range.Set(pager.cursor, pager.cursor + pager.extent - 1);
    range.Normalize();
    return range;
}

SelectionView DataListModel::GetSelection() const
{
    const Range range = GetCurrentPosition();
    return view.SubRange(range.min, range.max);
}

void DataListModel::SetCurrentRow(int row)
{
    const int count = view.Count();
    if (row == count + 1) {
        row = count;
    }
    pager.total = count;
    pager.pageSize = kPageSize;
    pager.SetCursor(view.IsValidPosition(row) ? row : 0);
    pager.extent = 1;
}

void DataListModel::RefreshPager()
{
    pager.total = view.Count();
    pager.pageSize = kPageSize;
    pager.ClampCursor();
    pager.ClampSelection();
    pager.EnsureVisible(true);
}

void DataListModel::IoSelectedNumber(PropertyList& list, bool loading)
{
    int row = pager.cursor;
    list.IoInt(loading ? 0 : 1, kSelectedRowKey, row);
    pager.cursor = row;
}

int DataListModel::FindUnknownPlayer(int start) const
{
    if (document == nullptr) {
        return 0;
    }
    const CodeTable& players = document->playerTable;
    for (int row = start < 1 ? 1 : start; row <= view.Count(); ++row) {
        const GameRecord* record = RecordAt(row);
        if (record == nullptr) {
            continue;
        }
        for (const PlayerInfo* person : CollectionDocument::PersonsOf(record->game)) {
            if (!person->code.empty() && players.FindByCode(person->code) == 0) {
                return row;
            }
        }
    }
    return 0;
}

IntArray DataListModel::PositionsOfRows(int first, int last) const
{
    IntArray positions;
    const Collection* records = view.GetCollection();
    for (int row = std::min(first, last); row <= std::max(first, last); ++row) {
        const int position = view.PositionAt(row);
        // The sticky-note list may show one record on several rows: it is taken once.
        if (records != nullptr && records->IsValidPosition(position) &&
            positions.Find(position) == 0) {
            positions.Add(position);
        }
    }
    return positions;
}

void DataListModel::StartStep()
{
    if (currentStep < lastStep) {
        undoLog.Truncate(currentStep + 1);
    }
    currentStep = currentStep + 1;
    lastStep = currentStep;
}

// Records are removed from the highest position down, so every recorded position is the one
// the record had when the ones above it were still there; undoing from the last change record
// to the first puts them back in ascending order.
void DataListModel::DeleteRows(int first, int last)
{
    if (document == nullptr) {
        return;
    }
    IntArray positions = PositionsOfRows(first, last);
    if (positions.IsEmpty()) {
        return;  // an empty step would block the undo of the steps before it
    }
    std::vector<int> descending(positions.begin(), positions.end());
    std::sort(descending.rbegin(), descending.rend());
    StartStep();
    for (int position : descending) {
        deleted.records.push_back(document->records[position]);
        document->RemoveRecord(position);
        undoLog.Add(currentStep, kRecordDeleted, deleted.GetCount(), 0, position, 0);
    }
    ApplySearch();
}

void DataListModel::DeleteSelection()
{
    const Range range = GetCurrentPosition();
    DeleteRows(range.min, range.max);
    if (pager.cursor < pager.top) {
        pager.AlignTop(pager.cursor);
    }
}

void DataListModel::HistoryBack()
{
    if (document == nullptr || currentStep == 0) {
        return;
    }
    const UndoLog::StepRange range = undoLog.FindStep(currentStep);
    if (range.first == 0) {
        return;
    }
    UndoMoves(range);
    for (int i = range.last; i >= range.first; --i) {
        const UndoRecord& change = undoLog.At(i);
        if (change.kind != kRecordDeleted || !deleted.IsValidPosition(change.oldValue)) {
            continue;
        }
        // Never past the end (the collection may have shrunk since): that would pad it with
        // empty records.
        const int at = std::min(change.operand1, document->records.GetCount() + 1);
        document->InsertRecord(at, deleted[change.oldValue]);
        deleted.records.erase(deleted.records.begin() + (change.oldValue - 1));
    }
    --currentStep;
    ApplySearch();
}

// The moved records are taken out from the last one put in to the first (each then still
// stands where it was put), and go back in ascending order of their old positions, which
// rebuilds the old order. The records taken out are the ones put back: whatever happened to
// the collection since the move, no record is lost or doubled.
void DataListModel::UndoMoves(const UndoLog::StepRange& range)
{
    Collection& records = document->records;
    std::vector<std::pair<int, GameRecord>> taken;
    for (int i = range.last; i >= range.first; --i) {
        const UndoRecord& change = undoLog.At(i);
        if (change.kind != kRecordMoved || !records.IsValidPosition(change.newValue)) {
            continue;
        }
        taken.emplace_back(change.oldValue, std::move(records[change.newValue]));
        document->RemoveRecord(change.newValue);
    }
    std::stable_sort(taken.begin(), taken.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, record] : taken) {
        // Never past the end: that would pad the collection with empty records.
        document->InsertRecord(std::min(position, records.GetCount() + 1), record);
    }
}

void DataListModel::MoveRowsBy(int first, int last, int delta)
{
    if (document == nullptr || delta == 0) {
        return;
    }
    IntArray positions = PositionsOfRows(first, last);
    std::vector<int> order(positions.begin(), positions.end());
    if (delta > 0) {
        std::reverse(order.begin(), order.end());
    }
    for (int position : order) {
        document->records.Swap(position, position + delta);
    }
    ApplySearch();
}

namespace {

// Whether records at the positions, put in that order from the position on, stand where they
// stood.
bool LandsInPlace(const IntArray& positions, int position)
{
    for (int i = 1; i <= positions.GetCount(); ++i) {
        if (positions[i] != position + i - 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The target is a collection position, so the correction after the removal counts the moved
// records that stood above it, whatever rows showed them: in a sorted or filtered list the row
// numbers say nothing about collection positions. The move is its own undo step (not a
// deletion: undoing a deletion would bring the records back while the moved ones stay).
void DataListModel::MoveRowsTo(int first, int last, int target)
{
    if (document == nullptr) {
        return;
    }
    Collection& records = document->records;
    int position = view.IsValidPosition(target) && view.PositionAt(target) > 0
                       ? view.PositionAt(target)
                       : records.GetCount() + 1;
    const IntArray positions = PositionsOfRows(first, last);
    int above = 0;
    for (int moved : positions) {
        above += moved < position ? 1 : 0;
    }
    position -= above;
    if (positions.IsEmpty() || LandsInPlace(positions, position)) {
        return;  // nothing changes: no step
    }
    std::vector<GameRecord> moving;
    moving.reserve(positions.GetCount());
    for (int moved : positions) {
        moving.push_back(std::move(records[moved]));
    }
    std::vector<int> descending(positions.begin(), positions.end());
    std::sort(descending.rbegin(), descending.rend());
    for (int moved : descending) {
        document->RemoveRecord(moved);
    }
    StartStep();
    for (int i = 1; i <= positions.GetCount(); ++i) {
        document->InsertRecord(position, moving[i - 1]);
        undoLog.Add(currentStep, kRecordMoved, positions[i], position, 0, 0);
        ++position;
    }
    ApplySearch();
}
