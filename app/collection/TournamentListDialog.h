#pragma once

#include <cstdint>

#include "model/search/SelectionView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

// "一覧編集": the event code, name and subtitle of the first 100 selected records in a grid,
// written back at OK (every shown record is marked modified, changed or not).
class TournamentListDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 224;
    static constexpr int kGridId = 1039;
    static constexpr int kMaxRows = 100;

    GridWnd grid;
    SelectionView selection;
    uint8_t changed = 0;

    explicit TournamentListDialog(Window* parent = nullptr);

    // The rows shown: the selected records, at most 100.
    int ShownRows() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillGrid();
};
