#pragma once

#include "foundation/text/StringTable.h"
#include "model/search/PlayerStats.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

class CollectionDocument;

// "対局者勝敗一覧": every player of the open collection with the number of games, wins,
// losses, draws and other results, in the spreadsheet grid. The opener sets the document;
// nothing is read back.
class PlayerResultsDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 193;
    static constexpr int kGridId = 1039;
    static constexpr int kColumnCount = 6;

    CollectionDocument* document = nullptr;
    PlayerStats stats;
    GridWnd grid;

    explicit PlayerResultsDialog(Window* parent = nullptr);

    // The six column headers.
    static StringArray Headers();
    // One row per player, in the order of `stats`: the player's name, rank and affiliation
    // (empty without a name), games, wins, losses, draws and others.
    static StringTable CellTexts(const PlayerStats& stats);

protected:
    bool OnInitDialog() override;
    void FillGrid();
};
