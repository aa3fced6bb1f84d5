/*
 * Checks which commands are enabled for a given state of the record list. Each case starts from
 * the inputs of Plain(), changes a few of them, and All() merges the menu, button and grid states
 * of the resulting CommandStates into one map from command id to enabled. The table test compares
 * just the ids that a case lists, so an id missing from a case is not checked there. No window is
 * involved: everything goes in through the fields of CommandInputs.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "database/CommandStates.h"
#include "database/DatabaseIds.h"

namespace {

using namespace DatabaseIds;

// One record selected on an unsorted, whole list of 30 rows, cursor on row 5, both
// permissions, nothing cut, nothing on the clipboard.
CommandInputs Plain()
{
    // Fields not assigned below, such as sorted, subset, clip, cutSet and undo, keep the defaults
    // of CommandInputs; the cases that switch them on rely on those defaults being off.
    CommandInputs in;
    in.editAllowed = true;
    in.moveAllowed = true;
    in.recordCount = 30;
    in.selected = 1;
    in.shown = true;
    in.currentRecord = true;
    in.currentIsRow = true;
    in.kind = 9;
    // Cursor, first and last selected row have to agree with the count in `selected`: 5 to 5 is
    // one row. A case that changes one of them adjusts the others where needed.
    in.cursor = 5;
    in.firstSelected = 5;
    in.lastSelected = 5;
    in.viewRows = 30;
    in.canPageDown = true;
    return in;
}

std::map<int, bool> All(const CommandInputs& in)
{
    const CommandStates states(in);
    std::map<int, bool> all;
    // The braced list needs all three calls to return the same type.
    for (const auto& list : {states.MenuItems(), states.Buttons(), states.GridItems()}) {
        for (const auto& [id, enabled] : list) {
            // If an id stood in two lists, the later list would win and the earlier state would go
            // unchecked.
            all[id] = enabled;
        }
    }
    return all;
}

}  // namespace

TEST(CommandStates, CountsTheItemsOfEachKind)
{
    // A command added to or dropped from a list fails here even when no case below names it.
    const CommandStates states(Plain());
    EXPECT_EQ(states.MenuItems().size(), 22u);
    EXPECT_EQ(states.Buttons().size(), 23u);
    EXPECT_EQ(states.GridItems().size(), 4u);
}

TEST(CommandStates, FollowPermissionsSortSubsetSelectionAndClipboard)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; a case works through the inputs
        // it is handed.
        void (*change)(CommandInputs&);
        std::map<int, bool> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"plain list",
         [](CommandInputs&) {},
         {{kInsertEntry, true}, {kAppendEntry, true}, {kDeleteEntry, true}, {kMoveEntryUp, true},
          {kMoveEntryDown, true}, {kCopy, true}, {kPaste, false}, {kCut, true},
          {kInsertCut, false}, {kUndelete, false}, {kEditButton, true}, {kReplayButton, true},
          {kRecordGameButton, true}, {kBulkEdit, false}, {kEditLifeDeathClass, false},
          {kNoteListButton, false}, {kEndNoteListButton, false}, {kMoveToCollection, true}}},
        {"sorted: insert, moves, paste, cut and insert cut grey, delete stays",
         [](CommandInputs& in) {
             // The clipboard and the cut are filled as well, so that paste and insert cut are grey
             // because of the sort and not for lack of something to insert.
             in.sorted = true;
             in.clip = true;
             in.cutSet = true;
         },
         {{kInsertEntry, false}, {kMoveEntryUp, false}, {kMoveEntryDown, false},
          {kPaste, false}, {kCut, false}, {kInsertCut, false}, {kDeleteEntry, true},
          {kAppendEntry, false}, {kAddSgf, false}, {kMoveToCollection, false}}},
        {"editing allowed, moving not",
         [](CommandInputs& in) { in.moveAllowed = false; },
         {{kAppendEntry, true}, {kAppendButton, true}, {kInsertEntry, false},
          {kDeleteEntry, false}, {kCut, false}, {kEditButton, true}}},
        {"nothing may be edited",
         [](CommandInputs& in) { in.editAllowed = false; },
         {{kEditButton, false}, {kDataInfoButton, false}, {kEditDataInfo, false},
          {kReplayButton, true}, {kCopy, true}, {kAppendEntry, false}}},
        {"two rows selected",
         [](CommandInputs& in) {
             // Rows 5 and 6: the cursor and firstSelected stay on 5 from Plain(), and 6 - 5 + 1 =
             // 2.
             in.selected = 2;
             in.lastSelected = 6;
         },
         {{kEditButton, false}, {kReplayButton, false}, {kGeneralGameButton, false},
          {kDataInfoButton, false}, {kGameInfoButton, false}, {kBulkEdit, true},
          {kListEdit, true}, {kCopy, false}, {kInsertEntry, false}, {kDeleteEntry, true}}},
        {"a clipboard record and a cut elsewhere",
         [](CommandInputs& in) {
             in.clip = true;
             in.cutSet = true;
         },
         {{kPaste, true}, {kGridPaste, true}, {kInsertCut, true}, {kGridInsertCut, true}}},
        {"the cursor inside the cut rows",
         [](CommandInputs& in) {
             in.cutSet = true;
             // This flag makes the difference from the case above, where a cut elsewhere can be
             // inserted.
             in.cutHere = true;
         },
         {{kInsertCut, false}}},
        {"a search result",
         [](CommandInputs& in) { in.subset = true; },
         {{kAppendEntry, false}, {kInsertEntry, false}, {kDeleteEntry, true}, {kCut, false}}},
        {"the sticky-note list",
         [](CommandInputs& in) {
             in.sticky = true;
             in.subset = true;
             in.notes = true;
         },
         {{kNoteListButton, false}, {kDeleteNoteButton, true}, {kEndNoteListButton, true},
          {kAddSgf, false}, {kMoveToCollection, false}}},
        {"notes on the whole list",
         [](CommandInputs& in) { in.notes = true; },
         {{kNoteListButton, true}, {kDeleteNoteButton, false}}},
        {"the selection end off the page",
         [](CommandInputs& in) { in.shown = false; },
         {{kEditButton, false}, {kCopy, false}, {kDeleteEntry, false}, {kInsertEntry, false},
          {kStickButton, false}}},
        {"cursor on row 1, on the last row",
         [](CommandInputs& in) {
             in.cursor = in.firstSelected = in.lastSelected = 1;
         },
         {{kMoveEntryUp, false}, {kMoveEntryDown, true}}},
        {"an upward selection reaching row 1",
         [](CommandInputs& in) {
             // The cursor on row 3 would leave room to move up; the first selected row, 1, is what
             // forbids it.
             in.cursor = 3;
             in.firstSelected = 1;
             in.lastSelected = 3;
             in.selected = 3;
         },
         {{kMoveEntryUp, false}}},
        {"the selection ending on the last row",
         [](CommandInputs& in) {
             // The mirror case: the cursor is on 29, but the selection ends on 30, which equals
             // viewRows.
             in.cursor = 29;
             in.firstSelected = 29;
             in.lastSelected = 30;
             in.selected = 2;
         },
         {{kMoveEntryDown, false}, {kMoveEntryUp, true}}},
        {"a life-and-death problem",
         [](CommandInputs& in) { in.kind = 62; },
         {{kEditLifeDeathClass, true}, {kRecordGameButton, false}}},
        {"an empty collection",
         [](CommandInputs& in) {
             in = CommandInputs();
             // The reset above also dropped the permissions of Plain(), so they are given back.
             // Append is expected to work with no record selected.
             in.editAllowed = in.moveAllowed = true;
         },
         {{kExportSgf, false}, {kExportIgd, false}, {kTextOutput, false}, {kAppendEntry, true},
          {kNextPageButton, false}, {kFirstPageButton, false}}},
        {"a deletion to undo, pages both ways",
         [](CommandInputs& in) {
             in.undo = true;
             // Plain() already allows paging down, so both the first-page and last-page buttons
             // are on.
             in.canPageUp = true;
         },
         {{kUndelete, true}, {kFirstPageButton, true}, {kBack100Button, true},
          {kLastPageButton, true}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh inputs for each case, so no change carries over to the next.
        CommandInputs in = Plain();
        c.change(in);
        const std::map<int, bool> all = All(in);
        for (const auto& [id, enabled] : c.expected) {
            // Guards the at() below, which throws for an unknown id. A failed ASSERT leaves the
            // whole test, so later cases do not run.
            ASSERT_TRUE(all.count(id)) << id;
            EXPECT_EQ(all.at(id), enabled) << id;
        }
    }
}
