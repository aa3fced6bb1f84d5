/*
 * Keeps dated copies of one source file in a subfolder beside it and thins out old ones month by
 * month. Run passes today's date to RunOn, which collects this file's backups, sorts them, deletes
 * the surplus and then copies the source if today has no backup yet.
 */
#include "foundation/DatedBackup.h"

#include "foundation/Date.h"
#include "foundation/FileSystem.h"
#include "foundation/Path.h"
#include "foundation/StringArray.h"
#include "foundation/StringSorter.h"

namespace {

bool IsDigits(const std::string& text, size_t from, size_t count)
{
    // Checked first so that the loop stays inside the text; from is 0-based.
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

}  // namespace

std::string DatedBackup::BackupName(const std::string& day) const
{
    std::string path = source;
    std::string name = Path(path).GetTitle() + "_" + day;
    std::string extension = Path(path).GetExtension();
    return extension.empty() ? name : name + "." + extension;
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

bool DatedBackup::RunOn(const std::string& today)
{
    std::string path = source;
    const std::string title = Path(path).GetTitle();
    const std::string folder = BackupFolder();
    const std::string thisMonth = today.substr(0, 6);
    // The search pattern also finds the backups of a file whose title begins with this title
    // and "_"; only names of exactly this form are this file's own.
    const std::string extension = Path(path).GetExtension();
    StringArray found;
    FileSystem::ListFiles(folder, title + "_*." + extension, found);
    StringSorter sorter;
    for (int i = 1; i <= found.GetCount(); ++i) {
        const std::string& name = found[i];
        // The digit test comes first because it also proves the name long enough for substr, which
        // throws on a start beyond the end.
        if (IsDigits(name, title.size() + 1, 8) &&
            name == BackupName(name.substr(title.size() + 1, 8))) {
            sorter.Keys().Add(name);
        }
    }
    sorter.Sort();
    bool ok = FileSystem::CreateFolder(Path(path).GetDirectory(), subFolder);
    const size_t at = title.size() + 1;  // 0-based position of the date in a name
    const int n = sorter.GetCount();
    bool copyNeeded = true;
    for (int i = 1; i <= n; ++i) {
        const std::string& name = sorter.Keys()[sorter.Order(i)];
        std::string month = name.substr(at, 6);
        if (name.substr(at, 8) == today) {
            copyNeeded = false;
        }
        // Counts the names from this one to the last of its month. In ascending order with keep at
        // 2, three backups give 3, 2 and 1, so just the oldest goes.
        int run = 1;
        while (i + run <= n && sorter.Keys()[sorter.Order(i + run)].substr(at, 6) == month) {
            ++run;
        }
        int keep = month == thisMonth ? currentMonthCount : earlierMonthCount;
        if (run > keep) {
            // The call stands left of && so that it still runs after an earlier failure.
            ok = FileSystem::DeleteFileIn(folder, name) && ok;
        }
    }
    // A missing source skips the copy and does not by itself make the result false.
    if (copyNeeded && FileSystem::Exists(source)) {
        ok = FileSystem::CopyFile(source, folder + BackupName(today)) && ok;
    }
    return ok;
}
