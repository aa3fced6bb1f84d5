#pragma once

#include <string>

#include "foundation/text/StringArray.h"

// The dated copies of a file kept in a folder beside it: title + "_" + YYYYMMDD + "." +
// extension, at most one a day, the latest few of each month kept. A title too long for such a
// name in the backup folder is shortened in it (NameLimit::Shortened: its start, cut between
// characters, and a hash of it), the same way for every day, so that the backups of a file
// whose name the folder takes are made, found and pruned like any other.
//
// Run copies the file as it lies on disk, so a saver calls it before it replaces the file:
// the day's backup then holds the version from before the day's first save.
class DatedBackup {
public:
    int currentMonthCount = 1;  // backups of the current month that survive
    int earlierMonthCount = 1;  // backups of each earlier month that survive
    std::string subFolder;      // name of the backup folder beside the source
    std::string source;         // full path of the file to back up
    // After a Run that failed: why, in WriteFailure's words for the backup it could not make,
    // or that the file could not be read or an old backup could not be deleted.
    std::string failureReason;

    // Removes the leftovers of killed backup copies (RemoveLeftovers) and the surplus backups,
    // and makes today's backup unless there is one. Only this source's own backups are touched (its
    // exact title, "_", eight digits, its extension), never those of another file whose title
    // begins alike. False when the backup folder could not be made, a surplus backup could not be
    // deleted or the copy failed; a missing source is not a failure (there is nothing to keep yet).
    bool Run();
    // Run as on the given day, YYYYMMDD.
    bool RunOn(const std::string& today);

    // The backup name of the source for a day: title_YYYYMMDD.extension, with the title (and,
    // past all reason, the extension) shortened where the name and the end of the working copy
    // that makes it (ReplacingFile::kTemporaryEnd) would pass the backup folder's limit.
    std::string BackupName(const std::string& day) const;
    // The folder the backups lie in, ending with "/".
    std::string BackupFolder() const;
    // This source's own backups (bare names), oldest first.
    StringArray ListBackups() const;
    // Removes the temporary files that killed copies of this source's backups left in the
    // backup folder (whatever their day), and nothing else; returns how many were removed.
    int RemoveLeftovers() const;

private:
    // The title and the extension as the backups' names hold them.
    struct NameParts {
        std::string title;
        std::string extension;
    };
    NameParts Parts() const;
    // The search pattern of this source's backups, with `after` at its end.
    std::string Pattern(const NameParts& parts, const std::string& after) const;
    // Whether a bare name is one of this source's backups: title_YYYYMMDD.extension exactly.
    bool IsOwnBackup(const std::string& name) const;
    // Deletes all but the latest backups of each month; false when a delete failed.
    bool Prune(const StringArray& names, const std::string& thisMonth) const;
};
