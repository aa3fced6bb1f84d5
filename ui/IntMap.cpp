/*
 * Searches the sorted pairs from one end to the other, and uses the key order to insert in place
 * and to stop range scans early. Index 0 stands for no match.
 */
#include "ui/IntMap.h"

int IntMap::Set(int key, int value)
{
    for (int i = 1; i <= pairs_.GetCount(); ++i) {
        if (pairs_[i].key == key) {
            return i;
        }
        if (pairs_[i].key > key) {
            pairs_.InsertAt(i, Pair{key, value});
            return i;
        }
    }
    pairs_.Add(Pair{key, value});
    return pairs_.GetCount();
}

const IntMap::Pair& IntMap::Find(int key) const
{
    // A missing key gives index 0 and so the default pair, whose value 0 looks like a stored 0.
    return pairs_[IndexOf(key)];
}

int IntMap::IndexOf(int key) const
{
    for (int i = 1; i <= pairs_.GetCount(); ++i) {
        if (pairs_[i].key == key) {
            return i;
        }
    }
    return 0;
}

void IntMap::Remove(int key)
{
    pairs_.RemoveAt(IndexOf(key));
}

int IntMap::LastAtMostFrom(int key, int start) const
{
    int i = start < 0 ? 0 : start;
    // With keys 2, 5, 9, key 6 and start 0 this stops at index 2.
    while (i + 1 <= pairs_.GetCount() && pairs_[i + 1].key <= key) {
        ++i;
    }
    return i;
}

int IntMap::LastAtMostBefore(int key, int n) const
{
    for (int i = n < pairs_.GetCount() ? n : pairs_.GetCount(); i >= 1; --i) {
        if (pairs_[i].key <= key) {
            return i;
        }
    }
    return 0;
}

std::pair<int, int> IntMap::IndexRange(int a, int b) const
{
    int first = 0;
    int last = 0;
    // With keys 2, 5, 9 the range 3 to 9 gives (2, 3).
    for (int i = 1; i <= pairs_.GetCount() && pairs_[i].key <= b; ++i) {
        if (pairs_[i].key >= a) {
            if (first == 0) {
                first = i;
            }
            last = i;
        }
    }
    return {first, last};
}
