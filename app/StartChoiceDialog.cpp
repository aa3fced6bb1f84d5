/*
 * Paints a picture and two labels into the background buffer and follows the mouse over them. Each
 * change of the hovered choice redraws the labels; a left press closes the dialog and leaves
 * `hoverChoice` as the answer. Whenever the buffer is filled anew, the labels must be drawn after
 * it, since the fill covers them.
 */
#include "app/StartChoiceDialog.h"

#include "ui/draw/CellPainter.h"
#include "ui/draw/CellStyle.h"

namespace {

struct Choice {
    Rect rect;
    const char* label;
};

// The position in this table is the choice's number, counted from 1, so the order must match
// kOpenEditor and kGameSelection.
const Choice kChoices[] = {
    {{600, 350, 800, 380}, "エディターを開く"},
    {{600, 400, 800, 430}, "ゲーム選択"},
};

// Where the start picture does not reach (or cannot be read).
constexpr Rgb kNoPictureColour = MakeRgb(40, 60, 90);

}  // namespace

StartChoiceDialog::StartChoiceDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool StartChoiceDialog::OnInitDialog()
{
    SkinDialog::OnInitDialog();
    LoadBackground(picture);
    choiceRects.Clear();
    choiceLabels.Clear();
    for (const Choice& choice : kChoices) {
        choiceRects.Add(choice.rect);
        choiceLabels.Add(choice.label);
    }
    hoverChoice = 0;
    PaintPictureAndLabels();
    return true;
}

void StartChoiceDialog::PaintPictureAndLabels()
{
    FillWithoutPicture();
    pictureLoaded = 1;
    DrawChoices();
}

// A plain dark colour under the picture (or without one), so that the labels stay readable
// where the picture does not reach.
void StartChoiceDialog::FillWithoutPicture()
{
    // The colour goes down first and the picture over it; the other way round the fill would hide
    // the picture.
    background.buffer.DC().FillSolidRect(ClientRect(), kNoPictureColour);
    background.BlitBackground();
}

void StartChoiceDialog::OnTimer(int id)
{
    // The flag is read before the base class runs, because the call may finish the relayout and
    // clear it. Only the step from pending to done repaints; other timer ticks pass through.
    const bool pending = relayoutPending != 0;
    BaseDialog::OnTimer(id);
    if (pending && relayoutPending == 0) {
        FillWithoutPicture();
        // DrawLabels is called directly, so this repaint does not add to `drawCount`.
        DrawLabels();
        Invalidate(false);
    }
}

void StartChoiceDialog::DrawChoices()
{
    ++drawCount;
    DrawLabels();
}

void StartChoiceDialog::DrawLabels()
{
    for (int i = 1; i <= choiceRects.GetCount(); ++i) {
        CellStyle style;
        style.SetDefaults();
        // The index counts from 1 like `hoverChoice`, so a value of 0 highlights no label.
        const Color colour{i == hoverChoice ? MakeRgb(255, 200, 255) : MakeRgb(255, 255, 255)};
        style.font.SetLook(12, 24, true, colour);
        CellPainter(&background.painter, &style, choiceRects[i]).DrawText(choiceLabels[i]);
    }
}

void StartChoiceDialog::OnMouseMove(unsigned keys, PixelPoint point)
{
    const int n = choiceRects.IndexAt(Point{point.x, point.y});
    // Moves within one choice draw nothing. Leaving choice 1 for an empty spot gives 0, which
    // differs, and the redraw takes the highlight away.
    if (n != hoverChoice) {
        hoverChoice = n;
        DrawChoices();
        Invalidate(false);
    }
    BaseDialog::OnMouseMove(keys, point);
}

void StartChoiceDialog::OnLButtonDown(unsigned keys, PixelPoint point)
{
    // A press anywhere closes the dialog, also outside both labels; `hoverChoice` is then 0.
    OnOK();
    BaseDialog::OnLButtonDown(keys, point);
}
