#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/containers/OneBasedList.h"

// One key/value pair of a property list. Both are plain texts in memory; escaping happens only
// when a line is formed or parsed.
struct PropertyEntry {
    std::string key;
    std::string value;

    // The text before the line's first "=" is the key, the rest the value (a line without "="
    // is all key); with the escape flag both are unescaped. The "=" is looked for character by
    // character: the second byte of a Shift-JIS character is never taken for it.
    void ParseLine(std::string_view line, bool escape);
    // key "=" value, each escaped with the flag. The escape keeps every byte: a lone CR or LF
    // becomes "\c" or "\n" (the line is never split and reads back as it was), and a key that
    // ends in a lone lead byte keeps it apart from the "=".
    std::string FormatLine(bool escape) const;
    bool operator==(const PropertyEntry&) const = default;
};

// Ordered key/value texts with typed access: the settings file and the list settings that a
// collection keeps in its header. Keys compare byte for byte; several entries may share a key,
// and every lookup and every Set takes the first. Numbers are decimal texts, flags "0"/"1".
class PropertyList : public OneBasedList<PropertyEntry> {
public:
    // Index of the first entry with the key; 0 if none.
    int IndexOf(std::string_view key) const;
    int IndexOfText(std::string_view key) const { return IndexOf(key); }

    // Assigns the value to the first entry with the key, or appends an entry.
    void Set(std::string_view key, std::string_view value);
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void SetInt(std::string_view key, int value);
    void SetLong(std::string_view key, long value);
    void SetBool(std::string_view key, bool value);

    // The value of the first entry with the key, or the default when the key is missing.
    std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::string GetStringOr(std::string_view key, std::string_view defaultValue) const;
    // The value's decimal conversion (0 for letters); the default when the key is missing.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    long GetLong(std::string_view key, long defaultValue = 0) const;
    // True for a value that is not empty and not "0"; the default when the key is missing.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    // Assigns the value to the text; leaves it unchanged when the key is missing.
    void GetInto(std::string_view key, std::string& text) const;

    // Exchange in both directions: direction 1 stores the variable, any other reads it back
    // with its current value as the default (a missing key leaves it unchanged).
    void IoBool(int direction, std::string_view key, bool& value);
    // The same for a flag kept as a byte (0 or 1).
    void IoBool(int direction, std::string_view key, uint8_t& value);
    void IoInt(int direction, std::string_view key, int& value);
    void IoLong(int direction, std::string_view key, long& value);
    void IoString(int direction, std::string_view key, std::string& value);
    // A flag and a number as "1,20,": a non-zero direction stores, zero reads (a missing key
    // leaves both unchanged).
    void IoFlagNumber(int direction, std::string_view key, bool& flag, int& number);
    void IoFlagNumberByName(int direction, std::string_view key, bool& flag, int& number)
    {
        IoFlagNumber(direction, key, flag, number);
    }

    // The list as a key-less tagged text, one escaped line per entry, and back (clearing first).
    void FromTaggedText(std::string_view text);
    std::string ToTaggedText() const;
};
