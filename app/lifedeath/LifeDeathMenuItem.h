#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/IntArray.h"

struct Classification;

// One group of the life-and-death menu: an outline row that may collect the records whose
// classification lies in its place.
struct LifeDeathMenuItem {
    static constexpr int kNoTest = 0;
    static constexpr int kCorner = 1;
    static constexpr int kSide = 2;
    static constexpr int kCentre = 3;

    int level = 0;
    std::string name;
    uint8_t expanded = 0;
    uint8_t collects = 0;
    int test = kNoTest;
    // 1-based positions of the matching records in the collection, in collection order.
    IntArray records;

    // Sets the four fields and resets the test.
    void Set(int newLevel, const std::string& newName, bool newExpanded, bool newCollects);
    void SetTest(int newTest) { test = newTest; }
    // False for a group that collects nothing; otherwise by the place byte of the test (any
    // classification for a collecting group without a test).
    bool Matches(const Classification& classification) const;
};
