#pragma once

#include <array>
#include <cstdint>

#include "model/rules/BoardSize.h"
#include "model/search/ScanBoard.h"

struct MoveList;
struct SetupStones;

// What the opening search keeps of one record so that most records are decided without a
// replay: the opening as the changes of each corner quarter of the board in move order, a
// stone arriving on a point or a stone taken from it. A pattern whose area lies in one quarter
// changes only with that quarter's points, so walking the quarter's changes replays it.
//
// Quarters are the 10 x 10 squares at the four corners of the 19 x 19 storage; they overlap on
// the middle lines, where a change counts in two or four of them. A quarter keeps its first
// kEvents changes up to move kLastListedMove, and only whole moves: a move whose changes no
// longer fit ends the list. Black setup stones (a handicap) are the changes of move 0, the
// position the opening starts from; a record with white setup stones has no signature (Takes),
// and one whose black stones overflow a quarter's list has one that says so (SetupUnlisted) and
// is replayed. The signature holds only for the moves and setup it was made from: Fits compares
// the stamps of the record's move list and black setup, which every change renews, so an edited
// record is never judged by an old signature and an unchanged one is trusted without reading
// its moves.
//
// Beside the lists, a filter for corner shapes: for the points near each corner where joseki
// are played (the 3-3 to 3-6 points, 4-4, 4-5 and 5-5 from each corner), whether the first
// stone ever to arrive there in the record was black. A shape can appear only when the first
// stone on each of its points had the shape's colour (a wrong first stone spoils it for good),
// so most records whose corners the lists leave open are settled by it without reading their
// moves. The first stone on an empty point of the board is the first move on it, so the filter
// reads the whole main line but needs no board.
//
// Stamps are kept in 32 bits so that the signature with its record's address stays within 100
// bytes; a stamp too large for them is kept as kUnfitStamp, which no list fits, so such a
// record is built anew on each search and still answered exactly.
struct OpeningSignature {
    static constexpr int kQuarters = 4;
    static constexpr int kQuarterSide = 10;
    static constexpr int kEvents = 8;
    // Changes carry their move number in one byte.
    static constexpr int kLastListedMove = 255;
    static constexpr uint8_t kWhiteBit = 0x80;
    // The point code after the last listed change of a quarter.
    static constexpr uint8_t kNoChange = 0xFF;
    static constexpr uint32_t kUnfitStamp = UINT32_MAX;
    static constexpr uint16_t kUnlistedBit = 0x8000;
    // The points of the filter: 11 near each corner.
    static constexpr int kArrivalPoints = 44;
    static constexpr uint8_t kNoArrivalBit = 0xFF;

    // The stamps of the move list and of the black setup it was made from (MoveList::Stamp).
    uint32_t movesStamp = 0;
    uint32_t setupStamp = 0;
    // The record's board and first player (Setting), with kUnlistedBit when more black setup
    // stones lie in some quarter than its list holds (no list was made then).
    uint16_t setting = 0;
    // Per quarter: the last move (up to 255) through which every change is listed, and bit k
    // set when change k takes a stone away.
    std::array<uint8_t, kQuarters> completeThrough{};
    std::array<uint8_t, kQuarters> taken{};
    // The filter: bit CellTable::arrivalBit set when the first stone on the point was black.
    std::array<uint8_t, 6> firstBlack{};
    // Per quarter and change: the point in the quarter (column offset * 10 + row offset), with
    // kWhiteBit for a white stone arriving, and the move that made the change (0 for a setup
    // stone); kNoChange after the last change.
    std::array<std::array<uint8_t, kEvents>, kQuarters> point = NoChanges();
    std::array<std::array<uint8_t, kEvents>, kQuarters> move{};

    // Per storage index of the scan board: the quarters holding the point and its code in each.
    struct CellTable {
        std::array<uint8_t, ScanBoard::kCells> quarters{};
        std::array<std::array<uint8_t, ScanBoard::kCells>, kQuarters> point{};
        // The point's bit in the filter, kNoArrivalBit for a point it does not keep.
        std::array<uint8_t, ScanBoard::kCells> arrivalBit{};
    };
    static const CellTable& Cells();

    // The quarters holding a point: bit q for quarter q = (x >= 10) + 2 * (y >= 10).
    static int QuartersOf(int x, int y);
    // The point's code within quarter q.
    static int PointIn(int quarter, int x, int y);
    // The board sides (each clamped to 0..19) and whether white plays the odd moves, in one
    // number.
    static uint16_t Setting(const BoardSize& recordSize, int firstPlayer);

    bool SetupUnlisted() const { return (setting & kUnlistedBit) != 0; }
    // Bit CellTable::arrivalBit of each filter point set when its first stone was black; clear
    // when it was white or none came.
    uint64_t FirstBlack() const;
    // Whether a record with these setup stones gets a signature.
    static bool Takes(const SetupStones& setup);
    // Puts the black setup stones (a setup the signature Takes) and replays the main line on
    // the board until every quarter's list has ended, or to the end.
    void Build(ScanBoard& board, const BoardSize& recordSize, int firstPlayer,
               const MoveList& setupBlack, const MoveList& moves);
    // Whether this signature was made from the same board, first player, black setup and moves
    // as the arguments hold now; reads no move.
    bool Fits(const BoardSize& recordSize, int firstPlayer, const MoveList& setupBlack,
              const MoveList& moves) const;

private:
    static std::array<std::array<uint8_t, kEvents>, kQuarters> NoChanges();
    static uint32_t ShortStamp(uint64_t stamp);
    static bool StampFits(uint32_t kept, uint64_t stamp);
    static const std::array<uint8_t, 65536>& PairBits();
    void AddArrivals(const CellTable& table, const MoveList& setupBlack, const MoveList& moves,
                     const BoardSize& recordSize, int firstPlayer);
    // False, with nothing listed, when the stones overflow a quarter's list.
    bool AddSetup(const CellTable& table, ScanBoard& board, std::array<int, kQuarters>& listed,
                  const MoveList& setupBlack);
    int AddMove(const CellTable& table, const ScanBoard& board, std::array<int, kQuarters>& listed,
                int open, int g, int index, int colour);
    void Add(int quarter, int k, int g, int code, bool isTaken);
};
