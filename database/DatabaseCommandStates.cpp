// The enabled state of the database window's menu items, buttons and list context items.
#include <cstdlib>

#include "database/CommandStates.h"
#include "database/DatabaseDialog.h"

// Enabling runs in two steps: GatherInputs reads the list, collection, clipboard and cut marks
// into one plain snapshot without changing the window, and UpdateCommandStates has CommandStates
// turn that snapshot into id and enabled pairs. These pairs are then applied to the menu bar, the
// buttons and the list's context items, and the scroll bar is set up last.
CommandInputs DatabaseDialog::GatherInputs() const
{
    const ListPager& pager = listModel.pager;
    const GameRecord* record = listModel.CurrentRecord();
    const Range rows = listModel.GetSelectedRange();
    CommandInputs in;
    in.editAllowed = document.header.editAllowed;
    in.moveAllowed = document.header.moveAllowed;
    in.recordCount = document.records.GetCount();
    in.sticky = IsStickyNoteList();
    in.subset = IsSubset();
    in.sorted = columns.sortField != 0;
    in.notes = document.notes.notes.GetCount() > 0;
    in.clip = clipboard.hasRecord != 0;
    // The extent is signed, and this turns it into a row count: 3 gives 3, while 0 gives 2 and -1
    // gives 3.
    in.selected = std::abs(pager.extent - 1) + 1;
    in.shown = pager.IsSelectionEndVisible();
    in.currentRecord = record != nullptr;
    in.currentIsRow = listModel.view.IsValidPosition(pager.cursor);
    in.kind = record != nullptr ? record->header.dataKind : 0;
    in.cutSet = cutRange.min > 0;
    // Testing cutSet first keeps the empty range (0, 0) from counting as a cut at cursor 0.
    in.cutHere = in.cutSet && cutRange.Contains(pager.cursor);
    in.undo = listModel.currentStep > 0;
    in.cursor = pager.cursor;
    in.firstSelected = rows.min;
    in.lastSelected = rows.max;
    in.viewRows = listModel.view.Count();
    in.canPageUp = pager.CanPageUp();
    in.canPageDown = pager.CanPageDown();
    return in;
}

void DatabaseDialog::UpdateCommandStates()
{
    const CommandStates states(GatherInputs());
    if (Menu* bar = GetMenu()) {
        for (const auto& [id, enabled] : states.MenuItems()) {
            bar->EnableItem(id, enabled);
        }
    }
    for (const auto& [id, enabled] : states.Buttons()) {
        if (Window* button = Item(id)) {
            button->Enable(enabled);
        }
    }
    MenuItemList& items = grid.options.menu.callerItems;
    for (const auto& [id, enabled] : states.GridItems()) {
        for (MenuItem& item : items) {
            if (item.commandId == id) {
                item.enabled = enabled ? 1 : 0;
            }
        }
    }
    ConfigureScrollBar();
}
