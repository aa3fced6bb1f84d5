/*
 * Turns a record into a board-shaped grid of cell texts and back again. Opening copies the
 * caller's record into workRecord, and LoadGrid writes its stones and moves as texts, which then
 * hold the edits; the first-player choice goes straight to workRecord. Edits go through entryGrid,
 * and its change message rebuilds the error list from the grid's usage counts. OK parses the texts
 * into workRecord and copies that over the caller's record, so Cancel leaves the record as it was.
 */
#include "editor/tools/NumberInputDialog.h"

#include <algorithm>

#include "app/shell/PlaySettings.h"
#include "app/shell/SoundBank.h"
#include "editor/GridFill.h"
#include "editor/tools/PartialRecordInputDialog.h"
#include "foundation/text/StrUtil.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/EditBox.h"

namespace {

constexpr int kCentred = 2;
constexpr int kNumberWidth = 40;
constexpr int kErrorWidth = 110;
constexpr int kRowHeaderWidth = 24;

void AppendNumber(std::string& text, int number)
{
    if (!text.empty()) {
        text += ",";
    }
    text += StrUtil::FromInt(number);
}

}  // namespace

NumberInputDialog::NumberInputDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

// The order matters: SetUpGrid loads the display flags that the two check boxes copy, LoadGrid
// brings in the numbers whose counts ShowErrors reads, and UpdateButtons looks at the stones box
// set here.
bool NumberInputDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    if (record != nullptr) {
        workRecord = *record;
    }
    model.BindRecord(&workRecord);
    model.sound = environment->sounds;
    model.ResetFromRecord();
    SetUpGrid();
    SetUpInfoPane();
    CheckDlgButton(kBlackFirstId, workRecord.game.rules.firstPlayer == 1 ? 1 : 0);
    CheckDlgButton(kShowStonesId, entryGrid.showStones);
    CheckDlgButton(kShowBoardId, entryGrid.showBoard);
    changed = 0;
    LoadGrid();
    ShowErrors();
    UpdateButtons();
    infoPane.KeepLinesInWindow(*this, layout.SmallestClientSize());
    return true;
}

void NumberInputDialog::SetUpGrid()
{
    entryGrid.BindToItem(*this, kGridId);
    errorGrid.BindToItem(*this, kErrorGridId);
    SetImeOpen(entryGrid, false);
    if (playSettings != nullptr) {
        entryGrid.showStones = playSettings->numberInputShowStones;
        entryGrid.showBoard = playSettings->numberInputShowBoard;
    }
    entryGrid.firstPlayerBlack = workRecord.game.rules.firstPlayer == 1 ? 1 : 0;
    entryGrid.parseOnChange = 1;
    entryGrid.countOnChange = 1;
    entryGrid.styleBlackMoves = 1;
    entryGrid.entries.maximum = MaximumMove();
}

void NumberInputDialog::SetUpInfoPane()
{
    infoPane.BindToItem(*this, kInfoPaneId);
    infoPane.mode = InfoPane::kRecordMode;
    infoPane.settings = boardSettings;
    infoPane.viewModel = &model;
    infoPane.record = record != nullptr ? record : &workRecord;
    infoPane.EnsureOffscreen();
    infoPane.SetDefaultColours();
}

// A record of 450 moves gives 450, one of 120 still gives 400. SetUpGrid and BuildRecord both ask
// here, so the grid's limit and the rebuilt line agree.
int NumberInputDialog::MaximumMove() const
{
    return std::max(NumericEntryGrid::kDefaultMaximum, workRecord.mainLine.Count());
}

// Set-up letters go in first because they overwrite the cell, while moves are appended to its
// text, as in "b,12". The other way round, a letter would wipe out the numbers on its point.
void NumberInputDialog::LoadGrid()
{
    infoPane.extraLines.Clear();
    infoPane.Redraw();
    const BoardSize& size = workRecord.game.rules.boardSize;
    entryGrid.ResetDefaults(false);
    entryGrid.SetSize(size.y, size.x);
    SizeBoardCells(entryGrid, size.x, size.y);
    const SetupStones& setup = workRecord.game.rules.setup;
    for (int i = 1; i <= setup.black.Count(); ++i) {
        const Move m = setup.black.MoveAt(i);
        entryGrid.SetCellText(m.y, m.x, "b");
    }
    for (int i = 1; i <= setup.white.Count(); ++i) {
        const Move m = setup.white.MoveAt(i);
        entryGrid.SetCellText(m.y, m.x, "w");
    }
    const MoveList& line = workRecord.mainLine;
    for (int i = 1; i <= line.Count(); ++i) {
        const Move m = line.MoveAt(i);
        // A move that is not on a point gets no text, but i still counts it, so later moves keep
        // their numbers. If that is move 50, the error list shows 50 as missing once a higher
        // number exists.
        if (m.kind != Move::kPoint) {
            continue;
        }
        std::string text = entryGrid.GetCellText(m.y, m.x);
        AppendNumber(text, i);
        entryGrid.SetCellText(m.y, m.x, text);
    }
    entryGrid.MarkStarPoints();
    entryGrid.DataChanged();
    entryGrid.Refresh();
}

void NumberInputDialog::ShowErrors()
{
    GridWnd& g = errorGrid;
    ResetWithWhiteCells(g);
    g.options.editable = 0;
    FillHeaders(g, BoardDisplaySettings::MakeColour(255, 255, 220));
    g.SetSize(kErrorRows, 2);
    g.SetColumn(0, "", 0, kRowHeaderWidth);
    g.SetColumn(1, "手数", kCentred, kNumberWidth);
    g.SetColumn(2, "エラー内容", kCentred, kErrorWidth);
    const IntArray& usage = entryGrid.entries.usage;
    // Numbers above the highest one used are simply not typed yet, so they are not listed as
    // missing. With 1, 2, 2 and 5 entered, the rows are 2 repeated, 3 missing and 4 missing.
    int highest = 0;
    for (int m = 1; m <= usage.GetCount(); ++m) {
        if (usage[m] > 0) {
            highest = m;
        }
    }
    int row = 0;
    for (int m = 1; m <= highest && row < kErrorRows; ++m) {
        if (usage[m] == 1) {
            continue;
        }
        ++row;
        g.SetCellText(row, 1, StrUtil::FromInt(m));
        g.SetCellText(row, 2, usage[m] == 0 ? "なし" : "重複");
    }
    g.Refresh();
}

// The show-board box can be used only while the stones box is checked, so whatever changes that
// box must call this again.
void NumberInputDialog::UpdateButtons()
{
    const bool hasCell = entryGrid.CurrentCell().y >= 1;
    EnableItem(kCellEditId, hasCell);
    EnableItem(kSetId, hasCell);
    EnableItem(kUndoId, entryGrid.HasUndo());
    EnableItem(kRedoId, entryGrid.HasRedo());
    EnableItem(kShowBoardId, Checked(kShowStonesId));
}

void NumberInputDialog::CurrentCellChanged()
{
    const Point cell = entryGrid.CurrentCell();
    SetItemText(kCellEditId, entryGrid.GetCellText(cell.y, cell.x));
    UpdateButtons();
}

void NumberInputDialog::SetCell()
{
    const Point cell = entryGrid.CurrentCell();
    const BoardSize& size = workRecord.game.rules.boardSize;
    // Refuses header cells and cells beyond the record's board, such as column 14 on a 13-line
    // board.
    if (cell.x < 1 || cell.y < 1 || cell.x > size.x || cell.y > size.y) {
        return;
    }
    const std::string text = GetItemText(kCellEditId);
    if (text == entryGrid.GetCellText(cell.y, cell.x)) {
        return;
    }
    entryGrid.sheet->SetCellTextAt(cell.y, cell.x, text, true);
    ChangeAndRedraw();
}

void NumberInputDialog::ChangeAndRedraw()
{
    entryGrid.DataChanged();
    entryGrid.Refresh();
}

void NumberInputDialog::PartialInput(int startMove)
{
    PartialRecordInputDialog partial(this);
    partial.startMove = startMove;
    partial.parentGrid = &entryGrid;
    partial.record = record != nullptr ? record : &workRecord;
    if (partial.DoModal() != DialogResult::Ok || partial.changed == 0) {
        return;
    }
    // The partial dialog has already written its merged cells into entryGrid, so only the refresh
    // is left. With the undo steps cleared, neither the merge nor an earlier edit can be undone.
    entryGrid.ClearUndo();
    ChangeAndRedraw();
    UpdateButtons();
}

void NumberInputDialog::SelectHighest()
{
    const Point p = entryGrid.entries.HighestNumberPoint();
    // Points count from 1, so (0, 0) means that no number is on the board.
    if (p.x == 0 && p.y == 0) {
        return;
    }
    entryGrid.SelectCell(p.y, p.x, false);
    entryGrid.Refresh();
}

bool NumberInputDialog::OnCommand(int id, int notifyCode)
{
    switch (id) {
        case kSetId:
            SetCell();
            return true;
        case kUndoId:
        case kRedoId:
            if (id == kUndoId) {
                entryGrid.sheet->Undo();
            } else {
                entryGrid.sheet->Redo();
            }
            ChangeAndRedraw();
            return true;
        case kBlackFirstId:
            // The choice is held twice, in workRecord for the rebuilt record and in entryGrid for
            // its display; change both together.
            workRecord.game.rules.firstPlayer = Checked(kBlackFirstId) ? 1 : 2;
            entryGrid.firstPlayerBlack = Checked(kBlackFirstId) ? 1 : 0;
            ChangeAndRedraw();
            return true;
        case kShowStonesId:
            entryGrid.showStones = Checked(kShowStonesId) ? 1 : 0;
            ChangeAndRedraw();
            UpdateButtons();
            return true;
        case kShowBoardId:
            entryGrid.showBoard = Checked(kShowBoardId) ? 1 : 0;
            ChangeAndRedraw();
            return true;
        case kAfter100Id:
        case kAfter200Id:
            PartialInput(id == kAfter100Id ? 100 : 200);
            return true;
        case kHighestId:
            SelectHighest();
            return true;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
}

intptr_t NumberInputDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kGridId && wParam == GridEvent::kSelected) {
        CurrentCellChanged();
        return 1;
    }
    if (message == kGridId && wParam == GridEvent::kDataChanged) {
        ShowErrors();
        UpdateButtons();
        return 1;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

// Starts from a blank line and empty set-up lists, so whatever was deleted from the grid leaves
// the record too. The line takes two characters per move: 400 moves start as 800 spaces, and a
// missing number keeps its blanks.
void NumberInputDialog::BuildRecord()
{
    const int maximum = MaximumMove();
    MoveList& line = workRecord.mainLine;
    line.SetText(std::string(static_cast<size_t>(maximum) * 2, ' '));
    SetupStones& setup = workRecord.game.rules.setup;
    setup.black = MoveList();
    setup.white = MoveList();
    entryGrid.ParseTexts();
    for (int y = 1; y <= NumericEntryGrid::kLines; ++y) {
        for (int x = 1; x <= NumericEntryGrid::kLines; ++x) {
            const NumericEntryCell& cell = std::as_const(entryGrid.entries).CellAt(x, y);
            if (cell.black != 0) {
                setup.black.AppendMove(Move::At(x, y));
            }
            if (cell.white != 0) {
                setup.white.AppendMove(Move::At(x, y));
            }
            for (int m : cell.numbers) {
                if (m >= 1 && m <= maximum) {
                    // Points are scanned row by row, so a number typed twice ends up on the later
                    // point: with 7 at x 3, y 3 and at x 3, y 5, the second one stays.
                    line.SetAt(m, Move::At(x, y));
                }
            }
        }
    }
    // Trailing blanks are moves never entered.
    const size_t end = line.Text().find_last_not_of(' ');
    // An even zero-based end is the first character of a move's pair, so its blank second half
    // must be counted too. End 4 and end 5 both give kept 6, three moves and Truncate(4); an
    // all-blank line gives Truncate(1).
    const size_t kept = end == std::string::npos ? 0 : end + 1 + (end % 2 == 0 ? 1 : 0);
    line.Truncate(static_cast<int>(kept / 2) + 1);
}

// Listed errors do not block OK. Without a caller's record the result stays in workRecord.
void NumberInputDialog::OnOK()
{
    changed = 1;
    BuildRecord();
    if (record != nullptr) {
        *record = workRecord;
    }
    EndDialog(DialogResult::Ok);
}

// Saving here instead of in OnOK keeps the two display choices after Cancel as well.
void NumberInputDialog::OnDestroy()
{
    if (playSettings != nullptr) {
        playSettings->numberInputShowStones = entryGrid.showStones;
        playSettings->numberInputShowBoard = entryGrid.showBoard;
    }
    BaseDialog::OnDestroy();
}
