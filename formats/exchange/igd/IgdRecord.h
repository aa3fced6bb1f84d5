#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The fixed block of an IGD file: 2433 signed 16-bit fields, little-endian, 4862 bytes. Field 7
// takes no bytes in the file, fields 39 and 65 one byte each (their low byte); every other
// field two bytes, back to back. Fields 8 and 9 together are one 32-bit number (the low half
// first).
struct IgdRecord {
    static constexpr int kFields = 2433;
    static constexpr int kBytes = 4862;
    static constexpr int kMaxMoves = 500;
    static constexpr int kMaxVariations = 1000;
    static constexpr int kPoolLimit = 32768;
    // Byte offsets of the version field's end and of the first move slot, and a slot's bytes.
    static constexpr int kVersionEnd = 2;
    static constexpr int kSlotsOffset = 858;
    static constexpr int kSlotBytes = 8;

    // Field numbers.
    static constexpr int kVersion = 0;
    static constexpr int kEvent = 1;
    static constexpr int kBlackName = 3;
    static constexpr int kWhiteName = 5;
    static constexpr int kDate = 8;
    static constexpr int kWinner = 10;
    static constexpr int kResultWords = 11;
    static constexpr int kKomiExponent = 13;
    static constexpr int kKomi = 14;
    static constexpr int kPlace = 15;
    static constexpr int kTimeText = 17;
    static constexpr int kFirstTimeText = 19;
    static constexpr int kSecondTimeText = 21;
    static constexpr int kDateRemarks = 23;
    static constexpr int kRecorder = 25;
    static constexpr int kBoardSize = 31;
    static constexpr int kStartComment = 32;
    static constexpr int kBlackRank = 35;
    static constexpr int kWhiteRank = 37;
    static constexpr int kNote = 66;
    static constexpr int kFirstPlayer = 68;
    static constexpr int kBoard = 69;
    static constexpr int kMoveCount = 430;
    static constexpr int kMoves = 431;
    static constexpr int kVariationCount = 2431;
    static constexpr int kPoolLength = 2432;

    std::array<int16_t, kFields> fields{};

    int16_t& operator[](int i) { return fields[static_cast<size_t>(i)]; }
    int operator[](int i) const { return fields[static_cast<size_t>(i)]; }

    // Reads the block from the start of the bytes; the number of bytes consumed: kBytes, or
    // fewer when the bytes end inside the block (the fields they do not wholly hold are left
    // as they were).
    int Unpack(std::string_view bytes);
    // Appends the block; returns kBytes.
    int Pack(std::string& bytes) const;

    int Date() const;
    void SetDate(int yyyymmdd);
    // The board cell of (x, y), both 1..19.
    static int BoardField(int x, int y) { return kBoard + (y - 1) * 19 + (x - 1); }
    // The first field of move slot i (1..500).
    static int MoveField(int i) { return kMoves + (i - 1) * 4; }
};
