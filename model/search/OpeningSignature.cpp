#include "model/search/OpeningSignature.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "model/rules/MoveList.h"
#include "model/rules/StoneColor.h"
#include "model/search/ScanBoard.h"

namespace {

bool WhiteFirst(int firstPlayer)
{
    return firstPlayer == StoneColor::kWhite;
}

}  // namespace

const OpeningSignature::CellTable& OpeningSignature::Cells()
{
    static const CellTable table = [] {
        CellTable made;
        for (int x = 1; x <= 19; ++x) {
            for (int y = 1; y <= 19; ++y) {
                int index = ScanBoard::Index(x, y);
                made.quarters[index] = static_cast<uint8_t>(QuartersOf(x, y));
                for (int q = 0; q < kQuarters; ++q) {
                    made.point[q][index] = static_cast<uint8_t>(PointIn(q, x, y));
                }
            }
        }
        return made;
    }();
    return table;
}

int OpeningSignature::QuartersOf(int x, int y)
{
    int columns = (x <= kQuarterSide ? 1 : 0) | (x >= kQuarterSide ? 2 : 0);
    int rows = (y <= kQuarterSide ? 1 : 0) | (y >= kQuarterSide ? 2 : 0);
    int quarters = 0;
    for (int q = 0; q < kQuarters; ++q) {
        if ((columns >> (q & 1)) & (rows >> (q >> 1)) & 1) {
            quarters |= 1 << q;
        }
    }
    return quarters;
}

int OpeningSignature::PointIn(int quarter, int x, int y)
{
    int dx = (quarter & 1) != 0 ? x - kQuarterSide : x - 1;
    int dy = (quarter & 2) != 0 ? y - kQuarterSide : y - 1;
    return dx * kQuarterSide + dy;
}

uint16_t OpeningSignature::Setting(const BoardSize& recordSize, int firstPlayer)
{
    int columns = std::clamp(recordSize.x, 0, 19);
    int rows = std::clamp(recordSize.y, 0, 19);
    return static_cast<uint16_t>((columns * 20 + rows) * 2 + (WhiteFirst(firstPlayer) ? 1 : 0));
}

void OpeningSignature::Build(ScanBoard& board, const BoardSize& recordSize, int firstPlayer,
                             const MoveList& moves)
{
    *this = OpeningSignature();
    setting = Setting(recordSize, firstPlayer);
    board.SetSize(recordSize);
    int oddColour = WhiteFirst(firstPlayer) ? StoneColor::kWhite : StoneColor::kBlack;
    int evenColour = StoneColor::kBlack + StoneColor::kWhite - oddColour;
    int last = std::min(moves.Count(), static_cast<int>(UINT16_MAX));
    const char* text = moves.Text().data();
    const CellTable& table = Cells();
    std::array<int, kQuarters> listed{};
    int open = (1 << kQuarters) - 1;
    int g = 1;
    for (; g <= last && open != 0; ++g) {
        int x = ScanBoard::Coordinate(text[2 * g - 2]);
        int y = ScanBoard::Coordinate(text[2 * g - 1]);
        int index = ScanBoard::Index(x, y);
        int colour = (g & 1) != 0 ? oddColour : evenColour;
        if (x != 0 && y != 0 && board.Play(index, colour)) {
            open = AddMove(table, board, listed, open, g, index, colour);
        }
    }
    span = static_cast<uint16_t>(g - 1);
    for (int q = 0; q < kQuarters; ++q) {
        if ((open >> q) & 1) {
            completeThrough[q] = span;
        }
    }
    board.Clear();
    movesStamp = moves.Stamp();
}

// Lists the changes of move g in each quarter still open; returns the quarters still open.
int OpeningSignature::AddMove(const CellTable& table, const ScanBoard& board,
                              std::array<int, kQuarters>& listed, int open, int g, int index,
                              int colour)
{
    const std::vector<int>& captured = board.Captured();
    int touched = table.quarters[index];
    for (int stone : captured) {
        touched |= table.quarters[stone];
    }
    for (int quarters = touched & open; quarters != 0; quarters &= quarters - 1) {
        int q = std::countr_zero(static_cast<unsigned>(quarters));
        int changes = (table.quarters[index] >> q) & 1;
        for (int stone : captured) {
            changes += (table.quarters[stone] >> q) & 1;
        }
        if (listed[q] + changes > kEvents || g > kLastListedMove) {
            completeThrough[q] = static_cast<uint16_t>(g - 1);
            open &= ~(1 << q);
            continue;
        }
        if ((table.quarters[index] >> q) & 1) {
            int white = colour == StoneColor::kWhite ? kWhiteBit : 0;
            Add(q, listed[q]++, g, table.point[q][index] | white, false);
        }
        for (int stone : captured) {
            if ((table.quarters[stone] >> q) & 1) {
                Add(q, listed[q]++, g, table.point[q][stone], true);
            }
        }
        if (listed[q] == kEvents) {
            completeThrough[q] = static_cast<uint16_t>(g);
            open &= ~(1 << q);
        }
    }
    return open;
}

void OpeningSignature::Add(int quarter, int k, int g, int code, bool isTaken)
{
    point[quarter][k] = static_cast<uint8_t>(code);
    move[quarter][k] = static_cast<uint8_t>(g);
    taken[quarter] |= static_cast<uint8_t>(isTaken ? 1 << k : 0);
}

bool OpeningSignature::Fits(const BoardSize& recordSize, int firstPlayer,
                            const MoveList& moves) const
{
    return movesStamp == moves.Stamp() && setting == Setting(recordSize, firstPlayer);
}
