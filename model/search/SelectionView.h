#pragma once

#include <string>

#include "foundation/containers/IntArray.h"

class Collection;
struct GameRecord;

// An ordered list of 1-based record positions into one collection: the database list, searches,
// sorted and filtered subsets work on views, never on copies of records. A view does not follow
// changes of its collection; its owner rebuilds it.
class SelectionView {
public:
    // Sort keys.
    static constexpr int kByNumber = 0;
    static constexpr int kByNote = 1;
    static constexpr int kByClassS = 2;
    static constexpr int kByClassT = 3;
    static constexpr int kByClassU = 4;

    SelectionView() = default;
    explicit SelectionView(Collection& collection) : collection_(&collection) {}

    Collection* GetCollection() const { return collection_; }
    const IntArray& Entries() const { return entries_; }

    void Clear() { entries_.Clear(); }
    // Entries 1..count of the collection.
    void SelectAll();
    void Add(int position) { entries_.Add(position); }
    void RemoveAt(int i) { entries_.RemoveAt(i); }
    int Count() const { return entries_.GetCount(); }
    bool IsValidPosition(int i) const { return i >= 1 && i <= Count(); }
    // The stored record position of entry i; 0 outside 1..n.
    int PositionAt(int i) const { return entries_[i]; }

    // The record of entry i; the collection's default record when i or its position is out of
    // range (or the view has no collection).
    const GameRecord& RecordAt(int i) const;
    GameRecord* RecordAtOrNull(int i) const;
    // The position field of the record of entry i; 0 outside 1..n.
    int RecordNumberAt(int i) const;

    // Stable sorts of the entries by a key of their records; equal keys keep the view order.
    void Sort(int key);
    void SortByNumber() { Sort(kByNumber); }
    void SortByNote() { Sort(kByNote); }
    void SortByClassS() { Sort(kByClassS); }
    void SortByClassT() { Sort(kByClassT); }
    void SortByClassU() { Sort(kByClassU); }

    // Searches return the entry index, 0 when none.
    int FindPersonName(const std::string& text, int start) const;
    int FindByRecordCode(int code) const;
    int FindByNumber(int number) const;
    int FindHeaderText(const std::string& text) const;
    int FindByWinner(int code, int start) const;

    // New views over the same collection.
    SelectionView SubRange(int first, int last) const;
    SelectionView FilterByType(int kind) const;
    SelectionView SubViewOf(const IntArray& codes) const;
    SelectionView FilterByText(const std::string& text) const;

private:
    // A new view over the same collection with the entries that pass the test, in order.
    template <typename Test>
    SelectionView Filter(Test test) const;

    Collection* collection_ = nullptr;
    IntArray entries_;
};
