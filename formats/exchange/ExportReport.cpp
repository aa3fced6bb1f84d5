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

// The names of the files, by runs: the files of one run bear their planned names, or all the
// same number put into them, and show as "first ～ last"; the runs are joined by "、", and those
// after the first kListedFiles are counted.
std::string NamesText(const StringArray& paths, const IntArray& copies)
{
    std::string text;
    int runs = 0;
    for (int first = 1; first <= paths.GetCount();) {
        int last = first;
        while (last < paths.GetCount() && copies[last + 1] == copies[first]) {
            ++last;
        }
        if (++runs > ExportReport::kListedFiles) {
            return text + "、ほか" + FileCount(paths.GetCount() - first + 1);
        }
        text += (runs > 1 ? "、" : "") + ExchangeFile::FileName(paths[first]);
        if (last > first) {
            text += " ～ " + ExchangeFile::FileName(paths[last]);
        }
        first = last + 1;
    }
    return text;
}

// The files written, or none of them: their folder, their names and how many.
std::string RangeText(const StringArray& paths, const IntArray& copies)
{
    return FolderOf(paths[1]) + StrUtil::NewLine() + NamesText(paths, copies) + "（" +
           FileCount(paths.GetCount()) + "）";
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
        return text + RangeText(paths, batch.unwrittenCopies);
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

// The first number put into a file's name, 0 when every file has its planned name.
int FirstCopy(const FileBatch& batch)
{
    for (const IntArray* copies : {&batch.unwrittenCopies, &batch.writtenCopies}) {
        for (int i = 1; i <= copies->GetCount(); ++i) {
            if ((*copies)[i] != 0) {
                return (*copies)[i];
            }
        }
    }
    return 0;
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
    }
    if (written.IsEmpty()) {
        text += "書き出したファイルはありません。";
    } else {
        // After the files not written, "は" sets the written ones apart from them.
        text += "次の" + kind + "ファイル" + (batch.unwrittenPaths.IsEmpty() ? "を" : "は") +
                "書き出しました。" + nl + RangeText(written, batch.writtenCopies);
    }
    if (const int copy = FirstCopy(batch)) {
        text += nl + "名前の「(" + StrUtil::FromInt(copy) +
                ")」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたものです。";
    }
    if (batch.notedRecords > 0) {
        text += nl + nl + StrUtil::FromInt(batch.notedRecords) + "件の記録で、" + kind +
                "ファイルに入らない部分を省くか書き換えました。";
    }
    return text;
}
