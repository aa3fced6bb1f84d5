#include "foundation/files/writing/DatedBackup.h"

#include "foundation/files/FileSystem.h"
#include "foundation/files/Path.h"
#include "foundation/files/writing/NameLimit.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StringArray.h"
#include "foundation/text/StringSorter.h"
#include "foundation/values/Date.h"
#include "platform/text/TextCodec.h"

namespace {

bool IsDigits(const std::string& text, size_t from, size_t count)
{
    if (from + count > text.size()) {
        return false;
    }
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// The extension of the file name alone: a full stop in a folder name is no extension.
std::string ExtensionOf(const std::string& source)
{
    std::string path = source;
    std::string name = Path(path).GetFileName();
    return Path(name).GetExtension();
}

}  // namespace

// A name too long for the backup folder keeps the date and the extension whole and gives up
// the end of the title; only an extension that leaves no room for a title of a hash alone is
// cut as well.
DatedBackup::NameParts DatedBackup::Parts() const
{
    std::string path = source;
    NameParts parts{Path(path).GetTitle(), ExtensionOf(source)};
    const size_t limit = NameLimit::OfFolder(TextCodec::ToNativePath(BackupFolder()));
    const size_t fixed = ReplacingFile::kTemporaryEnd + std::string("_YYYYMMDD").size();
    const size_t shortest = NameLimit::kHashDigits + 1;  // a shortened title of a hash alone
    if (limit < fixed + shortest + 2) {
        return parts;
    }
    const size_t room = limit - fixed;  // for the title and ".extension"
    const std::string title = TextCodec::ToNativePath(parts.title);
    std::string extension =
        parts.extension.empty() ? std::string() : "." + TextCodec::ToNativePath(parts.extension);
    if (title.size() + extension.size() <= room) {
        return parts;
    }
    if (extension.size() + shortest > room) {
        extension = NameLimit::CutNative(extension, room - shortest);
        parts.extension =
            extension.empty() ? std::string() : TextCodec::FromNativePath(extension.substr(1));
    }
    parts.title = TextCodec::FromNativePath(NameLimit::Shortened(title, room - extension.size()));
    return parts;
}

std::string DatedBackup::Pattern(const NameParts& parts, const std::string& after) const
{
    return parts.title + "_*" + (parts.extension.empty() ? "" : ".") + parts.extension + after;
}

std::string DatedBackup::BackupName(const std::string& day) const
{
    const NameParts parts = Parts();
    const std::string name = parts.title + "_" + day;
    return parts.extension.empty() ? name : name + "." + parts.extension;
}

std::string DatedBackup::BackupFolder() const
{
    std::string path = source;
    return Path(path).GetDirectory() + subFolder + "/";
}

bool DatedBackup::Run()
{
    Date today;
    today.SetToday();
    return RunOn(today.ToText());
}

StringArray DatedBackup::ListBackups() const
{
    // The search pattern also finds the backups of a file whose title begins with this title
    // and "_"; only names of exactly this form are this file's own.
    StringArray found;
    FileSystem::ListFiles(BackupFolder(), Pattern(Parts(), ""), found);
    StringSorter sorter;
    for (int i = 1; i <= found.GetCount(); ++i) {
        if (IsOwnBackup(found[i])) {
            sorter.Keys().Add(found[i]);
        }
    }
    sorter.Sort();
    StringArray names;
    for (int i = 1; i <= sorter.GetCount(); ++i) {
        names.Add(sorter.Keys()[sorter.Order(i)]);
    }
    return names;
}

bool DatedBackup::IsOwnBackup(const std::string& name) const
{
    const size_t at = Parts().title.size() + 1;
    return IsDigits(name, at, 8) && name == BackupName(name.substr(at, 8));
}

// A copy killed midway leaves "title_YYYYMMDD.ext" + the temporary mark + six characters (a
// backup's name leaves room for them); the next day's backup has another name, so its own copy
// would never sweep it.
int DatedBackup::RemoveLeftovers() const
{
    const std::string mark = ReplacingFile::kTemporaryMark;
    StringArray found;
    FileSystem::ListFiles(BackupFolder(), Pattern(Parts(), mark + "*"), found);
    StringArray swept;
    int removed = 0;
    for (const std::string& name : found) {
        const std::string backup = name.substr(0, name.rfind(mark));
        if (IsOwnBackup(backup) && swept.Find(backup) == 0) {
            swept.Add(backup);
            removed += ReplacingFile::RemoveLeftovers(BackupFolder() + backup);
        }
    }
    return removed;
}

bool DatedBackup::Prune(const StringArray& names, const std::string& thisMonth) const
{
    const size_t at = Parts().title.size() + 1;  // 0-based position of the date
    const int n = names.GetCount();
    bool ok = true;
    for (int i = 1; i <= n; ++i) {
        // run: the backups of this name's month from this one to the month's last.
        const std::string month = names[i].substr(at, 6);
        int run = 1;
        while (i + run <= n && names[i + run].substr(at, 6) == month) {
            ++run;
        }
        int keep = month == thisMonth ? currentMonthCount : earlierMonthCount;
        if (run > keep) {
            ok = FileSystem::DeleteFileIn(BackupFolder(), names[i]) && ok;
        }
    }
    return ok;
}

bool DatedBackup::RunOn(const std::string& today)
{
    failureReason.clear();
    RemoveLeftovers();
    const StringArray names = ListBackups();
    std::string path = source;
    const std::string backup = BackupFolder() + BackupName(today);
    const bool folderMade = FileSystem::CreateFolder(Path(path).GetDirectory(), subFolder);
    const bool pruned = Prune(names, today.substr(0, 6));
    int error = 0;
    const bool copied = names.Find(BackupName(today)) != 0 || !FileSystem::Exists(source) ||
                        ReplacingFile::CopyFile(source, backup, &error);
    if (!copied && error == 0 && folderMade) {
        failureReason = "元のファイルを読めませんでした。";
    } else if (!copied || !folderMade) {
        failureReason = WriteFailure::Reason(backup, error);
    } else if (!pruned) {
        failureReason = "古いバックアップを削除できませんでした。";
    }
    return folderMade && pruned && copied;
}
