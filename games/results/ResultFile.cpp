#include "games/results/ResultFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "foundation/files/FileSystem.h"
#include "foundation/files/NativeFile.h"
#include "foundation/files/kinds/Kd6File.h"
#include "foundation/files/writing/FolderLock.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"

namespace {

constexpr const char* kNoRoom = "読めない順位の記録を残すと、一覧に成績の入る場所がありません。";

// Why the file does not open for reading, in a sentence.
std::string WhyNotRead(const std::string& path)
{
    if (FILE* file = NativeFile::Open(path, "rb")) {
        std::fclose(file);
        return "ファイルを開けません。";
    }
    const int error = errno;
    if (error == EACCES || error == EPERM) {
        return "ファイルを読む許可がありません。";
    }
    const std::string reason = WriteFailure::Reason(path, 0);
    return reason.empty() ? "ファイルを開けません。" : reason;
}

// Why a container that opened no list is no ranking file, in a sentence.
std::string WhyNotKd6(const std::string& path, const Kd6File& file)
{
    if (file.GetOpenFault() == Kd6File::OpenFault::NotOpened) {
        return WhyNotRead(path);
    }
    if (FILE* opened = NativeFile::Open(path, "rb")) {
        const bool empty = std::fgetc(opened) == EOF;
        std::fclose(opened);
        if (empty) {
            return "ファイルが空です（0 バイト）。";
        }
    }
    return file.GetLastError() + "。";
}

}  // namespace

ResultFile::ResultFile(std::string path, int /*capacity*/) : path(std::move(path)) {}

bool ResultFile::EnsureExists()
{
    if (FileSystem::Exists(path)) {
        return true;
    }
    FolderLock lock(path);
    int error = lock.Error();
    return lock.IsHeld() && MakeUnderLock(error);
}

// Another writer may have made the file since it was found missing: it is looked for again
// under the lock, so that one writer's new file never replaces another's results.
bool ResultFile::MakeUnderLock(int& error)
{
    error = 0;
    if (FileSystem::Exists(path)) {
        return true;
    }
    Kd6File file(path);
    return file.Create(kReservedRecords + kListRecords, true);
}

// Every row is read, also past the first empty one, so that a change knows every row it must
// leave as it is; the list ends at its first empty row.
void ResultFile::ReadRows(Kd6File& file, ResultList& list, std::vector<std::string>& texts)
{
    list.Clear();
    unreadRows.clear();
    unreadReason.clear();
    texts.assign(kListRecords + 1, std::string());
    bool ended = false;
    for (int k = 1; k <= kListRecords && kReservedRecords + k <= file.GetCount(); ++k) {
        std::string& text = texts[static_cast<size_t>(k)];
        std::string why;
        if (!file.TryRead(kReservedRecords + k, text)) {
            why = file.GetLastError() + "。";
        } else if (!StrUtil::IsBlank(text) && !TaggedFields::ReadsToEnd(text)) {
            why = "成績の記録が壊れています。";
        }
        if (!why.empty()) {
            unreadRows.push_back(k);
            if (unreadReason.empty()) {
                unreadReason = why;
            }
            continue;
        }
        ended = ended || StrUtil::IsBlank(text);
        if (!ended) {
            ResultRecord record;
            record.FromText(text);
            list.Add(record);
        }
    }
}

bool ResultFile::LoadList(ResultList& list)
{
    list.Clear();
    unreadRows.clear();
    unreadReason.clear();
    loadFailure.clear();
    notMade = false;
    if (StrUtil::IsBlank(path)) {
        notMade = true;
        loadFailure = "ファイルの名前がありません。";
        return false;
    }
    if (!EnsureExists() && !FileSystem::Exists(path)) {
        notMade = true;
        loadFailure = WriteFailure::Reason(path, 0);
        if (loadFailure.empty()) {
            loadFailure = "ファイルを作れません。";
        }
        return false;
    }
    // Reading asks no more of the file than to be read: one the user may only read, or one on
    // a disk that takes no writes, still gives its list to rank a result against.
    Kd6File file(path);
    if (!file.Open(false)) {
        loadFailure = WhyNotKd6(path, file);
        return false;
    }
    std::vector<std::string> texts;
    ReadRows(file, list, texts);
    file.Close();
    return true;
}

bool ResultFile::SaveList(const ResultList& list)
{
    ResultList file;
    return Change(
        [&list](ResultList& held) {
            held = list;
            return true;
        },
        nullptr, file);
}

bool ResultFile::AppendResult(const ResultRecord& record)
{
    ResultList file;
    return Change([](ResultList&) { return false; }, &record, file);
}

// The state that WriteFailure judges a failed write by is the state that would make this one
// fail: a file that only reads, a folder or a disk that takes no working copy.
std::string ResultFile::Refusal() const
{
    return WriteFailure::Reason(path, 0);
}

// The list's entries take the rows that read, in rank order; a row that did not read keeps its
// bytes. Rows whose text stays are not written again.
bool ResultFile::WriteRows(Kd6File& file, const ResultList& list,
                           const std::vector<std::string>& texts)
{
    int entry = 0;
    for (int k = 1; k <= kListRecords && entry < list.GetCount(); ++k) {
        if (std::find(unreadRows.begin(), unreadRows.end(), k) != unreadRows.end()) {
            continue;
        }
        const std::string text = list[++entry].ToText();
        if ((kReservedRecords + k > file.GetCount() || text != texts[static_cast<size_t>(k)]) &&
            !file.Write(kReservedRecords + k, text)) {
            return false;
        }
    }
    return true;
}

// The change made on the working copy: the file's list read from it, merged, the result
// appended and the rows written. False, with why in `edit`, when the copy refused a step.
bool ResultFile::EditCopy(const std::string& copy, const Merge& merge, const ResultRecord* appended,
                          ResultList& list, Edit& edit)
{
    Kd6File file(copy);
    bool ok = file.Open();
    if (!ok) {
        edit.refusal = WhyNotKd6(path, file);
        return false;
    }
    std::vector<std::string> texts;
    ReadRows(file, list, texts);
    listRead = true;
    edit.merged = list;
    edit.changed = merge(edit.merged);
    // Rows that do not read keep their bytes: the list may not take the room they hold.
    const int room = kListRecords - static_cast<int>(unreadRows.size());
    if (edit.changed && !unreadRows.empty() && edit.merged.GetCount() > room) {
        ok = false;
        edit.refusal = kNoRoom;
    }
    edit.merged.CutTo(std::min(capacity, kListRecords));
    ok = ok && (appended == nullptr || file.Append(appended->ToText()));
    ok = ok && (!edit.changed || WriteRows(file, edit.merged, texts));
    if (!ok && edit.refusal.empty() && !file.GetLastError().empty()) {
        edit.refusal = file.GetLastError() + "。";
    }
    ok = file.Close() && ok;
    edit.error = file.Error();
    return ok;
}

// Why a step failed is judged as it fails, from the error number of the call that failed; where
// none tells, the file and its disk as they are then (the copy still taking its room) decide.
bool ResultFile::Change(const Merge& merge, const ResultRecord* appended, ResultList& list,
                        bool trial)
{
    failureReason.clear();
    listRead = false;
    if (const int refused = ReplacingFile::RefusalOf(path)) {
        failureReason = WriteFailure::Reason(path, refused);
        return false;
    }
    FolderLock lock(path);
    int error = lock.Error();
    if (!lock.IsHeld() || !MakeUnderLock(error)) {
        failureReason = WriteFailure::Reason(path, error);
        return false;
    }
    ReplacingFile work(path);
    if (!work.OpenAsCopy()) {
        failureReason = WriteFailure::Reason(path, work.Error());
        return false;
    }
    Edit edit;
    const bool edited = EditCopy(work.TemporaryPath(), merge, appended, list, edit);
    if (edited && (trial || (!edit.changed && appended == nullptr))) {
        work.Discard();
        return true;
    }
    if (edited && work.Commit()) {
        if (edit.changed) {
            list = edit.merged;
        }
        return true;
    }
    work.Discard();
    failureReason = WriteFailure::Reason(path, edit.error != 0 ? edit.error : work.Error());
    // A container that refused the change because of what it found (a damaged index, a record
    // too long) says so in its own words; a write the system refused has told its error number.
    if (failureReason.empty()) {
        failureReason = edit.refusal;
    }
    return false;
}
