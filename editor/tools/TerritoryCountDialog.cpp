/*
 * Counts the territory of a position copied from another board scene and lets the person correct
 * it by adding stones or marking groups dead. The first count proposes the dead stones and writes
 * them to the dialog's board; clicks then change that board only. The territory object keeps the
 * last count, from which the result table and the territory crosses are drawn. Edits therefore do
 * not reach the figures until Recount loads the board again. A position must be loaded before
 * counting, and counted before the results are shown.
 */
#include "editor/tools/TerritoryCountDialog.h"

#include <cmath>

#include "app/shell/HelpLauncher.h"
#include "editor/GridFill.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/StoneColor.h"
#include "model/territory/TerritoryMarker.h"
#include "model/view/MarkMode.h"
#include "ui/board/render/BoardScene.h"

namespace {

constexpr int kLabelWidth = 64;
constexpr int kColumnWidth = 60;
constexpr int kCentred = 2;

// These stand in the order in which FillResultGrid writes its rows, so a label and its value must
// be moved together.
const char* const kRowLabels[TerritoryCountDialog::kResultRows] = {
    "盤上石数", "盤上死石", "盤上残石", "ダメ", "欠目", "手持ハマ",
    "盤上取石", "ハマ合計", "地",       "合計", "コミ", "結果",
};

// An integer cell shows nothing for 0.
std::string CountText(int value)
{
    return value == 0 ? std::string() : StrUtil::FromInt(value);
}

CellMark Cross(int red, int green, int blue)
{
    return CellMark{"×",
                    static_cast<int>(BoardDisplaySettings::MakeColour(red, green, blue).value)};
}

// Answers black for anything that is not black, so it is meant for stone colours only; ToggleDead
// turns other values away before calling it.
int OtherColour(int colour)
{
    return colour == StoneColor::kBlack ? StoneColor::kWhite : StoneColor::kBlack;
}

}  // namespace

TerritoryCountDialog::TerritoryCountDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

// Gives the size of the win without the winner, whom the caller shows by the column. A margin of
// -6.5 becomes 6.5, then 6 whole points and a half: "6目半勝".
std::string TerritoryCountDialog::ResultText(double margin)
{
    const double v = std::fabs(margin);
    if (v == 0.0) {
        return "ジゴ";
    }
    // A half is exact in binary floating point, so the direct comparison holds for whole scores
    // with a komi ending in .5.
    if (v == 0.5) {
        return "半目勝";
    }
    // Other margins below one point have no wording here and give an empty text.
    if (v < 1.0) {
        return std::string();
    }
    const double whole = std::floor(v);
    std::string text = StrUtil::FromInt(static_cast<int>(whole)) + "目";
    // A fraction of whatever size is told as a half, so 3.25 reads the same as 3.5.
    if (v - whole > 0.0) {
        text += "半";
    }
    return text + "勝";
}

bool TerritoryCountDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    SetUpBoard();
    mode = kShowTerritory;
    CheckRadioButton(kShowTerritoryId, kMarkDeadId, kShowTerritoryId);
    // Needs the board filled by SetUpBoard, and must come before RefreshAll, which reads the
    // counts and the dead flags.
    CountAndMarkDead();
    if (Window* groups = Item(kGroupGridId)) {
        groups->Show(false);
    }
    resultGrid.BindToItem(*this, kResultGridId);
    RefreshAll();
    return true;
}

void TerritoryCountDialog::SetUpBoard()
{
    boardView.BindToItem(*this, kBoardId);
    boardView.scene.stones = environment->stones;
    boardView.SetBackground(&background.buffer);
    BoardDisplaySettings& settings = boardView.scene.ownSettings;
    if (sourceScene != nullptr) {
        settings = sourceScene->Settings();
    }
    // Switched off after the source's settings have been copied, since the copy would otherwise
    // bring them back.
    settings.showCandidates = 0;
    settings.showLastMove = 0;
    Position& position = BoardPosition();
    position.Reset();
    if (sourceScene != nullptr) {
        position.size = sourceScene->GetPosition().size;
        // Size and points are taken over here; the captures stay with the source scene, where
        // Tally reads them.
        position.points.CopyAnnotated(sourceScene->GetPosition().points, true);
    }
    boardView.EnsureOffscreen();
    RedrawBoard();
}

void TerritoryCountDialog::CountAndMarkDead()
{
    territory.Init();
    territory.LoadPosition(BoardPosition());
    territory.Count();
    for (int y = 1; y <= territory.Rows(); ++y) {
        for (int x = 1; x <= territory.Columns(); ++x) {
            // The proposal is written into the board's own cells, because that is where the person
            // toggles it and where Recount loads it from. Cells not found dead are written as
            // well, which clears older flags.
            BoardPosition().points.CellOf(Move::kPoint, x, y).flags.dead =
                territory.Cell(x, y).deadMark;
        }
    }
}

void TerritoryCountDialog::Recount()
{
    territory.Init();
    territory.LoadPosition(BoardPosition());
    // Unlike the first count, the dead marks are not copied back to the board, so the flags the
    // person has set stay as they are.
    territory.Recount();
    // Mode and radio button are set together, because setting one does not change the other here.
    mode = kShowTerritory;
    CheckRadioButton(kShowTerritoryId, kMarkDeadId, kShowTerritoryId);
    RefreshAll();
}

bool TerritoryCountDialog::OnCommand(int id, int notifyCode)
{
    if (id >= kShowTerritoryId && id <= kMarkDeadId) {
        const int checked = GetCheckedRadioButton(kShowTerritoryId, kMarkDeadId);
        // Modes are numbered from 1 in the order of the radio buttons, so their values must follow
        // the order of the ids.
        mode = checked == 0 ? kShowTerritory : checked - kShowTerritoryId + 1;
        ShowMarks();
        return true;
    }
    if (id == kRecountId) {
        Recount();
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

intptr_t TerritoryCountDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The board control reports its mouse events as a message numbered with its own id, with the
    // kind of event in wParam.
    if (message == kBoardId) {
        OnBoardClick(static_cast<int>(wParam));
        return 0;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void TerritoryCountDialog::OnBoardClick(int code)
{
    const Point p = boardView.PointFromMouse();
    const Move move = Move::At(p.x, p.y);
    // Clicks beside the grid end here, before a cell is looked up for them.
    if (!move.IsBoardPoint()) {
        return;
    }
    PointCell& cell = BoardPosition().points.CellAt(move);
    if (mode == kAddStones &&
        (code == ControlEvent::kLeftDown || code == ControlEvent::kRightDown)) {
        // The left button works with black stones and the right one with white.
        MarkMode::Toggle(cell,
                         code == ControlEvent::kLeftDown ? StoneColor::kBlack : StoneColor::kWhite);
        // Only the marks are drawn again; the owners and the result table remain those of the last
        // count.
        ShowMarks();
    } else if (mode == kMarkDead && code == ControlEvent::kLeftDown && cell.HasStone(false)) {
        ToggleDead(p.x, p.y);
    }
}

void TerritoryCountDialog::ToggleDead(int x, int y)
{
    PointTable& points = BoardPosition().points;
    const PointCell& cell = points.CellOf(Move::kPoint, x, y);
    const int colour = cell.info.stone;
    if (colour != StoneColor::kBlack && colour != StoneColor::kWhite) {
        return;
    }
    // The clicked stone alone decides the direction, and the whole marked region gets the same
    // value, even if its stones differed before.
    const int dead = cell.flags.dead != 0 ? 0 : 1;
    TerritoryMarker marker;
    marker.points = &points;
    marker.size = sourceScene != nullptr ? sourceScene->GetPosition().size : BoardPosition().size;
    marker.MarkRegion(x, y);
    marker.Apply(dead);
    if (dead != 0) {
        // A group cannot be dead while the stones it surrounds are.
        marker.MarkAroundGroups(OtherColour(colour));
        // Clears the dead flag on the groups of the other colour just marked. Bringing a group
        // back to life skips this step and leaves its neighbours alone.
        marker.Apply(0);
    }
    ShowMarks();
}

// Redraws the marks for the current mode. The territory crosses follow the last count, while the
// red ones follow the board's dead flags and so show a toggle at once. In the mode for adding
// stones no cross is set, and the board appears without marks.
void TerritoryCountDialog::ShowMarks()
{
    PointTable& points = BoardPosition().points;
    // Clears the largest possible grid whatever the board size, so that no cross of the previous
    // mode is left over.
    for (int x = 1; x <= BoardSize::kMaxLines; ++x) {
        for (int y = 1; y <= BoardSize::kMaxLines; ++y) {
            points.CellOf(Move::kPoint, x, y).mark.Clear();
        }
    }
    for (int x = 1; x <= territory.Columns(); ++x) {
        for (int y = 1; y <= territory.Rows(); ++y) {
            PointCell& cell = points.CellOf(Move::kPoint, x, y);
            const int owner = territory.Cell(x, y).owner;
            if (mode == kShowTerritory && owner == StoneColor::kBlack) {
                cell.mark = Cross(0, 0, 0);
            } else if (mode == kShowTerritory && owner == StoneColor::kWhite) {
                cell.mark = Cross(255, 255, 255);
            } else if (mode == kMarkDead && cell.flags.dead != 0) {
                cell.mark = Cross(255, 0, 0);
            }
        }
    }
    RedrawBoard();
}

void TerritoryCountDialog::RedrawBoard()
{
    boardView.Redraw();
    boardView.InvalidateAll();
}

void TerritoryCountDialog::RefreshAll()
{
    ResultTable();
    ShowMarks();
}

// Builds the score in steps that depend on each other: dead and captured stones make the
// prisoners, prisoners and territory the total, and the totals and komi the margin. For example,
// 60 points of territory, 3 dead white stones and 5 captures give black 68; against 62 for white
// and a komi of 6.5 the margin is -0.5, a win for white by half a point.
TerritoryTally TerritoryCountDialog::Tally() const
{
    TerritoryTally t;
    t.stones = {territory.CountValue(StoneColor::kBlack), territory.CountValue(StoneColor::kWhite)};
    t.dead = {territory.CountMarked(StoneColor::kBlack), territory.CountMarked(StoneColor::kWhite)};
    t.living = territory.CountByColour();
    t.neutral = territory.CountNeutralPoints();
    t.falseEyes = territory.CountFalseEyes();
    if (sourceScene != nullptr) {
        const CaptureCount& c = sourceScene->GetPosition().captures;
        t.captured = {c.byBlack, c.byWhite};
    }
    // Crossed over on purpose: dead white stones count for black, and dead black stones for white.
    t.prisoners = {t.dead.white + t.captured.black, t.dead.black + t.captured.white};
    t.territory = {territory.CountRegion(StoneColor::kBlack),
                   territory.CountRegion(StoneColor::kWhite)};
    t.total = {t.territory.black + t.prisoners.black, t.territory.white + t.prisoners.white};
    t.komi = gameInfo != nullptr ? gameInfo->rules.komi : 0.0;
    t.margin = static_cast<double>(t.total.black - t.total.white) - t.komi;
    return t;
}

void TerritoryCountDialog::ResultTable()
{
    FillResultGrid(Tally());
}

void TerritoryCountDialog::FillResultGrid(const TerritoryTally& t)
{
    GridWnd& g = resultGrid;
    ResetWithWhiteCells(g);
    g.options.editable = 0;
    g.SetSize(kResultRows, 2);
    g.SetColumn(0, "", 0, kLabelWidth);
    g.SetColumn(1, "黒番", kCentred, kColumnWidth);
    g.SetColumn(2, "白番", kCentred, kColumnWidth);
    // One entry for each of the first ten rows. The seventh is the second with its colours
    // swapped, so that the table adds up downwards: rows 6 and 7 make row 8, and rows 8 and 9 make
    // row 10.
    const ColourCounts counts[] = {t.stones,
                                   t.dead,
                                   t.living,
                                   {t.neutral, 0},
                                   t.falseEyes,
                                   t.captured,
                                   {t.dead.white, t.dead.black},
                                   t.prisoners,
                                   t.territory,
                                   t.total};
    for (int row = 1; row <= kResultRows; ++row) {
        g.SetCellText(row, 0, kRowLabels[row - 1]);
    }
    // Covers exactly the entries of `counts`; komi and result, in rows 11 and 12, are single
    // values and are written below.
    for (int row = 1; row <= 10; ++row) {
        g.SetCellText(row, 1, CountText(counts[row - 1].black));
        // Neutral points belong to neither side, so their one count stands in the first column and
        // the second stays blank.
        g.SetCellText(row, 2, row == 4 ? std::string() : CountText(counts[row - 1].white));
    }
    g.SetCellText(11, 1, StrUtil::FromDouble(t.komi));
    const std::string result = ResultText(t.margin);
    // The column names the winner: black's for a positive margin, white's for a negative one. A
    // draw also goes into black's column.
    g.SetCellText(12, t.margin >= 0.0 ? 1 : 2, result);
    g.sheet->RowRange(8, 9, false).SetFillColor(BoardDisplaySettings::MakeColour(250, 255, 250));
    g.sheet->RowRange(10, 10, false).SetFillColor(BoardDisplaySettings::MakeColour(240, 250, 240));
    // Covers both colour columns of the result row, so the text is placed the same way whoever
    // wins.
    TextPlacement& alignment = g.sheet->RangeOf(Rect{1, 12, 2, 12}, false).AreaAlignment();
    alignment.mode = TextPlacement::kWrapped;
    alignment.horizontal = TextPlacement::kLeft;
    g.Refresh();
}

bool TerritoryCountDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp("Dlog地合計算", this);
    return true;
}
