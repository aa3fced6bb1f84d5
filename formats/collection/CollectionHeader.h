#pragma once

#include <string>

// The first line of a collection file. Tagged text, in this order: "E", "M", "s", "k", "A",
// "m", "v"; a false flag, a zero number and an empty text are left out.
struct CollectionHeader {
    int recordCount = 0;  // set just before each save; never used when reading
    int lastRecordCode = 0;
    bool editAllowed = true;
    bool moveAllowed = true;  // records may be moved, deleted, cut and copied
    std::string eventTableFile;
    std::string playerTableFile;
    std::string listSettings;  // carried for the list window, never read here

    bool operator==(const CollectionHeader&) const = default;

    // Counts 0, both flags set, texts empty.
    void Clear() { *this = CollectionHeader(); }
    std::string Save() const;
    // A missing key reads as 0, false or empty (not as the values of Clear).
    void Load(const std::string& text);
};
