/*
 * Reads the whole folder into a sorted list at FindFirst, then steps an index through it. After
 * FindFirst the index still stands before the first entry, so Next must be called once before the
 * getters describe anything; until then the name is empty and the flags are false.
 */
#include "foundation/files/FileFinder.h"

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

#include "foundation/files/FileSystem.h"
#include "platform/text/TextCodec.h"

bool FileFinder::FindFirst()
{
    Close();
    std::string native = TextCodec::ToNativePath(folder);
    DIR* dir = native.empty() ? nullptr : opendir(native.c_str());
    if (dir == nullptr) {
        return false;
    }
    while (dirent* d = readdir(dir)) {
        // A name without a Shift-JIS form comes in TextCodec's path escape, never dropped.
        std::string name = TextCodec::FromNativePath(d->d_name);
        if (!FileSystem::MatchesPattern(name, pattern)) {
            continue;
        }
        Entry e;
        e.name = name;
        std::string full = native + (native.back() == '/' ? "" : "/") + d->d_name;
        struct stat st {};
        // lstat looks at the link itself. The second stat follows it and refills st, so a link to
        // a folder counts as both link and directory, while a broken link is no directory.
        if (lstat(full.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            e.link = true;
            e.directory = stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        } else {
            // If lstat failed, st is still zeroed and the entry counts as no directory.
            e.directory = S_ISDIR(st.st_mode);
        }
        entries_.push_back(e);
    }
    closedir(dir);
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return !entries_.empty();
}

bool FileFinder::Next()
{
    if (index_ + 1 < int(entries_.size())) {
        ++index_;
    }
    // With two entries, the first call reaches index 0 and returns true, the second reaches index
    // 1 and returns false. Further calls stay on the last entry.
    return index_ + 1 < int(entries_.size());
}

void FileFinder::Close()
{
    entries_.clear();
    index_ = -1;
}

std::string FileFinder::GetFileName() const
{
    return index_ >= 0 ? entries_[size_t(index_)].name : std::string();
}

std::string FileFinder::GetFilePath() const
{
    std::string base = folder;
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base + GetFileName();
}

bool FileFinder::IsDirectory() const
{
    return index_ >= 0 && entries_[size_t(index_)].directory;
}

bool FileFinder::IsDots() const
{
    std::string name = GetFileName();
    return name == "." || name == "..";
}

bool FileFinder::IsLink() const
{
    return index_ >= 0 && entries_[size_t(index_)].link;
}
