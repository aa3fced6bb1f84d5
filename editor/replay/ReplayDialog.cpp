#include "editor/replay/ReplayDialog.h"

#include "app/shell/AppConfig.h"
#include "app/shell/HelpLauncher.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SoundBank.h"
#include "editor/BoardDialogParts.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/tools/PositionPrinting.h"
#include "ui/controls/NotifyWnd.h"

ReplayDialog::ReplayDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool ReplayDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    passLabel.BindToItem(*this, kPassLabelId);
    passBox.BindToItem(*this, kPassBoxId);
    navigationBar.BindToItem(*this, kNavigationId);
    infoPane.BindToItem(*this, kInfoPaneId);
    boardView.BindToItem(*this, kBoardId);
    SetUpModels();
    SetUpBoards();
    SetUpPanes();
    const int menuId = context.appConfig != nullptr && context.appConfig->replayMenu != 0
                           ? context.appConfig->replayMenu
                           : kMenuId;
    if (menu.LoadDefinition(menuId)) {
        SetMenu(&menu);
    }
    diagramIndex = 0;
    Refresh();
    infoPane.KeepLinesInWindow(*this, layout.SmallestClientSize());
    return true;
}

void ReplayDialog::ApplyPlaySettings()
{
    if (context.playSettings != nullptr) {
        model.options = context.playSettings->ViewOptions();
    }
}

void ReplayDialog::SetUpModels()
{
    ApplyPlaySettings();
    model.sound = environment->sounds;
    model.stepOverSpecialMoves = 1;
    model.BindRecord(context.record);
    model.ResetFromRecord();
    model.PlayMoveList(startMoves);
    diagramModel.sound = environment->sounds;
    diagramModel.copyNote = 1;
}

void ReplayDialog::SetUpBoards()
{
    BoardDialogParts::SetUpBoards(boardViews, boardView, passBox, *this, *environment,
                                  context.boardSettings, Record().header.dataKind, &model.position);
    // The diagram's name and the result (or the note of diagrams ahead) are read while the
    // board is clicked: the board keeps room for them at its edge whether they show or not,
    // so it keeps its place from move to move and the clicks land where they are aimed.
    boardView.geometry.offGridRows = BoardDialogParts::kKeptCaptionRows;
    // The replay opens as the editor does: the candidates of each position are shown, whatever
    // the options said before. Shared: they stay on after the replay closes.
    if (context.boardSettings != nullptr) {
        context.boardSettings->showCandidates = 1;
        context.boardSettings->candidateLabelStyle = 1;
    }
}

void ReplayDialog::SetUpPanes()
{
    navigationBar.Create();
    infoPane.mode = InfoPane::kRecordMode;
    infoPane.settings = context.boardSettings;
    infoPane.viewModel = &model;
    infoPane.record = context.record;
    infoPane.EnsureOffscreen();
    infoPane.SetDefaultColours();
    passLabel.font.SetDefaults();
    passLabel.font.color.Set(255, 255, 0);
    passLabel.edge = kCaptionEdge;
}

intptr_t ReplayDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    const int code = static_cast<int>(wParam);
    switch (message) {
        case kBoardId: {
            const Point point = boardView.PointFromMouse();
            const bool onBoard = point.x >= 1 && point.y >= 1;
            HandleClick(code, onBoard ? Move::At(point.x, point.y) : Move{});
            return 0;
        }
        case kPassBoxId:
            HandleClick(code, Move{Move::kPass, 0, 0});
            return 0;
        case kNavigationId:
            if (NavigationBar::IsButton(code)) {
                OnNavigate(code);
            }
            return 0;
        default:
            return BaseDialog::OnMessage(message, wParam, lParam);
    }
}

// A left click plays the clicked candidate or steps forward; nothing is ever entered. While a
// diagram is shown the clicks play on the diagram, as in the editor.
void ReplayDialog::HandleClick(int code, const Move& move)
{
    const bool left = code == ControlEvent::kLeftDown;
    if (!left && code != ControlEvent::kRightDown) {
        return;
    }
    if (diagramIndex > 0) {
        if (left && move.IsSet()) {
            diagramModel.PlayMove(move, true, true);
        } else if (!left) {
            diagramModel.BackOne();
        }
    } else if (left) {
        if (move.IsSet()) {
            model.PlayCandidateOrStep(move);
        } else {
            model.StepForward(true);
        }
    } else {
        model.BackOne();
    }
    Refresh();
}

void ReplayDialog::OnNavigate(int code)
{
    if (diagramIndex > 0) {
        diagramModel.Navigate(code);
    } else {
        model.Navigate(code);
    }
    Refresh();
}

bool ReplayDialog::OnCommand(int id, int notifyCode)
{
    if (RunCommand(id)) {
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

bool ReplayDialog::RunCommand(int id)
{
    switch (id) {
        case kExitCommand:
            EndDialog(DialogResult::Ok);
            return true;
        case kJumpToMoveCommand:
            JumpToMove();
            return true;
        case kStudyBoardButton:
            OpenStudyBoard();
            return true;
        case kPrintCommand:
            PositionPrinting::Run(this, environment, context.printSettings, model, diagramModel,
                                  diagramIndex > 0);
            return true;
        case kOptionsCommand:
            EditOptions();
            return true;
        case kStickyNoteButton:
            // At the record's position, also while a diagram is shown; the record stays.
            BoardDialogParts::StickNote(this, context.document, Record(), model.SnapshotText());
            return true;
        default:
            break;
    }
    RecordBrowseCommands browse(model, diagramModel, diagramIndex, context, &boardView);
    const RecordBrowseCommands::Outcome outcome = browse.Run(id);
    if (outcome == RecordBrowseCommands::Outcome::Refresh) {
        Refresh();
    }
    return outcome != RecordBrowseCommands::Outcome::NotMine;
}

// New stepping settings reach the model; the rest reaches the boards by the refresh.
void ReplayDialog::EditOptions()
{
    if (BoardDialogParts::RunOptions(*this, context, boardViews)) {
        ApplyPlaySettings();
    }
    Refresh();
}

void ReplayDialog::JumpToMove()
{
    if (BoardDialogParts::JumpToMove(this, model)) {
        Refresh();
    }
}

// From what the board shows, the diagram included, without prisoner counts.
void ReplayDialog::OpenStudyBoard()
{
    const RecordViewModel& shown =
        diagramIndex > 0 ? static_cast<const RecordViewModel&>(diagramModel) : model;
    BoardDialogParts::OpenStudyBoard(this, environment, context, shown,
                                     Record().game.rules.boardSize, nullptr);
}

bool ReplayDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}
