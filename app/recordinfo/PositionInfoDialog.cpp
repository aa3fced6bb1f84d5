/*
 * Edits the evaluations and comment of one position in `node`, which is changed only on OK. The
 * caller sets `node`, `dataKind` and `positionKey` before opening, because initialisation builds
 * the position buttons from the kind's labels and checks the current choices. `phrases` may be
 * null, which hides the two phrase buttons and leaves their commands unhandled here.
 */
#include "app/recordinfo/PositionInfoDialog.h"

#include "app/pickers/ListSelectDialog.h"
#include "formats/collection/CodeTable.h"

namespace {

constexpr int kLeft = 115;
constexpr int kTop = 27;
constexpr int kWidth = 155;
constexpr int kFirstColumnRows = 8;
constexpr int kColumnRows = 7;
constexpr int kRightMargin = 8;

}  // namespace

PositionInfoDialog::PositionInfoDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

int PositionInfoDialog::ButtonHeight(int n)
{
    return n > 6 ? 15 : 16;
}

// Numbering starts at 1. Further columns begin one row down, level with button 2. With n = 16 the
// height is 15: button 9 has k = 0 and goes to (270, 42), and button 16 has k = 7 and goes to
// (425, 42).
PixelRect PositionInfoDialog::ButtonPlace(int i, int n)
{
    const int h = ButtonHeight(n);
    const int gap = n > 6 ? 0 : 5;
    int x = kLeft;
    int y = kTop;
    if (i > kFirstColumnRows) {
        const int k = i - kFirstColumnRows - 1;
        x += kWidth * (1 + k / kColumnRows);
        y += h * (1 + k % kColumnRows);
    } else if (i > 1) {
        y += gap + h * (i - 1);
    }
    return PixelRect{x, y, x + kWidth, y + h};
}

bool PositionInfoDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    radioFont.Create(12, 5, 0, false, false, "");
    comment_.BindToItem(*this, kComment);
    labels.FillPositionEvaluations(dataKind);
    MakePositionButtons();
    moveButtons_ = RadioRange(this, kFirstMoveButton, kLastMoveButton);
    // The button number is the stored evaluation plus one, so evaluation 0 checks button 1; OnOK
    // takes the one off again.
    moveButtons_.SetChecked(node.moveEvaluation + 1);
    shown_.Show(*this, kComment, node.comment);
    if (positionKey == 0) {
        for (int id = kFirstMoveButton; id <= kLastMoveButton; ++id) {
            Item(id)->Enable(false);
        }
    }
    for (int id : {kPhrasePicker, kAddPhrase}) {
        Item(id)->Show(phrases != nullptr);
    }
    changed = 0;
    return true;
}

void PositionInfoDialog::MakePositionButtons()
{
    const int n = labels.Count();
    for (int i = 1; i <= n; ++i) {
        const EvalItem& item = labels.At(i);
        const PixelRect r = ButtonPlace(i, n);
        // Button i gets id 2000 + i and stands for label i. OnOK relies on this shared order when
        // it turns the selected index back into a code.
        positionButtons.AddButton(this, kFirstPositionButton - 1 + i, r.left, r.top, r.Width(),
                                  r.Height(), item.code, item.LabelText());
    }
    positionButtons.SetFont(radioFont);
    positionButtons.SelectValue(node.positionEvaluation, 1);
    WidenToFit(n);
}

// A kind with more evaluations than two columns hold would have its last column cut off by
// the dialog's edge: the dialog grows to the right to show it whole.
void PositionInfoDialog::WidenToFit(int n)
{
    if (n < 1) {
        return;
    }
    // The last button is in the rightmost column, so its right edge decides the width. For n = 16
    // that is 425 + 155 + 8 = 588; a client area 500 wide would lack 88.
    const int needed = ButtonPlace(n, n).right + kRightMargin;
    const int missing = needed - ClientRect().Width();
    if (missing > 0) {
        // The shortfall is measured in the client area but added to the outer window width, which
        // leaves room for the frame.
        const PixelRect w = WindowRect();
        SetWindowSize(w.Width() + missing, w.Height());
    }
}

void PositionInfoDialog::AddPhrase()
{
    phrases->CountUse(GetItemText(kComment), true);
    // Written at exit even when nothing was counted.
    phrases->modified = true;
}

void PositionInfoDialog::OnOK()
{
    node.moveEvaluation = moveButtons_.GetChecked() - 1;
    node.positionEvaluation = labels.At(positionButtons.GetSelectedIndex()).code;
    // An untouched comment is not read back from the control, so `node` keeps its stored text
    // exactly.
    if (shown_.Edited(*this, kComment)) {
        node.comment = GetItemText(kComment);
    }
    changed = 1;
    EndDialog(DialogResult::Ok);
}

bool PositionInfoDialog::OnCommand(int id, int notifyCode)
{
    if (notifyCode == Notify::Clicked && id == kAddPhrase && phrases != nullptr) {
        AddPhrase();
        return true;
    }
    if (notifyCode == Notify::Clicked && id == kPhrasePicker && phrases != nullptr) {
        std::string phrase;
        // A picked phrase replaces the whole comment text; without a pick the comment stays as it
        // is.
        if (ListSelectDialog::PickPhrase(this, environment, *phrases, phrase)) {
            SetItemText(kComment, phrase);
        }
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}
