#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/search/OpeningSignature.h"

class ScanBoard;
struct GameRecord;

// The opening signatures of the records of one collection, kept in memory only and found by
// the record's address. They are made as the collection is read, so that its first search
// finds them, and by the search for records that have none yet. An entry is only a candidate:
// it is checked against the record's moves (OpeningSignature::Fits) and built anew when the
// record has changed or another record stands at its address.
//
// Searches visit records in the same order time after time, so the next entry is tried first
// and the records a few entries ahead are fetched into the processor's cache meanwhile. Other
// records are looked up by address: by halving while the entries were made in address order
// (the records of one collection, visited in order), else through an index made for them.
class OpeningSignatureCache {
public:
    // Whether the search decides the record by its signature: a record without white setup
    // stones (OpeningSignature::Takes).
    static bool Serves(const GameRecord& record);
    // The signature of the record as it stands, built on the board when the entry has none
    // that fits the record.
    const OpeningSignature& Signature(const GameRecord& record, ScanBoard& board);
    // The entry of the record; a new entry has an empty signature and isNew set.
    OpeningSignature& Find(const GameRecord& record, bool& isNew);
    // Drops the entries that no lookup has asked for since the previous call, when they are
    // the majority (records that left the collection or were moved in memory) and there are
    // more entries than the records they may serve.
    void Trim();
    // The number of records the entries serve (0: unknown). A search that combines the
    // pattern with other tests looks up only the records that pass those; the signatures of
    // the others are not stale for that, and stay while the entries do not outnumber the
    // records.
    void ServeRecords(size_t records) { servedRecords_ = records; }
    void Clear();
    int Count() const { return static_cast<int>(count_); }
    // The signatures built so far, each rebuild counted.
    int64_t BuildCount() const { return builds_; }
    // The bytes the entries and the index take.
    size_t MemoryBytes() const;

    struct Entry {
        const GameRecord* record = nullptr;
        OpeningSignature signature;
    };

private:
    // Entries stand in chunks of fixed size, so that growing never copies them and the memory
    // first touched is about what they need.
    static constexpr size_t kChunkShift = 10;
    static constexpr size_t kChunk = size_t{1} << kChunkShift;
    Entry& At(size_t i) { return chunks_[i >> kChunkShift][i & (kChunk - 1)]; }
    const Entry& At(size_t i) const { return chunks_[i >> kChunkShift][i & (kChunk - 1)]; }
    void Prefetch(size_t i) const;
    int Lookup(const GameRecord* record) const;
    void Append(const GameRecord* record);
    void AddToIndex(const GameRecord* record, uint32_t entry);
    void Rehash();

    std::vector<std::unique_ptr<Entry[]>> chunks_;
    size_t count_ = 0;
    size_t servedRecords_ = 0;
    std::vector<bool> seen_;
    int seenCount_ = 0;
    size_t next_ = 0;
    // Every entry stands after those of lower addresses.
    bool ordered_ = true;
    // While not ordered, open addressing: entry number + 1 per slot, 0 for an empty slot.
    std::vector<uint32_t> index_;
    int64_t builds_ = 0;
};
