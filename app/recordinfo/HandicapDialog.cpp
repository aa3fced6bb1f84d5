/*
 * Lets the user arrange setup stones on a board view and stores them in `rules` only on OK.
 * Opening the dialog reads the board size and stones through `rules`, so that pointer must be set
 * first, while `environment` may be null. The pattern, clear and swap commands change the
 * position's points and then redraw the board. The stone counts are updated separately, when the
 * board's message arrives.
 */
#include "app/recordinfo/HandicapDialog.h"

#include "app/recordinfo/Handicap.h"
#include "app/shell/HelpLauncher.h"
#include "foundation/text/StrUtil.h"
#include "model/info/RulesInfo.h"
#include "model/rules/HandicapPattern.h"
#include "model/rules/PointTable.h"
#include "ui/controls/AppEnvironment.h"

HandicapDialog::HandicapDialog(Window* parent) : Dialog(kResourceId, parent) {}

std::string HandicapDialog::CountText(int black, int white)
{
    return "黒 = " + StrUtil::FromInt(black) + "\r\n白 = " + StrUtil::FromInt(white);
}

bool HandicapDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    counts.BindToItem(*this, kCounts);
    patterns.BindToItem(*this, kPatterns);
    patternLabel.BindToItem(*this, kPatternLabel);
    board.BindToItem(*this, kBoard);
    board.scene.stones = environment != nullptr ? environment->stones : nullptr;
    board.EnsureOffscreen();
    board.mode = BoardView::kSetupStones;
    Position& position = *board.scene.position;
    position.size = rules->boardSize;
    position.points.ApplySetupStones(rules->setup);
    RedrawBoard();
    FillPatterns();
    return true;
}

void HandicapDialog::FillPatterns()
{
    // A size without handicaps, such as 15, gives 0: the loop adds nothing and the box is
    // disabled. Size 13 gives the labels 1 to 5.
    const int most = MaxHandicapForBoardSize(rules->boardSize.x);
    for (int n = 1; n <= most; ++n) {
        patterns.AddString(HandicapName(n));
    }
    patterns.Enable(most > 0);
}

void HandicapDialog::RedrawBoard()
{
    board.Redraw();
    board.InvalidateAll();
}

void HandicapDialog::PlacePattern()
{
    // The number comes from the label text itself, which starts with it ("3: ３子" for 3), so the
    // labels of HandicapName must keep their leading number.
    const int n = StrUtil::ToInt(patterns.GetSelectedText());
    SetupStones stones;
    stones.black = HandicapPattern::Get(rules->boardSize.x, n);
    board.scene.position->points.ApplySetupStones(stones);
    RedrawBoard();
}

void HandicapDialog::OnOK()
{
    const std::string onBoard = board.scene.position->points.SetupStonesText();
    // Both sides are compared as text made by a PointTable, so stones listed in another order in
    // `rules` do not count as a change.
    PointTable before;
    before.ApplySetupStones(rules->setup);
    if (before.SetupStonesText() == onBoard) {
        EndDialog(DialogResult::Ok);  // the same stones: the record keeps its own order
        return;
    }
    SetupStones stones;
    stones.Load(onBoard);
    // The turn value travels with the setup stones; the board does not show it.
    stones.turn = rules->setup.turn;
    rules->setup = stones;
    EndDialog(DialogResult::Ok);
}

bool HandicapDialog::OnCommand(int id, int notifyCode)
{
    if (id == kPatterns && notifyCode == Notify::SelChange) {
        PlacePattern();
        return true;
    }
    if (id == kClear && notifyCode == Notify::Clicked) {
        board.scene.position->points.ClearAll();
        RedrawBoard();
        return true;
    }
    if (id == kSwapColours && notifyCode == Notify::Clicked) {
        board.scene.position->points.SwapColours();
        RedrawBoard();
        return true;
    }
    return Dialog::OnCommand(id, notifyCode);
}

intptr_t HandicapDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The message number is compared with the board's control id. The stones are counted afresh
    // each time, so the commands that change them keep no running total.
    if (message == kBoard) {
        const StoneCounts n = board.scene.position->points.CountStones();
        counts.SetText(CountText(n.black, n.white));
        return 0;
    }
    return Dialog::OnMessage(message, wParam, lParam);
}

bool HandicapDialog::OnHelp()
{
    if (environment != nullptr) {
        HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    }
    // The request counts as handled even when there is no environment and no page is shown.
    return true;
}
