// Board input of the record editor: clicks on the board and the pass box, the navigation bar,
// and the move-entry rules.

#include "app/pickers/SymbolSelectDialog.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/recordedit/RecordEditState.h"
#include "platform/windows/MessageBox.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/NotifyWnd.h"

namespace {

// Keys above 1000 name variation nodes: the main line ends at move 1000.
constexpr int kLongestMainLine = RecordEditState::kLastMainLineKey;

}  // namespace

void RecordEditDialog::HandleClick(int code, const Move& move)
{
    if (diagramIndex < 1) {
        if (code == ControlEvent::kLeftDown) {
            EnterMove(move);
        } else if (code == ControlEvent::kRightDown) {
            model.BackOne();
            symbolModeCheck.SetCheck(false);
        }
        Refresh();
        return;
    }
    // A reference diagram is shown: the click plays on the diagram, never on the record.
    if (code == ControlEvent::kLeftDown) {
        diagramModel.PlayMove(move, true, true);
    } else if (code == ControlEvent::kRightDown) {
        diagramModel.BackOne();
    }
    symbolModeCheck.SetCheck(false);
    Refresh();
}

// The rules are tried in order; the first that applies ends the entry.
void RecordEditDialog::EnterMove(const Move& move)
{
    if (symbolModeCheck.GetCheck()) {
        EnterSymbol(move);
        return;
    }
    if (!model.IsLegal(move)) {
        return;
    }
    if (model.PointAt(move).annotation.IsCandidate()) {
        model.PlayMove(move, true, false);
        return;
    }
    if (model.currentKey > RecordEditState::kLastMainLineKey) {
        messageText = kVariationMessage;
        return;
    }
    if (!Record().header.mainLineEditable) {
        messageText = kPermissionMessage;
        return;
    }
    const int n = Record().MainLineCount();
    const int c = model.Cursor();
    if (c >= n) {
        // At the end of the main line every legal click that is no candidate appends, but
        // the main line never grows past the last main-line key.
        if (n >= kLongestMainLine) {
            return;
        }
        model.AppendMove(move);
        modified = 1;
        return;
    }
    if (!ConfirmReplace(c)) {
        return;
    }
    model.ReplaceNextMove(move);
    modified = 1;
}

void RecordEditDialog::EnterSymbol(const Move& move)
{
    SymbolSelectDialog picker(this);
    picker.symbols = context.symbols;
    if (context.boardSettings != nullptr) {
        picker.gridColour = context.boardSettings->boardColour;
    }
    picker.DoModal();
    if (!picker.markChosen) {
        return;
    }
    model.SetNodeMark(move, picker.mark);
    model.RefreshMarks();
    modified = 1;
}

// A pass that "次に１手挿入する" put in as a placeholder is replaced without asking.
bool RecordEditDialog::ConfirmReplace(int c)
{
    if (!confirmChangeCheck.GetCheck()) {
        return true;
    }
    if (Record().mainLine.MoveAt(c + 1).kind == Move::kPass) {
        return true;
    }
    return MessageBox::Show(kReplaceQuestion, "", MessageBoxFlags::OkCancel, this) ==
           DialogResult::Ok;
}

void RecordEditDialog::OnNavigate(int code)
{
    if (diagramIndex >= 1) {
        diagramModel.Navigate(code);
    } else {
        model.Navigate(code);
    }
    symbolModeCheck.SetCheck(false);
    Refresh();
}
