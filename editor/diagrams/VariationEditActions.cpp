// The variation editor's buttons, searches and refresh.

#include "app/shell/AppConfig.h"
#include "editor/BoardDialogParts.h"
#include "editor/StockPhrases.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "formats/collection/CodeTable.h"
#include "foundation/containers/IntArray.h"
#include "foundation/text/StrUtil.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

// Carries out the dialog's button presses and then brings its controls in line with the current
// position. OnCommand sorts an id into comment change, evaluation button or RunButton and leaves
// the rest to the base class. The cases that break out of RunButton's switch go on to
// Refresh(true), which reloads the comment box, so typed text must be stored before that or it is
// lost. Keys up to 1000 are main-line positions, 0 being the start; variation node n has key 1000
// + n.
constexpr int kLastMainLineKey = 1000;

Color Rgb3(int red, int green, int blue)
{
    Color c;
    c.Set(red, green, blue);
    return c;
}

}  // namespace

bool VariationEditDialog::OnCommand(int id, int notifyCode)
{
    if (id == kCommentId) {
        if (notifyCode == Notify::Change) {
            OnCommentChanged();
        }
        return true;
    }
    // The offset from 2000 is the button's place counted from 1: id 2003 selects the third. The
    // selection must come first, because StoreAndReplay reads it back from the group. It reads the
    // comment box as well, so pending text is stored along with the evaluation.
    if (id > 2000 && id <= 2000 + evaluationButtons.Count()) {
        evaluationButtons.Select(id - 2000);
        StoreAndReplay();
        return true;
    }
    if (RunButton(id)) {
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

bool VariationEditDialog::RunButton(int id)
{
    // Clearing and picking a phrase put new text in the box, so the old text is not stored first.
    // If the pick is cancelled, `dirty` still stands and the timer stores what was typed.
    if (id != kClearCommentId && id != kPickPhraseId) {
        StorePendingComment();
    }
    if (id >= kFirstMoveRadioId && id <= kLastMoveRadioId) {
        CheckRadioButton(kFirstMoveRadioId, kLastMoveRadioId, id);
        StoreAndReplay();
        return true;
    }
    switch (id) {
        case kInsertPassCommand:
            model.AddVariation(Move{Move::kPass, 0, 0});
            break;
        case kDeleteId:
            // Main-line moves are not deleted from here; at such a key the command only refreshes.
            if (model.currentKey > kLastMainLineKey) {
                model.DeleteMove();
            }
            break;
        case kMainLineId:
            model.ToBranchRoot();
            break;
        case kPreviousBranchId:
            model.PreviousBranch();
            break;
        case kNextBranchId:
            model.NextBranch();
            break;
        case kBranchCountsId:
            model.ShowBranchCounts();
            boardViews.RedrawAll();
            return true;
        case kBestResultId:
            ShowBestResult();
            break;
        case kNextLeafId:
            FindNextLeaf();
            break;
        case kUnevaluatedLeafId:
            FindUnevaluatedLeaf();
            break;
        case kEvaluationErrorId:
            FindEvaluationError();
            break;
        // The check box holds the mode itself, so the refresh below only has to show it.
        case kSymbolModeId:
            break;
        // Returns without Refresh(true), which would load the stored comment back over the emptied
        // box. With `dirty` set, the timer or the next storing command takes over the empty text.
        case kClearCommentId:
            commentEdit.SetText("");
            dirty = 1;
            return true;
        case kPickPhraseId:
            PickPhrase();
            return true;
        case kAddPhraseId:
            AddPhrase();
            return true;
        default:
            return false;
    }
    Refresh(true);
    return true;
}

// The box is not read for a key typed: whether the comment differs from the stored one is found
// when it is stored (StoreTypedComment).
void VariationEditDialog::OnCommentChanged()
{
    // The box tells a change for the node's comment it was just given: that is no edit, and the
    // box is not read back (a comment of many lines is still going in).
    if (loadingComment) {
        return;
    }
    // The add-phrase button follows this flag at the next refresh, not at once.
    commentBlank = commentEdit.HoldsOnlySpaces();
    dirty = 1;
}

bool VariationEditDialog::BlackToMove() const
{
    return model.turnOrder.NextColour() == StoneColor::kBlack;
}

void VariationEditDialog::ShowBestResult()
{
    // The text set here is shown by the Refresh that RunButton runs next. A result of 0 or less
    // means that none could be worked out.
    const int r = workRecord.BestResult(model.currentKey, BlackToMove());
    if (r > 0) {
        messageText = "この後、白黒ともに最善手を打つと、\r\n" +
                      positionLabels.ItemByCode(r).Text() + "になります";
        model.ShowCandidateValues();
        return;
    }
    messageText =
        "最善結果を計算できませんでした\r\n"
        "変化図の最終局面に、局面評価のないものがあると\r\n"
        "最善結果を判定する事が出来ません。\r\n"
        "最終局面に評価のないものは右下のLNボタンで探せます。\r\n";
}

void VariationEditDialog::FindNextLeaf()
{
    // Starts one past the current key so that a leaf does not find itself, then wraps round to the
    // first variation key, 1001. With no leaf at all the position stays.
    int key = workRecord.variations.NextLeaf(model.currentKey + 1);
    if (key == 0) {
        key = workRecord.variations.NextLeaf(kLastMainLineKey + 1);
    }
    if (key != 0) {
        model.ReplaySequence(key);
    }
}

// The next final position without an evaluation: a leaf node, else the end of the main line.
void VariationEditDialog::FindUnevaluatedLeaf()
{
    // This search counts nodes, not keys: at key 1005, which is node 5, it starts at 6. On the
    // main line the difference is at most 1, so it starts at node 1.
    const int start = std::max(model.currentKey - (kLastMainLineKey - 1), 1);
    int index = workRecord.variations.NextUnevaluatedLeaf(start);
    if (index == 0) {
        index = workRecord.variations.NextUnevaluatedLeaf(1);
    }
    if (index > 0) {
        model.ReplaySequence(kLastMainLineKey + index);
        return;
    }
    const int n = workRecord.MainLineCount();
    if (n == 0) {
        return;
    }
    // An end of the main line that has no node counts as unevaluated too.
    const VariationNode* last = workRecord.NodeForKey(n);
    if (last != nullptr && last->positionEvaluation > 0) {
        return;
    }
    model.ReplaySequence(n);
}

void VariationEditDialog::FindEvaluationError()
{
    // Key 0, the start position, is a valid find, so failure is a negative key. The second search
    // begins at the start, where the side to move is the record's first player and not the current
    // one.
    int key = workRecord.FindEvaluationError(model.currentKey, BlackToMove());
    if (key < 0) {
        key = workRecord.FindEvaluationError(
            0, workRecord.game.rules.firstPlayer == StoneColor::kBlack);
    }
    if (key >= 0) {
        model.ReplaySequence(key);
        model.ShowCandidateValues();
    }
}

void VariationEditDialog::PickPhrase()
{
    std::string text;
    if (StockPhrases::Pick(this, environment, phrases, text)) {
        commentEdit.SetText(text);
        dirty = 1;
    }
}

void VariationEditDialog::AddPhrase()
{
    StockPhrases::Add(phrases, commentEdit.GetText());
}

// ---- Refresh --------------------------------------------------------------------------------

void VariationEditDialog::Refresh(bool loadNode)
{
    // A position without a node is shown through a temporary one from MakeNode; nothing is added
    // to the record. LoadControls comes before EnableControls, which uses `commentBlank`, and the
    // board texts are set before the redraw that shows them.
    const VariationNode* current = workRecord.NodeForKey(model.currentKey);
    const VariationNode node = current != nullptr ? *current : model.MakeNode();
    LoadControls(node, loadNode);
    SetBoardTexts();
    boardViews.RedrawAll();
    BoardDialogParts::RefreshNavigation(navigationBar, model, model.options.singleStep != 0);
    EnableControls();
}

void VariationEditDialog::LoadControls(const VariationNode& node, bool loadNode)
{
    // The timer passes false: the box already holds the text just stored, and the user may still
    // be typing in it.
    if (loadNode) {
        loadingComment = 1;
        commentEdit.SetText(node.comment);
        loadingComment = 0;
        // OnCommentChanged ignores the notice raised by SetText while `loadingComment` is set, so
        // the flag has to be worked out here.
        commentBlank = StrUtil::IsBlank(node.comment);
    }
    // Evaluations 0 to 5 map to radios 1126 to 1131. A code of 10 would give 1136, so no radio is
    // checked and StoreNode later keeps the stored code.
    const int moveRadio = kFirstMoveRadioId + node.moveEvaluation;
    if (node.moveEvaluation >= 0 && moveRadio <= kLastMoveRadioId) {
        CheckRadioButton(kFirstMoveRadioId, kLastMoveRadioId, moveRadio);
    } else {
        CheckRadioButton(kFirstMoveRadioId, kLastMoveRadioId, 0);
    }
    evaluationButtons.SelectValue(node.positionEvaluation, 1);
}

void VariationEditDialog::SetBoardTexts()
{
    std::string& first = boardView.scene.firstText;
    std::string& last = boardView.scene.lastText;
    first.clear();
    last.clear();
    if (boardSettings == nullptr) {
        return;
    }
    // Set back at each refresh, because symbol mode or a message may have switched it off at the
    // last one.
    boardSettings->showExplanations = 1;
    if (appConfig != nullptr && appConfig->systemView != 0) {
        last = "kkmNo=" + std::to_string(model.currentKey);
    }
    const bool mainLine = model.currentKey <= kLastMainLineKey;
    boardSettings->lastMoveMark = mainLine ? "★" : "■";
    boardSettings->lastMoveScale = mainLine ? 1.0 : 0.8;
    if (symbolModeCheck.GetCheck()) {
        boardSettings->showExplanations = 0;
        boardSettings->explanationColour = Rgb3(0, 0, 255);
        first = "記号入力モード";
        last.clear();
    }
    // Comes last so that a message wins over the symbol-mode caption. It is cleared once handed
    // over, so the next refresh drops it from the board.
    if (!StrUtil::IsBlank(messageText)) {
        boardSettings->showExplanations = 0;
        boardSettings->explanationColour = Rgb3(0, 0, 255);
        first = messageText;
        messageText.clear();
    }
}

void VariationEditDialog::EnableControls()
{
    const int key = model.currentKey;
    const bool variation = key > kLastMainLineKey;
    const int n = workRecord.MainLineCount();
    menu.EnableItem(kInsertPassCommand, model.position.points.CountCandidates() > 0);
    auto enable = [this](int id, bool on) {
        if (Window* control = Item(id)) {
            control->Enable(on);
        }
    };
    enable(kDeleteId, variation);
    enable(kMainLineId, variation);
    // A branch search that gives back the key it was asked about has found nowhere to go.
    enable(kPreviousBranchId, workRecord.variations.PreviousBranch(key) != key);
    enable(kNextBranchId, workRecord.variations.NextBranch(key, n) != key);
    for (int id = kFirstMoveRadioId; id <= kLastMoveRadioId; ++id) {
        // The start position, key 0, has no move to evaluate.
        enable(id, key > 0);
    }
    // Both buttons work on `phrases`, so they are hidden when the opener gave no table.
    for (const int id : {kPickPhraseId, kAddPhraseId}) {
        if (Window* control = Item(id)) {
            control->Show(phrases != nullptr);
        }
    }
    enable(kAddPhraseId, !commentBlank);
}
