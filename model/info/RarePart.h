#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/text/StrUtil.h"

// A part of a record that most records leave empty (the staff, the time settings, the problem
// attributes, the classification, the header's codes), held behind a pointer that is made on
// the first write: an empty part costs one pointer instead of the whole part.
//
// Reading never makes the part. `part->member` and `*part` read it, or a shared empty part when
// there is none, so a reader needs no test first. Writing goes through Edit(), which makes the
// part when it is missing and returns it for change:
//
//     const std::string& referee = record.game.staff->referee.name;    // read
//     record.game.staff.Edit().referee.name = "加藤";                  // write
//     record.game.staff.Reset();                                       // empty again
//
// Copies are deep (a copied record owns its own parts), and parts compare by their contents,
// so a made but empty part equals a missing one.
template <typename T>
class RarePart {
public:
    RarePart() = default;
    RarePart(const RarePart& other) : value_(Copy(other)) {}
    RarePart(RarePart&&) noexcept = default;
    RarePart& operator=(const RarePart& other)
    {
        if (this != &other) {
            value_ = Copy(other);
        }
        return *this;
    }
    RarePart& operator=(RarePart&&) noexcept = default;
    ~RarePart() = default;

    const T& operator*() const { return value_ ? *value_ : Empty(); }
    const T* operator->() const { return &**this; }
    // The part for change, made empty first when there is none.
    T& Edit()
    {
        if (!value_) {
            value_ = std::make_unique<T>();
        }
        return *value_;
    }
    // Replaces the whole part.
    void Set(const T& value) { Edit() = value; }
    // Drops the part: it reads as empty again.
    void Reset() { value_.reset(); }
    bool IsMade() const { return value_ != nullptr; }

    bool operator==(const RarePart& other) const { return **this == *other; }

    // The part's tagged text (what an empty part saves when there is none).
    std::string Save() const { return (**this).Save(); }
    // A blank text leaves no part; any other is read into a part made for it.
    void Load(std::string_view text)
    {
        if (StrUtil::IsBlank(text)) {
            Reset();
        } else {
            Edit().Load(text);
        }
    }

private:
    static const T& Empty()
    {
        static const T empty;
        return empty;
    }
    static std::unique_ptr<T> Copy(const RarePart& other)
    {
        return other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    }

    std::unique_ptr<T> value_;
};
