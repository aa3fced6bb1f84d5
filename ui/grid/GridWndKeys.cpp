// The grid's keys, its in-place editor and the commands of its context menu.
#include "platform/system/System.h"
#include "ui/grid/CellFormatDialog.h"
#include "ui/grid/GridWnd.h"

namespace {

// Pixels of editor width reckoned for one byte of text, so a two-byte character counts as 20.
constexpr int kWidenPerByte = 10;
// Commands the grid takes and does nothing with.
constexpr int kIgnoredCommand1 = 2032;
constexpr int kIgnoredCommand2 = 2033;
const char* const kFormatCaption = "セルの書式設定";

bool IsDigitKey(int vk)
{
    return (vk >= '0' && vk <= '9') || (vk >= Vk::Numpad0 && vk <= Vk::Numpad0 + 9);
}

}  // namespace

// Decides who gets a key press: the open editor's rules in EditingKey come first, then the grid's
// own in GridKey. True means the key is used up; false leaves it to its normal target.
bool GridWnd::PreTranslateKey(const KeyMessage& key)
{
    if (key.kind != KeyMessage::Kind::Down) {
        return false;
    }
    // Sent before the options are looked at, so the parent also hears of keys that the grid then
    // leaves alone.
    NotifyParent(GridEvent::kKey, key.virtualKey);
    // Either source is enough: the flag carried by the message or the state of the key at this
    // moment.
    const bool shift = key.shift || System::IsShiftDown();
    const bool ctrl = key.ctrl || System::IsCtrlDown();
    // With its keys switched off the grid takes none of them and just notes in `requested_`
    // whether shift was down.
    if (!options.keys) {
        requested_.extend = shift ? 1 : 0;
        return false;
    }
    // While a cell is being edited this notice goes out before EndEdit stores the text, so the
    // sheet still holds the old value when the parent gets it.
    if (key.virtualKey == Vk::Return) {
        NotifyParent(GridEvent::kEnter);
    }
    // Tested ahead of the target check below, because during an edit the focus, and so the target,
    // is normally the editor and not the grid.
    if (editing_) {
        return EditingKey(key, shift);
    }
    if (key.target != this) {
        return false;
    }
    return GridKey(key, shift, ctrl);
}

// A text committed by the input method arrives as this key, then goes to the focused editor.
void GridWnd::OnKeyDown(int virtualKey, int repeat)
{
    if (virtualKey != Vk::ProcessKey) {
        CanvasWnd::OnKeyDown(virtualKey, repeat);
        return;
    }
    KeyMessage key;
    key.virtualKey = virtualKey;
    key.target = this;
    PreTranslateKey(key);
}

// Handles the keys that close the editor; the others return false and stay with the editor as
// ordinary typing.
bool GridWnd::EditingKey(const KeyMessage& key, bool shift)
{
    switch (key.virtualKey) {
        case Vk::Return:
            EndEdit(true);
            return true;
        case Vk::Escape:
            CommitEdit(false);
            return true;
        case Vk::Left:
        case Vk::Right:
            // After Reedit the flag is set and Left and Right move within the text. Without it
            // they store the text and go to the neighbouring cell, as Up and Down do in either
            // case.
            if (editor.clicked) {
                return false;
            }
            CommitEdit(true);
            return ArrowKey(key.virtualKey, shift);
        case Vk::Up:
        case Vk::Down:
            CommitEdit(true);
            return ArrowKey(key.virtualKey, shift);
        default:
            return false;
    }
}

// Turns the key into a step of one cell: Up gives rows -1 and columns 0, Right gives rows 0 and
// columns 1.
bool GridWnd::ArrowKey(int virtualKey, bool shift)
{
    const int rows = virtualKey == Vk::Up ? -1 : virtualKey == Vk::Down ? 1 : 0;
    const int columns = virtualKey == Vk::Left ? -1 : virtualKey == Vk::Right ? 1 : 0;
    MoveBy(rows, columns, shift, WholeRowSelection());
    return true;
}

// The moving keys work on a read-only grid too; what changes or copies cells is left to
// EditableKey, which is reached only with `options.editable`.
bool GridWnd::GridKey(const KeyMessage& key, bool shift, bool ctrl)
{
    const int vk = key.virtualKey;
    switch (vk) {
        case Vk::Return:
            EnterAction();
            return true;
        case Vk::Prior:
        case Vk::Next: {
            // A page step is one row short of the page, so one row of the old page stays in sight:
            // with 10 rows, Next scrolls by 9 and Prior by -9.
            const int page = view.PageSizes().y;
            ScrollPage(vk == Vk::Prior ? 1 - page : page - 1, 0, shift);
            NotifyParent(vk == Vk::Prior ? GridEvent::kPageUp : GridEvent::kPageDown);
            return true;
        }
        case Vk::Home:
            ChangeSelection(1, 1, shift, WholeRowSelection(), true);
            return true;
        case Vk::Left:
        case Vk::Up:
        case Vk::Right:
        case Vk::Down:
            return ArrowKey(vk, shift);
        default:
            break;
    }
    return options.editable && EditableKey(key, shift, ctrl);
}

bool GridWnd::EditableKey(const KeyMessage& key, bool shift, bool ctrl)
{
    const int vk = key.virtualKey;
    if (vk == Vk::F2) {
        Reedit();
        return true;
    }
    // The digit becomes the editor's whole starting text, so typing over a cell replaces its
    // value. Numpad0 + 7 and '7' both give "7".
    if (IsDigitKey(vk) && !ctrl) {
        const int digit = vk >= Vk::Numpad0 ? vk - Vk::Numpad0 : vk - '0';
        BeginEdit(std::string(1, static_cast<char>('0' + digit)));
        return true;
    }
    // A letter opens an empty editor and is then posted to it, so that the editor itself turns the
    // key into a character. A ProcessKey isn't posted; the input method delivers its text to the
    // focused editor.
    if ((vk >= 'A' && vk <= 'Z' && !ctrl) || (vk == Vk::ProcessKey && !ctrl && !shift)) {
        BeginEdit(std::string());
        // BeginEdit does nothing without a selection, and then there is no editor to post to.
        if (vk != Vk::ProcessKey && editing_) {
            editor.PostKey(vk, key.text, shift, ctrl);
        }
        return true;
    }
    if (vk == Vk::Delete && !shift && !ctrl) {
        ClearCells();
        return true;
    }
    // Selects from cell (1, 1) to the end of the data, leaving out row 0 and column 0, which hold
    // the headers.
    if (ctrl && vk == 'A') {
        const Point data = sheet->DataArea();
        sheet->View().selection = Rect{1, 1, data.x, data.y};
        Update(true, false, false, true);
        return false;
    }
    if ((ctrl && vk == 'C') || (ctrl && vk == Vk::Insert)) {
        CopyCells();
    } else if ((ctrl && vk == 'V') || (shift && vk == Vk::Insert)) {
        PasteCells();
    } else if (ctrl && vk == 'Z') {
        UndoStep();
    } else if (ctrl && vk == 'Y') {
        RedoStep();
    } else {
        return false;
    }
    return true;
}

// Opens the editor over the anchor cell with the given text. The sheet isn't touched until
// CommitEdit, which writes to the cell remembered in `editCell_` even if the selection has moved
// since.
void GridWnd::BeginEdit(const std::string& text)
{
    // A second call during an edit must not replace the text already typed.
    if (editing_ || !sheet->View().HasSelection()) {
        return;
    }
    const Rect& s = sheet->View().selection;
    // The anchor cell; on a whole-row selection the first data cell, never the row label.
    editCell_ = Point{std::max(s.left, 1), s.top};
    Rect r = view.CellRect(editCell_.y, editCell_.x);
    r.Inflate(2);
    // Five bytes ask for 50 pixels. The right edge of `r` is inclusive, so a left edge of 100
    // gives 149 here, and Create below gets the exclusive 150.
    const int wanted = kWidenPerByte * static_cast<int>(text.size());
    if (options.widenEditor && r.Width() < wanted) {
        r.right = r.left + wanted - 1;
    }
    editor.Create(this, kEditorId, Rect{r.left, r.top, r.right + 1, r.bottom + 1});
    editor.SetText(text);
    editor.SetFocus();
    editor.SelectAllOrEnd(false);
    // Set last, so that focus changes during the creation of the editor don't reach CommitEdit
    // through EditorLostFocus.
    editing_ = true;
}

// Opens the editor on the cell's present text, where typing a key starts afresh.
void GridWnd::Reedit()
{
    if (!sheet->View().HasSelection()) {
        return;
    }
    const Rect& s = sheet->View().selection;
    // Column clamped just as in BeginEdit, so the text comes from the very cell that will be
    // edited.
    BeginEdit(sheet->GetCellValue(s.top, std::max(s.left, 1)).ToText());
    editor.clicked = 1;
}

// Closes the editor and, with `store`, writes its text to the sheet. Without an open editor it
// does nothing, so callers needn't check first.
void GridWnd::CommitEdit(bool store)
{
    if (!editing_) {
        return;
    }
    // Cleared before the focus moves and the editor goes, so that an EditorLostFocus arriving
    // meanwhile finds no edit to commit a second time.
    editing_ = false;
    const std::string text = editor.GetText();
    // The focus is taken back only from the editor. When the user has gone on to another control,
    // that control keeps it.
    if (editor.HasFocus()) {
        SetFocus();
    }
    editor.Destroy();
    if (store) {
        sheet->SetCellTextAt(editCell_.y, editCell_.x, text, true);
        DataChanged();
    }
    Update(true, false, false, false, true);
}

void GridWnd::EndEdit(bool store)
{
    // Remembered here because CommitEdit clears the flag; the enter action must follow only an
    // edit that was really open.
    const bool wasOpen = editing_;
    CommitEdit(store);
    if (wasOpen) {
        EnterAction();
    }
}

// A text typed into the editor is kept when the user goes on to another control (an OK
// button, say); the window losing the focus as a whole leaves the editor open.
void GridWnd::EditorLostFocus(Window* next)
{
    if (editing_ && next != nullptr && next != this && next != &editor) {
        CommitEdit(true);
    }
}

// By the time the base class has run, the focus window is the one that took over, and the owner
// judges by it whether the edit ends.
void GridEditBox::OnKillFocus()
{
    EditBox::OnKillFocus();
    if (owner != nullptr) {
        owner->EditorLostFocus(Window::FocusWindow());
    }
}

void GridWnd::CopyCells()
{
    sheet->Copy(this);
}

void GridWnd::PasteCells()
{
    // An open edit is stored first, so the paste works on a sheet that already contains the typed
    // text.
    CommitEdit(true);
    sheet->Paste(this);
    pending_[kFitColumns] = true;
    Update(true, false, false, false, true);
    DataChanged();
}

void GridWnd::UndoStep()
{
    sheet->Undo();
    Update(true, true, false, true);
    DataChanged();
}

void GridWnd::RedoStep()
{
    sheet->Redo();
    Update(true, true, false, true);
    DataChanged();
}

void GridWnd::ClearCells()
{
    sheet->ClearSelection(true);
    DataChanged();
    Update(true, false, false, true);
}

void GridWnd::InsertSelectedRows()
{
    if (!sheet->View().HasSelection()) {
        return;
    }
    // The bounds are fetched before the rows are inserted; the view is refreshed only if
    // InsertRows returns true.
    const Rect s = sheet->SelectionRect();
    if (sheet->InsertRows(s.top, s.bottom, true)) {
        Update(true, true, true, true);
    }
}

void GridWnd::DeleteSelectedRows()
{
    if (!sheet->View().HasSelection()) {
        return;
    }
    const Rect s = sheet->SelectionRect();
    sheet->RowRange(s.top, s.bottom, true).DeleteRows();
    Update(true, true, true, true);
}

// The dialog starts from the format summed up over the selection, and the edited summary is
// written back only when RunModal returns true.
void GridWnd::FormatCells()
{
    if (!sheet->View().HasSelection()) {
        return;
    }
    CellFormatDialog dialog;
    dialog.caption = kFormatCaption;
    dialog.SetParentWindow(this);
    dialog.baseFormat = sheet->BaseFormats()[GridSheet::kDataBase];
    dialog.summary = sheet->SelectionRange(false).GetFormat();
    if (dialog.RunModal()) {
        sheet->SelectionRange(true).SetFormat(dialog.summary);
    }
    Update(true, true, false, false, true);
}

bool GridWnd::OnCommand(int id, int notifyCode)
{
    switch (id) {
        case GridCommand::kCopy:
            CopyCells();
            return true;
        case GridCommand::kPaste:
            PasteCells();
            return true;
        case GridCommand::kInsertRows:
            InsertSelectedRows();
            return true;
        case GridCommand::kDeleteRows:
            DeleteSelectedRows();
            return true;
        case GridCommand::kFormat:
            FormatCells();
            return true;
        case GridCommand::kReedit:
            Reedit();
            return true;
        case GridCommand::kClear:
            ClearCells();
            return true;
        // Reported as handled so that they don't reach the base class.
        case kIgnoredCommand1:
        case kIgnoredCommand2:
            return true;
        default:
            break;
    }
    // Reverses the numbering of ShowContextMenu: id kCallerItem + 3 stands for `callerItems[3]`.
    // An id in the reserved range but past the present list is swallowed without a notice.
    const int item = id - GridEvent::kCallerItem;
    if (item >= 1 && item <= GridMenuOptions::kCallerItems) {
        if (item <= options.menu.callerItems.GetCount()) {
            NotifyParent(GridEvent::kCallerItem, options.menu.callerItems[item].commandId);
        }
        return true;
    }
    return CanvasWnd::OnCommand(id, notifyCode);
}
