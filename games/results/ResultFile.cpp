#include "games/results/ResultFile.h"

#include <cstdio>

#include "foundation/files/FileSystem.h"
#include "foundation/files/Kd6File.h"
#include "foundation/files/ReplacingFile.h"
#include "foundation/files/WriteFailure.h"
#include "foundation/text/StrUtil.h"
#include "games/results/ResultList.h"
#include "platform/text/TextCodec.h"

namespace {

// The copy that is changed and then put in the file's place.
std::string WorkingCopyPath(const std::string& path)
{
    return path + ".tmp";
}

}  // namespace

ResultFile::ResultFile(std::string path, int /*capacity*/) : path(std::move(path)) {}

bool ResultFile::EnsureExists()
{
    if (FileSystem::Exists(path)) {
        return true;
    }
    Kd6File file(path);
    return file.Create(kReservedRecords + kListRecords, true);
}

bool ResultFile::LoadList(ResultList& list)
{
    list.Clear();
    EnsureExists();
    if (!FileSystem::Exists(path)) {
        return true;  // nothing there to keep
    }
    // Reading asks no more of the file than to be read: one the user may only read, or one on
    // a disk that takes no writes, still gives its list to rank a result against.
    Kd6File file(path);
    if (!file.Open(false)) {
        return false;
    }
    for (int k = 1; k <= kListRecords; ++k) {
        const std::string text = file.Read(kReservedRecords + k);
        if (StrUtil::IsBlank(text)) {
            break;
        }
        ResultRecord record;
        record.FromText(text);
        list.Add(record);
    }
    file.Close();
    return true;
}

bool ResultFile::SaveList(const ResultList& list)
{
    return Change([&list](Kd6File& file) {
        bool ok = true;
        for (int k = 1; k <= list.GetCount() && k <= kListRecords; ++k) {
            ok = file.Write(kReservedRecords + k, list[k].ToText()) && ok;
        }
        return ok;
    });
}

bool ResultFile::AppendResult(const ResultRecord& record)
{
    return Change([&record](Kd6File& file) { return file.Append(record.ToText()); });
}

// The state that WriteFailure judges a failed write by is the state that would make this one
// fail: a file that only reads, a folder or a disk that takes no working copy.
std::string ResultFile::Refusal() const
{
    return WriteFailure::Reason(path, 0);
}

// Why a step failed is judged as it fails, from the error number of the call that failed; where
// none tells, the file and its disk as they are then (the copy still taking its room) decide.
bool ResultFile::Change(const std::function<bool(Kd6File&)>& change)
{
    failureReason.clear();
    if (const int refused = ReplacingFile::RefusalOf(path)) {
        failureReason = WriteFailure::Reason(path, refused);
        return false;
    }
    if (!EnsureExists()) {
        failureReason = WriteFailure::Reason(path, 0);
        return false;
    }
    const std::string copy = WorkingCopyPath(path);
    int error = 0;
    if (!FileSystem::CopyFile(path, copy, &error)) {
        failureReason = WriteFailure::Reason(path, error);
        return false;
    }
    bool ok = false;
    std::string refusal;
    {
        Kd6File file(copy);
        ok = file.Open();
        ok = ok && change(file);
        ok = file.Close() && ok;
        refusal = file.GetLastError();
        error = file.Error();
    }
    if (ok && ReplacingFile::PutInPlace(copy, path, &error)) {
        return true;
    }
    failureReason = WriteFailure::Reason(path, error);
    // A container that refused the change because of what it found (a damaged index, a record
    // too long) says so in its own words; a write the system refused has told its error number.
    if (!ok && failureReason.empty() && !refusal.empty()) {
        failureReason = refusal + "。";
    }
    std::remove(TextCodec::ToNativePath(copy).c_str());
    return false;
}
