#include "games/results/ResultFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/FileSystem.h"
#include "foundation/files/NativeFile.h"
#include "foundation/files/Path.h"
#include "foundation/files/kinds/Kd6File.h"
#include "foundation/files/writing/FolderLock.h"
#include "foundation/files/writing/NewFileOwner.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "games/results/GameFiles.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr const char* kSetAsideMark = "_壊れていたファイル";

// Why a container that opened no list is no ranking file, in a sentence.
std::string WhyNotKd6(const std::string& path, const Kd6File& file)
{
    if (file.GetOpenFault() == Kd6File::OpenFault::NotOpened) {
        return GameFiles::WhyNotRead(path);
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

// Whether record n was last written empty: its entry, whole and pointing among the data lines,
// gives the length of an empty record's line ("n,0" and the line end), whatever its line holds
// now (bytes put in or taken out before it shift it).
bool WrittenEmpty(Kd6File& file, int n)
{
    Kd6IndexEntry entry;
    return file.ReadEntry(n, entry) && entry.used &&
           entry.position >= file.GetHeader().IndexEnd() && entry.capacity >= entry.length &&
           entry.length == static_cast<int>(std::to_string(n).size()) + 4;
}

// The old file kept whole under the name `aside`: linked there where the file system links
// files (the very file, with its owner and permissions), else copied, with its permissions.
bool SetAside(const std::string& path, const std::string& aside, int& error)
{
    const std::string native = TextCodec::ToNativePath(path);
    const std::string nativeAside = TextCodec::ToNativePath(aside);
    if (link(native.c_str(), nativeAside.c_str()) == 0) {
        return true;
    }
    if (!ReplacingFile::CopyFile(path, aside, &error)) {
        return false;
    }
    struct stat info {};
    if (stat(native.c_str(), &info) == 0) {
        (void)!chmod(nativeAside.c_str(), info.st_mode & 07777);
    }
    return true;
}

bool Unread(const std::vector<int>& unread, int row)
{
    return std::find(unread.begin(), unread.end(), row) != unread.end();
}

}  // namespace

ResultFile::ResultFile(std::string path, int /*capacity*/) : path(std::move(path)) {}

int ResultFile::PlaceOf(int entry, const std::vector<int>& unread)
{
    int place = 0;
    for (int taken = 0; taken < entry; ++taken) {
        do {
            ++place;
        } while (Unread(unread, place));
    }
    return place;
}

int ResultFile::EntryAt(int place, const std::vector<int>& unread)
{
    if (place < 1 || Unread(unread, place)) {
        return 0;
    }
    int entry = place;
    for (int row : unread) {
        entry -= row < place ? 1 : 0;
    }
    return entry;
}

std::string ResultFile::SetAsideName(const std::string& path)
{
    std::string whole = path;
    const std::string title = Path(whole).RemoveExtension();
    const std::string extension = path.substr(title.size());
    for (int n = 1; n < 100; ++n) {
        const std::string number = n == 1 ? "" : "(" + std::to_string(n) + ")";
        const std::string name = title + kSetAsideMark + number + extension;
        if (!FileSystem::Exists(name)) {
            return name;
        }
    }
    return std::string();
}

bool ResultFile::EnsureExists(int waitMilliseconds, int* error, std::string* why)
{
    int failed = 0;
    std::string words;
    bool made = FileSystem::Exists(path);
    if (!made) {
        FolderLock lock(path,
                        waitMilliseconds < 0 ? FolderLock::WaitMilliseconds() : waitMilliseconds);
        failed = lock.Error();
        made = lock.IsHeld() && MakeUnderLock(failed);
        words = made ? "" : lock.IsHeld() ? WriteFailure::Reason(path, failed) : lock.Reason();
    }
    if (error != nullptr) {
        *error = made ? 0 : failed;
    }
    if (why != nullptr) {
        *why = words.empty() && !made ? "ファイルを作れません。" : words;
    }
    return made;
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
    if (!file.Create(kReservedRecords + kListRecords, true)) {
        error = file.Error();
        return false;
    }
    NewFileOwner::TakeFolders(path);
    return true;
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
            why = WrittenEmpty(file, kReservedRecords + k) ? "" : file.GetLastError() + "。";
            text.clear();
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

// A missing file is made with no wait: another writer busy in the folder will make it, or
// this game's next write will.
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
    int error = 0;
    std::string why;
    if (!EnsureExists(0, &error, &why) && !FileSystem::Exists(path)) {
        notMade = error != EWOULDBLOCK;
        loadFailure = notMade ? why : "";
        return !notMade;
    }
    return ReadWhole(list, nullptr, loadFailure);
}

// Reading asks no more of the file than to be read: one the user may only read, or one on a
// disk that takes no writes, still gives its list to rank a result against.
bool ResultFile::ReadWhole(ResultList& list, std::vector<std::string>* played, std::string& why)
{
    Kd6File file(path);
    if (!file.Open(false)) {
        why = WhyNotKd6(path, file);
        return false;
    }
    std::vector<std::string> texts;
    ReadRows(file, list, texts);
    for (int n = kReservedRecords + kListRecords + 1; played != nullptr && n <= file.GetCount();
         ++n) {
        std::string text;
        if (file.TryRead(n, text)) {
            played->push_back(text);
        }
    }
    file.Close();
    return true;
}

bool ResultFile::SaveList(const ResultList& list)
{
    ResultList file;
    return Change(
        [&list](ResultList& held, int) {
            held = list;
            return true;
        },
        nullptr, file);
}

bool ResultFile::AppendResult(const ResultRecord& record)
{
    ResultList file;
    return Change([](ResultList&, int) { return false; }, &record, file);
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
        if (Unread(unreadRows, k)) {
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
// appended and the rows written. A file of fewer records than its list's last row (made
// elsewhere, or cut) first takes empty records up to there, so that a result appended after
// its last record is never a row of the list. False, with why in `edit`, when the copy refused
// a step.
bool ResultFile::EditCopy(const std::string& copy, const Merge& merge, const ResultRecord* appended,
                          ResultList& list, Edit& edit)
{
    Kd6File file(copy);
    if (!file.Open()) {
        edit.refusal = WhyNotKd6(path, file);
        return false;
    }
    std::vector<std::string> texts;
    ReadRows(file, list, texts);
    listRead = true;
    edit.merged = list;
    const int room = kListRecords - static_cast<int>(unreadRows.size());
    edit.changed = merge(edit.merged, room);
    edit.merged.CutTo(std::min(capacity, room));
    const int listEnd = kReservedRecords + kListRecords;
    bool ok = (!edit.changed && appended == nullptr) || file.GetCount() >= listEnd ||
              file.Write(listEnd, std::string());
    ok = ok && (appended == nullptr || file.Append(appended->ToText()));
    ok = ok && (!edit.changed || WriteRows(file, edit.merged, texts));
    if (!ok && !file.GetLastError().empty()) {
        edit.refusal = file.GetLastError() + "。";
    }
    ok = file.Close() && ok;
    edit.error = file.Error();
    edit.damaged = !ok && edit.error == 0 && !edit.refusal.empty();
    return ok;
}

// The folder's lock is held (or the file system has none) and the file is there: a change may
// be made. False, with why in failureReason, otherwise.
bool ResultFile::ReadyToChange(const FolderLock& lock)
{
    if (!lock.IsHeld()) {
        lockError = lock.Error();
        failureReason = lock.Reason();
        return false;
    }
    int error = 0;
    if (!MakeUnderLock(error)) {
        failureReason = WriteFailure::Reason(path, error);
        return false;
    }
    return true;
}

// Why a step failed is judged as it fails, from the error number of the call that failed; where
// none tells, the file and its disk as they are then (the copy still taking its room) decide.
bool ResultFile::Change(const Merge& merge, const ResultRecord* appended, ResultList& list,
                        bool trial)
{
    failureReason.clear();
    setAside.clear();
    rebuiltBecause.clear();
    wouldRebuild = false;
    lockError = 0;
    listRead = false;
    if (const int refused = ReplacingFile::RefusalOf(path)) {
        failureReason = WriteFailure::Reason(path, refused);
        return false;
    }
    const FolderLock lock(path, trial ? 0 : FolderLock::WaitMilliseconds());
    ReplacingFile work(path);
    if (!ReadyToChange(lock) || !work.OpenAsCopy()) {
        failureReason =
            failureReason.empty() ? WriteFailure::Reason(path, work.Error()) : failureReason;
        return false;
    }
    Edit edit;
    const bool edited = EditCopy(work.TemporaryPath(), merge, appended, list, edit);
    if (edited && (trial || (!edit.changed && appended == nullptr))) {
        work.Discard();
        return true;
    }
    if (edited && work.Commit()) {
        list = edit.changed ? edit.merged : list;
        return true;
    }
    work.Discard();
    wouldRebuild = !edited && edit.damaged && trial;
    if (!edited && edit.damaged && !trial) {
        return Rebuild(merge, appended, list, edit.refusal);
    }
    failureReason = WriteFailure::Reason(path, edit.error != 0 ? edit.error : work.Error());
    // A container that refused the change because of what it found (a damaged index, a record
    // too long) says so in its own words; a write the system refused has told its error number.
    if (failureReason.empty() || edit.damaged) {
        failureReason = edit.refusal;
    }
    return false;
}

// The file anew, from what its old version gives to read, with the change made. The old
// version is first set aside whole, under a name of its own beside the file, so that not a byte
// of it is lost; the new one then takes the file's place, its owner, group and permissions, in
// one step.
bool ResultFile::Rebuild(const Merge& merge, const ResultRecord* appended, ResultList& list,
                         const std::string& because)
{
    std::vector<std::string> played;
    listRead = ReadWhole(list, &played, failureReason);
    if (!listRead) {
        return false;
    }
    ResultList merged = list;
    const bool changed = merge(merged, kListRecords);
    merged.CutTo(std::min(capacity, kListRecords));
    int error = 0;
    ReplacingFile work(path);
    const std::string aside = SetAsideName(path);
    bool ok = !aside.empty() && work.Open();
    error = work.Error();
    ok = ok && WriteAnew(work.TemporaryPath(), merged, played, appended, error);
    ok = ok && SetAside(path, aside, error);
    const bool setAsideMade = ok;
    ok = ok && ReplacingFile::PutInPlace(work.TemporaryPath(), path, &error);
    if (!ok) {
        if (setAsideMade) {
            FileSystem::DeleteFile(aside);
        }
        // What kept the file from being made anew says more than the damage that asked for it.
        failureReason = WriteFailure::Reason(path, error);
        failureReason = failureReason.empty() ? because : failureReason;
        return false;
    }
    list = changed ? merged : list;
    unreadRows.clear();
    unreadReason.clear();
    setAside = aside;
    rebuiltBecause = because;
    return true;
}

// The new container is made where the working copy was named (the container is made whole
// beside its name and renamed onto it), then given the list and the results in order.
bool ResultFile::WriteAnew(const std::string& made, const ResultList& merged,
                           const std::vector<std::string>& played, const ResultRecord* appended,
                           int& error)
{
    Kd6File fresh(made);
    bool ok = fresh.Create(kReservedRecords + kListRecords, true) && fresh.Open();
    for (int k = 1; ok && k <= merged.GetCount(); ++k) {
        ok = fresh.Write(kReservedRecords + k, merged[k].ToText());
    }
    for (size_t i = 0; ok && i < played.size(); ++i) {
        ok = fresh.Append(played[i]);
    }
    ok = ok && (appended == nullptr || fresh.Append(appended->ToText()));
    ok = fresh.Close() && ok;
    error = fresh.Error();
    return ok;
}
