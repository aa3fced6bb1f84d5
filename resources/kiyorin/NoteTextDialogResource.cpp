/*
 * Builds dialog 146: an edit box with a selection button beside it, and OK and Cancel below, both
 * rows ending at x = 204.
 */
#include "resources/kiyorin/ControlMakers.h"

// Dialog 146: the text of a new sticky note.
namespace {

using namespace controls;

DialogDefinition NoteTextDialogDefinition()
{
    DialogDefinition d = Definition(146, "付箋文字を入力", 211, 47, 9);
    d.controls = {
        Edit(1026, 7, 7, 162, 14),
        Button(1168, "選択", 172, 7, 32, 14),
        Button(1, "OK", 100, 27, 50, 14, true),
        Button(2, "ｷｬﾝｾﾙ", 154, 27, 50, 14),
    };
    return d;
}

const DialogTable kNoteTextDialog(NoteTextDialogDefinition());

}  // namespace
