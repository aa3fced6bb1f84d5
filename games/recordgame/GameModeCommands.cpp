// The record game's refresh, which every handler ends with, and its commands that open other
// windows or fill the clipboard.
#include "app/collection/AddToCollectionDialog.h"
#include "app/shell/InternalClipboard.h"
#include "editor/BoardDialogParts.h"
#include "editor/StudyBoardDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "games/recordgame/GameModeDialog.h"

void GameModeDialog::Refresh()
{
    engine.Sync();
    const bool atEnd = engine.MoveNumber() == engine.MainLineEnd();
    RefreshBoard(atEnd);
    RefreshInfoPane(atEnd);
    navigationBar.SetContinuous(engine.settings->continuousStep != 0);
    const FlagPair states = engine.NavStates();
    navigationBar.UpdateButtonStates(states.canGoBack, states.canGoForward);
    navigationBar.Layout();
    navigationBar.Invalidate(false);
    RefreshButtons();
}

void GameModeDialog::RefreshBoard(bool atEnd)
{
    boardView.scene.lastText = atEnd ? engine.info.game.result.ResultText() : std::string();
    // The result is a caption line: the board shows it only with the caption lines switched
    // on, which otherwise depends on whether the editor or the replay ran before.
    boardView.scene.settings->showSceneTexts = 1;
    boardViews_.RedrawAll();
}

void GameModeDialog::RefreshInfoPane(bool atEnd)
{
    infoPane.extraLines.Clear();
    if (running) {
        infoPane.extraLines.Add(gameSession.scoreKeeper.AccuracyText());
    }
    infoPane.SetMainLineEnd(atEnd);
    infoPane.Redraw();
    infoPane.Invalidate(false);
}

void GameModeDialog::RefreshButtons()
{
    if (Window* start = Item(kStartButton)) {
        start->Enable(!running);
    }
    for (int id : {kAutoBlackRadio, kAutoWhiteRadio, kEndButton}) {
        if (Window* item = Item(id)) {
            item->Show(running != 0);
        }
    }
    if (running) {
        CheckRadioButton(kAutoBlackRadio, kAutoWhiteRadio,
                         gameSession.autoBlack ? kAutoBlackRadio : kAutoWhiteRadio);
    }
}

void GameModeDialog::OnCopy()
{
    InternalClipboard* clipboard = context.clipboard;
    if (clipboard == nullptr) {
        return;
    }
    const int shown = engine.MoveNumber();
    clipboard->Clear();
    clipboard->hasRecord = 1;
    clipboard->record = *engine.record;
    clipboard->hasPosition = 1;
    clipboard->position = engine.controller.position;
    // The main line's moves after the shown move number, also when a variation is shown.
    clipboard->hasMoves = 1;
    clipboard->moves = engine.record->mainLine.From(shown + 1).Text();
    clipboard->hasTurn = 1;
    clipboard->turn = engine.controller.turnOrder;
    Refresh();
}

void GameModeDialog::OnStudyBoard()
{
    StudyBoardDialog dialog(this);
    dialog.environment = environment;
    dialog.appConfig = context.appConfig;
    dialog.boardSettings = context.boardSettings;
    dialog.playSettings = context.playSettings;
    dialog.start.boardSize = engine.record->game.rules.boardSize;
    engine.controller.position.points.ToSetupStones(dialog.start.setup);
    dialog.start.firstPlayer = engine.ColourToMove();
    dialog.DoModal();
}

// The note's moves are those played from the start to the shown position; only the note file
// is marked modified.
void GameModeDialog::OnStickyNote()
{
    BoardDialogParts::StickNote(this, context.document, *engine.record,
                                engine.controller.HistoryMoveList());
}

void GameModeDialog::OnAddToCollection()
{
    if (context.appConfig == nullptr) {
        return;
    }
    AddToCollectionDialog dialog(this);
    dialog.environment = environment;
    dialog.appConfig = context.appConfig;
    dialog.game = &engine;
    if (context.document != nullptr) {
        dialog.openPath = context.document->path;
    }
    dialog.DoModal();
}
