/*
 * Runs a scratch board on a model and a settings copy that the dialog owns. OnInitDialog binds the
 * controls, loads the model from `start`, then points the board views and the information pane at
 * that model and those settings. Board clicks, navigation buttons and the move-number check box
 * change the model or the settings and then call Refresh, which brings the controls up to date.
 * StartFrom stands apart: the opener calls it beforehand to turn a shown position into `start`.
 */
#include "editor/StudyBoardDialog.h"

#include "app/shell/AppConfig.h"
#include "app/shell/HelpLauncher.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SoundBank.h"
#include "editor/BoardDialogParts.h"
#include "model/info/DataKind.h"
#include "ui/controls/NotifyWnd.h"

StudyBoardDialog::StudyBoardDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

StartPosition StudyBoardDialog::StartFrom(const RecordViewModel& shown, const BoardSize& boardSize,
                                          const CaptureCount* captures)
{
    StartPosition position;
    position.boardSize = boardSize;
    shown.position.points.ToSetupStones(position.setup);
    position.firstPlayer = shown.turnOrder.NextColour();
    // Without captures, the counts a new StartPosition begins with stay.
    if (captures != nullptr) {
        position.captures = *captures;
    }
    return position;
}

bool StudyBoardDialog::OnInitDialog()
{
    // Binding comes before the rest, because the later steps already use the bound controls.
    BaseDialog::OnInitDialog();
    moveNumbersCheck.BindToItem(*this, kMoveNumbersId);
    navigationBar.BindToItem(*this, kNavigationId);
    infoPane.BindToItem(*this, kInfoPaneId);
    boardView.BindToItem(*this, kBoardId);
    SetUpModel();
    SetUpBoard();
    navigationBar.Create();
    infoPane.mode = InfoPane::kPositionMode;
    infoPane.settings = &displaySettings;
    if (appConfig != nullptr) {
        infoPane.lineHeight = appConfig->infoLineHeight;
    }
    infoPane.viewModel = &model;
    moveNumbersCheck.SetCheck(false);
    Refresh();
    infoPane.KeepLinesInWindow(*this, layout.SmallestClientSize());
    return true;
}

void StudyBoardDialog::SetUpModel()
{
    model.Clear();
    if (playSettings != nullptr) {
        model.options = playSettings->ViewOptions();
    }
    model.sound = environment->sounds;
    // `start` has to be assigned before Restart, which sets the board up from it.
    model.start = start;
    model.Restart();
}

void StudyBoardDialog::SetUpBoard()
{
    if (boardSettings != nullptr) {
        displaySettings = *boardSettings;
    }
    // Changed in the copy only, so the opener's board keeps its own setting.
    displaySettings.lastMoveColourByEvaluation = 0;
    boardViews_.Clear();
    boardViews_.view = &boardView;
    boardViews_.SetStoneBitmaps(environment->stones);
    boardViews_.RefreshAll();
    boardViews_.SetBackground(&background.picture);
    boardViews_.SetSettings(&displaySettings);
    boardViews_.SetDataKind(DataKind::kGameRecord);
    // The views are given the addresses of displaySettings and model.position, so a later change
    // to either shows at the next Refresh without binding again.
    boardViews_.BindModel(&model.position);
    boardView.geometry.offGridRows = BoardDialogParts::kKeptCaptionRows;
}

void StudyBoardDialog::Refresh()
{
    boardViews_.RedrawAll();
    navigationBar.SetContinuous(model.options.singleStep != 0);
    const FlagPair state = model.GetNavigationState();
    navigationBar.UpdateButtonStates(state.canGoBack, state.canGoForward);
    navigationBar.Layout();
    navigationBar.Draw();
    navigationBar.InvalidateAll();
    infoPane.Redraw();
    infoPane.InvalidateAll();
}

bool StudyBoardDialog::OnCommand(int id, int notifyCode)
{
    if (id == kMoveNumbersId) {
        displaySettings.showMoveNumbers = moveNumbersCheck.GetCheck() ? 1 : 0;
        Refresh();
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

intptr_t StudyBoardDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kBoardId) {
        OnBoardClick(static_cast<int>(wParam));
        return 0;
    }
    if (message == kNavigationId) {
        // Other codes from the bar count as handled but leave the model alone.
        if (NavigationBar::IsButton(wParam)) {
            model.Navigate(static_cast<int>(wParam));
            Refresh();
        }
        return 0;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void StudyBoardDialog::OnBoardClick(int code)
{
    if (code == ControlEvent::kLeftDown) {
        const Point point = boardView.PointFromMouse();
        // Points count from 1: (4, 16) plays a move there, while a 0 in either coordinate plays
        // nothing. A right click takes a move back wherever it lands.
        if (point.x > 0 && point.y > 0) {
            model.PlayMove(Move::At(point.x, point.y), true, true);
        }
    } else if (code == ControlEvent::kRightDown) {
        model.BackOne();
    }
    Refresh();
}

bool StudyBoardDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}
