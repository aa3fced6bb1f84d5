#pragma once

#include <cstdint>

#include "model/record/GameRecord.h"
#include "model/view/RecordEditModel.h"
#include "ui/board/views/BoardView.h"
#include "ui/controls/BaseDialog.h"

// "石の移動": moves the stones of a dragged rectangle one point at a time by rewriting the
// points of the main-line moves played up to the record editor's current position. It works
// on a copy of the record's header, game information and main line; OK writes the main line
// back, and nothing else of the record changes.
class StoneMoveDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 189;
    static constexpr int kBoardId = 1002;
    static constexpr int kLeftId = 1043;
    static constexpr int kRightId = 1044;
    static constexpr int kUpId = 1045;
    static constexpr int kDownId = 1046;

    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kUp = 3;
    static constexpr int kDown = 4;

    // Set by the opener: the record editor's model, whose record and current key are read.
    RecordEditModel* sourceModel = nullptr;
    GameRecord workRecord;
    RecordEditModel model;
    BoardView boardView;
    // 1 once OK has written the main line back.
    uint8_t changed = 0;

    explicit StoneMoveDialog(Window* parent = nullptr);

    // Moves the selected stones (every stone when nothing is selected) one step; false, with
    // nothing changed, when one of them would leave the board.
    bool Shift(int direction);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    void OnOK() override;
    bool OnHelp() override;

private:
    void CopySourceRecord();
    void SetUpBoard();
    void Refresh();
};
