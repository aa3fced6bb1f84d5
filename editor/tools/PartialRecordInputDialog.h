#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/IntArray.h"
#include "platform/windows/Dialog.h"
#include "ui/board/views/BoardGrid.h"

struct GameRecord;

// "譜分け部分の入力": one part of a record printed in parts, typed with its moves numbered from
// 1 again. It shows the number input's cells renumbered from the start move, every point taken
// before it as a stone letter; on OK the numbers typed go back, shifted by the start, into the
// number input's cells. The merge only adds: no number of the number input is ever removed.
class PartialRecordInputDialog : public Dialog {
public:
    static constexpr int kResourceId = 184;
    static constexpr int kGridId = 1002;

    // Set by the opener: the last move before the part (100 or 200), the number input's grid,
    // and its record (board size and first player only).
    int startMove = 0;
    BoardGrid* parentGrid = nullptr;
    const GameRecord* record = nullptr;
    BoardGrid partialGrid;
    // 1 once OK has written the cells back.
    uint8_t changed = 0;

    explicit PartialRecordInputDialog(Window* parent = nullptr);

    // Adds each move number m of the cell text, as m + offset, to the ascending set.
    static void AddNumbers(IntArray& target, const std::string& text, int offset);
    // What the part shows for a cell of the number input: its moves after `start`, renumbered;
    // else a stone letter for its last token ("b", "w", or the token itself when invalid).
    static std::string PartialText(const std::string& parentText, int start, int firstPlayer);
    // The number input's cell after OK: its stone letters in front, then every number of both
    // cells in ascending order, each once.
    static std::string MergedText(const std::string& parentText, const std::string& partialText,
                                  int start);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void SetUpGrid();
    int Columns() const;
    int Rows() const;
};
