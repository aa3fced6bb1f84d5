#pragma once

#include "foundation/text/StringTable.h"
#include "model/search/PlayerStats.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Controls.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/ListBoxCtl.h"

class CollectionDocument;

// "対局者勝敗一覧": every player of the open collection with the number of games, wins,
// losses, draws and other results. The opener sets the document; nothing is read back.
//
// The table stands in the grid's place (control 1039) as a heading line over a list of
// aligned rows until the spreadsheet grid takes it over.
class PlayerResultsDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 193;
    static constexpr int kGridId = 1039;
    static constexpr int kColumnCount = 6;

    CollectionDocument* document = nullptr;
    PlayerStats stats;

    explicit PlayerResultsDialog(Window* parent = nullptr);

    // The six column headers.
    static StringArray Headers();
    // One row per player, in the order of `stats`: the player's name, rank and affiliation
    // (empty without a name), games, wins, losses, draws and others.
    static StringTable CellTexts(const PlayerStats& stats);
    // The rows of the table as shown: each cell padded to its column.
    static std::string LineOf(const StringArray& row);
    const ListBoxCtl& Rows() const { return rows_; }

protected:
    bool OnInitDialog() override;
    void FillGrid();

private:
    StaticControl heading_;
    ListBoxCtl rows_;
    GdiFont font_;
};
