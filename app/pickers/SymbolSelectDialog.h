#pragma once

#include <cstdint>

#include "foundation/values/Color.h"
#include "model/rules/PointCell.h"
#include "platform/windows/Dialog.h"
#include "ui/grid/GridWnd.h"

class SymbolSet;

// "記号選択": picks a mark symbol of the shared symbol set, with the set's colour, and lets the
// user edit the set in the grid, choose its colour and reset it. OK writes the grid back into
// the set; the colour and a reset take effect at once, also when the dialog is cancelled.
class SymbolSelectDialog : public Dialog {
public:
    static constexpr int kResourceId = 194;
    static constexpr int kGridId = 1039;
    static constexpr int kColourId = 1176;
    static constexpr int kResetId = 1177;

    SymbolSet* symbols = nullptr;
    // The cells' background; RGB(230, 200, 120) unless the opener passes its board colour.
    Color gridColour;
    // Out: the symbol and colour chosen, when `markChosen` is 1.
    CellMark mark;
    uint8_t markChosen = 0;
    GridWnd grid;

    explicit SymbolSelectDialog(Window* parent = nullptr);

    void FillGrid();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    void OnOK() override;

private:
    void ChooseColour();
    void StoreGrid();
};
