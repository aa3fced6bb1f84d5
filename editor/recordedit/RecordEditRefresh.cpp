// The record editor's one refresh, which every handler ends with: board look and caption,
// information pane, navigation bar and the enabling of every command.

#include "app/shell/AppConfig.h"
#include "app/shell/InternalClipboard.h"
#include "editor/BoardDialogParts.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/recordedit/RecordEditState.h"
#include "foundation/text/StrUtil.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

Color Rgb3(int red, int green, int blue)
{
    Color c;
    c.Set(red, green, blue);
    return c;
}

}  // namespace

// The order matters: settings are taken before the state is gathered, and `SetCaptions` runs after
// `SetBoardLook` because it overrides some of the values set there. Both run before the redraw,
// which would otherwise show the previous look.
void RecordEditDialog::Refresh()
{
    ApplyPlaySettings();
    RecordEditState state = GatherState();
    // A move to a position without diagrams ends the diagram display. Both copies of the index are
    // reset, because `RefreshNavigationBar` reads the member while the other steps read `state`.
    if (state.diagramsHere == 0) {
        diagramIndex = 0;
        state.diagramIndex = 0;
    }
    SetBoardLook(state);
    SetCaptions(state);
    boardViews.RedrawAll();
    RefreshInfoPane(state);
    RefreshNavigationBar();
    EnableCommands(state);
}

// Takes one snapshot, so that the captions, the pane and the command rules of a refresh all judge
// by the same values.
RecordEditState RecordEditDialog::GatherState() const
{
    const GameRecord& record = *context.record;
    RecordEditState s;
    s.key = model.currentKey;
    s.move = model.Cursor();
    s.mainLineCount = record.MainLineCount();
    s.annotationCount = record.annotations.GetCount();
    s.nodeCount = record.variations.GetCount();
    // A result of 0 or less means that no variation follows the current move.
    s.variationAhead = record.variations.FirstAfterMove(s.move) > 0;
    s.candidateCount = model.position.points.CountCandidates();
    s.hasEvaluation = model.HasEvaluationData();
    if (const InternalClipboard* clip = context.clipboard) {
        s.clipRecord = clip->hasRecord != 0;
        s.clipPosition = clip->hasPosition != 0;
        s.clipMoves = clip->hasMoves != 0;
        s.clipTurn = clip->hasTurn != 0;
    }
    s.diagramCount = record.diagrams.GetCount();
    s.diagramsHere = model.diagramIndexes.GetCount();
    s.diagramAhead = record.diagrams.FirstAfter(s.key) > 0;
    // The branch rules compare these two keys with `key`: a result equal to the current key leaves
    // its button disabled.
    s.previousBranch = record.variations.PreviousBranch(s.key);
    s.nextBranch = record.variations.NextBranch(s.key, s.mainLineCount);
    s.diagramIndex = diagramIndex;
    s.modified = modified != 0;
    if (const BoardDisplaySettings* settings = context.boardSettings) {
        s.orientationTurned = settings->userOrientation.symmetry != Orientation::kIdentity ||
                              settings->userOrientation.colourSwap;
    }
    return s;
}

// The settings object is shared and outlives a refresh, so both branches write their values each
// time. Setting them in one case only would carry a diagram's fill colour or a variation's mark
// over to the next position.
void RecordEditDialog::SetBoardLook(const RecordEditState& state)
{
    BoardDisplaySettings* settings = context.boardSettings;
    if (settings == nullptr) {
        return;
    }
    // Turned on again at each refresh, because `SetCaptions` switches explanations off for a
    // message or symbol mode.
    settings->showExplanations = 1;
    settings->showSceneTexts = 1;
    settings->lastMoveColourByEvaluation = 1;
    settings->explanationColour = Rgb3(60, 110, 110);
    settings->explanationTint = 0;
    if (state.diagramIndex > 0) {
        settings->fillColourOverride = Rgb3(240, 200, 140);
        boardViews.BindModel(&diagramModel.position);
    } else {
        settings->fillColourOverride = Color{};
        boardViews.BindModel(&model.position);
    }
    if (state.InVariation()) {
        settings->lastMoveMark = "■";
        settings->lastMoveScale = 0.8;
    } else {
        settings->lastMoveMark = "★";
        settings->lastMoveScale = 1.0;
    }
}

// Later steps overwrite earlier ones: a pending message beats the symbol mode caption, which beats
// the diagram number. With diagram 2 shown and symbol mode on, the caption is the symbol mode
// text.
void RecordEditDialog::SetCaptions(const RecordEditState& state)
{
    std::string& first = boardView.scene.firstText;
    std::string& last = boardView.scene.lastText;
    first.clear();
    last.clear();
    if (state.diagramIndex > 0) {
        first = "参考図" + StrUtil::FullWidthOf(std::to_string(state.diagramIndex));
    } else if (state.diagramsHere > 0) {
        last = "参考図があります";
    }
    BoardDisplaySettings* settings = context.boardSettings;
    const bool symbolMode = symbolModeCheck.GetCheck();
    const bool message = !StrUtil::IsBlank(messageText);
    if (symbolMode) {
        first = "記号入力モード";
        last.clear();
    }
    if (message) {
        first = messageText;
        last.clear();
        // Cleared once copied to the caption, so the next refresh returns to the normal text.
        messageText.clear();
    }
    // Replaces the explanation colour from `SetBoardLook` with blue. Without settings only the
    // text changes.
    if ((symbolMode || message) && settings != nullptr) {
        settings->showExplanations = 0;
        settings->explanationColour = Rgb3(0, 0, 255);
    }
}

void RecordEditDialog::RefreshInfoPane(const RecordEditState& state)
{
    const GameRecord& record = *context.record;
    infoPane.extraLines.Clear();
    if (context.appConfig != nullptr && context.appConfig->systemView != 0) {
        infoPane.extraLines.Add("棋譜Code = " + record.header.codes->dataCode +
                                " ACode=" + std::to_string(record.header.autoCode));
        infoPane.extraLines.Add("局面No = " + std::to_string(state.key));
        infoPane.extraLines.Add("局面=" + std::to_string(state.annotationCount) +
                                " 変化=" + std::to_string(state.nodeCount) +
                                " 参考=" + std::to_string(state.diagramCount));
    }
    // True on the main line's last move, such as move 120 of 120; a record without moves is at its
    // end at move 0.
    infoPane.SetMainLineEnd(!state.InVariation() && state.move == state.mainLineCount);
    infoPane.Redraw();
    infoPane.InvalidateAll();
}

void RecordEditDialog::RefreshNavigationBar()
{
    const RecordViewModel& shown =
        diagramIndex > 0 ? static_cast<const RecordViewModel&>(diagramModel) : model;
    // The step option comes from `model` even while a diagram is shown, since `ApplyPlaySettings`
    // fills only that model's options.
    BoardDialogParts::RefreshNavigation(navigationBar, shown, model.options.singleStep != 0);
}

void RecordEditDialog::EnableCommands(const RecordEditState& state)
{
    // The id list ends with 0. The menu is tried first, and a button is touched only when the menu
    // has no such item; an id found in neither is skipped.
    for (const int* id = RecordEditState::NamedIds(); *id != 0; ++id) {
        const bool enabled = state.IsEnabled(*id);
        std::string text;
        if (menu.GetItemText(*id, text)) {
            menu.EnableItem(*id, enabled);
        } else if (Window* item = Item(*id)) {
            item->Enable(enabled);
        }
    }
}
