#pragma once

// Position keys address the positions of one record: 0..1000 is a main-line move number (0 the
// start, n the position after move n); a key above 1000 is the variation node with the 1-based
// index key - 1000 of the record's variation list. Parent keys use the same numbering.
constexpr int kLastMainLineKey = 1000;

// The key of the variation node with the 1-based index.
constexpr int VariationNodeNumber(int index)
{
    return index + kLastMainLineKey;
}

constexpr bool IsNodeKey(int key)
{
    return key > kLastMainLineKey;
}

// The 1-based node index of a node key.
constexpr int NodeIndexOfKey(int key)
{
    return key - kLastMainLineKey;
}

// Whether two keys lie on the same side of 1000 (both main line, or both nodes).
constexpr bool SameKeySide(int a, int b)
{
    return IsNodeKey(a) == IsNodeKey(b);
}
