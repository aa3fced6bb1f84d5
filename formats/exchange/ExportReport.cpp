#include "formats/exchange/ExportReport.h"

#include <algorithm>

#include "formats/exchange/common/ExchangeFile.h"
#include "foundation/files/Path.h"
#include "foundation/text/StrUtil.h"

namespace {

using File = FileRuns::File;

// The files not written: why, then the files, by runs when none was written, else by name, one
// a line (a name longer than a line on as many as it needs), the first few of a long list.
std::string UnwrittenText(const FileBatch& batch, const std::string& kind)
{
    const std::string nl = StrUtil::NewLine();
    const std::vector<File>& files = batch.unwritten;
    std::string text =
        "次の" + kind + "ファイルを書き出せませんでした。" + batch.unwrittenReason + nl;
    if (batch.written.empty()) {
        return text + FileRuns::Text(files);
    }
    std::string first = files.front().path;
    text += FileRuns::Broken(Path(first).GetDirectory());
    const size_t listed = std::min(files.size(), static_cast<size_t>(ExportReport::kListedFiles));
    for (size_t i = 0; i < listed; ++i) {
        text += nl + FileRuns::Broken(ExchangeFile::FileName(files[i].path));
    }
    if (files.size() > listed) {
        text +=
            nl + "ほか" + StrUtil::FromInt(static_cast<int>(files.size() - listed)) + "ファイル";
    }
    return text;
}

}  // namespace

std::string ExportReport::Text(const FileBatch& batch, const std::string& kind)
{
    const std::string nl = StrUtil::NewLine();
    const std::vector<File>& written = batch.written;
    if (written.empty() && batch.unwritten.empty()) {
        return "書き出す記録がありません。";
    }
    std::string text;
    if (!batch.unwritten.empty()) {
        text = UnwrittenText(batch, kind) + nl + nl;
    }
    if (written.empty()) {
        text += "書き出したファイルはありません。";
    } else {
        // After the files not written, "は" sets the written ones apart from them.
        text += "次の" + kind + "ファイル" + (batch.unwritten.empty() ? "を" : "は") +
                "書き出しました。" + nl + FileRuns::Text(written);
    }
    std::vector<File> all = batch.unwritten;
    all.insert(all.end(), written.begin(), written.end());
    if (const std::string note = FileRuns::NumberNote(all); !note.empty()) {
        text += nl + note;
    }
    if (batch.notedRecords > 0) {
        text += nl + nl + StrUtil::FromInt(batch.notedRecords) + "件の記録で、" + kind +
                "ファイルに入らない部分を省くか書き換えました。";
    }
    return text;
}
