#pragma once

class EvalList;
class GdiFont;
class RadioGroup;
class SkinDialog;

// The position-evaluation radios the variation and reference-diagram editors make at run time:
// one per label of the list, with ids 2000 + i, the label's text and its code as the value.
// They start just below a label of the dialog, in columns of buttons of a fixed pixel size;
// the first button stands apart from the rest by `firstGap`. The dialog's layout records them,
// so that a resize moves them with the label.
struct EvaluationRadios {
    int labelId = 0;
    int width = 155;
    int height = 16;
    int firstGap = 5;
    // Buttons after the first per column; 0 puts every button in one column.
    int perColumn = 0;

    void Make(SkinDialog& dialog, const EvalList& labels, RadioGroup& group,
              const GdiFont& font) const;
};
