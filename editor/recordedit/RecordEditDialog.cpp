/*
 * Opens the record editor on the record that `context` points to and turns control messages into
 * moves and commands. `OnInitDialog` binds the controls, then fills the models, boards, panes and
 * menu, and ends with a first `Refresh`. Board and pass-box messages meet in `HandleClick`,
 * navigation buttons go to `OnNavigate`, and menu and button commands go through `RunCommand`
 * before the base dialog gets them. `model` holds the record's current position, `diagramModel` a
 * reference diagram, and `diagramIndex` tells which of the two is shown.
 */
#include "editor/recordedit/RecordEditDialog.h"

#include "app/shell/AppConfig.h"
#include "app/shell/HelpLauncher.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SoundBank.h"
#include "editor/BoardDialogParts.h"
#include "model/info/DataKind.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/NotifyWnd.h"

RecordEditDialog::RecordEditDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool RecordEditDialog::OnInitDialog()
{
    // `context.record` and `environment` must be set by now, since the steps below dereference
    // both unchecked. `SetUpModels` comes before `SetUpBoards` because the boards are then given
    // `model.position`.
    BaseDialog::OnInitDialog();
    BindControls();
    SetUpModels();
    SetUpBoards();
    SetUpPanes();
    SetUpMenuAndTips();
    diagramIndex = 0;
    // While this is checked, `ConfirmReplace` asks before a click replaces a later move. With
    // symbol mode off, a left click plays a move instead of opening the symbol picker.
    confirmChangeCheck.SetCheck(true);
    symbolModeCheck.SetCheck(false);
    initialCopy = Record();
    modified = 0;
    // After the copy, so that going back to the state at opening restores kind 0.
    if (Record().header.dataKind == DataKind::kNone) {
        Record().header.dataKind = DataKind::kGameRecord;
        modified = 1;
    }
    // Must follow `SetUpMenuAndTips`, because the refresh looks in `menu` to decide whether a
    // command id is a menu item or a button.
    Refresh();
    infoPane.KeepLinesInWindow(*this, layout.SmallestClientSize());
    return true;
}

void RecordEditDialog::BindControls()
{
    commentSearchEdit.BindToItem(*this, kCommentSearchEditId);
    symbolModeCheck.BindToItem(*this, kSymbolModeId);
    passLabel.BindToItem(*this, kPassLabelId);
    passBox.BindToItem(*this, kPassBoxId);
    confirmChangeCheck.BindToItem(*this, kConfirmChangeId);
    navigationBar.BindToItem(*this, kNavigationId);
    infoPane.BindToItem(*this, kInfoPaneId);
    boardView.BindToItem(*this, kBoardId);
}

// The shared play settings may change while the editor is open (the settings dialog of a
// later command): every refresh takes them again.
void RecordEditDialog::ApplyPlaySettings()
{
    // Without shared settings the model keeps the options it has.
    if (context.playSettings != nullptr) {
        model.options = context.playSettings->ViewOptions();
    }
}

void RecordEditDialog::SetUpModels()
{
    ApplyPlaySettings();
    model.sound = environment->sounds;
    model.BindRecord(context.record);
    model.ResetFromRecord();
    // Played last, on top of the position the reset leaves, so the editor opens where `startMoves`
    // leads.
    model.PlayMoveList(startMoves);
    diagramModel.sound = environment->sounds;
    // A shown diagram carries its comment and evaluation on its position.
    diagramModel.copyNote = 1;
}

void RecordEditDialog::SetUpBoards()
{
    // The views get the address of `model.position`; `SetBoardLook` binds them to the diagram's
    // position and back as the display changes.
    BoardDialogParts::SetUpBoards(boardViews, boardView, passBox, *this, *environment,
                                  context.boardSettings, Record().header.dataKind, &model.position);
    boardView.geometry.offGridRows = BoardDialogParts::kKeptCaptionRows;
    if (context.boardSettings != nullptr) {
        // Shared: they stay on after the editor closes and are saved with the settings.
        context.boardSettings->showCandidates = 1;
        context.boardSettings->candidateLabelStyle = 1;
    }
}

void RecordEditDialog::SetUpPanes()
{
    navigationBar.Create();
    infoPane.mode = InfoPane::kRecordMode;
    if (context.appConfig != nullptr) {
        infoPane.lineHeight = context.appConfig->infoLineHeight;
    }
    infoPane.settings = context.boardSettings;
    infoPane.viewModel = &model;
    infoPane.record = context.record;
    infoPane.EnsureOffscreen();
    infoPane.SetDefaultColours();
    passLabel.font.SetDefaults();
    passLabel.font.color.Set(255, 255, 0);
    passLabel.edge = kCaptionEdge;
    // The same `systemView` flag makes `RefreshInfoPane` list the record's codes and counts.
    if (Window* special = Item(kSpecialButtonId)) {
        special->Show(context.appConfig != nullptr && context.appConfig->systemView != 0);
    }
}

void RecordEditDialog::SetUpMenuAndTips()
{
    // An `editorMenu` of 0 means no menu of its own is configured, so 167 (`kMenuId`) is loaded.
    const int menuId = context.appConfig != nullptr && context.appConfig->editorMenu != 0
                           ? context.appConfig->editorMenu
                           : kMenuId;
    if (menu.LoadDefinition(menuId)) {
        SetMenu(&menu);
    }
    tooltip.Create(*this);
    if (Window* button = Item(kBestResultButtonId)) {
        tooltip.AddTool(*button, kBestResultTip);
    }
    tooltip.Activate(true);
}

// The child controls report with their own id as the message number and the event in `wParam`:
// message 1002 with `wParam` 1025 is a left click on the board.
intptr_t RecordEditDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
        case kBoardId:
            OnBoardMessage(static_cast<int>(wParam));
            return 0;
        case kPassBoxId:
            OnPassMessage(static_cast<int>(wParam));
            return 0;
        case kNavigationId:
            // Other notifications of the bar are dropped here and do not reach the base dialog.
            if (NavigationBar::IsButton(wParam)) {
                OnNavigate(static_cast<int>(wParam));
            }
            return 0;
        default:
            return BaseDialog::OnMessage(message, wParam, lParam);
    }
}

void RecordEditDialog::OnBoardMessage(int code)
{
    const Point point = boardView.PointFromMouse();
    // Board points count from 1, so a coordinate below 1 lies off the grid. A right click there
    // still takes a move back, as `HandleClick` ignores the move for right clicks; a left click
    // there does nothing.
    if (point.x < 1 || point.y < 1) {
        // Beside the board: no point to play or mark.
        if (code == ControlEvent::kRightDown) {
            HandleClick(code, Move{});
        }
        return;
    }
    HandleClick(code, Move::At(point.x, point.y));
}

void RecordEditDialog::OnPassMessage(int code)
{
    // The code is passed on unfiltered: a left click enters a pass, and a right click on the box
    // steps back just as on the board.
    HandleClick(code, Move{Move::kPass, 0, 0});
}

bool RecordEditDialog::OnCommand(int id, int notifyCode)
{
    if (id == kSymbolModeId) {
        // The caption tells the mode at once.
        Refresh();
        return true;
    }
    // These two are input controls, not commands, so they are kept away from `RunCommand`.
    if (id == kConfirmChangeId || id == kCommentSearchEditId) {
        return BaseDialog::OnCommand(id, notifyCode);
    }
    if (RunCommand(id)) {
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

bool RecordEditDialog::OnHelp()
{
    ShowHelp();
    return true;
}

void RecordEditDialog::ShowHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
}

bool RecordEditDialog::IsCommandEnabled(int id) const
{
    if (menu.IsItemEnabled(id)) {
        return true;
    }
    std::string text;
    // The menu knows the id but did not report it enabled, so the answer is no. Only an id absent
    // from the menu is looked up as a button, and an id found in neither place counts as disabled.
    if (menu.GetItemText(id, text)) {
        return false;
    }
    const Window* item = Item(id);
    return item != nullptr && item->IsEnabled();
}
