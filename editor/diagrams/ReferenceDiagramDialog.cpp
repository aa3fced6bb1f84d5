/*
 * Opens, shows and closes the editor of reference diagrams. At opening it copies the diagrams
 * anchored at `anchorKey`, builds the evaluation buttons and loads the selected copy into `model`.
 * From then on LoadSelected and StoreSelected carry data between that copy and the controls, and
 * RefreshAll redraws list, board and buttons. Comment and evaluation edits only set `dirty`, and
 * the timer stores them on its next tick. OnOK stores once more and moves the copies into the
 * record's list.
 */
#include "editor/diagrams/ReferenceDiagramDialog.h"

#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/SymbolSelectDialog.h"
#include "app/shell/HelpLauncher.h"
#include "app/shell/SoundBank.h"
#include "editor/BoardDialogParts.h"
#include "editor/EvaluationRadios.h"
#include "formats/collection/CodeTable.h"
#include "platform/PlatformTypes.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/controls/NotifyWnd.h"
#include "ui/grid/GridSheet.h"

namespace {

// The data kind of the board views only; the evaluation labels follow `dataKind`.
constexpr int kDiagramKind = 9;

Color Rgb3(int red, int green, int blue)
{
    Color c;
    c.Set(red, green, blue);
    return c;
}

}  // namespace

ReferenceDiagramDialog::ReferenceDiagramDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool ReferenceDiagramDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    BindControls();
    buttonFont.Create(12, 5, 400, false, false, "ＭＳ ゴシック");
    // The labels and the font must be ready before MakeEvaluationButtons, which builds the buttons
    // from both.
    positionLabels.FillPositionEvaluations(dataKind);
    MakeEvaluationButtons();
    diagramCopies.Clear();
    if (diagrams != nullptr) {
        for (const ReferenceDiagram& diagram : diagrams->Items()) {
            if (diagram.anchor == anchorKey) {
                diagramCopies.Add(diagram);
            }
        }
    }
    if (sourceModel != nullptr) {
        model.options = sourceModel->options;
    }
    model.sound = environment->sounds;
    SetUpBoard();
    navigationBar.Create();
    diagramGrid.ResetView();
    mode = kStonesMode;
    // `selected` is not reset here, so the opener can choose which diagram is shown first.
    LoadSelected();
    // Cleared after LoadSelected, so that filling the comment box at opening does not count as an
    // edit.
    dirty = 0;
    RefreshAll();
    SetTimer(kStoreTimerId, kStoreTimerInterval);
    changed = 0;
    KeepChildrenWhole();
    return true;
}

void ReferenceDiagramDialog::BindControls()
{
    boardView.BindToItem(*this, kBoardId);
    diagramGrid.BindToItem(*this, kGridId);
    navigationBar.BindToItem(*this, kNavigationId);
    commentEdit.BindToItem(*this, kCommentId);
    symbolModeCheck.BindToItem(*this, kSymbolModeId);
}

// One column below its label, each button as high as the variation editor's, which its round
// mark needs whole.
void ReferenceDiagramDialog::MakeEvaluationButtons()
{
    EvaluationRadios layout;
    layout.labelId = kPositionLabelId;
    layout.height = 16;
    layout.firstGap = 2;
    layout.Make(*this, positionLabels, evaluationButtons, buttonFont);
}

// The board has display settings of its own, copied from the shared ones and never written
// back.
void ReferenceDiagramDialog::SetUpBoard()
{
    BoardScene& scene = boardView.scene;
    if (boardSettings != nullptr) {
        scene.ownSettings = *boardSettings;
    }
    BoardViewSet views;
    views.view = &boardView;
    views.SetStoneBitmaps(environment->stones);
    views.RefreshAll();
    views.SetBackground(&background.picture);
    views.SetSettings(&scene.ownSettings);
    views.SetDataKind(kDiagramKind);
    scene.ownPosition.Reset();
    if (sourceModel != nullptr) {
        scene.ownPosition.size = sourceModel->position.size;
    }
    // An empty board of the source's size, shown while no diagram is selected; RefreshBoard
    // switches to the model's position once one is.
    scene.position = &scene.ownPosition;
    scene.ownSettings.lastMoveMark = "■";
    scene.ownSettings.lastMoveScale = 0.8;
    boardView.geometry.offGridRows = BoardDialogParts::kKeptCaptionRows;
}

void ReferenceDiagramDialog::OnOK()
{
    // Picks up edits made since the last timer tick, and board edits, which do not set `dirty`.
    StoreSelected();
    if (diagrams != nullptr) {
        diagrams->MoveFrom(diagramCopies, anchorKey);
    }
    changed = 1;
    EndDialog(DialogResult::Ok);
}

// The base's relayout shares the timer id: it runs too.
void ReferenceDiagramDialog::OnTimer(int id)
{
    BaseDialog::OnTimer(id);
    if (id != kStoreTimerId || dirty == 0) {
        return;
    }
    // Keystrokes between two ticks are stored together. FillList selects the current row again,
    // and the grid's report of that is ignored in OnMessage because the row equals `selected`.
    dirty = 0;
    StoreSelected();
    UpdateControls();
    FillList();
}

bool ReferenceDiagramDialog::PreTranslateKey(const KeyMessage& key)
{
    // Returning true consumes the key, so Esc cannot close the dialog and lose the edits.
    return key.kind == KeyMessage::Kind::Down && key.virtualKey == Vk::Escape;
}

bool ReferenceDiagramDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}

// ---- The selected copy ----------------------------------------------------------------------

void ReferenceDiagramDialog::LoadSelected()
{
    if (!HasSelection() || sourceModel == nullptr) {
        return;
    }
    ReferenceDiagram& d = diagramCopies[selected];
    // A diagram with neither colour, such as the 0 StoreSelected writes when no button is checked,
    // gets the colour to move in the source position.
    if (d.firstColour != StoneColor::kBlack && d.firstColour != StoneColor::kWhite) {
        d.firstColour = sourceModel->turnOrder.NextColour();
    }
    model.sourcePosition = &sourceModel->position;
    // The model works on the copy inside the list, so LoadSelected has to run again whenever the
    // list changes or another row is selected.
    model.diagram = &d;
    model.diagramNumber = selected;
    // LoadPosition starts the board afresh, so the options are kept aside and put back.
    const ViewModelOptions options = model.options;
    model.LoadPosition();
    model.options = options;
    commentEdit.SetText(d.comment);
    CheckRadioButton(kBlackFirstId, kWhiteFirstId,
                     d.firstColour == StoneColor::kWhite ? kWhiteFirstId : kBlackFirstId);
    evaluationButtons.SelectValue(d.positionEvaluation, 1);
    // A diagram stored with its cursor past the start opens in moves mode. With shownMove 0 the
    // current mode stays, so this never switches back to stones mode.
    if (d.shownMove > 0) {
        mode = kMovesMode;
    }
    CheckRadioButton(kStonesModeId, kMovesModeId,
                     mode == kMovesMode ? kMovesModeId : kStonesModeId);
}

void ReferenceDiagramDialog::StoreSelected()
{
    if (!HasSelection()) {
        return;
    }
    ReferenceDiagram& d = diagramCopies[selected];
    d.comment = commentEdit.GetText();
    // No selected button is stored as 0, the value a new diagram also begins with.
    d.positionEvaluation =
        evaluationButtons.GetSelectedIndex() > 0 ? evaluationButtons.GetSelectedValue() : 0;
    d.shownMove = model.Cursor();
    const int first = GetCheckedRadioButton(kBlackFirstId, kWhiteFirstId);
    d.firstColour = first == kBlackFirstId   ? StoneColor::kBlack
                    : first == kWhiteFirstId ? StoneColor::kWhite
                                             : 0;
    d.moves = model.history.MovesText();
    // The setup is stored empty unless CheckStartStones returns false; then the model's own start
    // stones are stored.
    d.setup = SetupStones();
    if (!model.CheckStartStones()) {
        d.setup = model.start.setup;
    }
}

// ---- Showing --------------------------------------------------------------------------------

void ReferenceDiagramDialog::RefreshAll()
{
    FillList();
    RefreshBoard();
    UpdateControls();
}

void ReferenceDiagramDialog::FillList()
{
    const int n = diagramCopies.GetCount();
    diagramGrid.ResetDefaults(false);
    diagramGrid.options.editable = 0;
    diagramGrid.options.wholeRows = 1;
    FillStyle& fill = diagramGrid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color.Set(255, 255, 255);
    diagramGrid.SetColumn(1, "評価", 2, 40);
    diagramGrid.SetColumn(2, "コメント", 0, 200);
    diagramGrid.SetSize(n, 2);
    // Grid row i shows copy i, both counted from 1, which is why the grid's current row can be
    // used as `selected`.
    for (int i = 1; i <= n; ++i) {
        const ReferenceDiagram& d = diagramCopies[i];
        diagramGrid.SetCellText(i, 1, positionLabels.ItemByCode(d.positionEvaluation).label);
        diagramGrid.SetCellText(i, 2, d.comment);
    }
    // The size and cells are filled by now, so the selected row exists. With 0 no row is selected.
    if (selected > 0) {
        diagramGrid.SelectCell(selected, 1, false);
    }
    diagramGrid.Refresh();
}

void ReferenceDiagramDialog::RefreshBoard()
{
    BoardScene& scene = boardView.scene;
    BoardDisplaySettings& s = scene.ownSettings;
    s.candidateLabelStyle = 1;
    // The board writes only what its position carries. This dialog's model leaves copyNote off,
    // so the diagram's evaluation and comment stay in the list, the radios and the comment box
    // beside the board, which follow every edit; written on the board they would go stale while
    // the comment is typed, and in the labels of game records rather than the record's own kind.
    s.showExplanations = 1;
    s.showSceneTexts = 1;
    s.lastMoveColourByEvaluation = 1;
    scene.firstText.clear();
    scene.lastText.clear();
    const bool stones = mode == kStonesMode;
    // The fill colour and the first text tell the person which mode a click will act in.
    s.fillColourOverride = stones ? Rgb3(220, 200, 140) : Rgb3(240, 200, 140);
    s.showCandidates = stones ? 0 : 1;
    const bool valid = HasSelection();
    boardView.Enable(valid);
    if (valid) {
        scene.firstText = stones ? "配石変更モードです" : "手順入力モードです";
        scene.position = &model.position;
    } else {
        scene.position = &scene.ownPosition;
    }
    // Has to follow the settings above, since symbol mode overrides the text and the explanations
    // whichever mode is active. Once unchecked, the next call restores both.
    if (symbolModeCheck.GetCheck()) {
        s.showExplanations = 0;
        s.explanationColour = Rgb3(0, 0, 255);
        scene.firstText = "記号入力モード";
    }
    boardView.Redraw();
    boardView.InvalidateAll();
    const FlagPair state = model.GetNavigationState();
    navigationBar.SetContinuous(model.options.singleStep != 0);
    // Without a selection both directions are off, even if the model still holds moves from an
    // earlier diagram.
    navigationBar.UpdateButtonStates(valid && state.canGoBack, valid && state.canGoForward);
    navigationBar.Layout();
    navigationBar.Draw();
    navigationBar.InvalidateAll();
}

void ReferenceDiagramDialog::UpdateControls()
{
    const bool v = HasSelection();
    const int r = diagramGrid.CurrentCell().y;
    const int n = diagramCopies.GetCount();
    auto enable = [this](int id, bool on) {
        if (Window* control = Item(id)) {
            control->Enable(on);
        }
    };
    enable(kDeleteId, v);
    // Up needs a row above and Down one below: with 3 diagrams, row 1 allows only Down, row 2 both
    // and row 3 only Up.
    enable(kUpId, r > 1);
    enable(kDownId, v && r < n);
    enable(kStonesModeId, v);
    enable(kMovesModeId, v);
    // The first player can be changed only in moves mode, and the stones cleared only in stones
    // mode.
    enable(kBlackFirstId, v && mode == kMovesMode);
    enable(kWhiteFirstId, v && mode == kMovesMode);
    enable(kClearStonesId, v && mode == kStonesMode);
    enable(kSymbolModeId, v);
    // Without a phrase table both phrase buttons are hidden. With one, adding is still grayed
    // while the comment is blank.
    for (const int id : {kPickPhraseId, kAddPhraseId}) {
        if (Window* control = Item(id)) {
            control->Show(phrases != nullptr);
        }
    }
    enable(kAddPhraseId, !commentEdit.HoldsOnlySpaces());
    evaluationButtons.Enable(v);
}
