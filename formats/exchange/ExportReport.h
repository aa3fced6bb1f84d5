#pragma once

#include <string>

#include "formats/exchange/FileBatch.h"

// What an export of one file per record says when it ends, in one message: the files it could
// not write and why, the files it wrote (their folder, the first and the last name and how many),
// and in how many records' files it left out or changed what the file has no place for. Files
// are named as the export names them, characters that Shift-JIS lacks in TextCodec's escape.
class ExportReport {
public:
    // The most names of files not written that the message lists; the rest are counted.
    static constexpr int kListedFiles = 10;

    // `kind` names the files ("SGF"). Empty only when the batch tried no file.
    static std::string Text(const FileBatch& batch, const std::string& kind);
};
