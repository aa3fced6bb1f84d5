#pragma once

#include <string>

#include "foundation/text/PropertyList.h"

// A property list read from and written to one file, one key=value line per entry (the form
// of 設定.ini, with the escape flag on).
class SettingsFile {
public:
    std::string path;
    bool escape = true;

    explicit SettingsFile(std::string path) : path(std::move(path)) {}

    // Appends one entry per line of the file (the list is not cleared; duplicates and empty
    // lines become entries too); nothing when the file is missing.
    void Load();
    // Writes one line per entry in list order, replacing the file only when all of it was
    // written. False (the old file unchanged) on failure, with the system's error number of the
    // call that failed in `error` when given.
    bool Save(int* error = nullptr) const;

    PropertyList& List() { return list_; }
    const PropertyList& List() const { return list_; }

private:
    PropertyList list_;
};
