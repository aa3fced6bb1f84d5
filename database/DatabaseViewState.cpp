// The per-file view states of the database window and the context its dialogs receive.
#include "database/DatabaseDialog.h"
#include "foundation/text/StrUtil.h"

void DatabaseDialog::FillDialogContext(DialogContext& context)
{
    context.appConfig = appConfig;
    context.playSettings = &playSettings;
    context.boardSettings = &boardSettings;
    context.printSettings = &printSettings;
    context.document = &document;
    context.listModel = &listModel;
    // The record is the current row's at the moment of the call: a context kept while the row
    // changes still names the earlier one.
    context.record = listModel.CurrentRecord();
    context.clipboard = &clipboard;
    context.phrases = &phrases;
    context.symbols = &symbols;
    context.gameSettingsList = &gameSettingsList;
}

// The sticky-note list has columns of its own: the ordinary widths stay as they are then.
void DatabaseDialog::SaveColumnWidths()
{
    if (IsStickyNoteList()) {
        return;
    }
    int k = 0;
    for (int position = 1; position <= ColumnTable::kFieldCount; ++position) {
        FlagNumber& entry = columns.FieldEntry(columns.FieldAt(position));
        // The grid numbers only the shown columns, so k advances only when the flag is set. With
        // positions 1 and 3 shown and 2 hidden, position 3 takes the width of grid column 2.
        if (entry.flag) {
            entry.number = grid.ColumnWidth(++k);
        }
    }
}

void DatabaseDialog::StoreViewState()
{
    RecentDataEntry& entry = recentData.Touch(document.path);
    entry.filter = listModel.search->ToString();
    entry.current = listModel.pager.cursor;
    entry.layout = columns.ToText();
}

void DatabaseDialog::RestoreViewState()
{
    listModel.Reset();
    columns.ClearSort();
    const int i = recentData.Find(document.path);
    int current = 1;
    std::string layout;
    if (i > 0) {
        const RecentDataEntry& entry = recentData[i];
        listModel.search->FromString(entry.filter);
        current = entry.current;
        layout = entry.layout;
    } else {
        // A file without an entry starts on row 1 with a reset search and the layout from its own
        // header.
        listModel.search->Reset();
        layout = document.header.listSettings;
    }
    // A blank layout leaves the columns as they were, apart from the sort cleared above.
    if (!StrUtil::IsBlank(layout)) {
        columns.FromText(layout);
    }
    ReapplyView();
    // The row was stored together with the filter, so it is set only after the view has been
    // rebuilt with that filter.
    listModel.SetCurrentRow(current);
    ClearCutRange();
}
