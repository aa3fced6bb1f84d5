#pragma once

#include <cstdint>
#include <string>

#include "platform/windows/Controls.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

class ResultList;

// "成績順位": a top list in a grid, one row per rank, with an edit box for the name or comment
// of a new entry and, on request, the button of the graph dialog. The caller sets the list,
// the new rank (0 for none), the columns and the flags, and saves the list afterwards.
class RankingDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 150;
    static constexpr int kGridId = 1028;
    static constexpr int kCommentId = 1037;
    static constexpr int kPromptId = 1051;
    static constexpr int kGraphId = 1265;

    GridWnd grid;
    ResultList* results = nullptr;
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

    bool commentStored_ = false;
};
