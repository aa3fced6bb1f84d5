/*
 * Lays out one radio button per evaluation label by walking a pen position down and across from
 * the label's corner, then gives the finished group its font and records each button in the
 * layout.
 */
#include "editor/EvaluationRadios.h"

#include "model/record/EvalList.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Dialog.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/SkinDialog.h"

namespace {

constexpr int kBelowLabel = 4;

}  // namespace

// The origin is the label's lower-left corner in the dialog's client pixels; a dialog without
// the label starts at its own corner.
void EvaluationRadios::Make(SkinDialog& dialog, const EvalList& labels, RadioGroup& group,
                            const GdiFont& font) const
{
    int left = 0;
    int top = 0;
    if (const DialogDefinition* definition = DialogResources::Find(dialog.ResourceId())) {
        for (const ControlDefinition& c : definition->controls) {
            if (c.id == labelId) {
                // The definition is in dialog units, which MapDialogRect turns into the pixels
                // used for the buttons.
                const PixelRect r = dialog.MapDialogRect({c.x, c.y, c.x + c.cx, c.y + c.cy});
                left = r.left;
                top = r.bottom + kBelowLabel;
            }
        }
    }
    int x = left;
    int y = top;
    for (int i = 1; i <= labels.Count(); ++i) {
        const EvalItem& item = labels.At(i);
        group.AddButton(&dialog, 2000 + i, x, y, width, height, item.code, item.LabelText());
        y += height + (i == 1 ? firstGap : 0);
        // With height 16, firstGap 5 and perColumn 3, buttons 2 to 4 stand at top + 21, 37 and 53,
        // and button 5 opens the next column at top + 21, level with button 2. The perColumn > 0
        // test also keeps the remainder from dividing by zero.
        if (perColumn > 0 && i > 1 && (i - 1) % perColumn == 0) {
            x += width;
            y = top + height + firstGap;
        }
    }
    group.SetFont(font);
    for (int i = 1; i <= group.Count(); ++i) {
        dialog.layout.RecordChild(group.Button(i));
    }
}
