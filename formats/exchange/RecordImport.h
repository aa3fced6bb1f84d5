#pragma once

#include "formats/exchange/FileBatch.h"
#include "formats/exchange/JosekiImporter.h"
#include "foundation/text/StringArray.h"

// Adds one record per SGF file to the collection, in the order of the paths. A file that
// cannot be read still adds its record, empty; what a reader reports becomes error lines.
class SgfImport : public FileBatch {
public:
    using FileBatch::FileBatch;
    void Run(const StringArray& paths);
};

// Adds one record per IGD file. False when any file was refused (it cannot be opened, is cut
// short or has another version); its record stays, empty, and refusedPaths names it.
class IgdImport : public FileBatch {
public:
    using FileBatch::FileBatch;
    bool Run(const StringArray& paths);
};

// Adds one record per joseki file and turns each into a life-and-death problem (kind 62) titled
// 死活 and its position in four digits. A file that cannot be opened still adds its record and
// is named in refusedPaths.
class JosekiImport : public FileBatch {
public:
    using FileBatch::FileBatch;
    void Run(const StringArray& paths);
    // The reading alone: the records and the error lines of the walks.
    void AddFiles(const StringArray& paths);

private:
    static void MakeProblem(GameRecord& record, int position);
    JosekiImporter importer_;
};
