#pragma once

#include <memory>
#include <utility>
#include <vector>

// The growable list under every container of the system: elements are addressed 1..n, and an
// index outside 1..n yields the list's default element, so callers may read index 0 ("none")
// or n + 1 without checking. A write through an index outside 1..n lands in a scratch copy of
// the default and is forgotten, so the default itself never changes by accident.
//
// Lists are members of every record (many thousands of them live at once), so a list is no
// bigger than its vector and one pointer: the default is one value shared by all lists of a
// type unless SetDefault gives the list its own, and the scratch element is made on the first
// write outside 1..n.
template <typename T>
class OneBasedList {
public:
    OneBasedList() = default;
    OneBasedList(const OneBasedList& other) : items_(other.items_), spare_(other.CopySpare()) {}
    OneBasedList(OneBasedList&&) noexcept = default;
    OneBasedList& operator=(const OneBasedList& other)
    {
        if (this != &other) {
            items_ = other.items_;
            spare_ = other.CopySpare();
        }
        return *this;
    }
    OneBasedList& operator=(OneBasedList&&) noexcept = default;
    ~OneBasedList() = default;

    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    bool IsValidIndex(int i) const { return i >= 1 && i <= GetCount(); }

    // The element at i, or the default element for an index outside 1..n.
    const T& operator[](int i) const { return IsValidIndex(i) ? items_[i - 1] : GetDefault(); }
    T& operator[](int i)
    {
        if (IsValidIndex(i)) {
            return items_[i - 1];
        }
        Spare& spare = TheSpare();
        spare.scratch = GetDefault();
        return spare.scratch;
    }
    const T& Get(int i) const { return (*this)[i]; }
    T& At(int i) { return (*this)[i]; }

    const T& GetDefault() const
    {
        return spare_ != nullptr && spare_->hasOwnDefault ? spare_->ownDefault : SharedDefault();
    }
    void SetDefault(const T& value)
    {
        Spare& spare = TheSpare();
        spare.ownDefault = value;
        spare.hasOwnDefault = true;
    }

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
    // What only some lists need: an own default, and the scratch element.
    struct Spare {
        T ownDefault{};
        T scratch{};
        bool hasOwnDefault = false;
    };

    // Never destroyed, so a list that outlives other statics still finds its default.
    static const T& SharedDefault()
    {
        static const T* const value = new T{};
        return *value;
    }
    Spare& TheSpare()
    {
        if (spare_ == nullptr) {
            spare_ = std::make_unique<Spare>();
        }
        return *spare_;
    }
    // A copy keeps the own default; the scratch element is never worth copying.
    std::unique_ptr<Spare> CopySpare() const
    {
        if (spare_ == nullptr || !spare_->hasOwnDefault) {
            return nullptr;
        }
        auto copy = std::make_unique<Spare>();
        copy->ownDefault = spare_->ownDefault;
        copy->hasOwnDefault = true;
        return copy;
    }

    std::vector<T> items_;
    std::unique_ptr<Spare> spare_;
};
