#pragma once

#include <string>

#include "formats/exchange/FileBatch.h"

// What an export of one file per record says when it ends, in one message: the files it could
// not write and why, the files it wrote (their folder, their names and how many), and in how
// many records' files it left out or changed what the file has no place for. Every file is named
// by the name it was written under, by runs of records' files under their planned names or under
// names with the same number put in (FileRuns), with a word on those numbers. Names are as the
// export gives them, characters that Shift-JIS lacks in TextCodec's escape.
class ExportReport {
public:
    // The most names of files not written that the message lists; the rest are counted.
    static constexpr int kListedFiles = 10;

    // `kind` names the files ("SGF"). Empty only when the batch tried no file.
    static std::string Text(const FileBatch& batch, const std::string& kind);
};
