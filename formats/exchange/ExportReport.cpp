#include "formats/exchange/ExportReport.h"

#include <algorithm>

#include "formats/exchange/common/ExchangeFile.h"
#include "foundation/files/Path.h"
#include "foundation/text/StrUtil.h"

namespace {

std::string FolderOf(const std::string& path)
{
    std::string copy = path;
    return Path(copy).GetDirectory();
}

std::string FileCount(int count)
{
    return StrUtil::FromInt(count) + "ファイル";
}

// The files written, or none of them: their folder, the first and the last name and how many.
std::string RangeText(const StringArray& paths)
{
    std::string text = FolderOf(paths[1]) + StrUtil::NewLine() + ExchangeFile::FileName(paths[1]);
    if (paths.GetCount() > 1) {
        text += " ～ " + ExchangeFile::FileName(paths[paths.GetCount()]);
    }
    return text + "（" + FileCount(paths.GetCount()) + "）";
}

// The files not written: why, then the files, as a range when none was written, else by name,
// the first few of a long list.
std::string UnwrittenText(const FileBatch& batch, const std::string& kind)
{
    const std::string nl = StrUtil::NewLine();
    const StringArray& paths = batch.unwrittenPaths;
    std::string text =
        "次の" + kind + "ファイルを書き出せませんでした。" + batch.unwrittenReason + nl;
    if (batch.writtenPaths.IsEmpty()) {
        return text + RangeText(paths);
    }
    text += FolderOf(paths[1]);
    const int listed = std::min(paths.GetCount(), ExportReport::kListedFiles);
    for (int i = 1; i <= listed; ++i) {
        text += nl + ExchangeFile::FileName(paths[i]);
    }
    if (paths.GetCount() > listed) {
        text += nl + "ほか" + FileCount(paths.GetCount() - listed);
    }
    return text;
}

}  // namespace

std::string ExportReport::Text(const FileBatch& batch, const std::string& kind)
{
    const std::string nl = StrUtil::NewLine();
    const StringArray& written = batch.writtenPaths;
    if (written.IsEmpty() && batch.unwrittenPaths.IsEmpty()) {
        return "書き出す記録がありません。";
    }
    std::string text;
    if (!batch.unwrittenPaths.IsEmpty()) {
        text = UnwrittenText(batch, kind) + nl + nl;
        if (written.IsEmpty()) {
            return text + "書き出したファイルはありません。";
        }
    }
    // After the files not written, "は" sets the written ones apart from them.
    text += "次の" + kind + "ファイル" + (batch.unwrittenPaths.IsEmpty() ? "を" : "は") +
            "書き出しました。" + nl + RangeText(written);
    if (batch.notedRecords > 0) {
        text += nl + nl + StrUtil::FromInt(batch.notedRecords) + "件の記録で、" + kind +
                "ファイルに入らない部分を省くか書き換えました。";
    }
    return text;
}
