#pragma once

#include "foundation/containers/ListPager.h"
#include "foundation/containers/Range.h"
#include "foundation/containers/UndoLog.h"
#include "model/search/Collection.h"
#include "model/search/SearchCondition.h"
#include "model/search/SelectionView.h"

class CollectionDocument;
class PropertyList;
struct GameRecord;

// The model behind the list of the open collection: which records are shown and in which
// order (the view), the current row and the selection (the pager, 25 rows a page), the search
// that decides what is shown, and the deletion of records with an undo by steps. Rows are
// 1-based positions in the view; each shows the record at the collection position the view
// entry names (0: a row without a record).
class DataListModel {
public:
    static constexpr int kPageSize = 25;
    // The kinds of change record this model writes. A deletion: old value the index of the
    // copy in the deleted records, operand 1 the position it had. A move of one record: old
    // value the position it had, new value the position it was put at.
    static constexpr int kRecordDeleted = 1;
    static constexpr int kRecordMoved = 2;

    CollectionDocument* document = nullptr;  // set by the owner
    SearchConditionHolder* search = &holder;
    SearchConditionHolder holder;
    SelectionView view;
    ListPager pager;
    UndoLog undoLog;
    int currentStep = 0;  // deletion steps made and not undone
    int lastStep = 0;
    Collection deleted;  // copies of the deleted records, in the order of deletion

    DataListModel() = default;
    // The search pointer points into the object itself.
    DataListModel(const DataListModel&) = delete;
    DataListModel& operator=(const DataListModel&) = delete;

    // Resets the search condition; empties the view, the history and the deleted records.
    void Reset();
    // Gives positions and codes to the records, then rebuilds the view: one row per sticky
    // note in the sticky-note list mode, else every record that the condition passes.
    void ApplySearch();
    // Entry i of the new view is the old row order[i]; nothing when the length differs.
    void SortByColumn(const IntArray& order);

    // nullptr when the row or its position is not valid.
    GameRecord* RecordAt(int row) const;
    GameRecord* CurrentRecord() const { return RecordAt(pager.cursor); }
    bool HasCurrentRecord() const { return CurrentRecord() != nullptr; }
    // The collection position of the current row's record; 0 for an invalid row.
    int CurrentItemValue() const;
    // The selected rows, lower and upper.
    Range GetCurrentPosition() const;
    Range GetSelectedRange() const { return GetCurrentPosition(); }
    SelectionView GetSelection() const;
    // A row one past the last means the last; any other invalid row selects row 1 (none of an
    // empty list). The selection becomes that one row.
    void SetCurrentRow(int row);
    void RefreshPager();
    // The current row under the settings key "QormMe選択DtNo".
    void IoSelectedNumber(PropertyList& list, bool loading);
    // The first row from the start whose record names a person whose code the player table
    // lacks; 0 when none.
    int FindUnknownPlayer(int start) const;

    // Deletion as one undo step each.
    void DeleteSelection();
    void DeleteSelectedRecords() { DeleteSelection(); }
    void DeleteRows(int first, int last);
    // Undoes the last step: deleted records come back where they stood, moved records go back
    // to their places. Undo only ever reorders or restores records: it neither drops a record
    // nor makes a second copy of one, even when the collection changed since the step.
    void HistoryBack();

    // Exchanges the record of every row with its neighbour in the collection (delta -1 or +1).
    void MoveRowsBy(int first, int last, int delta);
    void MoveRowRange(int first, int last, int delta) { MoveRowsBy(first, last, delta); }
    // Moves the records of the rows so that they stand, in row order, where the target row's
    // record stood; a target row past the end moves them to the end of the collection. One
    // undo step.
    void MoveRowsTo(int first, int last, int target);
    void ApplyToRange(int first, int last, int target) { MoveRowsTo(first, last, target); }

private:
    // The distinct valid collection positions shown by the rows, in row order.
    IntArray PositionsOfRows(int first, int last) const;
    void StartStep();
    // Takes the records of a move step out of where they were put and back to where they were.
    void UndoMoves(const UndoLog::StepRange& range);
    void ShowStickyNotes(Collection& records);
    void ShowMatches(Collection& records);
};
