/*
 * Condenses a game's opening into a small signature: per board quarter the first stone changes
 * with their move numbers, plus a bit set of corner points where the first stone was black. Build
 * replays the moves on the caller's ScanBoard and fills the quarter lists through AddSetup and
 * AddMove; AddArrivals then derives the bit set from the move lists without the board. Fits
 * compares the kept stamps and setting with a record to tell whether the signature belongs to it.
 * Cells and PairBits are lookup tables built once on first use.
 */
#include "model/search/OpeningSignature.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "model/rules/MoveList.h"
#include "model/rules/SetupStones.h"
#include "model/rules/StoneColor.h"
#include "model/search/ScanBoard.h"

namespace {

bool WhiteFirst(int firstPlayer)
{
    return firstPlayer == StoneColor::kWhite;
}

// A move number as a quarter's list keeps it: a list complete through a later move is also
// complete through move 255.
uint8_t Through(int g)
{
    return static_cast<uint8_t>(std::min(g, OpeningSignature::kLastListedMove));
}

// The filter's points, as distances from a corner's two edges.
constexpr std::array<std::pair<int, int>, 11> kCornerArrivalPoints = {{
    {3, 3},
    {3, 4},
    {4, 3},
    {3, 5},
    {5, 3},
    {4, 4},
    {3, 6},
    {6, 3},
    {4, 5},
    {5, 4},
    {5, 5},
}};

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
                    // Also filled for quarters the point does not lie in, where the number means
                    // nothing; readers check the quarters mask first.
                    made.point[q][index] = static_cast<uint8_t>(PointIn(q, x, y));
                }
            }
        }
        // Every index starts without a bit, so a lookup of anything but a filter point yields
        // kNoArrivalBit.
        made.arrivalBit.fill(kNoArrivalBit);
        int bit = 0;
        for (int corner = 0; corner < kQuarters; ++corner) {
            for (auto [dx, dy] : kCornerArrivalPoints) {
                // Corner bit 0 mirrors the column and bit 1 the row. Bits run on corner after
                // corner, 11 in each: point {3, 4} of corner 1 lies at x 17, y 4 and gets bit 12.
                // Reordering the points would change the meaning of firstBlack.
                int x = (corner & 1) != 0 ? 20 - dx : dx;
                int y = (corner & 2) != 0 ? 20 - dy : dy;
                made.arrivalBit[ScanBoard::Index(x, y)] = static_cast<uint8_t>(bit++);
            }
        }
        return made;
    }();
    return table;
}

int OpeningSignature::QuartersOf(int x, int y)
{
    // Bit 0 stands for the low side and bit 1 for the high side. Line kQuarterSide sets both, so
    // points on it belong to more than one quarter.
    int columns = (x <= kQuarterSide ? 1 : 0) | (x >= kQuarterSide ? 2 : 0);
    int rows = (y <= kQuarterSide ? 1 : 0) | (y >= kQuarterSide ? 2 : 0);
    int quarters = 0;
    for (int q = 0; q < kQuarters; ++q) {
        // q & 1 picks the column side and q >> 1 the row side. A point with low x and high y has
        // columns 1 and rows 2, which only q = 2 matches, giving the mask 4.
        if ((columns >> (q & 1)) & (rows >> (q >> 1)) & 1) {
            quarters |= 1 << q;
        }
    }
    return quarters;
}

int OpeningSignature::PointIn(int quarter, int x, int y)
{
    // Counts from 0 within the quarter, so the result is a valid number only for a point that lies
    // in it.
    int dx = (quarter & 1) != 0 ? x - kQuarterSide : x - 1;
    int dy = (quarter & 2) != 0 ? y - kQuarterSide : y - 1;
    return dx * kQuarterSide + dy;
}

uint16_t OpeningSignature::Setting(const BoardSize& recordSize, int firstPlayer)
{
    int columns = std::clamp(recordSize.x, 0, 19);
    int rows = std::clamp(recordSize.y, 0, 19);
    // Each side has 20 possible values, so different clamped sizes cannot share a number: 19 x 19
    // with white first gives (19 * 20 + 19) * 2 + 1 = 799.
    return static_cast<uint16_t>((columns * 20 + rows) * 2 + (WhiteFirst(firstPlayer) ? 1 : 0));
}

std::array<std::array<uint8_t, OpeningSignature::kEvents>, OpeningSignature::kQuarters>
OpeningSignature::NoChanges()
{
    std::array<std::array<uint8_t, kEvents>, kQuarters> points;
    for (auto& quarter : points) {
        quarter.fill(kNoChange);
    }
    return points;
}

uint32_t OpeningSignature::ShortStamp(uint64_t stamp)
{
    // A stamp too large for the kept width is stored as kUnfitStamp, which StampFits accepts for
    // no record.
    return stamp < kUnfitStamp ? static_cast<uint32_t>(stamp) : kUnfitStamp;
}

bool OpeningSignature::StampFits(uint32_t kept, uint64_t stamp)
{
    // The full stamp is tested first; otherwise a stamp equal to kUnfitStamp would match every
    // signature that was kept as unfit.
    return stamp < kUnfitStamp && kept == stamp;
}

bool OpeningSignature::Takes(const SetupStones& setup)
{
    // Build has a parameter for black setup stones only, so a setup with white ones cannot be
    // represented.
    return setup.white.IsEmpty();
}

void OpeningSignature::Build(ScanBoard& board, const BoardSize& recordSize, int firstPlayer,
                             const MoveList& setupBlack, const MoveList& moves)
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
    // One bit per quarter that still takes changes; the replay ends early once none is left.
    int open = (1 << kQuarters) - 1;
    if (!setupBlack.IsEmpty()) {
        // When the setup overfills some quarter, no quarter is listed and the replay is skipped,
        // but the arrivals and stamps below are still filled in.
        if (!AddSetup(table, board, listed, setupBlack)) {
            setting |= kUnlistedBit;
            open = 0;
        }
        for (int q = 0; q < kQuarters; ++q) {
            if (listed[q] == kEvents) {
                open &= ~(1 << q);
            }
        }
    }
    int g = 1;
    for (; g <= last && open != 0; ++g) {
        // Move g occupies two characters from 2g - 2 on: move 1 is at 0 and 1, move 3 at 4 and 5.
        int x = ScanBoard::Coordinate(text[2 * g - 2]);
        int y = ScanBoard::Coordinate(text[2 * g - 1]);
        int index = ScanBoard::Index(x, y);
        int colour = (g & 1) != 0 ? oddColour : evenColour;
        // A move that cannot be played lists nothing but still uses up its number, so the colours
        // of later moves do not shift.
        if (x != 0 && y != 0 && board.Play(index, colour)) {
            open = AddMove(table, board, listed, open, g, index, colour);
        }
    }
    for (int q = 0; q < kQuarters; ++q) {
        if ((open >> q) & 1) {
            // The loop leaves g one past the last move replayed, and a quarter still open has
            // listed all its changes up to there.
            completeThrough[q] = Through(g - 1);
        }
    }
    board.Clear();
    AddArrivals(table, setupBlack, moves, recordSize, firstPlayer);
    movesStamp = ShortStamp(moves.Stamp());
    setupStamp = ShortStamp(setupBlack.Stamp());
}

// The setup stones as the changes of move 0, each point once. As in the replay, a stone is
// compared wherever it lies on the 19 x 19 storage, but stands on the board only inside the
// record's board.
bool OpeningSignature::AddSetup(const CellTable& table, ScanBoard& board,
                                std::array<int, kQuarters>& listed, const MoveList& setupBlack)
{
    std::array<int, ScanBoard::kCells> indices;
    int count = 0;
    for (int i = 1; i <= setupBlack.Count() && count < ScanBoard::kCells; ++i) {
        const Move m = setupBlack.MoveAt(i);
        if (m.IsBoardPoint()) {
            indices[count++] = ScanBoard::Index(m.x, m.y);
        }
    }
    std::sort(indices.begin(), indices.begin() + count);
    const int points =
        static_cast<int>(std::unique(indices.begin(), indices.begin() + count) - indices.begin());
    // Changes are counted before anything is listed or put on the board, so a false return leaves
    // both untouched. A stone on a shared line counts in each of its quarters.
    std::array<int, kQuarters> changes{};
    for (int i = 0; i < points; ++i) {
        // Visits the set bits from the lowest up, clearing one each time: mask 6 gives quarter 1,
        // then quarter 2.
        for (int quarters = table.quarters[indices[i]]; quarters != 0; quarters &= quarters - 1) {
            if (++changes[std::countr_zero(static_cast<unsigned>(quarters))] > kEvents) {
                return false;
            }
        }
    }
    for (int i = 0; i < points; ++i) {
        const int index = indices[i];
        board.Put(index, StoneColor::kBlack);
        for (int quarters = table.quarters[index]; quarters != 0; quarters &= quarters - 1) {
            const int q = std::countr_zero(static_cast<unsigned>(quarters));
            Add(q, listed[q]++, 0, table.point[q][index], false);
        }
    }
    return true;
}

// Lists the changes of move g in each quarter still open; returns the quarters still open.
int OpeningSignature::AddMove(const CellTable& table, const ScanBoard& board,
                              std::array<int, kQuarters>& listed, int open, int g, int index,
                              int colour)
{
    // These are the stones taken by the Play just made, so this method has to run before the next
    // one.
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
        // A move's changes go in together or not at all. With 2 slots left, a move that adds one
        // stone and takes two in this quarter needs 3, so the quarter closes as complete through
        // the move before.
        if (listed[q] + changes > kEvents || g > kLastListedMove) {
            completeThrough[q] = Through(g - 1);
            open &= ~(1 << q);
            continue;
        }
        // The move may touch this quarter only through its captures, so the stone itself is listed
        // only where it lies.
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
            // The list is full but holds this move entirely, so it is complete through g and not g
            // - 1.
            completeThrough[q] = Through(g);
            open &= ~(1 << q);
        }
    }
    return open;
}

void OpeningSignature::Add(int quarter, int k, int g, int code, bool isTaken)
{
    point[quarter][k] = static_cast<uint8_t>(code);
    move[quarter][k] = static_cast<uint8_t>(g);
    // Bit k marks change k as a captured stone. The cast keeps eight bits, so k has to stay below
    // 8.
    taken[quarter] |= static_cast<uint8_t>(isTaken ? 1 << k : 0);
}

// The first stone on a point is a setup stone there (compared wherever it lies, as in the
// replay), else the first move on it when the point is on the record's board: the point is
// empty until then, so that move always stands. Points off the board take no move.
void OpeningSignature::AddArrivals(const CellTable& table, const MoveList& setupBlack,
                                   const MoveList& moves, const BoardSize& recordSize,
                                   int firstPlayer)
{
    constexpr uint64_t kAll = (uint64_t{1} << kArrivalPoints) - 1;
    // seen holds the points whose first stone is settled, black those of them where it was black.
    // Setup stones come first and enter both, so no later move can change their points.
    uint64_t seen = 0;
    uint64_t black = 0;
    for (int i = 1; i <= setupBlack.Count(); ++i) {
        const Move m = setupBlack.MoveAt(i);
        const int bit =
            m.IsBoardPoint() ? table.arrivalBit[ScanBoard::Index(m.x, m.y)] : kNoArrivalBit;
        if (bit != kNoArrivalBit) {
            seen |= uint64_t{1} << bit;
            black |= uint64_t{1} << bit;
        }
    }
    const int columns = std::clamp(recordSize.x, 0, 19);
    const int rows = std::clamp(recordSize.y, 0, 19);
    const bool blackOdd = !WhiteFirst(firstPlayer);
    const char* text = moves.Text().data();
    const int count = moves.Count();
    if (columns == 19 && rows == 19) {
        // Every point is on the board: two moves a step, without a branch. A pair that is no
        // filter point gives bit 63, which the filter does not keep.
        const std::array<uint8_t, 65536>& pairs = PairBits();
        const uint64_t oddBlack = blackOdd ? ~uint64_t{0} : 0;
        // Gives the bit of the move's point, or 0 when an earlier stone has settled that point.
        // The first character is the low byte, as in PairBits.
        auto at = [&](int g) {
            const int pair =
                static_cast<uint8_t>(text[2 * g - 2]) | static_cast<uint8_t>(text[2 * g - 1]) << 8;
            return (uint64_t{1} << pairs[pair]) & ~seen;
        };
        int g = 1;
        // The odd move enters seen before the even one is looked up, so two moves on one point in
        // the same step credit only the first. With white first oddBlack is 0, and the even moves
        // reach black through its complement.
        for (; g + 1 <= count; g += 2) {
            const uint64_t odd = at(g);
            seen |= odd;
            black |= odd & oddBlack;
            const uint64_t even = at(g + 1);
            seen |= even;
            black |= even & ~oddBlack;
        }
        // With an odd count one move is left over, and its number is odd.
        if (g <= count) {
            black |= at(g) & oddBlack;
        }
        black &= kAll;
    } else {
        // Once every filter point is settled, later moves cannot change the result.
        for (int g = 1; g <= count && seen != kAll; ++g) {
            const int x = ScanBoard::Coordinate(text[2 * g - 2]);
            const int y = ScanBoard::Coordinate(text[2 * g - 1]);
            const int bit = table.arrivalBit[ScanBoard::Index(x, y)];
            if (bit == kNoArrivalBit || x > columns || y > rows) {
                continue;
            }
            const uint64_t mask = uint64_t{1} << bit;
            if ((seen & mask) == 0) {
                seen |= mask;
                // A move is black when its parity is that of black's moves: with white first, move
                // 2 compares false with false and counts as black.
                black |= ((g & 1) != 0) == blackOdd ? mask : 0;
            }
        }
    }
    // Stored lowest byte first; FirstBlack joins the bytes in the same order.
    for (size_t i = 0; i < firstBlack.size(); ++i) {
        firstBlack[i] = static_cast<uint8_t>(black >> (8 * i));
    }
}

// Per two move characters (the first in the low byte): the filter bit of the point, 63 for a
// pair that is no filter point.
const std::array<uint8_t, 65536>& OpeningSignature::PairBits()
{
    static const std::array<uint8_t, 65536> table = [] {
        std::array<uint8_t, 65536> made;
        const CellTable& cells = Cells();
        for (int pair = 0; pair < 65536; ++pair) {
            const int x = ScanBoard::Coordinate(static_cast<char>(pair & 0xFF));
            const int y = ScanBoard::Coordinate(static_cast<char>(pair >> 8));
            const int bit = cells.arrivalBit[ScanBoard::Index(x, y)];
            // 63 is still a valid shift for a 64-bit word, so AddArrivals can shift by any entry
            // without testing it.
            made[pair] = static_cast<uint8_t>(bit == kNoArrivalBit ? 63 : bit);
        }
        return made;
    }();
    return table;
}

uint64_t OpeningSignature::FirstBlack() const
{
    uint64_t black = 0;
    for (size_t i = 0; i < firstBlack.size(); ++i) {
        black |= static_cast<uint64_t>(firstBlack[i]) << (8 * i);
    }
    return black;
}

bool OpeningSignature::Fits(const BoardSize& recordSize, int firstPlayer,
                            const MoveList& setupBlack, const MoveList& moves) const
{
    // The unlisted bit is masked out because it tells about the setup's size and not the record's
    // setting; with it left in, such a signature would not match its own record.
    return StampFits(movesStamp, moves.Stamp()) && StampFits(setupStamp, setupBlack.Stamp()) &&
           (setting & ~kUnlistedBit) == Setting(recordSize, firstPlayer);
}
