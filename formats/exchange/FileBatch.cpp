#include "formats/exchange/FileBatch.h"

#include "foundation/containers/MemoryBlock.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/Path.h"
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
        MemoryBlock::PreferLargePages(records.data(), records.capacity() * sizeof(GameRecord));
    }
}

void FileBatch::ShowFileNumber(int number, int count)
{
    const uint32_t now = System::TickCount();
    if (number <= 1 || number >= count || now - progressShownAt_ >= kProgressInterval) {
        progress.SetInt(number);
        progressShownAt_ = now;
    }
}

std::string FileBatch::FreePath(const std::string& path, int* added)
{
    if (added != nullptr) {
        *added = 0;
    }
    if (!FileSystem::Exists(path)) {
        return path;
    }
    std::string copy = path;
    Path parts(copy);
    const std::string extension = parts.GetExtension();
    const std::string stem = extension.empty() ? path : parts.RemoveExtension();
    for (int n = 2;; ++n) {
        const std::string candidate =
            stem + "(" + StrUtil::FromInt(n) + ")" + (extension.empty() ? "" : "." + extension);
        if (!FileSystem::Exists(candidate)) {
            if (added != nullptr) {
                *added = n;
            }
            return candidate;
        }
    }
}
