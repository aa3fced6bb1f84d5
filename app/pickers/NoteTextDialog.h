#pragma once

#include <cstdint>

#include "formats/collection/StickyNote.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Dialog.h"
#include "ui/controls/EditBox.h"

class CodeTable;
class StickyNoteList;

// "付箋文字を入力": the text of a new sticky note. The caller prepares `note` (the record it
// belongs to, the position, the record's key text); OK adds the text and the time and appends
// the note to `notes`. The texts of the notes already stuck can be picked again.
class NoteTextDialog : public Dialog {
public:
    static constexpr int kResourceId = 146;
    static constexpr int kText = 1026;
    static constexpr int kPicker = 1168;

    StickyNoteList* notes = nullptr;
    StickyNote note;
    GdiFont font;
    uint8_t changed = 0;

    explicit NoteTextDialog(Window* parent = nullptr);

    // The picker's rows: one use of each note's text counted in list order, a new text going
    // to the front, blank texts left out.
    static void CountNoteTexts(const StickyNoteList& notes, CodeTable& table);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;

private:
    void PickText();

    EditBox text_;
};
