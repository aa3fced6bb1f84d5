/*
 * Works over all records of a collection: numbering, handing out codes and gathering values.
 * Positions count from 1 and the vector from 0, hence the shifts by 1. The gathering methods add
 * to the caller's array without emptying it, whereas NonEmptyIndices clears its array first.
 */
#include "model/search/Collection.h"

#include <utility>

#include "model/search/SelectionView.h"

const std::shared_ptr<OpeningSignatureCache>& Collection::Signatures()
{
    // Made on first use, so a caller gets a usable cache even when ResetSignatures was not called
    // before.
    if (signatures_ == nullptr) {
        ResetSignatures();
    }
    return signatures_;
}

void Collection::Swap(int a, int b)
{
    if (!IsValidPosition(a) || !IsValidPosition(b) || a == b) {
        return;
    }
    std::swap(records[a - 1], records[b - 1]);
}

void Collection::StorePositions()
{
    for (int i = 1; i <= GetCount(); ++i) {
        records[i - 1].position = i;
    }
}

int Collection::ClearRecordCodes()
{
    for (GameRecord& record : records) {
        record.header.autoCode = 0;
    }
    return GetCount();
}

int Collection::AssignRecordCodes(int startCode)
{
    int code = startCode;
    for (GameRecord& record : records) {
        // Existing codes are kept and not compared with new ones, so the start code has to be at
        // least the highest in use. Start code 10 with codes 0, 7, 0 gives 11, 7, 12 and returns
        // 12.
        if (record.header.autoCode == 0) {
            record.header.autoCode = ++code;
            record.modified = true;
        }
    }
    return code;
}

void Collection::GatherYears(IntArray& years) const
{
    for (const GameRecord& record : records) {
        years.InsertSorted(record.game.dates.first.date.year);
    }
}

void Collection::GatherRanks(StringArray& ranks) const
{
    for (const GameRecord& record : records) {
        ranks.AddUnique(record.game.black.rank);
        ranks.AddUnique(record.game.white.rank);
    }
}

void Collection::GatherAffiliations(StringArray& affiliations) const
{
    for (const GameRecord& record : records) {
        affiliations.AddUnique(record.game.black.affiliation);
        affiliations.AddUnique(record.game.white.affiliation);
    }
}

int Collection::CountNonEmpty() const
{
    int count = 0;
    for (const GameRecord& record : records) {
        count += record.IsPlayableProblem() ? 1 : 0;
    }
    return count;
}

void Collection::NonEmptyIndices(IntArray& positions) const
{
    positions.Clear();
    for (int i = 1; i <= GetCount(); ++i) {
        if (records[i - 1].IsPlayableProblem()) {
            positions.Add(i);
        }
    }
}

SelectionView Collection::MakeView()
{
    return SelectionView(*this);
}
