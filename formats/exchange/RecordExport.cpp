/*
 * Writes every record of a collection to its own file, in SGF or IGD. Both Run methods pass their
 * caption, extension and write function to one loop, which finds a free name, writes the file and
 * sorts it into the batch's written or unwritten list. A failed file does not stop the run. The
 * lists are not cleared at the start, so a second run on the same batch adds to them.
 */
#include "formats/exchange/RecordExport.h"

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/igd/IgdWriter.h"
#include "formats/exchange/sgf/SgfWriter.h"
#include "foundation/files/Path.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"

std::string ExportFileName(const std::string& folder, const std::string& collectionPath, int i,
                           const std::string& extension)
{
    // A copy, because the separator is added to the string itself.
    std::string base = folder;
    Path(base).AddBackslash();
    return base + ExchangeFile::Title(collectionPath) + "_" + StrUtil::FromInt(i) + "." + extension;
}

namespace {

// Writes one record's file; false when the file could not be written, with the system's error
// number of the call that failed in `error`. What the file cannot hold goes to `problems`.
using WriteRecord = bool (*)(const std::string& path, const GameRecord& record,
                             StringArray& problems, int& error);

struct ExportKind {
    const char* caption;
    const char* extension;
    WriteRecord write;
};

bool WriteSgf(const std::string& path, const GameRecord& record, StringArray& problems, int& error)
{
    StringArray changed;
    if (!SgfWriter::Write(path, record, &changed, &error)) {
        return false;
    }
    // Parts left out come first, then changed ones. A failed write returns earlier and leaves
    // `problems` as it was.
    problems = SgfWriter::LeftOut(record);
    for (const std::string& line : changed) {
        problems.Add(line);
    }
    return true;
}

bool WriteIgd(const std::string& path, const GameRecord& record, StringArray& problems, int& error)
{
    IgdWriter writer(path, record);
    if (!writer.Write(&error)) {
        return false;
    }
    problems = std::move(writer.problems);
    return true;
}

// True when no write failed, which includes an empty collection. Notes on left-out parts set the
// batch's error flag too, so the flag can be set although the result is true.
bool ExportAll(FileBatch& batch, const ExportKind& kind, const std::string& folder,
               const std::string& collectionPath)
{
    if (batch.collection == nullptr) {
        return false;
    }
    batch.progress.Show(0, 1, kind.caption, 0, 1);
    bool allWritten = true;
    for (int i = 1; i <= batch.collection->GetCount(); ++i) {
        batch.progress.SetInt(i);
        // The record's number stays whole in a name shortened to take a number of its own.
        const FileBatch::FreeName free =
            FileBatch::FindFreeName(ExportFileName(folder, collectionPath, i, kind.extension),
                                    ("_" + StrUtil::FromInt(i)).size());
        const std::string& path = free.path;
        const FileRuns::File file{path, i, free.number, free.shortened};
        StringArray problems;
        int error = 0;
        if (kind.write(path, (*batch.collection)[i], problems, error)) {
            batch.written.push_back(file);
            batch.AddErrors(i, path, problems);
            // Counts records, not notes: three problems in one file add 1.
            batch.notedRecords += problems.IsEmpty() ? 0 : 1;
        } else {
            // Tested before this file joins the list, so only the first failure gives the reason.
            if (batch.unwritten.empty()) {
                batch.unwrittenReason = WriteFailure::Reason(path, error);
            }
            batch.unwritten.push_back(file);
            batch.errorFlag = true;
            allWritten = false;
        }
    }
    batch.progress.SetText(std::string());
    batch.progress.Show(0, -1, std::string(), 0, -1);
    return allWritten;
}

}  // namespace

bool SgfExport::Run(const std::string& folder, const std::string& collectionPath)
{
    return ExportAll(*this, {"SGF出力", "SGF", WriteSgf}, folder, collectionPath);
}

bool IgdExport::Run(const std::string& folder, const std::string& collectionPath)
{
    return ExportAll(*this, {"IGD出力", "IGD", WriteIgd}, folder, collectionPath);
}
