#pragma once

#include <string>

#include "model/info/GameInfo.h"
#include "model/territory/TerritoryBoard.h"
#include "ui/board/views/BoardView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

class BoardScene;

// What the count table shows: the values of both sides (black first) before they are written.
struct TerritoryTally {
    ColourCounts stones;  // on the board
    ColourCounts dead;    // of each colour, marked dead
    ColourCounts living;  // left after the dead are removed
    int neutral = 0;      // dame
    ColourCounts falseEyes;
    ColourCounts captured;   // prisoners taken during the game (black's, white's)
    ColourCounts prisoners;  // all prisoners: black's = dead white + captured by black
    ColourCounts territory;
    ColourCounts total;
    double komi = 0.0;
    // Black's total minus white's, minus the komi.
    double margin = 0.0;
};

// "地合計算": counts the score of the record editor's position, shows the count as a table and
// marks territory and dead stones on a board of its own. The user may add stones (手入れ), mark
// groups dead or alive (死石指定) and recount. Nothing goes back to the record.
class TerritoryCountDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 187;
    static constexpr int kBoardId = 1119;
    static constexpr int kResultGridId = 1039;
    static constexpr int kGroupGridId = 1056;
    static constexpr int kShowTerritoryId = 1051;
    static constexpr int kAddStonesId = 1052;
    static constexpr int kMarkDeadId = 1053;
    static constexpr int kRecountId = 1009;
    static constexpr int kResultRows = 12;

    static constexpr int kShowTerritory = 1;
    static constexpr int kAddStones = 2;
    static constexpr int kMarkDead = 3;

    // Set by the opener: the record's game information (its komi) and the editor's main board
    // scene, whose position is counted and whose capture counts are read.
    const GameInfo* gameInfo = nullptr;
    const BoardScene* sourceScene = nullptr;

    TerritoryBoard territory;
    int mode = kShowTerritory;
    BoardView boardView;
    GridWnd resultGrid;

    explicit TerritoryCountDialog(Window* parent = nullptr);

    // "ジゴ", "半目勝", "3目半勝"... for the margin's absolute value; empty between the steps.
    static std::string ResultText(double margin);
    // The values of the table for the last count.
    TerritoryTally Tally() const;
    // Inverts the dead flag of the stone's area and, when it becomes dead, frees the groups of
    // the other colour around it. Nothing on an empty point.
    void ToggleDead(int x, int y);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool OnHelp() override;

private:
    void SetUpBoard();
    void CountAndMarkDead();
    void Recount();
    void OnBoardClick(int code);
    void ResultTable();
    void FillResultGrid(const TerritoryTally& t);
    void ShowMarks();
    void RefreshAll();
    void RedrawBoard();
    Position& BoardPosition() { return *boardView.scene.position; }
};
