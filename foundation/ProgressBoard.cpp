#include "foundation/ProgressBoard.h"

#include "foundation/Util.h"
#include "foundation/text/StrUtil.h"
#include "platform/system/BusyGuard.h"

namespace {

struct BoardState {
    std::string cells[ProgressBoard::kRows][ProgressBoard::kColumns];
    int row = 1;
    int column = 1;
    unsigned long operation = 0;  // the long operation that last used the board
};

// Every long operation holds a busy guard while it runs. The first use of the board in a new
// operation finds it as the program started: what an earlier operation left there (a record
// number it wrote last, a name it never took back) would otherwise stand in front of the new
// operation's counts in every progress window until the program ends.
BoardState& Board()
{
    static BoardState board;
    const unsigned long operation = BusyGuard::OperationsStarted();
    if (BusyGuard::IsAnyBusy() && board.operation != operation) {
        board = BoardState();
        board.operation = operation;
    }
    return board;
}

}  // namespace

void ProgressBoard::SetText(const std::string& text)
{
    BoardState& board = Board();
    board.cells[board.row - 1][board.column - 1] = text;
    Util::PumpMessages();
}

void ProgressBoard::SetTextZ(const char* text)
{
    SetText(text != nullptr ? std::string(text) : std::string());
}

void ProgressBoard::SetInt(int value)
{
    SetText(StrUtil::FromInt(value));
}

void ProgressBoard::Move(int rowStep, int columnStep)
{
    BoardState& board = Board();
    board.row += rowStep;
    board.column = (rowStep != 0 ? 0 : board.column) + columnStep;
    if (board.row < 1) {
        board.row = 1;
    }
    if (board.column < 1) {
        board.column = 1;
    }
    if (board.row > kRows) {
        board.row = kRows;
        ScrollUp();
    }
    if (board.column > kColumns) {
        board.column = kColumns;
    }
}

void ProgressBoard::Show(int rowStep1, int columnStep1, const std::string& text, int rowStep2,
                         int columnStep2)
{
    Move(rowStep1, columnStep1);
    SetText(text);
    Move(rowStep2, columnStep2);
}

void ProgressBoard::ShowEvery(int value, int step)
{
    if (step > 0 && value % step == 0) {
        SetInt(value);
    }
}

std::string ProgressBoard::GetText() const
{
    const BoardState& board = Board();
    std::string text;
    for (int r = 1; r <= board.row; ++r) {
        if (r > 1) {
            text += "\r\n";
        }
        for (const std::string& cell : board.cells[r - 1]) {
            if (!cell.empty()) {
                text += cell;
                text += ' ';
            }
        }
    }
    return text;
}

void ProgressBoard::ScrollUp()
{
    BoardState& board = Board();
    // Row 1 is lost; the last row keeps its texts until they are overwritten.
    for (int r = 1; r < board.row; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            board.cells[r - 1][c] = board.cells[r][c];
        }
    }
}

int ProgressBoard::GetRow() const
{
    return Board().row;
}

int ProgressBoard::GetColumn() const
{
    return Board().column;
}

const std::string& ProgressBoard::GetCell(int row, int column) const
{
    static const std::string none;
    if (row < 1 || row > kRows || column < 1 || column > kColumns) {
        return none;
    }
    return Board().cells[row - 1][column - 1];
}

void ProgressBoard::Reset()
{
    BoardState& board = Board();
    const unsigned long operation = board.operation;
    board = BoardState();
    board.operation = operation;
}
