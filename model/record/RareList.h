#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/containers/OneBasedList.h"

// A list of a record that most records leave empty (the variation nodes, the annotations of the
// main line, the reference diagrams), held behind a pointer that is made on the first write:
// an empty list costs one pointer instead of a whole list. A collection holds its records by
// value, so what an empty part of a record costs is paid once per record.
//
// It reads and writes as the 1-based list it holds (an index outside 1..n reads the default
// element; a write there lands in a scratch element and is forgotten); reading never makes the
// list. Clear drops it again. Copies are deep.
template <typename T>
class RareList {
public:
    RareList() = default;
    RareList(const RareList& other) : list_(Copy(other)) {}
    RareList(RareList&&) noexcept = default;
    RareList& operator=(const RareList& other)
    {
        if (this != &other) {
            list_ = Copy(other);
        }
        return *this;
    }
    RareList& operator=(RareList&&) noexcept = default;
    ~RareList() = default;

    int GetCount() const { return list_ ? list_->GetCount() : 0; }
    bool IsMade() const { return list_ != nullptr; }
    bool IsEmpty() const { return GetCount() == 0; }
    const T& operator[](int i) const { return List()[i]; }
    T& operator[](int i)
    {
        if (list_) {
            return (*list_)[i];
        }
        // No list: every index lies outside it.
        static T* const scratch = new T{};
        *scratch = List().GetDefault();
        return *scratch;
    }

    void Add(const T& value) { Edit().Add(value); }
    void Add(T&& value) { Edit().Add(std::move(value)); }
    void InsertAt(int i, const T& value) { Edit().InsertAt(i, value); }
    void RemoveAt(int i)
    {
        if (list_) {
            list_->RemoveAt(i);
        }
    }
    // Empties the list and gives its memory back.
    void Clear() { list_.reset(); }
    // Room for that many elements; nothing for none.
    void Reserve(size_t count)
    {
        if (count > 0) {
            Edit().Items().reserve(count);
        }
    }

    const std::vector<T>& Items() const { return List().Items(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    auto begin() { return list_ ? list_->begin() : NoItems().begin(); }
    auto end() { return list_ ? list_->end() : NoItems().end(); }

private:
    const OneBasedList<T>& List() const
    {
        static const OneBasedList<T>* const empty = new OneBasedList<T>();
        return list_ ? *list_ : *empty;
    }
    OneBasedList<T>& Edit()
    {
        if (!list_) {
            list_ = std::make_unique<OneBasedList<T>>();
        }
        return *list_;
    }
    // The items of no list, for walking a list that is not there; never holds one.
    static std::vector<T>& NoItems()
    {
        static std::vector<T>* const none = new std::vector<T>();
        return *none;
    }
    static std::unique_ptr<OneBasedList<T>> Copy(const RareList& other)
    {
        return other.GetCount() > 0 ? std::make_unique<OneBasedList<T>>(*other.list_) : nullptr;
    }

    std::unique_ptr<OneBasedList<T>> list_;
};
