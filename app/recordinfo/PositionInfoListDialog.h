#pragma once

#include <cstdint>

#include "model/record/NodeList.h"
#include "platform/windows/Dialog.h"
#include "ui/grid/GridWnd.h"

// "局面情報一覧": the main-line annotations of a record in a grid (move number, move and
// position evaluation codes, comment), some or all of which the user may delete. Works on a
// copy; OK writes it into the list `source` points to.
class PositionInfoListDialog : public Dialog {
public:
    static constexpr int kResourceId = 186;
    static constexpr int kGrid = 1039;
    static constexpr int kDeleteAll = 1119;
    static constexpr int kDeleteSelected = 1118;

    GridWnd grid;
    NodeList* source = nullptr;
    NodeList list;
    // The position whose row is selected (0: none; a variation key matches no row).
    int selectKey = 0;
    uint8_t changed = 0;

    explicit PositionInfoListDialog(Window* parent = nullptr);

    // The row of the working list whose annotation is at the key; 0 when none.
    int RowOfSelectKey() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;

private:
    void FillGrid();
    void DeleteCurrentRow();
};
