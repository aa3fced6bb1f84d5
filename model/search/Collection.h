#pragma once

#include <memory>
#include <vector>

#include "foundation/containers/IntArray.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"
#include "model/search/OpeningSignatureCache.h"

class SelectionView;

// The records of one open collection file, in file order; record i (1-based) is the i-th line
// after the header line. A position outside 1..n yields the default record.
class Collection {
public:
    std::vector<GameRecord> records;

    Collection() = default;

    int GetCount() const { return static_cast<int>(records.size()); }
    bool IsValidPosition(int i) const { return i >= 1 && i <= GetCount(); }
    GameRecord& operator[](int i) { return IsValidPosition(i) ? records[i - 1] : defaultRecord_; }
    const GameRecord& operator[](int i) const
    {
        return IsValidPosition(i) ? records[i - 1] : defaultRecord_;
    }
    const GameRecord& DefaultRecord() const { return defaultRecord_; }

    // The opening signatures of the records, for the search; made empty when there are none.
    // A copy of the collection shares them (an entry is checked against the record it is
    // used for).
    const std::shared_ptr<OpeningSignatureCache>& Signatures();
    // Starts the signatures afresh (the records are about to be read anew).
    void ResetSignatures() { signatures_ = std::make_shared<OpeningSignatureCache>(); }

    // Exchanges two whole records; nothing when either position is outside 1..n.
    void Swap(int a, int b);
    // Writes i into the position field of record i.
    void StorePositions();
    // Sets every record code to 0; returns the number of records.
    int ClearRecordCodes();
    // Gives every record without a code the next code after the start code and marks it
    // modified; returns the last code given (the start code when none was).
    int AssignRecordCodes(int startCode);
    // The distinct years of the first days of play, ascending (0 for unknown).
    void GatherYears(IntArray& years) const;
    // The distinct rank texts of black, then white, of every record.
    void GatherRanks(StringArray& ranks) const;
    void GatherAffiliations(StringArray& affiliations) const;
    int CountNonEmpty() const;
    // Empties the array, then lists the positions of the playable problems.
    void NonEmptyIndices(IntArray& positions) const;
    SelectionView MakeView();

private:
    GameRecord defaultRecord_;
    std::shared_ptr<OpeningSignatureCache> signatures_;
};
