#pragma once

#include <string_view>

#include "foundation/text/FieldSpan.h"

// The fields of one part's tagged text, found in a single walk. Asking a TaggedFields reader
// for a key the text does not hold walks to the end, and every key asked for after that walks
// again from the start; most parts leave some of their fields out, so reading a part that way
// walks its text many times. Here the one walk notes the first field of each of the part's keys
// (at most kMostKeys), and each value is then read as TaggedFields reads it: a missing field
// gives the default, an empty or damaged one what TaggedFields gives.
class FieldViews {
public:
    static constexpr int kMostKeys = 16;

    // The text must outlive the object; keys holds the part's keys, each once.
    FieldViews(std::string_view text, std::string_view keys);

    bool Has(char key) const { return Span(key).position != 0; }
    std::string_view View(char key) const;
    int Int(char key, int defaultValue) const;
    double Double(char key, double defaultValue) const;
    // The first value byte exists and is not "0".
    bool Bool(char key, bool defaultValue) const;

private:
    FieldSpan Span(char key) const;

    std::string_view text_;
    std::string_view keys_;
    FieldSpan spans_[kMostKeys];
};
