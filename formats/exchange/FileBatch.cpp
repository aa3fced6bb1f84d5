/*
 * Backs import and export runs with record slots, numbered error lines, throttled progress and
 * unused file names. An import appends records to the shared collection and puts its trouble in
 * the error lines; an export asks for a free name before it writes a file. The collection must be
 * set before records are appended, dropped or reserved, because those methods go straight to it.
 */
#include "formats/exchange/FileBatch.h"

#include <algorithm>

#include "foundation/containers/MemoryBlock.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/Path.h"
#include "foundation/files/writing/NameLimit.h"
#include "foundation/text/StrUtil.h"
#include "platform/system/System.h"
#include "platform/text/TextCodec.h"

void FileBatch::AddError(int number, const std::string& path, const std::string& message)
{
    errorLines.Add(StrUtil::FromInt(number) + ":" + TextCodec::DisplayPath(path) + ">" + message);
    errorFlag = true;
}

void FileBatch::AddErrors(int number, const std::string& path, const StringArray& messages)
{
    for (const std::string& message : messages) {
        AddError(number, path, message);
    }
}

GameRecord& FileBatch::AppendRecord()
{
    GameRecord& record = collection->records.emplace_back();  // a new record is clear
    // Counted after the append, so positions start at 1. The returned reference lasts only until a
    // later append moves the records.
    record.position = collection->GetCount();
    return record;
}

void FileBatch::DropLastRecord()
{
    if (!collection->records.empty()) {
        collection->records.pop_back();
    }
}

void FileBatch::ReserveRecords(int count)
{
    std::vector<GameRecord>& records = collection->records;
    const size_t wanted = records.size() + static_cast<size_t>(count > 0 ? count : 0);
    if (wanted > records.capacity()) {
        records.reserve(wanted);
        // Comes after the reserve, since growing puts the records in a new buffer.
        MemoryBlock::PreferLargePages(records.data(), records.capacity() * sizeof(GameRecord));
    }
}

void FileBatch::ShowFileNumber(int number, int count)
{
    const uint32_t now = System::TickCount();
    // The unsigned difference stays right when the tick count wraps: shown at 4294967286 and now
    // 20 gives 30.
    if (number <= 1 || number >= count || now - progressShownAt_ >= kProgressInterval) {
        progress.SetInt(number);
        progressShownAt_ = now;
    }
}

FileBatch::FreeName FileBatch::FindFreeName(const std::string& path, size_t kept)
{
    if (!FileSystem::Exists(path)) {
        return {path, 0, false};
    }
    std::string copy = path;
    Path parts(copy);
    const std::string extension = parts.GetExtension();
    const std::string end = extension.empty() ? std::string() : "." + extension;
    const std::string stem = extension.empty() ? path : parts.RemoveExtension();
    const size_t slash = stem.rfind('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    // With `kept` 3, "out/game_12.SGF" splits into "out/", the title "game" and the end "_12", so
    // the first try is "out/game_12(2).SGF". A larger `kept` stops at the slash.
    const size_t keptAt = std::max(nameAt, stem.size() - std::min(kept, stem.size()));
    const std::string title = stem.substr(nameAt, keptAt - nameAt);
    const size_t limit = NameLimit::OfFolderOf(path);
    for (int n = 2;; ++n) {
        const std::string fixed = stem.substr(keptAt) + "(" + StrUtil::FromInt(n) + ")" + end;
        const std::string fitted = NameLimit::CutToFit(title, fixed, limit);
        const std::string candidate = stem.substr(0, nameAt) + fitted + fixed;
        if (!FileSystem::Exists(candidate)) {
            return {candidate, n, fitted.size() < title.size()};
        }
    }
}
