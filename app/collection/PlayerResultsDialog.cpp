#include "app/collection/PlayerResultsDialog.h"

#include "formats/collection/CollectionDocument.h"
#include "foundation/text/StrUtil.h"

namespace {

struct ResultColumn {
    const char* header;
    int widthBytes;  // in a fixed-pitch font: a full-width character takes two
    bool centred;
};

constexpr ResultColumn kColumns[PlayerResultsDialog::kColumnCount] = {
    {"棋士名", 36, false}, {"対戦数", 8, true}, {"勝数", 8, true},
    {"負数", 8, true},     {"引分数", 8, true}, {"その他", 8, true},
};

constexpr int kHeadingHeight = 20;

std::string Padded(const std::string& text, const ResultColumn& column)
{
    const int room = column.widthBytes - static_cast<int>(text.size());
    if (room <= 0) {
        return text + " ";
    }
    const int before = column.centred ? room / 2 : 0;
    return StrUtil::Spaces(before) + text + StrUtil::Spaces(room - before);
}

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
        const int counts[] = {row.games, row.wins, row.losses, row.draws, row.others};
        table.Cell(i, 1) = row.player.DisplayText(false);
        for (int c = 2; c <= kColumnCount; ++c) {
            table.Cell(i, c) = std::to_string(counts[c - 2]);
        }
    }
    return table;
}

std::string PlayerResultsDialog::LineOf(const StringArray& row)
{
    std::string line;
    for (int c = 1; c <= kColumnCount; ++c) {
        line += Padded(row[c], kColumns[c - 1]);
    }
    StrUtil::TrimRight(line);
    return line;
}

bool PlayerResultsDialog::OnInitDialog()
{
    // A plain dialog: no background picture and no relayout.
    Dialog::OnInitDialog();
    if (document != nullptr) {
        document->GatherPlayerStats(stats);
    }
    FillGrid();
    return true;
}

void PlayerResultsDialog::FillGrid()
{
    Window* placeholder = Item(kGridId);
    if (placeholder == nullptr) {
        return;
    }
    const PixelRect area = placeholder->RectInParent();
    placeholder->Show(false);
    font_.Create(14, 0, 0, false, false, "ＭＳ ゴシック");
    heading_.Create(this, 0, PixelRect{area.left, area.top, area.right, area.top + kHeadingHeight},
                    Style::Child | Style::Visible, LineOf(Headers()));
    heading_.SetFont(font_);
    rows_.Create(this, kGridId + 1,
                 PixelRect{area.left, area.top + kHeadingHeight, area.right, area.bottom},
                 Style::Child | Style::Visible | Style::VScroll | Style::Border);
    rows_.SetFont(font_);
    const StringTable cells = CellTexts(stats);
    StringArray lines;
    for (const StringArray& row : cells) {
        lines.Add(LineOf(row));
    }
    rows_.Fill(lines);
}
