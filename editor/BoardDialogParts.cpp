/*
 * Runs the steps that several board dialogs share, as static functions that keep no state of their
 * own. Each one takes the caller's models, settings and views, opens a modal dialog or updates a
 * control, and writes the outcome back into those objects. Where a bool is returned, it tells the
 * caller whether there is something to follow up, such as a refresh.
 */
#include "editor/BoardDialogParts.h"

#include "app/OptionsDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "app/shell/DialogContext.h"
#include "editor/JumpToMoveDialog.h"
#include "editor/StudyBoardDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "model/record/GameRecord.h"
#include "model/view/RecordViewModel.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/controls/SkinDialog.h"

void BoardDialogParts::SetUpBoards(BoardViewSet& views, BoardView& board, SmallBoardView& pass,
                                   SkinDialog& dialog, const AppEnvironment& environment,
                                   BoardDisplaySettings* settings, int dataKind, Position* position)
{
    // The set is emptied first and then given its two boards, before the calls that pass pictures,
    // settings and position on through it. It keeps the addresses of both boards, so they must
    // live as long as the set is used.
    views.Clear();
    views.view = &board;
    views.pass = &pass;
    views.SetStoneBitmaps(environment.stones);
    views.RefreshAll();
    views.SetBackground(&dialog.background.picture);
    views.SetSettings(settings);
    views.SetDataKind(dataKind);
    views.BindModel(position);
}

bool BoardDialogParts::JumpToMove(Window* owner, RecordViewModel& model)
{
    JumpToMoveDialog dialog(owner);
    dialog.DoModal();
    // Cancel leaves -1 in moveNumber. Zero passes this test, so a text without a number goes to
    // move 0.
    if (dialog.moveNumber < 0) {
        return false;
    }
    model.GoTo(dialog.moveNumber);
    return true;
}

void BoardDialogParts::OpenStudyBoard(Window* owner, AppEnvironment* environment,
                                      const DialogContext& context, const RecordViewModel& shown,
                                      const BoardSize& boardSize, const CaptureCount* captures)
{
    StudyBoardDialog dialog(owner);
    dialog.environment = environment;
    dialog.appConfig = context.appConfig;
    dialog.boardSettings = context.boardSettings;
    dialog.playSettings = context.playSettings;
    // The start is worked out once from the shown model, which is taken as const, so opening the
    // study board does not move the caller's record.
    dialog.start = StudyBoardDialog::StartFrom(shown, boardSize, captures);
    dialog.DoModal();
}

void BoardDialogParts::RefreshNavigation(NavigationBar& bar, const RecordViewModel& shown,
                                         bool continuous)
{
    // The states are set before the layout and the drawing, so the picture made by Draw already
    // shows them.
    const FlagPair state = shown.GetNavigationState();
    bar.UpdateButtonStates(state.canGoBack, state.canGoForward);
    bar.SetContinuous(continuous);
    bar.Layout();
    bar.Draw();
    bar.InvalidateAll();
}

bool BoardDialogParts::RunOptions(BaseDialog& owner, const DialogContext& context,
                                  BoardViewSet& views)
{
    if (context.playSettings == nullptr || context.boardSettings == nullptr) {
        return false;
    }
    // A copy, not a reference: the dialog works on the same environment object, so a reference
    // would compare the new values with themselves. `after` below can be a reference for the same
    // reason.
    const AppEnvironment before = *owner.environment;
    OptionsDialog dialog(&owner);
    dialog.environment = owner.environment;
    dialog.playSettings = context.playSettings;
    dialog.boardSettings = context.boardSettings;
    dialog.DoModal();
    const AppEnvironment& after = *owner.environment;
    // Tested whatever button closed the dialog. If pictureOn goes from true to false and Cancel
    // follows, the background is still repainted while the function returns false.
    if (after.pictureOn != before.pictureOn || after.pictureFile != before.pictureFile) {
        owner.PaintBackground();
        views.RefreshAll();
        owner.Invalidate();
    }
    return dialog.okPressed != 0;
}

bool BoardDialogParts::StickNote(Window* owner, CollectionDocument* document,
                                 const GameRecord& record, const MoveList& moves)
{
    if (document == nullptr) {
        return false;
    }
    NoteTextDialog dialog(owner);
    // The dialog gets the document's own list to add to. The note's record code, board size, moves
    // and key are filled in before it opens, so that the user supplies only the text.
    dialog.notes = &document->notes.notes;
    dialog.note.recordCode = record.header.autoCode;
    dialog.note.size = record.game.rules.boardSize;
    dialog.note.t = moves.Text();
    dialog.note.recordKey = record.game.DatePlayersText();
    dialog.DoModal();
    if (dialog.changed == 0) {
        return false;
    }
    // Set only after a change, so a cancelled note does not mark the notes as modified.
    document->notes.modified = true;
    return true;
}
