#pragma once

#include <utility>
#include <vector>

// What the enabled state of the database window's commands depends on, gathered after every
// refresh of the list.
struct CommandInputs {
    bool editAllowed = false;  // E: the collection header's editing permission
    bool moveAllowed = false;  // M: moving, deleting and copying
    int recordCount = 0;       // records in the collection
    bool sticky = false;       // the sticky-note list is shown
    bool subset = false;       // a search result or the sticky-note list is shown
    bool sorted = false;
    bool notes = false;          // the collection has a sticky note
    bool clip = false;           // the internal clipboard holds a record
    int selected = 0;            // rows selected, |extent - 1| + 1
    bool shown = false;          // the selection end lies on the shown page
    bool currentRecord = false;  // the current row holds a record
    bool currentIsRow = false;   // the cursor is a row of the view
    int kind = 0;                // data kind of the current record, 0 without one
    bool cutSet = false;         // rows are marked by a cut
    bool cutHere = false;        // the marked rows hold the cursor
    bool undo = false;           // a deletion step can be undone
    int cursor = 0;
    int firstSelected = 0;  // the selected rows, first <= last
    int lastSelected = 0;
    int viewRows = 0;
    bool canPageUp = false;
    bool canPageDown = false;
};

// The enabled state of each command of the database window, recomputed from scratch: 22 menu
// items, 23 buttons and the four items the window adds to the grid's context menu.
class CommandStates {
public:
    using States = std::vector<std::pair<int, bool>>;

    explicit CommandStates(const CommandInputs& inputs) : in_(inputs) {}

    // (command id, enabled), in the order they are applied.
    States MenuItems() const;
    States Buttons() const;
    States GridItems() const;

    // The shared rules.
    bool Cur() const { return in_.shown && in_.currentRecord; }
    bool ValidRow() const { return in_.shown && in_.currentIsRow; }
    bool Single() const { return Cur() && in_.selected == 1; }
    bool InsertOK() const;
    bool AppendOK() const;
    bool DeleteOK() const;
    bool UpOK() const;
    bool DownOK() const;
    bool CopyOK() const { return Single(); }
    bool PasteOK() const;
    bool CutOK() const;
    bool InsertCutOK() const;

private:
    // E and M, and the list neither sorted nor a subset.
    bool WholeListEdit() const;

    CommandInputs in_;
};
