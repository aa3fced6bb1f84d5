// The reference-diagram editor's handlers: the board, the list and its buttons, the modes, the
// first player, the evaluations and the stock phrases.

#include "app/pickers/SymbolSelectDialog.h"
#include "editor/StockPhrases.h"
#include "editor/diagrams/ReferenceDiagramDialog.h"
#include "formats/collection/CodeTable.h"
#include "foundation/text/StrUtil.h"
#include "ui/controls/NotifyWnd.h"

namespace {

// The same colour RefreshBoard fills the board with in moves mode; change the two together to keep
// the picker matching the board.
Color DiagramGridColour()
{
    Color c;
    c.Set(240, 200, 140);
    return c;
}

}  // namespace

intptr_t ReferenceDiagramDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    const int code = static_cast<int>(wParam);
    switch (message) {
        case kBoardId:
            OnBoardMessage(code);
            return 0;
        case kNavigationId:
            if (NavigationBar::IsButton(code)) {
                model.Navigate(code);
                // Leaves symbol mode, so that the next board click edits stones or moves again.
                symbolModeCheck.SetCheck(false);
                RefreshBoard();
                UpdateControls();
            }
            return 0;
        case kGridId:
            // Refilling the list selects the shown row again and reports it; reloading the
            // comment then would throw the caret to its start while the person types.
            if (code == GridEvent::kSelected && diagramGrid.CurrentCell().y != selected) {
                // StoreSelected writes to the copy numbered `selected`, so it runs before that
                // number changes. The other way round, the old diagram's comment and moves would
                // overwrite the newly picked one.
                StoreSelected();
                selected = diagramGrid.CurrentCell().y;
                LoadSelected();
                RefreshAll();
            }
            return 0;
        default:
            return BaseDialog::OnMessage(message, wParam, lParam);
    }
}

void ReferenceDiagramDialog::OnBoardMessage(int code)
{
    // Without a selection there is no copy that could take the edit.
    if (boardView.mode == BoardView::kDragRectangle || !HasSelection()) {
        return;
    }
    const Point point = boardView.PointFromMouse();
    if (point.x < 1 || point.y < 1) {
        return;
    }
    const Move move = Move::At(point.x, point.y);
    const bool left = code == ControlEvent::kLeftDown;
    if (!left && code != ControlEvent::kRightDown) {
        return;
    }
    if (symbolModeCheck.GetCheck()) {
        // Either button puts a symbol.
        SymbolSelectDialog picker(this);
        picker.symbols = symbols;
        picker.gridColour = DiagramGridColour();
        picker.DoModal();
        if (picker.markChosen) {
            model.SetDiagramMark(move, picker.mark);
            model.Refresh();
            RefreshBoard();
        }
        return;
    }
    // The same click means different things by mode, and `left` tells the model which button it
    // was. The result stays in `model` until StoreSelected copies it to the selected diagram.
    if (mode == kStonesMode) {
        model.ToggleMark(move, left);
    } else {
        model.ClickPoint(move, left);
    }
    RefreshBoard();
    UpdateControls();
}

bool ReferenceDiagramDialog::OnCommand(int id, int notifyCode)
{
    if (id == kCommentId) {
        if (notifyCode == Notify::Change) {
            dirty = 1;
        }
        return true;
    }
    // Evaluation buttons have the ids from 2001 on, in button order: with 5 buttons, 2003 selects
    // the third and 2006 is not one of them.
    if (id > 2000 && id <= 2000 + evaluationButtons.Count()) {
        evaluationButtons.Select(id - 2000);
        dirty = 1;
        return true;
    }
    if (RunButton(id)) {
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

bool ReferenceDiagramDialog::RunButton(int id)
{
    switch (id) {
        case kStonesModeId:
        case kMovesModeId:
            CheckRadioButton(kStonesModeId, kMovesModeId, id);
            SetMode(id == kStonesModeId ? kStonesMode : kMovesMode);
            return true;
        case kBlackFirstId:
        case kWhiteFirstId:
            // The radio buttons are set first because StoreSelected reads the first player from
            // them. LoadSelected then rebuilds the model from the copy, now with the new colour.
            CheckRadioButton(kBlackFirstId, kWhiteFirstId, id);
            StoreSelected();
            LoadSelected();
            RefreshBoard();
            return true;
        case kAddId:
            Add();
            return true;
        case kDeleteId:
            Delete();
            return true;
        case kUpId:
            MoveSelected(-1);
            return true;
        case kDownId:
            MoveSelected(1);
            return true;
        case kClearStonesId:
            // The emptied points are also written over the start stones. StoreSelected can take
            // the setup from `model.start`, so clearing only the shown points could bring the old
            // stones back.
            model.position.points.ClearAll();
            model.position.points.ToSetupStones(model.start.setup);
            RefreshBoard();
            UpdateControls();
            return true;
        case kPickPhraseId:
            PickPhrase();
            return true;
        case kAddPhraseId:
            AddPhrase();
            return true;
        case kSymbolModeId:
            // RefreshBoard reads the check box itself, so a redraw is all that a toggle needs.
            RefreshBoard();
            return true;
        default:
            return false;
    }
}

// Does not set the mode's radio buttons; RunButton does that before calling. Entering stones mode
// turns the shown stones into setup stones, while entering moves mode replays the diagram's main
// line.
void ReferenceDiagramDialog::SetMode(int newMode)
{
    mode = newMode;
    symbolModeCheck.SetCheck(false);
    if (mode == kStonesMode) {
        model.FlagStonesAsSetup();
    } else {
        model.ReplayMainLine();
    }
    RefreshBoard();
    UpdateControls();
}

void ReferenceDiagramDialog::Add()
{
    StoreSelected();
    ReferenceDiagram diagram;
    diagram.positionEvaluation = 0;
    diagram.anchor = sourceModel != nullptr ? sourceModel->currentKey : anchorKey;
    diagramCopies.Add(diagram);
    // The list counts from 1, so the count is the number of the diagram just added: after two
    // others it is 3.
    selected = diagramCopies.GetCount();
    mode = kStonesMode;
    LoadSelected();
    CheckRadioButton(kStonesModeId, kMovesModeId, kStonesModeId);
    RefreshAll();
}

void ReferenceDiagramDialog::Delete()
{
    if (!HasSelection()) {
        return;
    }
    StoreSelected();
    diagramCopies.RemoveAt(selected);
    // Keeps the place in the list where possible: deleting 1 of 3 leaves 1 selected, deleting 3 of
    // 3 selects 2, and deleting the only diagram gives 0, which is no selection.
    selected = std::min(selected, diagramCopies.GetCount());
    LoadSelected();
    RefreshAll();
}

void ReferenceDiagramDialog::MoveSelected(int by)
{
    const int n = diagramCopies.GetCount();
    const int target = selected + by;
    if (!HasSelection() || target < 1 || target > n) {
        return;
    }
    StoreSelected();
    // A copy by value, since the original is removed before the insertion. `target` also fits the
    // shortened list: moving B down in A B C leaves A C, and inserting at 3 gives A C B.
    const ReferenceDiagram moving = diagramCopies[selected];
    diagramCopies.RemoveAt(selected);
    diagramCopies.InsertAt(target, moving);
    selected = target;
    LoadSelected();
    RefreshAll();
}

void ReferenceDiagramDialog::PickPhrase()
{
    std::string text;
    if (StockPhrases::Pick(this, environment, phrases, text)) {
        commentEdit.SetText(text);
        // The phrase replaces the whole comment; marking it dirty lets the timer store it and
        // update the list.
        dirty = 1;
    }
}

void ReferenceDiagramDialog::AddPhrase()
{
    StockPhrases::Add(phrases, commentEdit.GetText());
}
