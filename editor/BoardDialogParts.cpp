#include "editor/BoardDialogParts.h"

#include "app/DialogContext.h"
#include "editor/JumpToMoveDialog.h"
#include "editor/StudyBoardDialog.h"
#include "model/RecordViewModel.h"
#include "ui/BoardViewSet.h"
#include "ui/NavigationBar.h"
#include "ui/SkinDialog.h"

void BoardDialogParts::SetUpBoards(BoardViewSet& views, BoardView& board, SmallBoardView& pass,
                                   SkinDialog& dialog, const AppEnvironment& environment,
                                   BoardDisplaySettings* settings, int dataKind, Position* position)
{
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
    dialog.start = StudyBoardDialog::StartFrom(shown, boardSize, captures);
    dialog.DoModal();
}

void BoardDialogParts::RefreshNavigation(NavigationBar& bar, const RecordViewModel& shown,
                                         bool continuous)
{
    const FlagPair state = shown.GetNavigationState();
    bar.UpdateButtonStates(state.canGoBack, state.canGoForward);
    bar.SetContinuous(continuous);
    bar.Layout();
    bar.Draw();
    bar.InvalidateAll();
}
