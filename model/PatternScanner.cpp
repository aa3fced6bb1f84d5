/*
 * Replays the opening of a record and tells whether a prepared pattern image is complete at the
 * start or after some move. Prepare turns the images into one bit mask per cell, bit s - 1 for
 * image s, and has to run before Matches. Matches starts a Replay from those counts, lays the
 * setup stones and plays the moves, while Arrive and PlayStone keep the surviving images and their
 * open points current. The board is kept between calls, so every cell given a stone must be listed
 * in touched_ for Reset to empty it.
 */
#include "model/PatternScanner.h"

#include <algorithm>
#include <bit>

#include "model/MoveList.h"
#include "model/SetupStones.h"
#include "model/StoneColor.h"

namespace {

// The 19 x 19 points sit inside a 21 x 21 array whose border is wall. A wall is neither empty nor
// a stone colour, so neighbour searches stop there without range checks.
constexpr uint8_t kWall = 3;
constexpr int kNeighbourOffsets[4] = {-1, PatternScanner::kStride, 1, -PatternScanner::kStride};

// The coordinate value of one move-list character: "1".."9" and "a".."j" give 1..19, every
// other byte 0 (which is never a board point).
struct CoordinateTable {
    std::array<uint8_t, 256> value{};
    CoordinateTable()
    {
        for (int c = '1'; c <= '9'; ++c) {
            value[c] = static_cast<uint8_t>(c - '0');
        }
        for (int c = 'a'; c <= 'j'; ++c) {
            value[c] = static_cast<uint8_t>(c - 'a' + 10);
        }
    }
};

const CoordinateTable kCoordinates;

}  // namespace

void PatternScanner::Prepare(const IntBoardList& patterns, const OneBasedList<ByteBoard>& areas,
                             const BoardSize& size, int symmetries)
{
    size_ = size;
    // The masks are 8 bits wide, so more than eight images cannot be held.
    symmetries_ = std::clamp(symmetries, 1, 8);
    // One bit per image: 8 images give 255, 1 image gives 1.
    all_ = static_cast<uint8_t>((1u << symmetries_) - 1);
    area_.fill(0);
    wantBlack_.fill(0);
    wantWhite_.fill(0);
    wantStone_.fill(0);
    initialOpen_.fill(0);
    int columns = std::min(size.x, 19);
    int rows = std::min(size.y, 19);
    for (int s = 1; s <= symmetries_; ++s) {
        uint8_t bit = static_cast<uint8_t>(1u << (s - 1));
        for (int x = 1; x <= columns; ++x) {
            for (int y = 1; y <= rows; ++y) {
                if (!areas[s].IsSet(x, y)) {
                    continue;
                }
                int index = Index(x, y);
                int wanted = patterns[s].ValueAt(x, y);
                // A point the pattern wants empty gets only this bit. It is not counted as open,
                // and a stone of either colour arriving there fails the image.
                area_[index] |= bit;
                wantBlack_[index] |= wanted == StoneColor::kBlack ? bit : 0;
                wantWhite_[index] |= wanted == StoneColor::kWhite ? bit : 0;
                if (wanted != 0) {
                    wantStone_[index] |= bit;
                    initialOpen_[s - 1] += 1;
                }
            }
        }
    }
    prepared_ = true;
}

void PatternScanner::SetRecordSize(const BoardSize& recordSize)
{
    // An unchanged size keeps the walls already built, which relies on Reset having removed the
    // stones of the last replay. The starting size of -1 x -1 makes the first real size build
    // them.
    if (recordSize == recordSize_) {
        return;
    }
    recordSize_ = recordSize;
    int columns = std::clamp(recordSize.x, 0, 19);
    int rows = std::clamp(recordSize.y, 0, 19);
    board_.fill(kWall);
    for (int x = 1; x <= columns; ++x) {
        for (int y = 1; y <= rows; ++y) {
            board_[Index(x, y)] = 0;
        }
    }
}

void PatternScanner::Arrive(Replay& replay, int index, int colour) const
{
    uint8_t here = area_[index] & replay.alive;
    if (here == 0) {
        return;
    }
    replay.changed = true;
    uint8_t wanted = colour == StoneColor::kBlack ? wantBlack_[index] : wantWhite_[index];
    // With here = 0111 and wanted = 0101 in binary, image 2 fails, and images 1 and 3 each have
    // one point fewer to wait for.
    replay.alive &= static_cast<uint8_t>(~(here & ~wanted));
    for (uint8_t closed = here & wanted; closed != 0; closed &= closed - 1) {
        replay.open[std::countr_zero(closed)] -= 1;
    }
}

bool PatternScanner::AnyMatched(const Replay& replay) const
{
    // Each round clears the lowest set bit. Failed images are skipped because their counts are no
    // longer kept up.
    for (uint8_t bits = replay.alive; bits != 0; bits &= bits - 1) {
        if (replay.open[std::countr_zero(bits)] <= 0) {
            return true;
        }
    }
    return false;
}

int PatternScanner::FewestOpen(const Replay& replay) const
{
    // With no image alive this large value is returned, more than any number of moves left.
    int fewest = 1 << 30;
    for (uint8_t bits = replay.alive; bits != 0; bits &= bits - 1) {
        fewest = std::min(fewest, replay.open[std::countr_zero(bits)]);
    }
    return fewest;
}

// Setup stones are compared wherever they lie on the 19 x 19 storage, but only those inside
// the record's board take part in the rules; white stones go over black ones on one point.
void PatternScanner::PlaceSetup(Replay& replay, const SetupStones& setup)
{
    std::vector<std::pair<int, int>> stones;
    for (int colour : {StoneColor::kBlack, StoneColor::kWhite}) {
        const MoveList& list = colour == StoneColor::kBlack ? setup.black : setup.white;
        for (int i = 1; i <= list.Count(); ++i) {
            Move m = list.MoveAt(i);
            if (m.IsBoardPoint()) {
                stones.emplace_back(Index(m.x, m.y), colour);
            }
        }
    }
    // The last stone written on a point is the one that stays.
    std::stable_sort(stones.begin(), stones.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < stones.size(); ++i) {
        // The sort is stable and white was added after black, so the last entry of a run is the
        // one to keep. Arrive must see each point once, or an image would count the same stone
        // twice.
        if (i + 1 < stones.size() && stones[i + 1].first == stones[i].first) {
            continue;
        }
        auto [index, colour] = stones[i];
        if (board_[index] == 0) {
            board_[index] = static_cast<uint8_t>(colour);
            touched_.push_back(index);
        }
        Arrive(replay, index, colour);
    }
}

bool PatternScanner::TouchesEmpty(int index) const
{
    return board_[index - 1] == 0 || board_[index + 1] == 0 || board_[index - kStride] == 0 ||
           board_[index + kStride] == 0;
}

bool PatternScanner::GroupHasLiberty(int start)
{
    uint8_t colour = board_[start];
    // A new mark makes all earlier visits stale, so visited_ needs no clearing for each search.
    ++visitMark_;
    group_.clear();
    stack_.clear();
    stack_.push_back(start);
    visited_[start] = visitMark_;
    while (!stack_.empty()) {
        int index = stack_.back();
        stack_.pop_back();
        group_.push_back(index);
        for (int offset : kNeighbourOffsets) {
            int next = index + offset;
            uint8_t value = board_[next];
            if (value == 0) {
                // group_ is incomplete on this path; its contents may be used only after a false
                // result.
                return true;
            }
            if (value == colour && visited_[next] != visitMark_) {
                visited_[next] = visitMark_;
                stack_.push_back(next);
            }
        }
    }
    return false;
}

bool PatternScanner::PlayStone(Replay& replay, int index, int colour)
{
    if (board_[index] != 0) {
        return false;
    }
    // The stone goes down before captures are looked for, since it may fill the last liberty of a
    // neighbouring group.
    board_[index] = static_cast<uint8_t>(colour);
    touched_.push_back(index);
    Arrive(replay, index, colour);
    uint8_t other = static_cast<uint8_t>(StoneColor::kBlack + StoneColor::kWhite - colour);
    for (int offset : kNeighbourOffsets) {
        int next = index + offset;
        // TouchesEmpty is a cheap test that often saves the full search. GroupHasLiberty comes
        // last because the loop below reads the group_ it has just filled. Captured cells become
        // empty at once, so a group touching the new stone on two sides is taken only once.
        if (board_[next] != other || TouchesEmpty(next) || GroupHasLiberty(next)) {
            continue;
        }
        for (int captured : group_) {
            board_[captured] = 0;
            // An image still alive had the colour it wanted here, so the point is open again.
            // Images that already failed are masked out and do not come back.
            uint8_t reopened = area_[captured] & wantStone_[captured] & replay.alive;
            replay.changed = replay.changed || reopened != 0;
            for (; reopened != 0; reopened &= reopened - 1) {
                replay.open[std::countr_zero(reopened)] += 1;
            }
        }
    }
    return true;
}

void PatternScanner::Reset()
{
    for (int index : touched_) {
        // Only cells inside the record's board are ever listed, so no wall is erased. A cell
        // listed twice after a capture does no harm.
        board_[index] = 0;
    }
    touched_.clear();
}

bool PatternScanner::Matches(const BoardSize& recordSize, const SetupStones& setup, int firstPlayer,
                             const MoveList& moves, int moveLimit)
{
    int limit = std::min(moves.Count(), moveLimit);
    if (!setup.white.IsEmpty()) {
        limit = 0;
    }
    if (!prepared_ || limit < 0) {
        return false;
    }
    // A pattern without columns matches every record.
    if (size_.x < 1) {
        return true;
    }
    // The walls must be in place before setup stones are laid, as PlaceSetup writes only to cells
    // that are empty.
    SetRecordSize(recordSize);
    Replay replay;
    replay.alive = all_;
    replay.open = initialOpen_;
    if (!setup.black.IsEmpty() || !setup.white.IsEmpty()) {
        PlaceSetup(replay, setup);
    }
    // The start position is tested before any move, so an image that wants no stones matches here
    // unless a setup stone has failed it.
    bool matched = AnyMatched(replay) || PlayMoves(replay, moves, limit, firstPlayer);
    Reset();
    return matched;
}

bool PatternScanner::PlayMoves(Replay& replay, const MoveList& moves, int limit, int firstPlayer)
{
    int fewest = FewestOpen(replay);
    // Odd moves are the first player's; any first player but white means black.
    int oddColour = firstPlayer == StoneColor::kWhite ? StoneColor::kWhite : StoneColor::kBlack;
    int evenColour = StoneColor::kBlack + StoneColor::kWhite - oddColour;
    const char* text = moves.text.data();
    for (int g = 1; g <= limit && replay.alive != 0; ++g) {
        int x = kCoordinates.value[static_cast<uint8_t>(text[2 * g - 2])];
        int y = kCoordinates.value[static_cast<uint8_t>(text[2 * g - 1])];
        // A pair that is not a point, or a stone that cannot be placed, still uses up its move
        // number, so the colours of later moves stay right.
        if (x == 0 || y == 0 || !PlayStone(replay, Index(x, y), (g & 1) ? oddColour : evenColour)) {
            continue;
        }
        if (replay.changed) {
            replay.changed = false;
            if (AnyMatched(replay)) {
                return true;
            }
            fewest = FewestOpen(replay);
        }
        // Every move closes at most one open point of an image.
        if (fewest > limit - g) {
            // With limit 50 and g = 46 four moves remain, so an image with five open points cannot
            // be completed; captures only raise the count.
            return false;
        }
    }
    return false;
}
