#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/IntArray.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

// "年選択": picks a Western year from a list that shows each year with its Japanese era year.
// The opener may point `years` at a list of its own; with an empty list the dialog lists the
// years of 平成 and 令和 up to the current year. With `eraButtons` set the era buttons fill the
// list with an era's years.
class YearSelectDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 185;
    static constexpr int kGridId = 1039;
    static constexpr int kEdoId = 1171;
    static constexpr int kMeijiId = 1172;
    static constexpr int kTaishoId = 1173;
    static constexpr int kShowaId = 1174;
    static constexpr int kHeiseiId = 1175;

    IntArray* years = &ownYears;
    IntArray ownYears;
    uint8_t eraButtons = 0;
    // 1 while the list was built by an era button.
    uint8_t eraList = 0;
    // Out: the chosen year, 0 for "不明", when `yearChosen` is 1.
    int year = 0;
    uint8_t yearChosen = 0;
    GridWnd grid;

    explicit YearSelectDialog(Window* parent = nullptr);

    void FillGrid();
    // Fills the list with the years of an era button, both ends included.
    void ListEra(int buttonId);
    // The text of row `row` (1-based) for year `y`: "1989 (平成1年)", or "不明" for 0.
    std::string RowText(int y, int row) const;
    // The last year of the list an empty list stands for: the current year, at least 2019.
    static int CurrentYear();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnOK() override;

private:
    void ListYears(int first, int last);
};
