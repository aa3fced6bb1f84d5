/*
 * Works out which database window commands are enabled from one snapshot of inputs, without
 * touching the window. The shared rules combine the permissions, the state of the list and the
 * selection; MenuItems, Buttons and GridItems then pair command ids with those rules. Insert,
 * delete, copy and the like use the same rule wherever they appear, so a change to a rule reaches
 * menu, buttons and grid together. The inputs are copied at construction, so a changed list needs
 * a new object.
 */
#include "database/CommandStates.h"

#include "database/DatabaseIds.h"

bool CommandStates::WholeListEdit() const
{
    // A sorted list or a subset shows rows in an order other than the collection's own, so
    // commands that depend on a row's position are refused there.
    return in_.editAllowed && in_.moveAllowed && !in_.sorted && !in_.subset;
}

bool CommandStates::InsertOK() const
{
    return WholeListEdit() && Cur() && in_.selected == 1;
}

bool CommandStates::AppendOK() const
{
    // Neither a current record nor the moving permission is asked for, so the first record can be
    // appended to an empty collection.
    return in_.editAllowed && !in_.sorted && !in_.subset;
}

bool CommandStates::DeleteOK() const
{
    // Unlike inserting, deleting does not depend on row order and stays possible in a sorted list
    // or a subset.
    return in_.editAllowed && in_.moveAllowed && Cur();
}

bool CommandStates::UpOK() const
{
    // The selected block moves as a whole: it must not start on the first row, whichever end of
    // the selection the cursor is on.
    return WholeListEdit() && Cur() && in_.cursor > 1 && in_.firstSelected > 1;
}

bool CommandStates::DownOK() const
{
    // With 6 rows and rows 4 and 5 selected from cursor 4, 4 + 2 = 6 passes and 5 < 6 leaves one
    // row below. With rows 5 and 6 selected from cursor 5, 5 + 2 = 7 fails.
    return WholeListEdit() && Cur() && in_.cursor + in_.selected <= in_.viewRows &&
           in_.lastSelected < in_.viewRows;
}

bool CommandStates::PasteOK() const
{
    return WholeListEdit() && !in_.sticky && in_.clip && in_.selected == 1;
}

bool CommandStates::CutOK() const
{
    return WholeListEdit() && !in_.sticky && Cur();
}

bool CommandStates::InsertCutOK() const
{
    // Rows marked by the cut cannot be inserted at a place inside themselves, so the cursor must
    // be outside them.
    return WholeListEdit() && !in_.sticky && Single() && in_.cutSet && !in_.cutHere;
}

CommandStates::States CommandStates::MenuItems() const
{
    using namespace DatabaseIds;
    const bool e = in_.editAllowed;
    const bool wholeList = !in_.sticky && !in_.sorted;
    const bool any = in_.recordCount > 0;
    // Bulk and list editing need at least two selected rows, whereas the single-record editors
    // below need exactly one; the two groups are never enabled together.
    const bool several = in_.selected > 1 && e;
    return {
        {kMoveToCollection, !in_.sticky && Cur() && !in_.sorted && !in_.subset},
        {kAddSgf, wholeList},
        {kAddIgd, wholeList},
        {kAddKd6, wholeList},
        {kExportIgd, any},
        {kExportSgf, any},
        {kTextOutput, any},
        {kEditDataInfo, Single() && e},
        {kEditGameInfo, Single() && e},
        {kEditLifeDeathClass, Single() && e && in_.kind == 62},
        {kBulkEdit, several},
        {kListEdit, several},
        {kInsertEntry, InsertOK()},
        {kAppendEntry, AppendOK()},
        {kDeleteEntry, DeleteOK()},
        {kMoveEntryUp, UpOK()},
        {kMoveEntryDown, DownOK()},
        {kCopy, CopyOK()},
        {kPaste, PasteOK()},
        {kCut, CutOK()},
        {kInsertCut, InsertCutOK()},
        {kUndelete, in_.undo},
    };
}

CommandStates::States CommandStates::Buttons() const
{
    using namespace DatabaseIds;
    // The edit permission gates the editing buttons only; replay needs just a single current
    // record.
    const bool e = in_.editAllowed;
    const bool up = in_.canPageUp;
    const bool down = in_.canPageDown;
    return {
        {kFirstPageButton, up},
        {kBack100Button, up},
        {kBack10Button, up},
        {kPreviousPageButton, up},
        {kNextPageButton, down},
        {kForward10Button, down},
        {kForward100Button, down},
        {kLastPageButton, down},
        {kInsertButton, InsertOK()},
        {kAppendButton, AppendOK()},
        {kDeleteButton, DeleteOK()},
        {kUpButton, UpOK()},
        {kDownButton, DownOK()},
        {kEditButton, Single() && e},
        {kReplayButton, Single()},
        {kRecordGameButton, Single() && in_.kind == 9},
        {kGeneralGameButton, Single()},
        {kDataInfoButton, Single() && e},
        {kGameInfoButton, Single() && e},
        {kStickButton, Single()},
        {kNoteListButton, !in_.sticky && in_.notes},
        {kDeleteNoteButton, in_.sticky && ValidRow()},
        {kEndNoteListButton, in_.sticky},
    };
}

CommandStates::States CommandStates::GridItems() const
{
    using namespace DatabaseIds;
    // The same rules as in MenuItems, so the context menu and the main menu agree.
    return {
        {kGridCopy, CopyOK()},
        {kGridCut, CutOK()},
        {kGridPaste, PasteOK()},
        {kGridInsertCut, InsertCutOK()},
    };
}
