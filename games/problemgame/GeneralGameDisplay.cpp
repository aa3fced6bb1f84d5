/*
 * Redraws the whole dialog from the state of the running game. Refresh is the entry point: it sets
 * the buttons, lists the problems in the pane, sets the board's flags and captions, draws the
 * board and last lays the banner over it. The text in statusText and the showBanner flag are used
 * up by one refresh, so they must be set before the refresh meant to show them. The pane's scroll
 * position, paneTop, is kept from one drawing to the next.
 */
#include "app/shell/DialogContext.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/text/Double.h"
#include "foundation/text/Int.h"
#include "foundation/text/StrUtil.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "model/rules/StoneColor.h"

// The general game's display after every action: the buttons, the board's captions and
// display flags, the correct-answer banner and the problem pane.

namespace {

constexpr int kBannerWidth = 150;
constexpr int kBannerHeight = 40;

}  // namespace

// Scrolls no further than needed to keep the current problem listed. If kPaneRows were 10, current
// 15, paneTop 1 and count 30, top would move to 6 and the pane would list 6 to 15.
GeneralGameDialog::PaneWindow GeneralGameDialog::PaneRowsFor(int current, int paneTop, int count)
{
    PaneWindow window;
    int top = paneTop;
    if (current > top + kPaneRows - 1) {
        top = current - (kPaneRows - 1);
    }
    if (current < top) {
        top = current;
    }
    if (top + kPaneRows - 1 > count) {
        top = count - (kPaneRows - 1);
    }
    // This comes last because the step above goes below 1 for a list shorter than the pane: 4
    // problems in 10 rows give 4 - 9 = -5. With top back at 1 and rows cut to count, no row lies
    // past the end.
    if (top <= 0) {
        top = 1;
    }
    window.top = top;
    window.rows = count < kPaneRows ? count : kPaneRows;
    return window;
}

void GeneralGameDialog::Refresh()
{
    EnableControls();
    DrawProblemPane();
    // Taken only after the pane is drawn: the pane deals the problems it lists, which can grow the
    // list and move its elements, leaving an earlier reference dangling.
    const ProblemState& state = problems[current];
    BoardDisplaySettings& shown = *board.scene.settings;
    // The conditional applies to the whole "or" expression, so the result is 1 once the game has
    // ended, whatever the state of the problem.
    const uint8_t answersShown = ended || (state.attempted && answered) ? 1 : 0;
    shown.showCandidates = answersShown;
    shown.candidateLabelStyle = answersShown;
    SetBoardCaptions();
    board.Redraw();
    if (showBanner) {
        DrawTestBanner();
        showBanner = 0;
    }
    board.Invalidate(false);
}

// Until the game ends the player can only go forward, and only from a problem already attempted;
// going back to earlier problems opens at the end. Stepping through the moves needs the problem
// answered or the game ended, so that the solution is not given away.
void GeneralGameDialog::EnableControls()
{
    const int n = problems.GetCount();
    const ProblemState& state = problems[current];
    const int c = model.Cursor();
    const int m = CurrentRecord().mainLine.Count();
    const bool done = answered || ended;
    const struct {
        int id;
        bool enabled;
    } states[] = {
        {kNextId, current < n && (ended || state.attempted)},
        {kPreviousId, current > 1 && ended},
        {kStopId, !ended},
        {kAutoNextId, !ended},
        {kTakeBackId, c > 0 && done},
        {kFinalId, c < m && done},
        {kPastResultsId, settings.recordRanking != 0},
    };
    for (const auto& item : states) {
        if (Window* control = Item(item.id)) {
            control->Enable(item.enabled);
        }
    }
}

void GeneralGameDialog::SetBoardCaptions()
{
    BoardDisplaySettings& shown = *board.scene.settings;
    // This has to be a copy, since statusText is cleared before the caption is used.
    const std::string caption = StrUtil::IsBlank(statusText) ? TurnText() : statusText;
    // A judgement is told by the one refresh after it; the next names the colour to play.
    statusText.clear();
    board.scene.firstText.clear();
    if (!caption.empty()) {
        shown.showExplanations = 1;
        shown.showSceneTexts = 1;
        board.scene.firstText = caption;
    }
    board.scene.lastText.clear();
    if (settings.showRecordInfo && model.Cursor() == 0) {
        const GameRecord& record = CurrentRecord();
        shown.showExplanations = 1;
        shown.showSceneTexts = 1;
        board.scene.lastText = record.game.title + " " + record.game.event.DisplayText(false);
    }
}

// Gives an empty text when the next colour is not a stone, and SetBoardCaptions then sets no
// caption.
std::string GeneralGameDialog::TurnText() const
{
    const int colour = model.turnOrder.NextColour();
    return StoneColor::IsStone(colour) ? StoneColor::Name(colour) + "番です" : std::string();
}

void GeneralGameDialog::DrawTestBanner()
{
    if (!board.IsReady()) {
        return;
    }
    Rect area = board.geometry.BoardRect();
    area.Offset(board.geometry.rect.left, board.geometry.rect.top);
    CellPainter banner = CellPainter(&board.painter, area).CenterSize(kBannerWidth, kBannerHeight);
    banner.Fill(BoardDisplaySettings::MakeColour(100, 180, 255));
    banner.DrawLabel("正解です", BoardDisplaySettings::MakeColour(255, 255, 255));
    board.Invalidate(false);
}

// ---- The problem pane ----------------------------------------------------------------------

void GeneralGameDialog::DrawProblemPane()
{
    const int n = problems.GetCount();
    pane.background.Set(230, 240, 230);
    pane.Draw();
    FontStyle& font = pane.printer.style.font;
    font.color.Set(0, 0, 0);
    font.weight = 0;
    pane.AddLine("全" + std::to_string(n) + "問");
    pane.printer.y += 2;

    const PaneWindow window = PaneRowsFor(current, paneTop, n);
    // The corrected top is stored, so the next drawing scrolls from what is on screen now.
    paneTop = window.top;
    font.color.Set(120, 0, 255);
    for (int r = 1; r <= window.rows; ++r) {
        const int i = paneTop + r - 1;
        const ProblemState& state = problems.Dealt(i);
        std::string line = Int{i}.ToStringWidth(2, false) + "(" +
                           Int{state.dataIndex}.ToStringWidth(4, true) + ")";
        // While the game runs, a mark appears only on problems before the current one; the current
        // result joins the list when the player moves on or the game ends.
        if (state.attempted && (i < current || ended)) {
            if (settings.scoreByCorrectMoves) {
                line += " " + std::to_string(state.correctMoves) + "手";
            } else {
                line += std::string(" ") + (state.correct ? "○" : "×");
            }
        }
        font.weight = i == current ? FontStyle::kBold : 0;
        pane.AddLine(line);
    }
    // The last row listed may have been the current one, so the bold weight has to be undone here
    // as well as the colour.
    font.color.Set(50, 90, 50);
    font.weight = 0;
    pane.printer.y += 5;
    if (ended) {
        AddEndLines();
    } else {
        AddRunningLines();
    }
    pane.Redraw();
    pane.InvalidateAll();
}

void GeneralGameDialog::AddRunningLines()
{
    pane.AddLine("第" + std::to_string(current) + "問");
    const GameRecord& record = CurrentRecord();
    // Without record info, the title, event and players stay hidden and only the kind, level and
    // colour to play are given.
    if (!settings.showRecordInfo) {
        pane.AddLineIfNotBlank(record.problem->KindText());
        pane.AddLineIfNotBlank(record.problem->LevelText());
        const std::string colour = StoneColor::Name(record.game.rules.firstPlayer);
        if (!colour.empty()) {
            pane.AddLine(colour + "番です");
        }
        return;
    }
    const int c = model.Cursor();
    pane.AddLineIfNotBlank(record.game.title);
    pane.AddLineIfNotBlank(record.game.event.DisplayText(false));
    for (const std::string& line : PlayersLines(record.game)) {
        pane.AddLine(line);
    }
    pane.AddLine(std::to_string(c) + "手");
    // The result of the game is held back until the last move of the main line is on the board.
    if (c == record.mainLine.Count()) {
        pane.AddLineIfNotBlank(record.game.result.DisplayText());
    }
}

std::vector<std::string> GeneralGameDialog::PlayersLines(const GameInfo& game)
{
    const std::string players = game.black.name + " - " + game.white.name;
    // Only the separator is left when both names are empty; with one name missing the line is
    // still shown.
    if (players == " - ") {
        return {};
    }
    if (pane.Fits(players)) {
        return {players};
    }
    return {game.black.name + " -", game.white.name};
}

void GeneralGameDialog::AddEndLines()
{
    const int n = problems.GetCount();
    const int correct = problems.CountCorrect();
    pane.AddLine(std::to_string(n) + "問中 " + std::to_string(correct) + "問正解");
    // The cast comes before the division, which would otherwise be done in whole numbers: 3 of 4
    // gives 75.0, not 0. An empty list gives 0 instead of dividing by zero.
    const double rate = n > 0 ? static_cast<double>(correct) / n * 100.0 : 0.0;
    pane.AddLine("正解率: " + Double{rate}.ToString(1) + "%");
    pane.AddLine("タイム: " + std::to_string(totalSeconds) + "秒");
    // Problems never reached count as unsolved here. With 10 problems, 7 correct, 20 penalty
    // seconds and 95 elapsed, the penalty is 60 and the total above reads 155. The product is
    // taken in 64 bits so that it cannot overflow.
    const int64_t penalty = static_cast<int64_t>(n - correct) * settings.penaltySeconds;
    if (penalty > 0) {
        pane.AddLine("（" + std::to_string(elapsedSeconds) + "＋ﾍﾟﾅﾙﾃｨ " + std::to_string(penalty) +
                     "）");
    }
}
