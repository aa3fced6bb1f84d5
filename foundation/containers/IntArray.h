#pragma once

#include "foundation/containers/OneBasedList.h"

// A 1-based list of integers whose default element is 0.
class IntArray : public OneBasedList<int> {
public:
    // Same count and the same values in the same order.
    bool Equals(const IntArray& other) const;
    void Fill(int value);
    // Element i becomes i.
    void FillSequence();
    // A random permutation of 1..n (n = 0: the current count), every order equally likely,
    // drawn with Random::OneTo.
    void Shuffle(int n = 0);
    // One step of a shuffle: element i trades places with one of elements i..n drawn at random
    // (itself included). Taken for i = 1, 2, ... in turn, the elements up to i are a uniformly
    // random ordered choice of the array's values, whatever order it held before; a later step
    // never moves them. No draw is taken when fewer than two elements are left.
    void ShuffleStep(int i);
    // Every element below the minimum becomes the minimum.
    void RaiseTo(int minimum);
    // Scales the elements so that they sum to the total; the rounding error goes to the first
    // largest element. An array whose sum is 0 gets the total shared out evenly, the remainder
    // to the first element.
    void ScaleToTotal(int total);
    // In an ascending array: inserts the value before the first greater element; does nothing
    // when the value is present.
    void InsertSorted(int value);
    int Sum() const;
    // The first largest element; the default element when empty.
    int& MaxElement();
    // Index of the first largest element; 0 when empty.
    int IndexOfMax() const;
    // Index of the first element equal to the value; 0 if none.
    int Find(int value) const;
    // Scanning from the end: the index of the last element >= the value; 0 if none.
    int FindLastAtLeast(int value) const;
    // Index of the first element > the value; 0 if none.
    int FindFirstGreater(int value) const;
};
