#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"

// One filter of a file dialog: the name shown and the pattern of the files it lists.
class FileFilter {
public:
    std::string name;
    std::string pattern;

    // The name as given; the pattern is the extension itself when it holds a comma (a list of
    // patterns), else "*." + extension.
    void Set(const std::string& displayName, const std::string& extension);
    // name + "|" + pattern + "|".
    std::string ToText() const;
};

// The filters of a dialog, 1-based, with an empty default filter.
class FileFilterList : public OneBasedList<FileFilter> {
public:
    // Appends an empty filter and returns it, for `FileFilter::Set`.
    FileFilter& Add();
    // The filters' texts in order, then one more "|".
    std::string ToText() const;
};
