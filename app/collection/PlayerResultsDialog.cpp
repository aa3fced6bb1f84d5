/*
 * Tabulates the results of the players of a collection. OnInitDialog has the document gather the
 * statistics, CellTexts turns them into strings, and FillGrid sizes the grid and copies the
 * strings in cell by cell. Table and grid count rows and columns from 1, while the C arrays count
 * from 0, which explains the offsets in the index expressions.
 */
#include "app/collection/PlayerResultsDialog.h"

#include "formats/collection/CollectionDocument.h"

namespace {

struct ResultColumn {
    const char* header;
    int alignment;  // 0 leaves the grid's own, 2 centres
    int width;      // pixels
};

// The order here has to match the order in which CellTexts fills its columns, since headers and
// values meet only by position.
constexpr ResultColumn kColumns[PlayerResultsDialog::kColumnCount] = {
    {"棋士名", 0, 260}, {"対戦数", 2, 60}, {"勝数", 2, 60},
    {"負数", 2, 60},    {"引分数", 2, 60}, {"その他", 2, 60},
};

}  // namespace

PlayerResultsDialog::PlayerResultsDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

StringArray PlayerResultsDialog::Headers()
{
    StringArray headers;
    for (const ResultColumn& column : kColumns) {
        headers.Add(column.header);
    }
    return headers;
}

StringTable PlayerResultsDialog::CellTexts(const PlayerStats& stats)
{
    StringTable table;
    table.Resize(stats.GetCount(), kColumnCount);
    for (int i = 1; i <= stats.GetCount(); ++i) {
        const PlayerStatsRow& row = stats[i];
        // Same order as columns 2 to 6: column 2 takes counts[0], the games, and column 6 takes
        // counts[4], the others.
        const int counts[] = {row.games, row.wins, row.losses, row.draws, row.others};
        table.Cell(i, 1) = row.player.DisplayText(false);
        for (int c = 2; c <= kColumnCount; ++c) {
            table.Cell(i, c) = std::to_string(counts[c - 2]);
        }
    }
    return table;
}

bool PlayerResultsDialog::OnInitDialog()
{
    // A plain dialog: no background picture and no relayout.
    Dialog::OnInitDialog();
    grid.BindToItem(*this, kGridId);
    // Without a document `stats` is shown as it stands, so the grid is still set up with its
    // headers.
    if (document != nullptr) {
        document->GatherPlayerStats(stats);
    }
    FillGrid();
    return true;
}

void PlayerResultsDialog::FillGrid()
{
    const StringTable cells = CellTexts(stats);
    const int n = cells.GetCount();
    grid.ResetDefaults(true);
    grid.ResetView();
    grid.options.verticalBarMode = GridOptions::kBarWhenNeeded;
    grid.options.fitColumns = 0;
    FillStyle& fill = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color.Set(255, 255, 255);
    grid.SetSize(n, kColumnCount);
    for (int c = 1; c <= kColumnCount; ++c) {
        const ResultColumn& column = kColumns[c - 1];
        grid.SetColumn(c, column.header, column.alignment, column.width);
    }
    for (int i = 1; i <= n; ++i) {
        for (int c = 1; c <= kColumnCount; ++c) {
            grid.SetCellText(i, c, cells.Cell(i, c));
        }
    }
    grid.Refresh();
}
