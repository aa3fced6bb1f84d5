/*
 * Shifts selected stones by changing the moves that placed them, in a working copy of the record.
 * Initialisation copies the source, replays it to the editor's position and shows the model's
 * board for dragging a rectangle. Each arrow button then changes the copied main line, replays it
 * and puts the selection back on the moved stones. The source record is written only by OnOK, so
 * leaving in another way discards the shifts.
 */
#include "editor/tools/StoneMoveDialog.h"

#include "app/shell/HelpLauncher.h"
#include "app/shell/SoundBank.h"
#include "model/info/DataKind.h"
#include "model/rules/ByteBoard.h"

namespace {

constexpr const char* kPrompt =
    "移動する範囲を選択して下さい\r\n"
    "左クリック→ドラッグで選択出来ます\r\n";
constexpr int kPromptRows = 2;

}  // namespace

StoneMoveDialog::StoneMoveDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool StoneMoveDialog::OnInitDialog()
{
    // The plain initialisation: no skin and no background picture.
    Dialog::OnInitDialog();
    CopySourceRecord();
    // The copy must be filled before the model is bound and reset from it, and the replay to the
    // editor's current key needs the moves in place.
    model.BindRecord(&workRecord);
    model.sound = environment->sounds;
    model.ResetFromRecord();
    if (sourceModel != nullptr) {
        model.ReplaySequence(sourceModel->currentKey);
    }
    SetUpBoard();
    changed = 0;
    Refresh();
    return true;
}

void StoneMoveDialog::CopySourceRecord()
{
    // Without a source model the dialog works on this cleared record.
    workRecord.Clear();
    if (sourceModel == nullptr) {
        return;
    }
    const GameRecord& source = sourceModel->Record();
    workRecord.header = source.header;
    workRecord.game = source.game;
    workRecord.mainLine = source.mainLine;
}

void StoneMoveDialog::SetUpBoard()
{
    boardView.BindToItem(*this, kBoardId);
    boardView.scene.stones = environment->stones;
    boardView.scene.ownLabels.FillForType(DataKind::kGameRecord);
    boardView.scene.position = &model.position;
    boardView.mode = BoardView::kDragRectangle;
    // The prompt's two lines go once a selection follows the stones: the board keeps their
    // room all the same, so that it neither grows nor moves under the next drag.
    boardView.geometry.offGridRows = kPromptRows;
    boardView.EnsureOffscreen();
    boardView.SetBackground(&background.picture);
}

void StoneMoveDialog::Refresh()
{
    BoardScene& scene = boardView.scene;
    scene.ownSettings.showSceneTexts = 1;
    scene.firstText.clear();
    if (model.position.points.CountSelected() == 0) {
        scene.firstText = kPrompt;
    }
    boardView.Redraw();
    boardView.InvalidateAll();
}

bool StoneMoveDialog::Shift(int direction)
{
    ByteBoard mask;
    model.position.points.SelectionToByteBoard(mask);
    const int n = model.Cursor();
    const BoardSize& size = workRecord.game.rules.boardSize;
    // Done before the model is touched: if the shift is refused, the board and the selection are
    // still as they were.
    if (!workRecord.mainLine.Shift(mask, n, size.x, size.y, direction)) {
        return false;
    }
    // Played again from the start, so that captures are worked out afresh.
    model.ToStart();
    // Only the first n moves are replayed, which brings the board back to the position it showed
    // before.
    model.PlayMoveList(workRecord.mainLine.Left(n));
    // The mask moves along with the stones, so pressing the arrow again shifts the same stones
    // once more.
    mask.Shift(direction);
    model.position.points.SelectionFromByteBoard(mask);
    Refresh();
    return true;
}

bool StoneMoveDialog::OnCommand(int id, int notifyCode)
{
    if (id >= kLeftId && id <= kDownId) {
        // Button ids and directions run in the same order: kDownId gives 1046 - 1043 + 1 = 4,
        // which is kDown. Reordering either set would send stones the wrong way.
        Shift(id - kLeftId + kLeft);
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

void StoneMoveDialog::OnOK()
{
    if (sourceModel != nullptr) {
        sourceModel->Record().mainLine = workRecord.mainLine;
    }
    changed = 1;
    EndDialog(DialogResult::Ok);
}

bool StoneMoveDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp("Dlog石の移動", this);
    return true;
}
