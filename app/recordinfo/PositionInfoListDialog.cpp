/*
 * Shows a working copy of the annotations in a grid and copies it back through `source` on OK.
 * `source` must be set before the dialog opens, since initialisation copies from it without a
 * check. Deletions change only `list` and then rebuild the whole grid, so grid row r again matches
 * `list[r]`.
 */
#include "app/recordinfo/PositionInfoListDialog.h"

#include "foundation/text/StrUtil.h"

namespace {

constexpr int kColumns = 4;

struct ColumnSpec {
    const char* header;
    int width;
    int alignment;
};
constexpr ColumnSpec kColumnSpecs[kColumns] = {
    {"手数", 40, 2}, {"打石", 40, 2}, {"局面", 40, 2}, {"コメント", 320, 0}};

}  // namespace

PositionInfoListDialog::PositionInfoListDialog(Window* parent) : Dialog(kResourceId, parent) {}

bool PositionInfoListDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    grid.BindToItem(*this, kGrid);
    // The copy must come before FillGrid, which reads only the working list.
    list = *source;
    FillGrid();
    changed = 0;
    return true;
}

// The row is worked out anew at each fill. With keys 5, 12 and 30 and `selectKey` 30 it is row 3;
// once the first row is deleted it is row 2. If the annotation itself was deleted, the result is 0
// and no cell is selected.
int PositionInfoListDialog::RowOfSelectKey() const
{
    // Keys above 1000 are variation nodes, which this list does not hold.
    return selectKey > 0 && selectKey <= 1000 ? list.FindByKey(selectKey) : 0;
}

void PositionInfoListDialog::FillGrid()
{
    grid.ResetDefaults(false);
    FillStyle& cells = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    cells.SetDefaults();
    cells.color.Set(255, 255, 255);
    grid.ResetView();
    grid.options.editable = 0;
    grid.SetSize(list.GetCount(), kColumns);
    grid.SetCellAlignment(2, 1, 0);
    for (int c = 1; c <= kColumns; ++c) {
        const ColumnSpec& spec = kColumnSpecs[c - 1];
        grid.SetColumn(c, spec.header, spec.alignment, spec.width);
    }
    for (int row = 1; row <= list.GetCount(); ++row) {
        const VariationNode& node = list[row];
        grid.SetCellText(row, 1, StrUtil::FromInt(node.key));
        grid.SetCellText(row, 2, StrUtil::FromInt(node.moveEvaluation));
        grid.SetCellText(row, 3, StrUtil::FromInt(node.positionEvaluation));
        grid.SetCellText(row, 4, node.comment);
    }
    // The row is looked up in the working list: after a deletion the record's own list no
    // longer matches it row for row.
    const int selected = RowOfSelectKey();
    if (selected > 0) {
        grid.SelectCell(selected, 1, false);
    }
    grid.Refresh();
}

void PositionInfoListDialog::DeleteCurrentRow()
{
    const int row = grid.CurrentCell().y;
    // The current cell may lie outside the data, as with an empty list; then nothing is removed
    // and the grid is only filled again.
    if (row >= 1 && row <= list.GetCount()) {
        list.RemoveAt(row);
    }
    FillGrid();
}

void PositionInfoListDialog::OnOK()
{
    // Set on every OK, even when no row was deleted, so it tells that the dialog was confirmed and
    // not that the list differs.
    changed = 1;
    *source = list;
    EndDialog(DialogResult::Ok);
}

bool PositionInfoListDialog::OnCommand(int id, int notifyCode)
{
    if (notifyCode == Notify::Clicked && id == kDeleteAll) {
        list.Clear();
        FillGrid();
        return true;
    }
    if (notifyCode == Notify::Clicked && id == kDeleteSelected) {
        DeleteCurrentRow();
        return true;
    }
    return Dialog::OnCommand(id, notifyCode);
}
