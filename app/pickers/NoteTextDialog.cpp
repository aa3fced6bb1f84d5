/*
 * Turns a typed text into one more sticky note. The opener supplies `note` and `notes`; OK
 * completes the note with the field's text and the current time and appends it to the list. The
 * picker counts the texts already in the list into a table and has a list dialog put the pick into
 * the same text field, so nothing is stored before OK.
 */
#include "app/pickers/NoteTextDialog.h"

#include "app/pickers/ListSelectDialog.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/StickyNoteList.h"
#include "foundation/text/StrUtil.h"

NoteTextDialog::NoteTextDialog(Window* parent) : Dialog(kResourceId, parent) {}

void NoteTextDialog::CountNoteTexts(const StickyNoteList& notes, CodeTable& table)
{
    table.Clear();
    for (const StickyNote& n : notes.Items()) {
        if (!StrUtil::IsBlank(n.text)) {
            table.CountUse(n.text, true);
        }
    }
}

bool NoteTextDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    text_.BindToItem(*this, kText);
    font.Create(14, 6, 0, false, false, "");
    text_.SetFont(font);
    text_.SetImeOpen(true);
    text_.SetFocus();
    Item(kPicker)->Enable(notes != nullptr && notes->GetCount() > 0);
    changed = 0;
    // By the Win32 convention, false keeps the focus set above; true would hand it to the dialog's
    // default control.
    return false;
}

void NoteTextDialog::OnOK()
{
    note.text = text_.GetText();
    note.stuckAt.SetNow();
    notes->Add(note);
    changed = 1;
    EndDialog(DialogResult::Ok);
}

bool NoteTextDialog::OnCommand(int id, int notifyCode)
{
    if (id == kPicker && notifyCode == Notify::Clicked) {
        PickText();
        return true;
    }
    return Dialog::OnCommand(id, notifyCode);
}

void NoteTextDialog::PickText()
{
    if (notes == nullptr) {
        return;
    }
    ListSelectDialog picker(this);
    CountNoteTexts(*notes, picker.ownTable);
    picker.title = "付箋文字選択";
    picker.showCode = 0;
    picker.fitColumns = 1;
    picker.PickInto(*this, kText, false);
}
