#include "editor/diagrams/VariationEditDialog.h"

#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/SymbolSelectDialog.h"
#include "app/shell/AppConfig.h"
#include "app/shell/HelpLauncher.h"
#include "app/shell/SoundBank.h"
#include "editor/BoardDialogParts.h"
#include "editor/EvaluationRadios.h"
#include "formats/collection/CodeTable.h"
#include "foundation/text/StrUtil.h"
#include "platform/PlatformTypes.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/NotifyWnd.h"

namespace {

constexpr int kLastMainLineKey = 1000;
}  // namespace

VariationEditDialog::VariationEditDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool VariationEditDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    dirty = 0;
    BindControls();
    workRecord = *record;
    buttonFont.Create(12, 5, 400, false, false, "ＭＳ ゴシック");
    positionLabels.FillPositionEvaluations(workRecord.header.dataKind);
    MakeEvaluationButtons();
    SetUpModel();
    SetUpBoards();
    if (boardSettings != nullptr) {
        // Shared: they stay on after the dialog closes.
        boardSettings->showCandidates = 1;
        boardSettings->candidateLabelStyle = 1;
    }
    SetUpTips();
    passLabel.font.SetDefaults();
    navigationBar.Create();
    if (menu.LoadDefinition(kMenuId)) {
        SetMenu(&menu);
    }
    changed = 0;
    dirty = 0;
    SetTimer(kStoreTimerId, kStoreTimerInterval);
    Refresh(true);
    KeepChildrenWhole();
    return true;
}

void VariationEditDialog::BindControls()
{
    boardView.BindToItem(*this, kBoardId);
    passBox.BindToItem(*this, kPassBoxId);
    passLabel.BindToItem(*this, kPassLabelId);
    navigationBar.BindToItem(*this, kNavigationId);
    commentEdit.BindToItem(*this, kCommentId);
    symbolModeCheck.BindToItem(*this, kSymbolModeId);
}

// Right of the move evaluations: a first button set apart, then columns of 14.
void VariationEditDialog::MakeEvaluationButtons()
{
    EvaluationRadios layout;
    layout.labelId = kPositionLabelId;
    layout.height = 16;
    layout.firstGap = 5;
    layout.perColumn = 14;
    layout.Make(*this, positionLabels, evaluationButtons, buttonFont);
}

void VariationEditDialog::SetUpModel()
{
    model.Clear();
    if (sourceModel != nullptr) {
        model.options = sourceModel->options;
    }
    model.sound = environment->sounds;
    model.BindRecord(&workRecord);
    model.ResetFromRecord();
    model.ReplaySequence(sourceModel != nullptr ? sourceModel->currentKey : 0);
}

void VariationEditDialog::SetUpBoards()
{
    BoardDialogParts::SetUpBoards(boardViews, boardView, passBox, *this, *environment,
                                  boardSettings, workRecord.header.dataKind, &model.position);
    boardView.geometry.offGridRows = BoardDialogParts::kKeptCaptionRows;
}

void VariationEditDialog::SetUpTips()
{
    tooltip.Create(*this);
    const std::pair<int, const char*> tips[] = {
        {kDeleteId, "最終手を含め、これ以降の変化手順を削除"},
        {kNextLeafId, "次の最終局面(枝のない)局面に移動"},
        {kUnevaluatedLeafId, "評価のない最終局面を検索して、あれば移動"},
        {kEvaluationErrorId, "候補評価に矛盾のある局面を検索して、あれば移動"},
    };
    for (const auto& [id, text] : tips) {
        if (Window* control = Item(id)) {
            tooltip.AddTool(*control, text);
        }
    }
    tooltip.Activate(true);
}

// A comment typed since the last tick reaches the copy before it is written back.
void VariationEditDialog::OnOK()
{
    StorePendingComment();
    *record = workRecord;
    changed = 1;
    resultKey = model.currentKey;
    EndDialog(DialogResult::Ok);
}

// The base's relayout shares the timer id: it runs too, or a resized dialog stops painting.
void VariationEditDialog::OnTimer(int id)
{
    BaseDialog::OnTimer(id);
    if (id != kStoreTimerId || dirty == 0 || !StoreTypedComment()) {
        return;
    }
    model.Refresh();
    Refresh(false);
}

bool VariationEditDialog::PreTranslateKey(const KeyMessage& key)
{
    return key.kind == KeyMessage::Kind::Down && key.virtualKey == Vk::Escape;
}

bool VariationEditDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}

intptr_t VariationEditDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    const int code = static_cast<int>(wParam);
    switch (message) {
        case kBoardId: {
            StorePendingComment();
            const Point point = boardView.PointFromMouse();
            const bool onBoard = point.x >= 1 && point.y >= 1;
            OnBoardMessage(code, onBoard ? Move::At(point.x, point.y) : Move{});
            return 0;
        }
        case kPassBoxId:
            StorePendingComment();
            OnBoardMessage(code, Move{Move::kPass, 0, 0});
            return 0;
        case kNavigationId:
            if (NavigationBar::IsButton(code)) {
                StorePendingComment();
                model.Navigate(code);
                symbolModeCheck.SetCheck(false);
                Refresh(true);
            }
            return 0;
        default:
            return BaseDialog::OnMessage(message, wParam, lParam);
    }
}

void VariationEditDialog::OnBoardMessage(int code, const Move& move)
{
    if (code == ControlEvent::kLeftDown && move.IsSet()) {
        EnterPoint(move);
    } else if (code == ControlEvent::kRightDown) {
        model.BackOne();
        symbolModeCheck.SetCheck(false);
    }
    Refresh(true);
}

void VariationEditDialog::EnterPoint(const Move& move)
{
    if (!symbolModeCheck.GetCheck()) {
        model.PlayOrAddNode(move);
        return;
    }
    SymbolSelectDialog picker(this);
    picker.symbols = symbols;
    if (boardSettings != nullptr) {
        picker.gridColour = boardSettings->boardColour;
    }
    picker.DoModal();
    if (picker.markChosen) {
        model.SetNodeMark(move, picker.mark);
        model.Refresh();
    }
}

// With no move-evaluation radio checked the stored move evaluation stays: the kinds whose
// nodes carry move codes of 10 and more have no radio for them.
void VariationEditDialog::StoreNode()
{
    StoreNode(commentEdit.GetText());
}

void VariationEditDialog::StoreNode(const std::string& comment)
{
    const int moveRadio = GetCheckedRadioButton(kFirstMoveRadioId, kLastMoveRadioId);
    const int selected = evaluationButtons.GetSelectedIndex();
    VariationNode value;
    value.comment = comment;
    value.positionEvaluation = selected > 0 ? evaluationButtons.GetSelectedValue() : 0;
    VariationNode* node = workRecord.NodeForKey(model.currentKey);
    if (node != nullptr) {
        value.moveEvaluation =
            moveRadio != 0 ? moveRadio - kFirstMoveRadioId : node->moveEvaluation;
        node->CopyInfo(value);
        return;
    }
    if (model.currentKey > kLastMainLineKey) {
        return;
    }
    value.moveEvaluation =
        moveRadio != 0 ? moveRadio - kFirstMoveRadioId : model.MakeNode().moveEvaluation;
    value.key = model.Cursor();
    workRecord.annotations.InsertOrdered(value);
}

// A comment typed since the last tick goes to the position it was typed at before the dialog
// moves to another one or shows the stored comment again.
void VariationEditDialog::StorePendingComment()
{
    if (dirty != 0) {
        StoreTypedComment();
    }
}

// The box is read here, once for all the keys typed since the last store, and not at each key:
// a comment of a megabyte would be read whole for every key. What was typed is stored only when
// it differs from the stored comment; a position without a node stays without one while its
// comment box is empty. Whether something was stored.
bool VariationEditDialog::StoreTypedComment()
{
    dirty = 0;
    const std::string text = commentEdit.GetText();
    const VariationNode* node = workRecord.NodeForKey(model.currentKey);
    if (node != nullptr ? node->comment == text : text.empty()) {
        return false;
    }
    StoreNode(text);
    return true;
}

void VariationEditDialog::StoreAndReplay()
{
    StoreNode();
    if (model.Cursor() > 0) {
        const Move last = model.history.At(model.Cursor()).move;
        model.BackOne();
        model.PlayMove(last, false, true);
    } else {
        model.Refresh();
    }
    Refresh(true);
}
