#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text/TaggedFields.h"

// Record texts damaged inside, for the tests of the readers that must name them: a byte of one
// field, of the record or of a record nested in it, changed to one that no field has there.
namespace taggeddamage {

// The 0-based offset of the record's field with the key; a field of a text nested in another
// is found by giving the outer fields' keys first ("h_k_m": in the list of variations "h", the
// first element "_", its marks "k", the first of them "_", its mark "m").
inline size_t FieldOffset(const std::string& text, const std::string& keys)
{
    size_t base = 0;
    std::string_view inside = text;
    for (size_t k = 0; k < keys.size(); ++k) {
        const TaggedFields fields(inside);
        int offset = 0;
        while (offset + 1 < static_cast<int>(inside.size()) && inside[offset + 1] != keys[k]) {
            offset = fields.FieldAt(offset).End();
        }
        EXPECT_LT(offset + 1, static_cast<int>(inside.size())) << keys;
        if (k + 1 == keys.size()) {
            return base + static_cast<size_t>(offset);
        }
        const FieldSpan value = fields.FieldAt(offset);
        base += static_cast<size_t>(value.position - 1);
        inside = inside.substr(static_cast<size_t>(value.position - 1),
                               static_cast<size_t>(value.length));
    }
    return base;
}

struct Damage {
    std::string what;
    std::string text;
};

// The text with "#" in the field's type, its key, its length (a text field's first length
// digit, a number field's digit count) and, with `value`, its value's first byte (a record's
// first type byte, where the field holds a record or a list), one at a time.
inline std::vector<Damage> FieldDamages(const std::string& text, const std::string& keys,
                                        bool value = true)
{
    const size_t field = FieldOffset(text, keys);
    const bool textField = text[field] == '_';
    const size_t digits = textField ? static_cast<size_t>(text[field + 2] - '0') : 0;
    const std::pair<const char*, size_t> parts[] = {
        {"type", 0}, {"key", 1}, {"length", textField ? 3 : 2}, {"value", 3 + digits}};
    std::vector<Damage> damages;
    for (const auto& [part, offset] : parts) {
        if (!value && offset == 3 + digits) {
            continue;
        }
        std::string damaged = text;
        damaged[field + offset] = '#';
        damages.push_back({keys + " " + part, damaged});
    }
    return damages;
}

}  // namespace taggeddamage
