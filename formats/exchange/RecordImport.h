#pragma once

#include "formats/exchange/FileBatch.h"
#include "formats/exchange/joseki/JosekiImporter.h"
#include "foundation/text/StringArray.h"

// Adds one record per SGF file to the collection, in the order of the paths. A file that
// cannot be read still adds its record, empty; what a reader reports becomes error lines.
class SgfImport : public FileBatch {
public:
    using FileBatch::FileBatch;
    void Run(const StringArray& paths);
};

// Adds one record per IGD file. False when any file was refused (it cannot be opened, ends
// before its move count or has another version); its record stays, empty, and refusedPaths
// names it. A damaged file read in part is named in damagedPaths.
class IgdImport : public FileBatch {
public:
    using FileBatch::FileBatch;
    bool Run(const StringArray& paths);
};

// Adds one record per joseki file and turns each into a life-and-death problem (kind 62) titled
// 死活 and its position in four digits. A file of which nothing could be read adds no record and
// is named by what happened: in refusedPaths when it cannot be opened or is no joseki file, in
// unreadablePaths when it is one but damaged so that nothing of it is whole (its header or its
// first position), in emptyPaths when it is whole but holds no position. A file read in part
// (some positions cut, or a record's text damaged inside) is named in damagedPaths.
class JosekiImport : public FileBatch {
public:
    using FileBatch::FileBatch;
    StringArray unreadablePaths;
    StringArray emptyPaths;
    // For each file of damagedPaths, in order, what of it was damaged and what became of it
    // (JosekiImporter::DamageText).
    StringArray damageTexts;

    void Run(const StringArray& paths);
    // The reading alone: the records and the error lines of the walks.
    void AddFiles(const StringArray& paths);

private:
    // The list that names a file refused for that reason.
    StringArray& RefusedList(JosekiImporter::Refusal refusal);
    static void MakeProblem(GameRecord& record, int position);
    JosekiImporter importer_;
};
