#pragma once

#include <array>
#include <cstdint>

#include "foundation/containers/OneBasedList.h"
#include "model/rules/BoardSize.h"
#include "model/rules/ByteBoard.h"
#include "model/rules/IntBoard.h"
#include "model/search/OpeningSignature.h"
#include "model/search/ScanBoard.h"

struct SetupStones;
struct MoveList;

// Finds whether a board pattern appears in the opening of a record under any of up to eight
// prepared images, with one replay of the record for all of them.
//
// The answer is the same as replaying the record once per image with the rules board and
// comparing the pattern area after every move: an image fails for good when an area point
// receives a stone the image does not have there; it matches when no area point is still
// waiting for a stone. Placements and captures are the only events that change an area point,
// so each image keeps a count of its open points and is updated only where a stone comes or
// goes. The replay applies the rules of ScanBoard.
//
// Before any replay, Decide tries to settle a record from its opening signature alone: its
// filter of first stones near the corners, then the changes of the quarter holding the area.
class PatternScanner {
public:
    static constexpr int kStride = ScanBoard::kStride;
    static constexpr int kCells = ScanBoard::kCells;

    // What the signature says of a record.
    struct Verdict {
        static constexpr int kFails = 0;
        static constexpr int kMatches = 1;
        static constexpr int kUndecided = 2;
        int result = kUndecided;
    };

    // What the signature leaves open: the quarters whose images outlived their listed changes,
    // with those images' state after them (their open points counted, the dead ones dropped).
    struct Pending {
        uint8_t quarters = 0;
        uint8_t alive = 0;
        std::array<int, 8> open{};
        // Per quarter: the last move its list covers.
        std::array<int, OpeningSignature::kQuarters> after{};
    };

    // The images 1..symmetries (1 or 8) of the pattern and of its area, compared over columns
    // 1..size.x and rows 1..size.y.
    void Prepare(const IntBoardList& patterns, const OneBasedList<ByteBoard>& areas,
                 const BoardSize& size, int symmetries);
    bool IsPrepared() const { return prepared_; }
    const BoardSize& PreparedSize() const { return size_; }
    int PreparedSymmetries() const { return symmetries_; }
    // Whether every image's area lies in one corner quarter, so that Decide can settle records.
    bool UsesSignatures() const { return quartered_; }

    // Whether the pattern appears from the start up to the move limit (only the start when the
    // setup holds a white stone). Colours by move number from the first player.
    bool Matches(const BoardSize& recordSize, const SetupStones& setup, int firstPlayer,
                 const MoveList& moves, int moveLimit);
    // The answer for a record whose signature fits it, where limit =
    // min(moves, move limit) >= 0. An undecided verdict leaves in pending what the moves after
    // the lists must settle.
    Verdict Decide(const OpeningSignature& signature, int limit, Pending* pending = nullptr) const;
    // A necessary condition for an undecided record, read from its moves after the lists: a
    // point still empty then takes the first stone played on it for sure, so an image dies
    // when that stone is not its own and can match only once all its open points took theirs.
    // False means no image can match within the limit.
    bool MayMatchAfter(const OpeningSignature& signature, Pending pending, const MoveList& moves,
                       int limit, int firstPlayer) const;

    // A cheap necessary condition for a record without white setup stones: some image has each
    // of its first eight stones among the black setup stones or played on its point by its
    // colour within moves 1..limit.
    bool MayMatch(const MoveList& setupBlack, const MoveList& moves, int limit,
                  int firstPlayer) const;

    // The board replays use; lent to signature building between replays.
    ScanBoard& Board() { return board_; }

private:
    struct Replay {
        uint8_t alive = 0;
        std::array<int, 8> open{};
        // Some image gained or lost an open point or failed since the last look.
        bool changed = false;
    };

    static int Index(int x, int y) { return ScanBoard::Index(x, y); }
    // Applies a stone of the colour arriving on an area point: each image either closes the
    // point or fails.
    void Arrive(Replay& replay, int index, int colour) const;
    void PlaceSetup(Replay& replay, const SetupStones& setup);
    // Plays one stone with captures; returns false when nothing was placed.
    bool PlayStone(Replay& replay, int index, int colour);
    // Plays moves 1..limit until some image matches or none can any more.
    bool PlayMoves(Replay& replay, const MoveList& moves, int limit, int firstPlayer);
    bool AnyMatched(const Replay& replay) const;
    int FewestOpen(const Replay& replay) const;
    void PrepareQuarters();
    void PrepareChangeTables();
    void PrepareStoneMasks();
    static bool AnyClosed(uint8_t alive, const std::array<int, 8>& open);
    // Walks one quarter's changes for its images that passed the filter; kUndecided when they
    // run out too early.
    Verdict DecideQuarter(const OpeningSignature& signature, int quarter, int limit,
                          uint8_t passing, Pending* pending) const;
    // The images the signature's first-stone filter lets pass.
    uint8_t PassingFilter(uint64_t firstBlack) const;
    bool FirstStone(Pending& pending, int quarter, int point, bool white) const;
    // Per quarter: bit p set for each point p of the quarter left empty by its listed changes.
    static std::array<uint64_t, 2> EmptyAfterList(const OpeningSignature& signature, int quarter);

    bool prepared_ = false;
    BoardSize size_;
    int symmetries_ = 0;
    uint8_t all_ = 0;
    // Per cell: the images whose area holds the point, and those that want black, white or any
    // stone there.
    std::array<uint8_t, kCells> area_{};
    std::array<uint8_t, kCells> wantBlack_{};
    std::array<uint8_t, kCells> wantWhite_{};
    std::array<uint8_t, kCells> wantStone_{};
    std::array<int, 8> initialOpen_{};

    // The same per quarter and point of the quarter (OpeningSignature::PointIn), for the
    // images given to that quarter.
    static constexpr int kQuarterPoints = 100;
    bool quartered_ = false;
    std::array<uint8_t, OpeningSignature::kQuarters> quarterImages_{};
    std::array<std::array<uint8_t, kQuarterPoints>, OpeningSignature::kQuarters> quarterArea_{};
    std::array<std::array<uint8_t, kQuarterPoints>, OpeningSignature::kQuarters> quarterBlack_{};
    std::array<std::array<uint8_t, kQuarterPoints>, OpeningSignature::kQuarters> quarterWhite_{};
    // Per quarter and change as the signature lists it (the point's code, with kWhiteBit for a
    // white stone arriving): the images a stone arriving there kills and those whose open point
    // it closes. The open counts of the images, one byte each (an area within a quarter has at
    // most 100 points).
    using ChangeTable = std::array<std::array<uint8_t, 256>, OpeningSignature::kQuarters>;
    ChangeTable changeKills_{};
    ChangeTable changeCloses_{};
    uint64_t initialCounts_ = 0;
    // Some image wants no stone at all.
    bool matchesAtStart_ = false;

    // Per colour (black, white) and cell: bit 8 * s + j for stone j of image s there; and per
    // image the bits of all its stones.
    std::array<std::array<uint64_t, kCells>, 2> stoneBits_{};
    std::array<uint8_t, 8> allStones_{};
    // Per image: the filter bits (CellTable::arrivalBit) of its black and white stones.
    std::array<uint64_t, 8> arrivalBlack_{};
    std::array<uint64_t, 8> arrivalWhite_{};

    ScanBoard board_;
};
