#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/OneBasedList.h"
#include "model/BoardSize.h"
#include "model/ByteBoard.h"
#include "model/IntBoard.h"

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
// goes. The replay applies the same rules as the rules board: captures by the player of the
// move only, occupied points and points beyond the record's size change nothing, and a suicide
// stone stays on the board until the opponent takes it.
class PatternScanner {
public:
    static constexpr int kStride = 21;
    static constexpr int kCells = kStride * kStride;

    // The images 1..symmetries (1 or 8) of the pattern and of its area, compared over columns
    // 1..size.x and rows 1..size.y.
    void Prepare(const IntBoardList& patterns, const OneBasedList<ByteBoard>& areas,
                 const BoardSize& size, int symmetries);
    bool IsPrepared() const { return prepared_; }
    const BoardSize& PreparedSize() const { return size_; }
    int PreparedSymmetries() const { return symmetries_; }

    // Whether the pattern appears from the start up to the move limit (only the start when the
    // setup holds a white stone). Colours by move number from the first player.
    bool Matches(const BoardSize& recordSize, const SetupStones& setup, int firstPlayer,
                 const MoveList& moves, int moveLimit);

private:
    struct Replay {
        uint8_t alive = 0;
        std::array<int, 8> open{};
        // Some image gained or lost an open point or failed since the last look.
        bool changed = false;
    };

    static int Index(int x, int y) { return x * kStride + y; }
    void SetRecordSize(const BoardSize& recordSize);
    // Applies a stone of the colour arriving on an area point: each image either closes the
    // point or fails.
    void Arrive(Replay& replay, int index, int colour) const;
    void PlaceSetup(Replay& replay, const SetupStones& setup);
    // Plays one stone with captures; returns false when nothing was placed.
    bool PlayStone(Replay& replay, int index, int colour);
    // Whether the group at the index has a liberty; fills group_ with its stones otherwise.
    bool GroupHasLiberty(int index);
    bool TouchesEmpty(int index) const;
    // Plays moves 1..limit until some image matches or none can any more.
    bool PlayMoves(Replay& replay, const MoveList& moves, int limit, int firstPlayer);
    bool AnyMatched(const Replay& replay) const;
    int FewestOpen(const Replay& replay) const;
    void Reset();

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

    // Replay state: 0 empty, 1 black, 2 white, 3 beyond the record's board.
    std::array<uint8_t, kCells> board_{};
    std::array<uint32_t, kCells> visited_{};
    uint32_t visitMark_ = 0;
    BoardSize recordSize_{-1, -1};
    std::vector<int> touched_;
    std::vector<int> group_;
    std::vector<int> stack_;
};
