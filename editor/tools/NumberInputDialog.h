#pragma once

#include <cstdint>
#include <string>

#include "editor/GridFill.h"
#include "model/record/GameRecord.h"
#include "model/view/RecordEditModel.h"
#include "ui/board/views/BoardGrid.h"
#include "ui/board/views/InfoPane.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

struct BoardDisplaySettings;
struct PlaySettings;

// "数値入力": a whole record typed the way a book prints it, into a board-shaped grid whose
// cells are the intersections: the move numbers played on each point ("12,40") and letters for
// set-up stones ("b", "w", "0"). Missing and repeated numbers are listed as they are typed; OK
// rebuilds the record's main line and set-up stones from the grid, errors and all.
class NumberInputDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 171;
    static constexpr int kGridId = 1039;
    static constexpr int kInfoPaneId = 1042;
    static constexpr int kErrorGridId = 1056;
    static constexpr int kCellEditId = 1093;
    static constexpr int kSetId = 1094;
    static constexpr int kUndoId = 1096;
    static constexpr int kRedoId = 1097;
    static constexpr int kBlackFirstId = 1095;
    static constexpr int kShowStonesId = 1091;
    static constexpr int kShowBoardId = 1092;
    static constexpr int kAfter100Id = 1089;
    static constexpr int kAfter200Id = 1090;
    static constexpr int kHighestId = 1058;
    static constexpr int kErrorRows = 20;

    // Set by the opener.
    GameRecord* record = nullptr;
    const BoardDisplaySettings* boardSettings = nullptr;
    PlaySettings* playSettings = nullptr;

    GameRecord workRecord;
    RecordEditModel model;
    BoardGrid entryGrid;
    InfoPane infoPane;
    GridWnd errorGrid;
    // 1 once OK has rebuilt the record.
    uint8_t changed = 0;

    explicit NumberInputDialog(Window* parent = nullptr);

    // The cell text of every point from the record: "b"/"w" for set-up stones, then the
    // numbers of the main-line moves played there.
    void LoadGrid();
    void ShowErrors();
    // The grid's texts into `workRecord`'s set-up stones and main line.
    void BuildRecord();
    // The largest move number the grid takes: 400, or the record's main line when longer.
    int MaximumMove() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnOK() override;
    void OnDestroy() override;

private:
    void SetUpGrid();
    void SetUpInfoPane();
    void UpdateButtons();
    void SetCell();
    void ChangeAndRedraw();
    void PartialInput(int startMove);
    void SelectHighest();
    void CurrentCellChanged();
    bool Checked(int id) const { return IsDlgButtonChecked(id) != 0; }
    void EnableItem(int id, bool enable) { EnableItems(*this, {id}, enable); }
};
