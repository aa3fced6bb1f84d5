#pragma once

#include <string>

#include "formats/exchange/FileBatch.h"

// Writes every record of the collection as one SGF file in a folder: the collection file's name
// without its extension, "_", the record's number and ".SGF". A file already there is never
// replaced: the record gets the next free numbered name, as it does where a folder has the name
// (the numbers of the files written and unwritten tell which). Files that cannot be written are
// listed (unwritten); what a written file leaves out of its record (SgfWriter::LeftOut) or writes
// otherwise than the record holds it (a broken character, a point off the board, a special move)
// becomes error lines. False when any record was not written.
class SgfExport : public FileBatch {
public:
    using FileBatch::FileBatch;
    bool Run(const std::string& folder, const std::string& collectionPath);
};

// The same with one IGD file per record (".IGD").
class IgdExport : public FileBatch {
public:
    using FileBatch::FileBatch;
    bool Run(const std::string& folder, const std::string& collectionPath);
};

// The planned name of record i's file.
std::string ExportFileName(const std::string& folder, const std::string& collectionPath, int i,
                           const std::string& extension);
