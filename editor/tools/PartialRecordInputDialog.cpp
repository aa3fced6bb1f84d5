/*
 * Lets one part of a game be typed with small numbers and adds them to the grid it was opened
 * from. On opening, PartialText turns each parent cell into what the part shows. On OK, MergedText
 * combines the typed cells with the parent's texts and writes them straight into parentGrid. Both
 * shift by startMove, in opposite directions, and Cancel leaves parentGrid untouched.
 */
#include "editor/tools/PartialRecordInputDialog.h"

#include "editor/GridFill.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"
#include "model/rules/TurnOrder.h"
#include "ui/controls/EditBox.h"
#include "ui/grid/NumericEntryCell.h"

namespace {

// One token read as the number input reads it.
NumericEntryCell ParsedToken(const std::string& token)
{
    NumericEntryCell cell;
    cell.ParseToken(token);
    return cell;
}

void Join(std::string& text, const std::string& piece)
{
    if (!text.empty()) {
        text += ",";
    }
    text += piece;
}

}  // namespace

PartialRecordInputDialog::PartialRecordInputDialog(Window* parent) : Dialog(kResourceId, parent) {}

// A token is the piece between two commas and gives at most its first number, at index 1. Letters
// give none, so the stone letters shown in the part are not carried back by the merge.
void PartialRecordInputDialog::AddNumbers(IntArray& target, const std::string& text, int offset)
{
    StringArray tokens;
    tokens.SplitByChar(text, ',');
    for (const std::string& token : tokens) {
        const NumericEntryCell cell = ParsedToken(token);
        if (!cell.numbers.IsEmpty()) {
            target.InsertSorted(cell.numbers[1] + offset);
        }
    }
}

// With start 100, "12,105" becomes "5": 12 lies before the part and 105 - 100 is 5. Move 100
// itself still counts as before the part.
std::string PartialRecordInputDialog::PartialText(const std::string& parentText, int start,
                                                  int firstPlayer)
{
    if (StrUtil::IsBlank(parentText)) {
        return std::string();
    }
    StringArray tokens;
    tokens.SplitByChar(parentText, ',');
    std::string text;
    std::string last;
    for (const std::string& token : tokens) {
        if (StrUtil::IsBlank(token)) {
            continue;
        }
        // The last token that is not blank decides which stone is shown when no number lies after
        // start: for "b,40" that is move 40, not the set-up stone.
        last = token;
        const int n = StrUtil::ToInt(token);
        if (n > start) {
            Join(text, StrUtil::FromInt(n - start));
        }
    }
    if (!text.empty() || last.empty()) {
        return text;
    }
    // Taken before the part: the stone that stands there.
    const NumericEntryCell cell = ParsedToken(last);
    if (!cell.numbers.IsEmpty()) {
        TurnOrder order;
        order.Init(firstPlayer);
        return order.ColourAt(cell.numbers[1]) == StoneColor::kBlack ? "b" : "w";
    }
    if (cell.black != 0) {
        return "b";
    }
    if (cell.white != 0) {
        return "w";
    }
    // An invalid token, already an error of the number input: shown as it is.
    return last;
}

// With start 100, "b,12,105" merged with "5,7" gives "b,12,105,107": the 5 becomes 105, which is
// already there, and 107 is new.
std::string PartialRecordInputDialog::MergedText(const std::string& parentText,
                                                 const std::string& partialText, int start)
{
    IntArray numbers;
    AddNumbers(numbers, parentText, 0);
    AddNumbers(numbers, partialText, start);
    StringArray tokens;
    tokens.SplitByChar(parentText, ',');
    std::string text;
    // The letters (and any token the number input calls invalid) stay, in front.
    for (const std::string& token : tokens) {
        if (!StrUtil::IsBlank(token) && ParsedToken(token).numbers.IsEmpty()) {
            Join(text, token);
        }
    }
    for (int n : numbers) {
        Join(text, StrUtil::FromInt(n));
    }
    return text;
}

int PartialRecordInputDialog::Columns() const
{
    // Zero when either pointer is null, as in Rows, so the loops over the board do not run and
    // parentGrid is not dereferenced there.
    return record != nullptr && parentGrid != nullptr ? record->game.rules.boardSize.x : 0;
}

int PartialRecordInputDialog::Rows() const
{
    return record != nullptr && parentGrid != nullptr ? record->game.rules.boardSize.y : 0;
}

bool PartialRecordInputDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetCaption("譜分け入力 " + StrUtil::FromInt(startMove + 1) + "手目を1と入力して下さい");
    SetUpGrid();
    const int firstPlayer = record != nullptr ? record->game.rules.firstPlayer : 1;
    for (int y = 1; y <= Rows(); ++y) {
        for (int x = 1; x <= Columns(); ++x) {
            const std::string parent = parentGrid->GetCellText(y, x);
            partialGrid.SetCellText(y, x, PartialText(parent, startMove, firstPlayer));
        }
    }
    partialGrid.DataChanged();
    partialGrid.Refresh();
    changed = 0;
    return true;
}

void PartialRecordInputDialog::SetUpGrid()
{
    partialGrid.BindToItem(*this, kGridId);
    SetImeOpen(partialGrid, false);
    if (parentGrid != nullptr) {
        partialGrid.showBoard = parentGrid->showBoard;
        partialGrid.showStones = parentGrid->showStones;
        // The flag fits the renumbered moves without a shift because parts start after 100 or 200,
        // both even: a typed 1 has the colour of move 101. An odd start would swap the colours.
        partialGrid.firstPlayerBlack = parentGrid->firstPlayerBlack;
        partialGrid.parseOnChange = parentGrid->parseOnChange;
        partialGrid.countOnChange = parentGrid->countOnChange;
        partialGrid.styleBlackMoves = parentGrid->styleBlackMoves;
    }
    ResetWithWhiteCells(partialGrid);
    partialGrid.SetSize(Rows(), Columns());
    SizeBoardCells(partialGrid, Columns(), Rows());
    partialGrid.SetCellAlignment(2, 1, 0);
    partialGrid.MarkStarPoints();
}

// Blank cells and cells that begin with a letter are skipped, so clearing a cell here leaves the
// parent's numbers in place.
void PartialRecordInputDialog::OnOK()
{
    for (int y = 1; y <= Rows(); ++y) {
        for (int x = 1; x <= Columns(); ++x) {
            const std::string partial = partialGrid.GetCellText(y, x);
            // Only a cell that begins with a move number is taken over.
            if (StrUtil::ToInt(partial) == 0) {
                continue;
            }
            const std::string parent = parentGrid->GetCellText(y, x);
            parentGrid->sheet->SetCellTextAt(y, x, MergedText(parent, partial, startMove), true);
        }
    }
    // Set even when no cell was taken over; the opener checks it together with the dialog result
    // before it refreshes.
    changed = 1;
    EndDialog(DialogResult::Ok);
}
