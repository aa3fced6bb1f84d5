#pragma once

#include <cstdint>
#include <string>

#include "formats/collection/CodeTable.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

// "一覧から選択": picks one row of a code table shown in a grid, with sorting, a search, jumps
// by the initial kana of the reading and to the next group of readings, and, where the opener
// allows it, deleting and reordering rows.
//
// The opener fills `ownTable` (or points `table` at a table of its own, which is then sorted,
// reordered and shortened in place, also when the dialog is cancelled), sets `currentText` and
// the options, runs the dialog and reads `chosenRow` and `currentText` only when `okPressed`
// is set.
class ListSelectDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 170;
    static constexpr int kGridId = 1039;
    static constexpr int kSearchEditId = 1179;
    static constexpr int kSearchId = 1178;
    static constexpr int kByCountId = 1009;
    static constexpr int kByNameId = 1010;
    static constexpr int kByReadingId = 1011;
    static constexpr int kFirstKanaId = 1188;  // ア; the ten buttons run to ワ (1197)
    static constexpr int kKanaCount = 10;
    static constexpr int kNextGroupId = 1243;
    static constexpr int kDeleteId = 1127;
    static constexpr int kMoveUpId = 1128;
    static constexpr int kMoveDownId = 1129;
    static constexpr int kClearChoiceId = 1164;
    // Rows a page of the grid shows, for the first visible row of a preselected row.
    static constexpr int kPageRows = 20;
    // What `Pick` gives when no row was chosen.
    static constexpr int kCleared = 0;   // "選択解除"
    static constexpr int kNothing = -1;  // Cancel, or OK with no row

    std::string title;
    // In: the opener's value (a name, possibly "&code&name"); out: the chosen name.
    std::string currentText;
    CodeTable* table = &ownTable;
    CodeTable ownTable;
    uint8_t showCode = 1;
    uint8_t showCount = 1;
    uint8_t fitColumns = 0;
    uint8_t allowDelete = 0;
    uint8_t allowMove = 0;
    uint8_t kanaJump = 0;
    // A separator line is drawn under this row; 0 none.
    int separatorRow = 0;
    int chosenRow = 0;
    uint8_t okPressed = 0;
    GridWnd grid;

    explicit ListSelectDialog(Window* parent = nullptr);

    // Runs the dialog: the chosen row of `*table` (1-based), `kCleared` or `kNothing`.
    int Pick();
    // Opens on the text of the owner's field and puts the chosen row into it: the row's name,
    // or with `coded` its coded name ("&code&name"), which "選択解除" also empties. Cancel, OK
    // with no row and (without `coded`) "選択解除" leave the field. True when it was written.
    bool PickInto(Dialog& owner, int fieldId, bool coded);
    // The stock phrases, picked, sorted, deleted and reordered in the shared table itself:
    // true with the chosen phrase in `text`.
    static bool PickPhrase(Window* parent, AppEnvironment* environment, CodeTable& phrases,
                           std::string& text);

    void FillGrid();
    // The first row whose reading begins with one of the initials of kana button `index`
    // (0 ア .. 9 ワ); 0 when there is none.
    static int FindKanaRow(const CodeTable& table, int index);
    // The first row after `row` whose reading begins with another character; 0 when none.
    static int NextGroupRow(const CodeTable& table, int row);
    // The grid's current row; 0 when none.
    int CurrentRow() const { return grid.CurrentCell().y; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnOK() override;

private:
    void SetUpButtons();
    void FillRows(int n, bool groupLines);
    void SearchChanged();
    void Search();
    void JumpToKana(int index);
    void JumpToNextGroup();
    void DeleteRow();
    void MoveRow(int delta);
    void ClearChoice();
    void SelectRow(int row, bool makeFirst);

    bool searchEnabled_ = false;
    bool cleared_ = false;
};
