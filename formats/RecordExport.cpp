/*
 * Writes each record of a collection to a file of its own, as SGF or as IGD. Both runs take a
 * numbered name from ExportFileName, let FreePath avoid existing files, then enter the path in
 * writtenPaths or an error line. A record that fails does not stop the ones after it. The lists
 * are not emptied at the start, so a second run on the same object adds to them.
 */
#include "formats/RecordExport.h"

#include "formats/ExchangeFile.h"
#include "formats/IgdWriter.h"
#include "formats/SgfWriter.h"
#include "foundation/Path.h"
#include "foundation/StrUtil.h"

std::string ExportFileName(const std::string& folder, const std::string& collectionPath, int i,
                           const std::string& extension)
{
    std::string base = folder;
    Path(base).AddBackslash();
    // Record 3 of a collection titled "games" becomes "games_3.SGF".
    return base + ExchangeFile::Title(collectionPath) + "_" + StrUtil::FromInt(i) + "." + extension;
}

bool SgfExport::Run(const std::string& folder, const std::string& collectionPath)
{
    if (collection == nullptr) {
        return false;
    }
    progress.Show(0, 1, "SGF出力", 0, 1);
    bool allWritten = true;
    for (int i = 1; i <= collection->GetCount(); ++i) {
        progress.SetInt(i);
        // Looked up just before each write, so files written earlier in this run count as taken
        // too.
        const std::string path = FreePath(ExportFileName(folder, collectionPath, i, "SGF"));
        if (SgfWriter::Write(path, (*collection)[i])) {
            writtenPaths.Add(path);
        } else {
            AddError(i, path, "ファイルを書き出せません");
            allWritten = false;
        }
    }
    progress.SetText(std::string());
    progress.Show(0, -1, std::string(), 0, -1);
    return allWritten;
}

bool IgdExport::Run(const std::string& folder, const std::string& collectionPath)
{
    if (collection == nullptr) {
        return false;
    }
    progress.Show(0, 1, "IGD出力", 0, 1);
    bool allWritten = true;
    for (int i = 1; i <= collection->GetCount(); ++i) {
        progress.SetInt(i);
        const std::string path = FreePath(ExportFileName(folder, collectionPath, i, "IGD"));
        IgdWriter writer(path, (*collection)[i]);
        if (writer.Write()) {
            writtenPaths.Add(path);
            // A written file may still have problems to report, so Run can return true with the
            // error flag set.
            AddErrors(i, path, writer.problems);
        } else {
            AddError(i, path, "ファイルを書き出せません");
            allWritten = false;
        }
    }
    progress.SetText(std::string());
    progress.Show(0, -1, std::string(), 0, -1);
    return allWritten;
}
