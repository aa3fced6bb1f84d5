/*
 * Holds the steps that import and export runs share: collecting error lines, appending records and
 * choosing an unused file name. AddErrors goes through AddError for each message, so an empty list
 * leaves the error flag as it was.
 */
#include "formats/FileBatch.h"

#include "foundation/FileSystem.h"
#include "foundation/Path.h"
#include "foundation/StrUtil.h"
#include "platform/TextCodec.h"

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
    collection->records.emplace_back();
    GameRecord& record = collection->records.back();
    record.Clear();
    // Taken after the append, the count is the new record's own 1-based position.
    record.position = collection->GetCount();
    return record;
}

std::string FileBatch::FreePath(const std::string& path)
{
    if (!FileSystem::Exists(path)) {
        return path;
    }
    std::string copy = path;
    Path parts(copy);
    const std::string extension = parts.GetExtension();
    // With "game.SGF" and "game(2).SGF" both present, n = 3 gives "game(3).SGF"; a name without
    // extension gets the number at its end.
    const std::string stem = extension.empty() ? path : parts.RemoveExtension();
    for (int n = 2;; ++n) {
        const std::string candidate =
            stem + "(" + StrUtil::FromInt(n) + ")" + (extension.empty() ? "" : "." + extension);
        if (!FileSystem::Exists(candidate)) {
            return candidate;
        }
    }
}
