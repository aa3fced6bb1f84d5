/*
 * Shows a top list in a grid and takes the comment for a new entry. Opening the dialog builds the
 * grid once from the caller's list, flags and unread rows, so these must be set beforehand. Grid
 * rows are places in the file, and EntryAt turns a place into an index of the list, both for
 * filling cells and for storing the comment. Leaving by OK or Cancel writes the typed text
 * straight into the caller's list; saving it to disk is left to the caller.
 */
#include "games/results/RankingDialog.h"

#include <functional>
#include <vector>

#include "foundation/text/Double.h"
#include "foundation/text/Int.h"
#include "games/results/GraphDialog.h"
#include "games/results/ResultFile.h"
#include "games/results/ResultList.h"

struct RankingDialog::RankingColumn {
    const char* header;
    int alignment;  // 0 leaves the grid's own
    int width;
    // Called only for rows that have an entry, so it needs no case for an unread one.
    std::function<std::string(const ResultRecord&)> text;
};

namespace {

constexpr int kLeft = 1;
constexpr int kCentre = 2;
constexpr int kRight = 3;

}  // namespace

RankingDialog::RankingDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

// Leaves the date-time, distance and graph flags as they were; it must run before the dialog
// opens, since the columns are read only then.
void RankingDialog::SetDefaultColumns()
{
    showDataNo = 1;
    showDate = 1;
    showPlayers = 1;
    showAccuracy = 1;
    showTime = 0;
}

bool RankingDialog::OnInitDialog()
{
    grid.BindToItem(*this, kGridId);
    BaseDialog::OnInitDialog();
    FillGrid();
    const bool ranked = newRank > 0;
    for (int id : {kPromptId, kCommentId}) {
        if (Window* item = Item(id)) {
            item->Show(ranked);
        }
    }
    if (Window* graph = Item(kGraphId)) {
        graph->Show(showGraph != 0);
    }
    // The first control that takes the focus would be the graph button, which Enter would
    // then press.
    GotoItem(ranked ? kCommentId : DialogResult::Ok);
    // False tells the dialog manager that the focus has been set here; true would let it move to
    // the default control.
    return false;
}

// A row that could not be read says so in the comment column, the last.
std::string RankingDialog::CellText(const RankingColumn& column, int row, bool last) const
{
    const int k = EntryAt(row);
    if (k > 0) {
        return column.text((*results)[k]);
    }
    return last ? std::string(kUnreadText) : std::string();
}

int RankingDialog::EntryAt(int row) const
{
    return ResultFile::EntryAt(row, unreadRows);
}

void RankingDialog::FillGrid()
{
    const std::vector<RankingColumn> all = {
        {"DataNo", kRight, 40, [](const ResultRecord& r) { return std::to_string(r.dataNumber); }},
        {"日付", 0, 80, [](const ResultRecord& r) { return r.playedAt.date.Format(); }},
        // Wider than 80 and 210: the time of day and the players' names (with their ranks, long
        // foreign names in katakana too) must show whole.
        {"日時", 0, 120, [](const ResultRecord& r) { return r.playedAt.Format(); }},
        {"対局者", 0, 410, [](const ResultRecord& r) { return r.players; }},
        {"正解率", kCentre, 50,
         [](const ResultRecord& r) { return Double{r.score}.ToString(1) + "%"; }},
        {"到達距離", kCentre, 50,
         [](const ResultRecord& r) { return Double{r.score}.ToString(0) + "M"; }},
        {"タイム", kCentre, 50,
         [](const ResultRecord& r) { return std::to_string(r.time) + "秒"; }},
        {"コメント", kLeft, 150, [](const ResultRecord& r) { return r.comment; }},
    };
    // Matched to `all` by index, so both must keep the same order and length. The constant 1 keeps
    // the comment column in, so there is always a last column to carry the unread text.
    const uint8_t shown[] = {showDataNo,   showDate,     showDateTime, showPlayers,
                             showAccuracy, showDistance, showTime,     1};
    std::vector<const RankingColumn*> columns;
    for (size_t i = 0; i < all.size(); ++i) {
        if (shown[i]) {
            columns.push_back(&all[i]);
        }
    }
    const int entries = results != nullptr ? results->GetCount() : 0;
    // The place of the last entry: 3 entries with row 2 unread give 4 rows, and row 4 shows entry
    // 3. Unread rows after the last entry are not shown, and an empty or null list gives 0 rows,
    // so CellText never runs without a list.
    const int rows = ResultFile::PlaceOf(entries, unreadRows);
    grid.ResetDefaults(true);
    grid.SetListMode();
    grid.options.fitColumns = 0;
    grid.ResetView();
    FillStyle& fill = grid.sheet->BaseFormats()[GridSheet::kDataBase].fill;
    fill.SetDefaults();
    fill.color.Set(220, 250, 200);
    grid.SetSize(rows, static_cast<int>(columns.size()));
    for (size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        grid.SetColumn(column, columns[c]->header, columns[c]->alignment, columns[c]->width);
        for (int row = 1; row <= rows; ++row) {
            grid.SetCellText(row, column, CellText(*columns[c], row, c + 1 == columns.size()));
        }
    }
    grid.Refresh();
    if (newRank > 0 && newRank <= rows) {
        grid.SelectCell(newRank, 1, false);
    }
    grid.Invalidate();
}

bool RankingDialog::OnCommand(int id, int notifyCode)
{
    if (id == kGraphId) {
        GraphDialog graph(this);
        graph.environment = environment;
        graph.DoModal();
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

void RankingDialog::OnOK()
{
    // Stored before the base class handles the closing, while the edit box can still be read.
    StoreComment();
    BaseDialog::OnOK();
}

void RankingDialog::OnCancel()
{
    StoreComment();
    BaseDialog::OnCancel();
}

// Whatever way the dialog is left, the text typed for the new entry becomes its comment.
void RankingDialog::StoreComment()
{
    // A newRank of 0, or one on an unread row, gives entry 0 and stores nothing.
    const int entry = EntryAt(newRank);
    if (commentStored_ || entry <= 0 || results == nullptr || entry > results->GetCount()) {
        return;
    }
    if (Window* box = Item(kCommentId)) {
        (*results)[entry].comment = box->GetText();
        commentStored_ = true;
    }
}
