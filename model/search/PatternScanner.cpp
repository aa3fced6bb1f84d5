/*
 * Decides whether a board pattern, in up to eight images, appears in a game record, keeping one
 * bit per image so that one stone updates them together. Prepare turns the images into tables by
 * point, and every later answer comes from those tables. Matches replays the record on the shared
 * board, where a wrong stone kills an image for good and a right one closes an open point. Decide
 * answers from an opening signature where it can and otherwise fills in what is still pending,
 * which MayMatchAfter carries on over the remaining moves. MayMatchAfter and MayMatch ignore
 * captures, so a true result from them is no proof of a match.
 */
#include "model/search/PatternScanner.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "model/rules/MoveList.h"
#include "model/rules/SetupStones.h"
#include "model/rules/StoneColor.h"

// Runs before anything else here and again for each new pattern, since it clears and refills the
// tables the other methods read. Image s of the one-based lists becomes bit s - 1 of every mask.
void PatternScanner::Prepare(const IntBoardList& patterns, const OneBasedList<ByteBoard>& areas,
                             const BoardSize& size, int symmetries)
{
    size_ = size;
    symmetries_ = std::clamp(symmetries, 1, 8);
    // One bit per image in use: with 4 symmetries this is 0b1111, with 8 it is 0xFF.
    all_ = static_cast<uint8_t>((1u << symmetries_) - 1);
    area_.fill(0);
    wantBlack_.fill(0);
    wantWhite_.fill(0);
    wantStone_.fill(0);
    initialOpen_.fill(0);
    // The tables cover a 19 x 19 storage, so a larger pattern size is cut there; a size below 1
    // leaves the tables empty, which Matches treats as a pattern that fits every record.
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
                // A point in the area that wants no stone gets only its area bit. Any stone
                // arriving there then counts as wrong, which is how a required empty point is
                // enforced.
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
    // Both steps read the want tables filled above, and the first also reads the finished open
    // counts, so neither can move before the loop.
    PrepareQuarters();
    PrepareStoneMasks();
    prepared_ = true;
}

// Applies one new stone to the images still alive: those with the point in their area either
// wanted this colour and have one open point fewer, or die. Captures are left to PlayStone.
void PatternScanner::Arrive(Replay& replay, int index, int colour) const
{
    uint8_t here = area_[index] & replay.alive;
    if (here == 0) {
        return;
    }
    replay.changed = true;
    uint8_t wanted = colour == StoneColor::kBlack ? wantBlack_[index] : wantWhite_[index];
    // Bits are only ever cleared here, so an image killed by a wrong stone stays dead even when
    // that stone is captured later.
    replay.alive &= static_cast<uint8_t>(~(here & ~wanted));
    for (uint8_t closed = here & wanted; closed != 0; closed &= closed - 1) {
        replay.open[std::countr_zero(closed)] -= 1;
    }
}

// An image matches when it is alive and has no open point left. One that wants no stones has a
// count of 0 from the start and matches for as long as it lives.
bool PatternScanner::AnyMatched(const Replay& replay) const
{
    for (uint8_t bits = replay.alive; bits != 0; bits &= bits - 1) {
        if (replay.open[std::countr_zero(bits)] <= 0) {
            return true;
        }
    }
    return false;
}

// With no image alive the result is 1 << 30, more than any number of moves left, so PlayMoves
// gives up at its next check.
int PatternScanner::FewestOpen(const Replay& replay) const
{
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
    // Sorting by point alone keeps the writing order among equal points, so white follows black
    // there. Covered stones must be skipped before Arrive: a black stone under a white one would
    // otherwise kill an image that wants white.
    for (size_t i = 0; i < stones.size(); ++i) {
        if (i + 1 < stones.size() && stones[i + 1].first == stones[i].first) {
            continue;
        }
        auto [index, colour] = stones[i];
        board_.Put(index, colour);
        Arrive(replay, index, colour);
    }
}

// Returns false, with the images untouched, when the board refuses the move.
bool PatternScanner::PlayStone(Replay& replay, int index, int colour)
{
    if (!board_.Play(index, colour)) {
        return false;
    }
    Arrive(replay, index, colour);
    for (int captured : board_.Captured()) {
        // An image still alive can only have held a stone of its own colour on a wanted point, so
        // taking that stone opens the point again whatever its colour. Images the new stone has
        // just killed are already masked out.
        uint8_t reopened = area_[captured] & wantStone_[captured] & replay.alive;
        replay.changed = replay.changed || reopened != 0;
        for (; reopened != 0; reopened &= reopened - 1) {
            replay.open[std::countr_zero(reopened)] += 1;
        }
    }
    return true;
}

// The full replay, which needs no signature. The position before move 1 counts too, so a record
// can match with a limit of 0; a negative limit never matches.
bool PatternScanner::Matches(const BoardSize& recordSize, const SetupStones& setup, int firstPlayer,
                             const MoveList& moves, int moveLimit)
{
    int limit = std::min(moves.Count(), moveLimit);
    if (!setup.white.IsEmpty()) {
        // With white setup stones only the setup position is compared and no move is played.
        limit = 0;
    }
    if (!prepared_ || limit < 0) {
        return false;
    }
    if (size_.x < 1) {
        return true;
    }
    board_.SetSize(recordSize);
    Replay replay;
    replay.alive = all_;
    replay.open = initialOpen_;
    if (!setup.black.IsEmpty() || !setup.white.IsEmpty()) {
        PlaceSetup(replay, setup);
    }
    bool matched = AnyMatched(replay) || PlayMoves(replay, moves, limit, firstPlayer);
    // The board is a member reused for the next record, so it is emptied whether or not the
    // pattern was found.
    board_.Clear();
    return matched;
}

// Plays up to the limit and stops at the first match, when no image is alive, or when too few
// moves remain. With a limit of 20, an image that still wants 4 stones after move 17 cannot be
// completed in the 3 moves left.
bool PatternScanner::PlayMoves(Replay& replay, const MoveList& moves, int limit, int firstPlayer)
{
    int fewest = FewestOpen(replay);
    // Odd moves are the first player's; any first player but white means black.
    int oddColour = firstPlayer == StoneColor::kWhite ? StoneColor::kWhite : StoneColor::kBlack;
    // The sum of the two colours less one of them gives the other.
    int evenColour = StoneColor::kBlack + StoneColor::kWhite - oddColour;
    const char* text = moves.Text().data();
    for (int g = 1; g <= limit && replay.alive != 0; ++g) {
        int x = ScanBoard::Coordinate(text[2 * g - 2]);
        int y = ScanBoard::Coordinate(text[2 * g - 1]);
        // A pass or a refused move places nothing but keeps its number, so the colours of later
        // moves still follow from odd and even.
        if (x == 0 || y == 0 || !PlayStone(replay, Index(x, y), (g & 1) ? oddColour : evenColour)) {
            continue;
        }
        // The images are compared only after a move that touched one; otherwise neither the match
        // result nor the fewest open points can have changed.
        if (replay.changed) {
            replay.changed = false;
            if (AnyMatched(replay)) {
                return true;
            }
            fewest = FewestOpen(replay);
        }
        // Every move closes at most one open point of an image.
        if (fewest > limit - g) {
            return false;
        }
    }
    return false;
}

void PatternScanner::PrepareQuarters()
{
    quarterImages_.fill(0);
    for (auto* table : {&quarterArea_, &quarterBlack_, &quarterWhite_}) {
        for (auto& quarter : *table) {
            quarter.fill(0);
        }
    }
    // Each image goes to the first quarter that holds its whole area.
    std::array<int, 8> quarters;
    // Every image starts with all four quarter bits, and each area point removes the quarters it
    // is not in. Points (10, 4) and (12, 4) give 0b0011 and 0b0010, which leaves 0b0010, quarter
    // 1.
    quarters.fill((1 << OpeningSignature::kQuarters) - 1);
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            for (uint8_t bits = area_[Index(x, y)]; bits != 0; bits &= bits - 1) {
                quarters[std::countr_zero(bits)] &= OpeningSignature::QuartersOf(x, y);
            }
        }
    }
    // One image that fits in no quarter is enough to clear this, and Decide then leaves every
    // record undecided.
    quartered_ = true;
    for (int s = 0; s < symmetries_; ++s) {
        quartered_ = quartered_ && quarters[s] != 0;
        quarters[s] = quarters[s] != 0 ? std::countr_zero(static_cast<unsigned>(quarters[s])) : 0;
        quarterImages_[quarters[s]] |= static_cast<uint8_t>(1u << s);
    }
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            int index = Index(x, y);
            for (uint8_t bits = area_[index]; bits != 0; bits &= bits - 1) {
                int s = std::countr_zero(bits);
                int point = OpeningSignature::PointIn(quarters[s], x, y);
                uint8_t bit = static_cast<uint8_t>(1u << s);
                quarterArea_[quarters[s]][point] |= bit;
                quarterBlack_[quarters[s]][point] |= wantBlack_[index] & bit;
                quarterWhite_[quarters[s]][point] |= wantWhite_[index] & bit;
            }
        }
    }
    PrepareChangeTables();
}

void PatternScanner::PrepareChangeTables()
{
    matchesAtStart_ = AnyClosed(all_, initialOpen_);
    initialCounts_ = 0;
    // Packs the open counts into one word, image s in byte s. An image inside a quarter has at
    // most 100 points, so its count fits its byte.
    for (int s = 0; s < symmetries_; ++s) {
        initialCounts_ |= static_cast<uint64_t>(std::min(initialOpen_[s], 255)) << (8 * s);
    }
    for (int q = 0; q < OpeningSignature::kQuarters; ++q) {
        changeKills_[q].fill(0);
        changeCloses_[q].fill(0);
        for (int point = 0; point < kQuarterPoints; ++point) {
            uint8_t area = quarterArea_[q][point];
            uint8_t black = quarterBlack_[q][point];
            uint8_t white = quarterWhite_[q][point];
            int whiteCode = point | OpeningSignature::kWhiteBit;
            // The tables are indexed by the change code of the signature: the bare point for a
            // black stone, the point with kWhiteBit for a white one. What an arrival does to the
            // images is then a single lookup.
            changeKills_[q][point] = static_cast<uint8_t>(area & ~black);
            changeKills_[q][whiteCode] = static_cast<uint8_t>(area & ~white);
            changeCloses_[q][point] = black;
            changeCloses_[q][whiteCode] = white;
        }
    }
}

// Each image belongs to one quarter, so a match in any quarter settles the record, while failure
// needs every quarter that was walked to fail. The pending data is added to, not reset, so it must
// start empty for each record.
PatternScanner::Verdict PatternScanner::Decide(const OpeningSignature& signature, int limit,
                                               Pending* pending) const
{
    Verdict verdict{Verdict::kFails};
    if (!quartered_) {
        verdict.result = Verdict::kUndecided;
        return verdict;
    }
    // An image that wants no stone matches at the start, unless a setup stone lands in its area
    // (which its quarter's walk sees).
    if (matchesAtStart_ && signature.setupStamp == 0) {
        return Verdict{Verdict::kMatches};
    }
    // Images the corner filter rules out are dropped first, and a quarter left with none is not
    // walked.
    const uint8_t passing = PassingFilter(signature.FirstBlack());
    if (passing == 0) {
        return verdict;
    }
    for (int q = 0; q < OpeningSignature::kQuarters; ++q) {
        if ((quarterImages_[q] & passing) == 0) {
            continue;
        }
        Verdict part = DecideQuarter(signature, q, limit, passing, pending);
        if (part.result == Verdict::kMatches) {
            return part;
        }
        if (part.result == Verdict::kUndecided) {
            verdict.result = Verdict::kUndecided;
        }
    }
    return verdict;
}

namespace {

// Bit s of the argument as byte s of the result, 0 or 1.
constexpr std::array<uint64_t, 256> kSpread = [] {
    // For example, the set 0b101 becomes 0x010001, so adding or subtracting it changes the counts
    // of images 0 and 2 in one step.
    std::array<uint64_t, 256> made{};
    for (int bits = 0; bits < 256; ++bits) {
        for (int s = 0; s < 8; ++s) {
            made[bits] |= static_cast<uint64_t>((bits >> s) & 1) << (8 * s);
        }
    }
    return made;
}();

// Whether some image of the set has no open point left; counts one byte per image.
bool AnyAtZero(uint64_t counts, uint8_t images)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    // Images outside the set get a byte of 0xFF so that they never look finished. The line below
    // is the usual test for a zero byte in a word: a borrow can start only at a byte that is zero,
    // so the yes or no is exact.
    uint64_t word = counts | ~(kSpread[images] * 0xFF);
    return ((word - kOnes) & ~word & kHighs) != 0;
}

}  // namespace

// An area point changes only with the changes of the quarter that holds the area, so the
// quarter's list replays the images exactly; as in the replay, an image is compared only after
// all the changes of a move. A change is applied through the quarter's tables, with no branch
// on what it does, so that the walk's only unforeseeable branch is where it ends. Made part of
// Decide, which calls it for up to four quarters of every record searched.
[[gnu::always_inline]] inline PatternScanner::Verdict PatternScanner::DecideQuarter(
    const OpeningSignature& signature, int quarter, int limit, uint8_t passing,
    Pending* pending) const
{
    const auto& kills = changeKills_[quarter];
    const auto& closes = changeCloses_[quarter];
    const auto& points = signature.point[quarter];
    const auto& moves = signature.move[quarter];
    const unsigned taken = signature.taken[quarter];
    uint8_t alive = quarterImages_[quarter] & passing;
    // Open points per image, one byte each: a point closes only when it is open, and reopens
    // only when its stone is taken.
    uint64_t counts = initialCounts_;
    int k = 0;
    // An image that wants no stones matches the empty start, unless the first listed change is a
    // setup stone (move 0); then the walk compares it after those stones.
    if (matchesAtStart_ && (points[0] == OpeningSignature::kNoChange || moves[0] != 0) &&
        AnyAtZero(counts, alive)) {
        return Verdict{Verdict::kMatches};
    }
    // The setup stones are the changes of move 0, compared before move 1 as in the replay.
    while (k < OpeningSignature::kEvents && points[k] != OpeningSignature::kNoChange &&
           moves[k] <= limit) {
        const int g = moves[k];
        // Takes all changes of move g together. Comparing between a stone and its captures would
        // test a position that never stood on the board.
        do {
            const int code = points[k];
            if (((taken >> k) & 1) != 0) {
                // A capture lists the point alone: both colours' images reopen.
                counts +=
                    kSpread[(closes[code] | closes[code | OpeningSignature::kWhiteBit]) & alive];
            } else {
                alive &= static_cast<uint8_t>(~kills[code]);
                counts -= kSpread[closes[code] & alive];
            }
            ++k;
        } while (k < OpeningSignature::kEvents && moves[k] == g &&
                 points[k] != OpeningSignature::kNoChange);
        if (AnyAtZero(counts, alive)) {
            return Verdict{Verdict::kMatches};
        }
        if (alive == 0) {
            return Verdict{Verdict::kFails};
        }
    }
    // The list covers every change up to the limit and no image was complete, so the answer is
    // final. A list complete through move 40 settles a limit of 30 but not one of 60.
    if (signature.completeThrough[quarter] >= limit) {
        return Verdict{Verdict::kFails};
    }
    if (pending != nullptr) {
        // Hands over where the walk stopped: the images alive, their open counts and the last move
        // already accounted for in this quarter.
        pending->quarters |= static_cast<uint8_t>(1u << quarter);
        pending->alive |= alive;
        for (uint8_t bits = alive; bits != 0; bits &= bits - 1) {
            int s = std::countr_zero(bits);
            pending->open[s] = static_cast<int>((counts >> (8 * s)) & 0xFF);
        }
        pending->after[quarter] = signature.completeThrough[quarter];
    }
    return Verdict{Verdict::kUndecided};
}

// Two words hold one bit per point of the quarter, set while the point is empty; point 70 is bit 6
// of the second word. Walking the list in order leaves the state after its last change.
std::array<uint64_t, 2> PatternScanner::EmptyAfterList(const OpeningSignature& signature,
                                                       int quarter)
{
    std::array<uint64_t, 2> empty{~uint64_t{0}, ~uint64_t{0}};
    const auto& points = signature.point[quarter];
    for (int k = 0; k < OpeningSignature::kEvents && points[k] != OpeningSignature::kNoChange;
         ++k) {
        int point = points[k] & ~OpeningSignature::kWhiteBit;
        uint64_t bit = uint64_t{1} << (point & 63);
        if (((signature.taken[quarter] >> k) & 1) != 0) {
            empty[point >> 6] |= bit;
        } else {
            empty[point >> 6] &= ~bit;
        }
    }
    return empty;
}

// The first stone on a quarter point that was empty after the list: each live image there
// closes the point or dies. True when an image has no open point left.
bool PatternScanner::FirstStone(Pending& pending, int quarter, int point, bool white) const
{
    uint8_t here = quarterArea_[quarter][point] & pending.alive;
    uint8_t wanted = white ? quarterWhite_[quarter][point] : quarterBlack_[quarter][point];
    pending.alive &= static_cast<uint8_t>(~(here & ~wanted));
    for (uint8_t closed = here & wanted; closed != 0; closed &= closed - 1) {
        // Returns at once on a completed image, leaving the pending data half updated;
        // MayMatchAfter ends there too.
        if (--pending.open[std::countr_zero(closed)] <= 0) {
            return true;
        }
    }
    if ((pending.alive & quarterImages_[quarter]) == 0) {
        // A quarter with no live image is dropped, which lets MayMatchAfter stop early once none
        // is left.
        pending.quarters &= static_cast<uint8_t>(~(1u << quarter));
    }
    return false;
}

// Follows the main line after the lists without a board, counting only the first stone on each
// point that was empty when its quarter's list ended. Pending is taken by value because it is used
// up here. The limit must not exceed the number of moves, as the text is read unchecked.
bool PatternScanner::MayMatchAfter(const OpeningSignature& signature, Pending pending,
                                   const MoveList& moves, int limit, int firstPlayer) const
{
    const OpeningSignature::CellTable& cells = OpeningSignature::Cells();
    std::array<std::array<uint64_t, 2>, OpeningSignature::kQuarters> empty{};
    int from = limit;
    for (uint8_t bits = pending.quarters; bits != 0; bits &= bits - 1) {
        int q = std::countr_zero(bits);
        empty[q] = EmptyAfterList(signature, q);
        // Starts after the shortest list, so that no pending quarter misses a move.
        from = std::min(from, pending.after[q]);
    }
    const int setting = signature.setting & ~OpeningSignature::kUnlistedBit;
    // Halving drops the first player's bit, then the sides come apart in base 20: 538 gives 269,
    // which is 13 columns and 9 rows.
    int columns = std::clamp(setting / 2 / 20, 0, 19);
    int rows = std::clamp(setting / 2 % 20, 0, 19);
    bool whiteOdd = firstPlayer == StoneColor::kWhite;
    const char* text = moves.Text().data();
    for (int g = from + 1; g <= limit; ++g) {
        int x = ScanBoard::Coordinate(text[2 * g - 2]);
        int y = ScanBoard::Coordinate(text[2 * g - 1]);
        int index = Index(x, y);
        // Off the board or on no point of an image still alive: nothing to follow. A coordinate
        // of 0 gives a wall cell, which holds no area.
        if ((area_[index] & pending.alive) == 0 || x > columns || y > rows) {
            continue;
        }
        bool white = ((g & 1) != 0) == whiteOdd;
        // A point on a middle line lies in several quarters, and each pending one keeps its own
        // empty points and its own end of list.
        for (uint8_t bits = cells.quarters[index] & pending.quarters; bits != 0; bits &= bits - 1) {
            int q = std::countr_zero(bits);
            int point = cells.point[q][index];
            uint64_t& word = empty[q][point >> 6];
            uint64_t bit = uint64_t{1} << (point & 63);
            // With lists ending at moves 30 and 50, moves 31 to 50 are new to the first quarter
            // only. A cleared bit means the point held a stone or has had its first one since.
            if (g <= pending.after[q] || (word & bit) == 0) {
                continue;
            }
            word &= ~bit;
            if (FirstStone(pending, q, point, white)) {
                return true;
            }
        }
        if (pending.quarters == 0) {
            return false;
        }
    }
    return false;
}

bool PatternScanner::AnyClosed(uint8_t alive, const std::array<int, 8>& open)
{
    for (uint8_t bits = alive; bits != 0; bits &= bits - 1) {
        if (open[std::countr_zero(bits)] <= 0) {
            return true;
        }
    }
    return false;
}

// An image can appear only if the first stone on each of its stones' points had its colour.
uint8_t PatternScanner::PassingFilter(uint64_t firstBlack) const
{
    uint8_t passing = 0;
    for (int s = 0; s < symmetries_; ++s) {
        // Black's points need their bits set and white's need them clear. A clear bit can also
        // mean that no stone came, so an image may pass without its white stones; points outside
        // the filter reject nothing.
        const bool passes = (firstBlack & arrivalBlack_[s]) == arrivalBlack_[s] &&
                            (firstBlack & arrivalWhite_[s]) == 0;
        passing |= static_cast<uint8_t>(passes ? 1u << s : 0u);
    }
    return passing;
}

// Makes two sets of masks: one for PassingFilter, on the points the signature's filter keeps, and
// one for MayMatch, which gives each image one byte of a word.
void PatternScanner::PrepareStoneMasks()
{
    arrivalBlack_.fill(0);
    arrivalWhite_.fill(0);
    const OpeningSignature::CellTable& cells = OpeningSignature::Cells();
    for (int index = 0; index < kCells; ++index) {
        const int bit = cells.arrivalBit[index];
        if (bit == OpeningSignature::kNoArrivalBit) {
            continue;
        }
        for (uint8_t bits = wantBlack_[index]; bits != 0; bits &= bits - 1) {
            arrivalBlack_[std::countr_zero(bits)] |= uint64_t{1} << bit;
        }
        for (uint8_t bits = wantWhite_[index]; bits != 0; bits &= bits - 1) {
            arrivalWhite_[std::countr_zero(bits)] |= uint64_t{1} << bit;
        }
    }
    for (auto& colour : stoneBits_) {
        colour.fill(0);
    }
    allStones_.fill(0);
    std::array<int, 8> stones{};
    for (int index = 0; index < kCells; ++index) {
        for (uint8_t bits = wantStone_[index]; bits != 0; bits &= bits - 1) {
            int s = std::countr_zero(bits);
            // A byte has room for eight stones, so further ones are left out. That makes MayMatch
            // less strict but never lets it reject an image for a stone it does not track.
            if (stones[s] == 8) {
                continue;
            }
            int white = (wantWhite_[index] >> s) & 1;
            // The third tracked stone of image 2 gets bit 8 * 2 + 2 = 18, in the table of its own
            // colour.
            stoneBits_[white][index] |= uint64_t{1} << (8 * s + stones[s]);
            allStones_[s] |= static_cast<uint8_t>(1u << stones[s]);
            stones[s] += 1;
        }
    }
}

// Collects which tracked stones were ever played in their colour, ignoring order, captures and
// wrong stones, so it is a quick test that needs neither board nor signature. The limit must not
// exceed the number of moves.
bool PatternScanner::MayMatch(const MoveList& setupBlack, const MoveList& moves, int limit,
                              int firstPlayer) const
{
    // Cells off the board (a coordinate of 0) hold no stone bits, so no move needs a test.
    const auto& odd = stoneBits_[firstPlayer == StoneColor::kWhite ? 1 : 0];
    const auto& even = stoneBits_[firstPlayer == StoneColor::kWhite ? 0 : 1];
    const char* text = moves.Text().data();
    uint64_t played = 0;
    for (int i = 1; i <= setupBlack.Count(); ++i) {
        const Move m = setupBlack.MoveAt(i);
        if (m.IsBoardPoint()) {
            played |= stoneBits_[0][Index(m.x, m.y)];
        }
    }
    int g = 1;
    // Two moves per turn fix the colour table of each without a test. An odd limit leaves one move
    // of the first player, taken after the loop.
    for (; g + 1 <= limit; g += 2) {
        played |= odd[Index(ScanBoard::Coordinate(text[2 * g - 2]),
                            ScanBoard::Coordinate(text[2 * g - 1]))];
        played |=
            even[Index(ScanBoard::Coordinate(text[2 * g]), ScanBoard::Coordinate(text[2 * g + 1]))];
    }
    if (g <= limit) {
        played |= odd[Index(ScanBoard::Coordinate(text[2 * g - 2]),
                            ScanBoard::Coordinate(text[2 * g - 1]))];
    }
    for (int s = 0; s < symmetries_; ++s) {
        // An image passes when all its tracked stones were seen. One that wants no stones has an
        // empty mask and always passes.
        if (((played >> (8 * s)) & allStones_[s]) == allStones_[s]) {
            return true;
        }
    }
    return false;
}
