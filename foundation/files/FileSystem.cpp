/*
 * Converts the program's Shift-JIS paths to native ones, calls the system and converts the names
 * it returns. The existence checks and ListFiles share one path: EntriesOf reads a folder
 * completely, KindOf classifies each entry and MatchesPattern tests its name. A path that converts
 * to an empty text is treated as a failure or an empty folder before any system call is made.
 */
#include "foundation/files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/Path.h"
#include "foundation/text/StringArray.h"
#include "platform/text/TextCodec.h"

namespace {

// The text cut into characters, ASCII letters folded to upper case. A name's escaped
// character (TextCodec's path escape) is one character, as the system's name has it.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size();) {
        // Stepping by whole characters keeps the second byte of a double-byte character from being
        // taken for a letter or a wildcard.
        const size_t length = TextCodec::PathCharEnd(text, i) - i;
        std::string c = text.substr(i, length);
        if (length == 1 && c[0] >= 'a' && c[0] <= 'z') {
            c[0] = static_cast<char>(c[0] - 'a' + 'A');
        }
        chars.push_back(c);
        i += length;
    }
    return chars;
}

// Other also stands for an entry that can't be looked up, such as a broken link when links are
// followed.
enum class EntryKind { File, Folder, Other };

EntryKind KindOf(const std::string& nativePath, bool followLinks)
{
    struct stat info {};
    int result = followLinks ? stat(nativePath.c_str(), &info) : lstat(nativePath.c_str(), &info);
    if (result != 0) {
        return EntryKind::Other;
    }
    if (S_ISDIR(info.st_mode)) {
        return EntryKind::Folder;
    }
    return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

struct FolderEntry {
    std::string name;  // Shift-JIS
    std::string nativePath;
};

// The entries of a folder other than "." and "..", in the order the folder yields them. A name
// without a Shift-JIS form is carried in TextCodec's path escape.
std::vector<FolderEntry> EntriesOf(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    std::string native = TextCodec::ToNativePath(folder);
    DIR* dir = native.empty() ? nullptr : opendir(native.c_str());
    if (dir == nullptr) {
        return entries;
    }
    // The entry names are appended directly to this text below.
    if (native.back() != '/') {
        native += '/';
    }
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        entries.push_back(FolderEntry{TextCodec::FromNativePath(name), native + name});
    }
    closedir(dir);
    return entries;
}

std::string WithSeparator(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// Depth-first search that tests an entry before looking inside it. The sub-folder's own name need
// not match the pattern. The depth starts at 0, and folders at depth 64 are still read but not
// descended from.
bool EntryExists(const std::string& folder, const std::string& pattern, EntryKind wanted,
                 bool recursive, int depth)
{
    for (const FolderEntry& entry : EntriesOf(folder)) {
        // Links are followed here, so a link to a file counts as a file.
        EntryKind kind = KindOf(entry.nativePath, true);
        if (kind == wanted && FileSystem::MatchesPattern(entry.name, pattern)) {
            return true;
        }
        // Linked folders are not followed, so a link loop cannot make the search endless.
        if (recursive && depth < 64 && KindOf(entry.nativePath, false) == EntryKind::Folder &&
            EntryExists(WithSeparator(folder) + entry.name + "/", pattern, wanted, true,
                        depth + 1)) {
            return true;
        }
    }
    return false;
}

// The folder of the running program, from the system's link to the executable.
std::string ModuleFolder()
{
    std::string native(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", native.data(), native.size());
    if (length <= 0) {
        return std::string();
    }
    // readlink writes no terminating null; its result alone tells where the path ends.
    native.resize(static_cast<size_t>(length));
    // Cuts after the last slash: "/opt/app/game" becomes "/opt/app/".
    native.erase(native.rfind('/') + 1);
    return TextCodec::FromNativePath(native);
}

}  // namespace

bool FileSystem::Exists(const std::string& path)
{
    std::string native = TextCodec::ToNativePath(path);
    struct stat info {};
    return !native.empty() && stat(native.c_str(), &info) == 0;
}

std::string FileSystem::GetProgramFolder()
{
    std::string folder = ModuleFolder();
    Path(folder).ToProgramFolder();
    return folder;
}

std::string FileSystem::GetProgramSubFolder(const std::string& name)
{
    std::string folder = GetProgramFolder() + name;
    Path(folder).AddBackslash();
    return folder;
}

bool FileSystem::FileExists(const std::string& folder, const std::string& name, bool recursive)
{
    return EntryExists(folder, name, EntryKind::File, recursive, 0);
}

bool FileSystem::FolderExists(const std::string& folder, const std::string& name, bool recursive)
{
    return EntryExists(folder, name, EntryKind::Folder, recursive, 0);
}

bool FileSystem::CreateFolder(const std::string& folder, const std::string& name, int* error)
{
    std::string native = TextCodec::ToNativePath(folder + name);
    // No system call has failed here, so error is left untouched.
    if (native.empty()) {
        return false;
    }
    if (mkdir(native.c_str(), 0777) == 0) {
        return true;
    }
    // Saved at once, because the stat inside KindOf may overwrite errno.
    const int failed = errno;
    // EEXIST alone doesn't say what has the name; a folder, or a link to one, counts as success.
    if (failed == EEXIST && KindOf(native, true) == EntryKind::Folder) {
        return true;
    }
    if (error != nullptr) {
        *error = failed;
    }
    return false;
}

bool FileSystem::DeleteFile(const std::string& path, int* error)
{
    std::string native = TextCodec::ToNativePath(path);
    if (native.empty()) {
        return false;
    }
    // A file that was already missing meets the promise that it is gone afterwards.
    if (unlink(native.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    if (error != nullptr) {
        *error = errno;
    }
    return false;
}

bool FileSystem::DeleteFileIn(const std::string& folder, const std::string& name)
{
    return DeleteFile(folder + name);
}

void FileSystem::ListFiles(const std::string& folder, const std::string& pattern,
                           StringArray& names)
{
    for (const FolderEntry& entry : EntriesOf(folder)) {
        if (KindOf(entry.nativePath, true) == EntryKind::File &&
            MatchesPattern(entry.name, pattern)) {
            names.Add(entry.name);
        }
    }
}

bool FileSystem::MatchesPattern(const std::string& name, const std::string& pattern)
{
    // Matched as ordinary text, this pattern would demand a dot and miss a name such as "README".
    if (pattern == "*.*") {
        return true;
    }
    std::vector<std::string> n = Characters(name);
    std::vector<std::string> p = Characters(pattern);
    // Greedy matching with one back-track point: the last "*" and where its run ends.
    size_t ni = 0, pi = 0, starAt = std::string::npos, runEnd = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == "*") {
            // The star first takes an empty run; the branch that backtracks lengthens it when the
            // rest doesn't fit.
            starAt = pi++;
            runEnd = ni;
        } else if (pi < p.size() && (p[pi] == "?" || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (starAt != std::string::npos) {
            // Gives the last star one more character and retries the pattern after it. For "ab1b"
            // and "*b", the star first grows over "a", "b" matches too early, and it grows on over
            // "ab1" until the final "b" fits. Earlier stars never need another try, since the last
            // one can take up whatever they would.
            pi = starAt + 1;
            ni = ++runEnd;
        } else {
            return false;
        }
    }
    // Stars left over at the end match an empty run, so "a*" accepts "a"; anything else left over
    // means no match.
    while (pi < p.size() && p[pi] == "*") {
        ++pi;
    }
    return pi == p.size();
}
