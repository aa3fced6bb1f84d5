#include "foundation/files/writing/ReplacingFile.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/FileAccessHooks.h"
#include "foundation/files/NativeFile.h"
#include "foundation/files/writing/NameLimit.h"
#include "foundation/files/writing/NewFileOwner.h"
#include "platform/text/TextCodec.h"

namespace {

// Gives the new copy of the file at `nativePath` the old file's owner, group and permissions, so
// that a file shared through a group stays writable for the group's other members, and a user's
// file that the administrator saved stays the user's; a new file takes the writer's mask. The
// owner and group go first, since changing them may clear the set-id bits that the mode then
// puts back. An owner or group the writer may not give (only the administrator gives a file
// away; others give only a group they are a member of) is left as the system made it: the file
// is then the writer's, in the old group where the writer may give that. A new file is the
// writer's, or the folder owner's where the administrator makes it in a user's folder
// (NewFileOwner). Returns the error number of a mode that could not be set, or 0.
int KeepOwnershipOf(int fd, const std::string& nativePath)
{
    struct stat old {};
    if (stat(nativePath.c_str(), &old) != 0) {
        NewFileOwner::TakeFolders(fd, nativePath);
        mode_t mask = umask(0);
        umask(mask);
        return fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    }
    struct stat made {};
    if (fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        if (made.st_uid == old.st_uid || fchown(fd, old.st_uid, old.st_gid) != 0) {
            if (made.st_gid != old.st_gid) {
                (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
            }
        }
    }
    return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

void SyncFolderOf(const std::string& nativePath)
{
    int fd = open(NativeFile::FolderOf(nativePath).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

std::string NameOf(const std::string& nativePath)
{
    const std::string::size_type slash = nativePath.rfind('/');
    return slash == std::string::npos ? nativePath : nativePath.substr(slash + 1);
}

// The start of the temporary names of the file named `name` (native) in a folder that takes
// names of at most `limit` bytes: the name itself, or where the mark and the letters would
// make a name too long, the name shortened with a hash of it, so that every temporary name
// fits and still leads back to its file alone.
std::string TemporaryStem(const std::string& name, size_t limit)
{
    constexpr size_t end = ReplacingFile::kTemporaryEnd;
    return NameLimit::Shortened(name, limit > end ? limit - end : 0);
}

// The name of a temporary file of the file named `name`: its stem, the mark and the six
// letters or digits that mkstemp puts in.
bool IsTemporaryOf(const std::string& entry, const std::string& name, size_t limit)
{
    const std::string prefix = TemporaryStem(name, limit) + ReplacingFile::kTemporaryMark;
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// Why the existing file may not be written: EACCES for a file its owner protected, else the
// error number of the access check (EROFS on a disk mounted read-only); 0 when it may be, or
// when there is no such file.
int ReadOnlyError(const std::string& native)
{
    struct stat info {};
    if (native.empty() || stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    // The mode is looked at as well as the access check: the administrator passes the check
    // on every file, yet a file without any write permission is one its owner protected.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return EACCES;
    }
    if (const int refused = FileAccessHooks::Refusal(native, true)) {
        return refused;
    }
    return access(native.c_str(), W_OK) == 0 ? 0 : errno;
}

// Removes the file unless a save still running holds it.
bool RemoveUnlessHeld(const std::string& nativePath)
{
    const int fd = open(nativePath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    const bool removed = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(nativePath.c_str()) == 0;
    close(fd);
    return removed;
}

// The sweep of RemoveLeftovers on a native path.
int RemoveLeftoversNative(const std::string& native)
{
    const std::string name = NameOf(native);
    if (native.empty() || name.empty()) {
        return 0;
    }
    const std::string folder = NativeFile::FolderOf(native);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return 0;
    }
    const size_t limit = NameLimit::OfFolder(folder);
    int removed = 0;
    while (dirent* entry = readdir(dir)) {
        if (IsTemporaryOf(entry->d_name, name, limit) &&
            RemoveUnlessHeld(folder + entry->d_name)) {
            ++removed;
        }
    }
    closedir(dir);
    return removed;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path, Sweep sweep)
    : path_(std::move(path)), nativePath_(TextCodec::ToNativePath(path_)), sweep_(sweep)
{
}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

bool ReplacingFile::Open()
{
    Discard();
    failed_ = false;
    error_ = 0;
    if (nativePath_.empty()) {
        return false;
    }
    if (nativePath_.back() == '/') {
        error_ = EISDIR;
        return false;
    }
    if (const int refused = ReadOnlyError(nativePath_)) {
        error_ = refused;
        return false;
    }
    if (FileAccessHooks::OnReadOnlyDisk(nativePath_)) {
        error_ = EROFS;
        return false;
    }
    // A name the folder cannot take is refused before anything is made.
    const std::string name = NameOf(nativePath_);
    const size_t limit = NameLimit::OfFolder(NativeFile::FolderOf(nativePath_));
    if (name.size() > limit) {
        error_ = ENAMETOOLONG;
        return false;
    }
    if (sweep_ == Sweep::Leftovers) {
        RemoveLeftoversNative(nativePath_);
    }
    std::string pattern = nativePath_.substr(0, nativePath_.size() - name.size()) +
                          TemporaryStem(name, limit) + kTemporaryMark + "XXXXXX";
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    // The lock tells RemoveLeftovers that this save is alive; it ends with the process.
    flock(fd, LOCK_EX | LOCK_NB);
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
        error_ = errno;
        close(fd);
        unlink(pattern.c_str());
        return false;
    }
    tempPath_ = pattern;
    return true;
}

// The new version starts as a copy of the old file's bytes, which its writer then changes in
// place (through TemporaryPath) before Commit puts it in the old one's place.
bool ReplacingFile::OpenAsCopy()
{
    if (!Open()) {
        return false;
    }
    FILE* old = fopen(nativePath_.c_str(), "rb");
    if (old == nullptr) {
        if (errno == ENOENT) {
            return true;  // nothing to copy: the new version starts empty
        }
        Fail(errno);
        Discard();
        return false;
    }
    char buffer[64 * 1024];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, old)) > 0) {
        Write(buffer, read);
    }
    if (ferror(old)) {
        Fail(errno != 0 ? errno : EIO);
    }
    fclose(old);
    if (!failed_ && fflush(stream_) != 0) {
        Fail(errno);
    }
    if (failed_) {
        Discard();
        return false;
    }
    return true;
}

std::string ReplacingFile::TemporaryPath() const
{
    if (tempPath_.empty()) {
        return std::string();
    }
    // The folder as the writer named it, and the temporary name as the program carries names.
    const size_t slash = path_.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    return folder + TextCodec::FromNativePath(NameOf(tempPath_));
}

void ReplacingFile::Fail(int error)
{
    failed_ = true;
    if (error_ == 0) {
        error_ = error;
    }
}

void ReplacingFile::MarkFailed(int error)
{
    Fail(error);
}

void ReplacingFile::Write(const char* data, size_t size)
{
    if (stream_ == nullptr || size == 0) {
        return;
    }
    if (fwrite(data, 1, size, stream_) != size) {
        Fail(errno);
    }
}

// Each step's error number is taken as the step fails: a later call (the look at the old
// file's mode, the removal of the temporary file) would leave its own in its place.
bool ReplacingFile::Commit()
{
    if (stream_ == nullptr) {
        return false;
    }
    const int fd = fileno(stream_);
    if (!failed_ && fflush(stream_) != 0) {
        Fail(errno);
    }
    if (!failed_ && fsync(fd) != 0) {
        Fail(errno);
    }
    if (const int refused = KeepOwnershipOf(fd, nativePath_)) {
        Fail(refused);
    }
    if (fclose(stream_) != 0) {
        Fail(errno);
    }
    stream_ = nullptr;
    if (!failed_ && rename(tempPath_.c_str(), nativePath_.c_str()) != 0) {
        Fail(errno);
    }
    if (!failed_) {
        tempPath_.clear();
        SyncFolderOf(nativePath_);
        return true;
    }
    unlink(tempPath_.c_str());
    tempPath_.clear();
    return false;
}

bool ReplacingFile::Finish(bool written, int error)
{
    if (!written) {
        MarkFailed(error);
    }
    return Commit();
}

void ReplacingFile::Discard()
{
    if (stream_ != nullptr) {
        fclose(stream_);
        stream_ = nullptr;
    }
    if (!tempPath_.empty()) {
        unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

bool ReplacingFile::IsReadOnly(const std::string& path)
{
    return ReadOnlyError(TextCodec::ToNativePath(path)) != 0;
}

int ReplacingFile::RefusalOf(const std::string& path)
{
    return ReadOnlyError(TextCodec::ToNativePath(path));
}

// The steps of Commit after the writing, on a copy that its writer closed: the copy reaches the
// disk before its name does, so that a crash after the rename never leaves a file cut short.
bool ReplacingFile::PutInPlace(const std::string& copy, const std::string& path, int* error)
{
    const std::string nativeCopy = TextCodec::ToNativePath(copy);
    const std::string nativePath = TextCodec::ToNativePath(path);
    int failed = 0;
    const int fd = open(nativeCopy.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failed = errno;
    } else {
        if (fsync(fd) != 0) {
            failed = errno;
        }
        if (failed == 0) {
            failed = KeepOwnershipOf(fd, nativePath);
        }
        close(fd);
    }
    if (failed == 0 && rename(nativeCopy.c_str(), nativePath.c_str()) != 0) {
        failed = errno;
    }
    if (error != nullptr) {
        *error = failed;
    }
    if (failed == 0) {
        SyncFolderOf(nativePath);
        return true;
    }
    unlink(nativeCopy.c_str());
    return false;
}

int ReplacingFile::RemoveLeftovers(const std::string& path)
{
    return RemoveLeftoversNative(TextCodec::ToNativePath(path));
}

bool ReplacingFile::WriteWhole(const std::string& path, std::string_view bytes, Sweep sweep,
                               int* error)
{
    ReplacingFile file(path, sweep);
    bool written = file.Open();
    if (written) {
        file.Write(bytes.data(), bytes.size());
        written = file.Commit();
    }
    if (error != nullptr) {
        *error = written ? 0 : file.Error();
    }
    return written;
}

bool ReplacingFile::CopyFile(const std::string& source, const std::string& target, int* error)
{
    if (error != nullptr) {
        *error = 0;
    }
    const std::string native = TextCodec::ToNativePath(source);
    struct stat info {};
    if (native.empty() || stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    FILE* in = std::fopen(native.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    ReplacingFile out(target);
    bool ok = out.Open();
    char buffer[65536];
    size_t got = 0;
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        out.Write(buffer, got);
    }
    const bool read = std::ferror(in) == 0;
    std::fclose(in);
    if (ok && read) {
        ok = out.Commit();
    } else {
        out.Discard();
        ok = false;
    }
    if (!ok && error != nullptr) {
        *error = out.Error();
    }
    return ok;
}
