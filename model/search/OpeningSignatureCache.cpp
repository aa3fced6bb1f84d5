#include "model/search/OpeningSignatureCache.h"

#include <algorithm>

#include "model/record/GameRecord.h"

namespace {

// How far ahead the records are fetched.
constexpr size_t kRecordAhead = 12;
constexpr uint32_t kNoEntry = 0;

size_t Slot(const GameRecord* record, size_t mask)
{
    uint64_t bits = reinterpret_cast<uintptr_t>(record);
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

// What the filter keeps per record: the record's address and its signature.
static_assert(sizeof(OpeningSignatureCache::Entry) <= 100);

bool OpeningSignatureCache::Serves(const GameRecord& record)
{
    return OpeningSignature::Takes(record.game.rules.setup);
}

// Inlined where it is used: a function that only prefetches counts as one without effects,
// and the compiler drops the calls of those.
[[gnu::always_inline]] inline void OpeningSignatureCache::Prefetch(size_t i) const
{
    if (i + kRecordAhead < count_) {
        // The fields a search reads first stand together, from the black setup list's stamp
        // (the last member of a move list) to the end of the main line (see RulesInfo): every
        // line they span.
        const GameRecord* ahead = At(i + kRecordAhead).record;
        const char* first = reinterpret_cast<const char*>(&ahead->game.rules.setup.black + 1) -
                            sizeof(uint64_t);
        const char* end = reinterpret_cast<const char*>(&ahead->mainLine + 1);
        constexpr uintptr_t kLine = 64;
        for (const char* line = first; line < end; line += kLine) {
            __builtin_prefetch(line);
        }
        __builtin_prefetch(end - 1);
    }
}

const OpeningSignature& OpeningSignatureCache::Signature(const GameRecord& record, ScanBoard& board)
{
    const RulesInfo& rules = record.game.rules;
    bool isNew = false;
    OpeningSignature& signature = Find(record, isNew);
    if (isNew ||
        !signature.Fits(rules.boardSize, rules.firstPlayer, rules.setup.black, record.mainLine)) {
        signature.Build(board, rules.boardSize, rules.firstPlayer, rules.setup.black,
                        record.mainLine);
        ++builds_;
    }
    return signature;
}

OpeningSignature& OpeningSignatureCache::Find(const GameRecord& record, bool& isNew)
{
    isNew = false;
    size_t i = next_;
    if (i >= count_ || At(i).record != &record) {
        // A record beyond the last of entries in address order (a collection being read) has
        // none: no halving for it.
        const bool beyond = ordered_ && (count_ == 0 || At(count_ - 1).record < &record);
        int found = beyond ? -1 : Lookup(&record);
        if (found < 0) {
            found = static_cast<int>(count_);
            Append(&record);
            isNew = true;
        }
        i = static_cast<size_t>(found);
    }
    next_ = i + 1;
    Prefetch(i);
    if (!seen_[i]) {
        seen_[i] = true;
        ++seenCount_;
    }
    return At(i).signature;
}

int OpeningSignatureCache::Lookup(const GameRecord* record) const
{
    if (ordered_) {
        size_t low = 0;
        size_t high = count_;
        while (low < high) {
            size_t middle = low + (high - low) / 2;
            if (At(middle).record < record) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low < count_ && At(low).record == record ? static_cast<int>(low) : -1;
    }
    size_t mask = index_.size() - 1;
    for (size_t slot = Slot(record, mask);; slot = (slot + 1) & mask) {
        uint32_t entry = index_[slot];
        if (entry == kNoEntry) {
            return -1;
        }
        if (At(entry - 1).record == record) {
            return static_cast<int>(entry - 1);
        }
    }
}

void OpeningSignatureCache::Append(const GameRecord* record)
{
    bool stillOrdered = ordered_ && (count_ == 0 || At(count_ - 1).record < record);
    if ((count_ >> kChunkShift) == chunks_.size()) {
        chunks_.push_back(std::make_unique<Entry[]>(kChunk));
    }
    At(count_) = Entry{record, OpeningSignature()};
    ++count_;
    seen_.push_back(false);
    if (!stillOrdered) {
        ordered_ = false;
        AddToIndex(record, static_cast<uint32_t>(count_ - 1));
    }
}

void OpeningSignatureCache::AddToIndex(const GameRecord* record, uint32_t entry)
{
    // At most half full, so that probes stay short.
    if (2 * count_ > index_.size()) {
        Rehash();
        return;
    }
    size_t mask = index_.size() - 1;
    size_t slot = Slot(record, mask);
    while (index_[slot] != kNoEntry) {
        slot = (slot + 1) & mask;
    }
    index_[slot] = entry + 1;
}

// Makes the index for every entry, or drops it when the entries are in address order.
void OpeningSignatureCache::Rehash()
{
    index_.clear();
    index_.shrink_to_fit();
    if (ordered_) {
        return;
    }
    size_t slots = 1024;
    while (slots < 2 * count_) {
        slots *= 2;
    }
    index_.assign(slots, kNoEntry);
    size_t mask = slots - 1;
    for (size_t i = 0; i < count_; ++i) {
        size_t slot = Slot(At(i).record, mask);
        while (index_[slot] != kNoEntry) {
            slot = (slot + 1) & mask;
        }
        index_[slot] = static_cast<uint32_t>(i + 1);
    }
}

void OpeningSignatureCache::Trim()
{
    if (seenCount_ > 0 && 2 * static_cast<size_t>(seenCount_) < count_ && count_ > servedRecords_) {
        size_t kept = 0;
        for (size_t i = 0; i < count_; ++i) {
            if (seen_[i]) {
                At(kept++) = At(i);
            }
        }
        count_ = kept;
        chunks_.resize((count_ + kChunk - 1) >> kChunkShift);
        seen_.resize(kept);
        Rehash();
    }
    seen_.assign(count_, false);
    seenCount_ = 0;
    next_ = 0;
}

void OpeningSignatureCache::Clear()
{
    *this = OpeningSignatureCache();
}

size_t OpeningSignatureCache::MemoryBytes() const
{
    return chunks_.size() * kChunk * sizeof(Entry) + index_.capacity() * sizeof(uint32_t) +
           seen_.capacity() / 8;
}
