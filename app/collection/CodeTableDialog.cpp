#include "app/collection/CodeTableDialog.h"

#include <algorithm>
#include <vector>

#include "formats/collection/CollectionDocument.h"
#include "foundation/containers/IntArray.h"
#include "foundation/files/Path.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/system/FileDialogParams.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/MessageBox.h"

namespace {

struct TableColumn {
    const char* header;
    int width;
};

constexpr TableColumn kTableColumns[CodeTableDialog::kColumns] = {
    {"コード", 100}, {"名　称", 120}, {"ｶﾅ(Sort用)", 50}, {"属性1", 50}};

constexpr const char* kCaptionPrefix = "テーブルの編集  ";
constexpr const char* kSwitchWarning =
    "テーブルを変更すると、これまでに入力したコードが無効になります。";
constexpr const char* kCreateTitle = "作成するテーブル名を入力して下さい";
constexpr const char* kChooseTitle = "テーブルを選択して下さい";
constexpr const char* kKeepTitle = "入力したテーブルを保存するファイル名を入力して下さい";

std::string FileNamePart(std::string path)
{
    return Path(path).GetFileName();
}

// Widths that add up to the room in the proportions of the shares, none below its floor: a
// column that would get less takes its floor, and the others share what is left in their
// proportions. When the floors alone take more than the room, the proportions rule.
IntArray WidthsWithFloors(int room, const IntArray& shares, const IntArray& floors)
{
    IntArray widths = shares;
    widths.ScaleToTotal(room);
    if (floors.Sum() > room) {
        return widths;
    }
    std::vector<bool> pinned(static_cast<size_t>(shares.GetCount()) + 1, false);
    for (bool changed = true; changed;) {
        changed = false;
        int left = room;
        IntArray freeShares;
        for (int c = 1; c <= shares.GetCount(); ++c) {
            left -= pinned[c] ? floors[c] : 0;
            freeShares.Add(pinned[c] ? 0 : shares[c]);
        }
        freeShares.ScaleToTotal(left);
        for (int c = 1; c <= shares.GetCount(); ++c) {
            widths[c] = pinned[c] ? floors[c] : freeShares[c];
            if (!pinned[c] && widths[c] < floors[c]) {
                pinned[c] = true;
                changed = true;
            }
        }
    }
    return widths;
}

}  // namespace

CodeTableDialog::CodeTableDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool CodeTableDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    grid.BindToItem(*this, kGridId);
    if (table != nullptr) {
        tableAtStart_ = *table;
        fileNameAtStart = table->fileName;
        FillGrid(*table);
    }
    gridChanged = 0;
    UpdateButtons();
    KeepHeadersWhole();
    return true;
}

int CodeTableDialog::DataRows() const
{
    return grid.sheet->DataArea().y;
}

void CodeTableDialog::FillGrid(const CodeTable& from)
{
    grid.ResetDefaults(true);
    grid.options.menu.insertRows = 0;
    grid.options.menu.deleteRows = 0;
    grid.options.menu.format = 0;
    grid.SetSize(from.GetCount(), kColumns);
    // Fitting the columns to their longest texts starves the code, reading and attribute
    // columns once rows without a code or reading are added from the records: the columns
    // keep their given proportions instead, scaled to the grid.
    grid.options.fitColumns = 0;
    FillStyle& cells = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    cells.SetDefaults();
    cells.color.Set(255, 255, 255);
    for (int c = 1; c <= kColumns; ++c) {
        grid.SetColumn(c, kTableColumns[c - 1].header, 0, kTableColumns[c - 1].width);
    }
    for (int i = 1; i <= from.GetCount(); ++i) {
        const CodeRow& row = from.RowAt(i);
        grid.SetCellText(i, 1, row.code);
        grid.SetCellText(i, 2, row.name);
        grid.SetCellText(i, 3, row.reading);
        grid.SetCellText(i, 4, row.fifth);
    }
    FitColumns();
    if (from.IsSortedByReading()) {
        MarkBoundaries();
    }
    grid.Refresh();
    grid.Invalidate();
}

// The columns fill the grid's width beside the vertical bar, or to the grid's edge while the
// rows need no bar, so that no strip is left beside the last column.
void CodeTableDialog::FitColumns()
{
    fittedWidth_ = grid.ClientRect().Width();
    fittedBeside_ = grid.VerticalBarTakesRoom();
    const int bar = fittedBeside_ ? grid.options.verticalBarWidth : 0;
    const int room = fittedWidth_ - bar - grid.sheet->RowHeaderWidth();
    IntArray shares;
    IntArray headers;
    for (int c = 1; c <= kColumns; ++c) {
        shares.Add(kTableColumns[c - 1].width);
        headers.Add(grid.HeaderTextWidth(c));
    }
    const IntArray widths = WidthsWithFloors(std::max(room, kColumns), shares, headers);
    for (int c = 1; c <= kColumns; ++c) {
        grid.sheet->SetColumnWidths(c, c, widths[c], false);
    }
}

// After a resize (the dialog lays its controls out a moment later) and after rows came or went
// (the vertical bar may come or go with them), the columns are fitted again.
void CodeTableDialog::KeepColumnsFitted()
{
    if (grid.IsCreated() && (grid.ClientRect().Width() != fittedWidth_ ||
                             grid.VerticalBarTakesRoom() != fittedBeside_)) {
        FitColumns();
        grid.Refresh();
        grid.Invalidate();
    }
}

void CodeTableDialog::OnTimer(int id)
{
    BaseDialog::OnTimer(id);
    KeepColumnsFitted();
}

// The smallest size keeps every text whole: the buttons' and the grid's column headers.
void CodeTableDialog::KeepHeadersWhole()
{
    int headers = grid.sheet->RowHeaderWidth() + grid.options.verticalBarWidth;
    for (int c = 1; c <= kColumns; ++c) {
        headers += grid.HeaderTextWidth(c);
    }
    const PixelSize texts = layout.SmallestClientSize();
    const PixelSize columns = layout.ClientSizeGiving(grid, PixelSize{headers, 0});
    KeepClientAtLeast(PixelSize{std::max(texts.cx, columns.cx), std::max(texts.cy, columns.cy)});
}

// A line under every row whose reading starts otherwise than the next row's.
void CodeTableDialog::MarkBoundaries()
{
    const int n = DataRows();
    for (int i = 1; i < n; ++i) {
        const std::string here = grid.GetCellText(i, 3);
        const std::string next = grid.GetCellText(i + 1, 3);
        if (here.substr(0, 1) != next.substr(0, 1)) {
            Color line;
            line.Set(0, 0, 150);
            grid.sheet->RowRange(i, i, false).SetBottomBorder(line);
        }
    }
}

void CodeTableDialog::UpdateButtons()
{
    const bool named = table != nullptr && !StrUtil::IsBlank(table->fileName);
    const int r = grid.CurrentCell().y;
    const int n = DataRows();
    Item(kInsertId)->Enable(named && r > 0);
    Item(kAppendId)->Enable(named);
    Item(kDeleteId)->Enable(named && r > 0 && n > 0);
    Item(kUpId)->Enable(named && r > 0);
    Item(kDownId)->Enable(named && r > 0);
    SetCaption(kCaptionPrefix + FileNamePart(table != nullptr ? table->fileName : ""));
}

void CodeTableDialog::StoreGrid(CodeTable& into) const
{
    into.rows.Clear();
    for (int i = 1; i <= DataRows(); ++i) {
        CodeRow& row = into.AppendRow();
        row = CodeRow();
        row.code = grid.GetCellText(i, 1);
        row.name = grid.GetCellText(i, 2);
        row.reading = StrUtil::HalfWidthOf(grid.GetCellText(i, 3));
        row.fifth = grid.GetCellText(i, 4);
    }
}

bool CodeTableDialog::OnCommand(int id, int notifyCode)
{
    if (notifyCode != Notify::Clicked) {
        return BaseDialog::OnCommand(id, notifyCode);
    }
    switch (id) {
        case kAppendId:
            AppendRow();
            break;
        case kInsertId:
            InsertRows();
            break;
        case kDeleteId:
            DeleteRows();
            break;
        case kUpId:
        case kDownId:
            MoveRows(id == kUpId);
            break;
        case kFromDataId:
            AddFromData();
            break;
        case kNewId:
        case kChooseId:
            SwitchTable(id == kNewId);
            break;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
    return true;
}

intptr_t CodeTableDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kGridId && wParam == GridEvent::kSelected) {
        UpdateButtons();
    } else if (message == kGridId && wParam == GridEvent::kDataChanged) {
        gridChanged = 1;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

bool CodeTableDialog::PreTranslateKey(const KeyMessage& key)
{
    // Esc is no dialog key here (the grid's editor still takes it while a cell is edited).
    if (key.virtualKey == Vk::Escape && !grid.IsEditing()) {
        return true;
    }
    return BaseDialog::PreTranslateKey(key);
}

void CodeTableDialog::AppendRow()
{
    grid.SetSize(DataRows() + 1, kColumns);
    grid.Refresh();
    KeepColumnsFitted();
    gridChanged = 1;
    UpdateButtons();
}

void CodeTableDialog::InsertRows()
{
    if (!grid.sheet->View().HasSelection()) {
        return;
    }
    const Rect s = grid.sheet->SelectionRect();
    const int count = s.bottom - s.top + 1;
    grid.SetSize(DataRows() + count, kColumns);
    grid.sheet->InsertRows(s.top, s.bottom, false);
    grid.Refresh();
    KeepColumnsFitted();
    gridChanged = 1;
    UpdateButtons();
}

void CodeTableDialog::DeleteRows()
{
    if (!grid.sheet->View().HasSelection()) {
        return;
    }
    const Rect s = grid.sheet->SelectionRect();
    const int last = std::min(s.bottom, DataRows());
    if (s.top < 1 || s.top > last) {
        return;
    }
    grid.sheet->DeleteRows(s.top, last, 0);
    grid.SetSize(DataRows() - (last - s.top + 1), kColumns);
    grid.Refresh();
    KeepColumnsFitted();
    gridChanged = 1;
    UpdateButtons();
}

void CodeTableDialog::MoveRows(bool up)
{
    GridRange rows = grid.sheet->SelectionRange(false);
    if (up) {
        rows.MoveUp();
    } else if (rows.cells.bottom < DataRows()) {
        rows.MoveDown();
    }
    grid.Refresh();
    gridChanged = 1;
    UpdateButtons();
}

void CodeTableDialog::AddFromData()
{
    CodeTable merged;
    StoreGrid(merged);
    if (document != nullptr) {
        if (isEventTable) {
            document->MergeEventTable(merged, false, true);
        } else if (isPlayerTable) {
            document->MergePlayerTable(merged, false, true);
        }
    }
    FillGrid(merged);
    gridChanged = 1;  // rows were added to the grid
    UpdateButtons();
}

bool CodeTableDialog::HasEdits() const
{
    return gridChanged || table->modified;
}

bool CodeTableDialog::WriteGridTo(const std::string& path)
{
    CodeTable edited;
    edited.fileName = path;
    StoreGrid(edited);
    UnwrittenFiles unsaved;
    UnwrittenFiles unbacked;
    bool saved = false;
    int error = 0;
    if (document != nullptr) {
        saved = document->SaveCodeTable(edited);
        unsaved = document->unsavedFiles;
        unbacked = document->unbackedFiles;
    } else {
        saved = edited.Save(false, &error);
    }
    if (!saved && unsaved.IsEmpty()) {
        unsaved.AddFailure(path, error);
    }
    const std::string failures = CollectionDocument::SaveFailureText(unsaved, unbacked);
    if (!failures.empty()) {
        const unsigned icon = saved ? MessageBoxFlags::IconWarning : MessageBoxFlags::IconError;
        MessageBox::Show(failures, "", MessageBoxFlags::Ok | icon, this);
    }
    if (!saved) {
        return false;
    }
    *table = edited;
    gridChanged = 0;
    return true;
}

std::string CodeTableDialog::AskTableFile(const char* title, bool save) const
{
    FileDialogParams params;
    std::string start = table->fileName;
    if (!StrUtil::IsBlank(start)) {
        params.folder = Path(start).GetDirectory();
        params.fileName = Path(start).GetTitle();
    } else if (document != nullptr) {
        std::string collection = document->path;
        params.folder = Path(collection).GetDirectory();
    }
    params.filters.Add().Set("テーブル(*.ktb)", "ktb");
    params.title = title;
    return save ? params.Save() : params.Open();
}

// What was entered goes to the table's file before the switch. A table that has no file yet
// has nowhere to keep it: a new table file starts with those rows, and before choosing another
// table the person is asked where to keep them.
void CodeTableDialog::SwitchTable(bool create)
{
    if (table == nullptr) {
        return;
    }
    if (table->GetCount() > 0 &&
        MessageBox::Show(kSwitchWarning, "", MessageBoxFlags::OkCancel, this) != DialogResult::Ok) {
        return;
    }
    const bool named = !StrUtil::IsBlank(table->fileName);
    const bool carryRows = create && !named && HasEdits();
    if (HasEdits() && !carryRows) {
        const std::string keep = named ? table->fileName : AskTableFile(kKeepTitle, true);
        if (StrUtil::IsBlank(keep) || !WriteGridTo(keep)) {
            return;
        }
    }
    const std::string path =
        create ? AskTableFile(kCreateTitle, true) : AskTableFile(kChooseTitle, false);
    if (StrUtil::IsBlank(path)) {
        return;
    }
    if (carryRows) {
        if (!WriteGridTo(path)) {
            return;
        }
    } else {
        table->fileName = path;
        if (create) {
            table->rows.Clear();
        } else {
            table->Load();
        }
    }
    gridChanged = 1;
    FillGrid(*table);
    UpdateButtons();
}

void CodeTableDialog::OnOK()
{
    if (table != nullptr) {
        StoreGrid(*table);
        table->modified = true;
    }
    BaseDialog::OnOK();
}

void CodeTableDialog::OnCancel()
{
    if (table != nullptr) {
        // The rows of one file are never kept under another file's name.
        *table = tableAtStart_;
    }
    BaseDialog::OnCancel();
}
