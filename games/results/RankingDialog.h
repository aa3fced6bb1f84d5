#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windows/Controls.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

class ResultList;

// "成績順位": a top list in a grid, one row per rank, with an edit box for the name or comment
// of a new entry and, on request, the button of the graph dialog. The caller sets the list,
// the places of the ranking file's rows that could not be read (shown as such, in their
// places), the new rank (a place in the file, 0 for none), the columns and the flags, and saves
// the list afterwards. Enter presses "確認終了" whatever the window shows: the focus starts in
// the edit box, or on "確認終了" when no name is asked.
class RankingDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 150;
    static constexpr int kGridId = 1028;
    static constexpr int kCommentId = 1037;
    static constexpr int kPromptId = 1051;
    static constexpr int kGraphId = 1265;
    static constexpr const char* kUnreadText = "（壊れて読めない成績）";

    GridWnd grid;
    ResultList* results = nullptr;
    // The rows of the file's list (1-50) that could not be read; the entries take the others.
    std::vector<int> unreadRows;
    int newRank = 0;
    uint8_t showDataNo = 0;
    uint8_t showDate = 0;
    uint8_t showDateTime = 0;
    uint8_t showPlayers = 0;
    uint8_t showAccuracy = 0;
    uint8_t showDistance = 0;
    uint8_t showTime = 0;
    uint8_t showGraph = 0;
    // Kept for the graph; not read.
    std::string resultLogPath;

    explicit RankingDialog(Window* parent = nullptr);

    // The record game's columns: DataNo, 日付, 対局者 and 正解率, without タイム.
    void SetDefaultColumns();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillGrid();
    void StoreComment();
    struct RankingColumn;
    std::string CellText(const RankingColumn& column, int row, bool last) const;
    // The entry shown at the row (a place in the file); 0 for a row that could not be read.
    int EntryAt(int row) const;

    bool commentStored_ = false;
};
