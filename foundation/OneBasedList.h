#pragma once

#include <utility>
#include <vector>

// The growable list under every container of the system: elements are addressed 1..n, and an
// index outside 1..n yields the list's default element, so callers may read index 0 ("none")
// or n + 1 without checking. A write through an index outside 1..n lands in a scratch copy of
// the default and is forgotten, so the default itself never changes by accident.
template <typename T>
class OneBasedList {
public:
    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    bool IsValidIndex(int i) const { return i >= 1 && i <= GetCount(); }

    // The element at i, or the default element for an index outside 1..n.
    const T& operator[](int i) const { return IsValidIndex(i) ? items_[i - 1] : default_; }
    T& operator[](int i)
    {
        if (IsValidIndex(i)) {
            return items_[i - 1];
        }
        scratch_ = default_;
        return scratch_;
    }
    const T& Get(int i) const { return (*this)[i]; }
    T& At(int i) { return (*this)[i]; }

    const T& GetDefault() const { return default_; }
    void SetDefault(const T& value) { default_ = value; }

    void Add(const T& value) { items_.push_back(value); }
    void Add(T&& value) { items_.push_back(std::move(value)); }
    // Inserts before index i; an index past the end appends, one below 1 inserts at the front.
    void InsertAt(int i, const T& value)
    {
        int at = i < 1 ? 0 : (i > GetCount() ? GetCount() : i - 1);
        items_.insert(items_.begin() + at, value);
    }
    // Removes the element at i; an index outside 1..n does nothing.
    void RemoveAt(int i)
    {
        if (IsValidIndex(i)) {
            items_.erase(items_.begin() + (i - 1));
        }
    }
    void Clear() { items_.clear(); }
    // The list becomes exactly n copies of the value (none for n <= 0).
    void Assign(int n, const T& value) { items_.assign(n > 0 ? n : 0, value); }

    const std::vector<T>& Items() const { return items_; }
    std::vector<T>& Items() { return items_; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
    T default_{};
    T scratch_{};
};
