/*
 * Writes a new file version beside the old one and swaps it in with rename. The order is Open,
 * Write, then Commit or Finish; a failure noted on the way makes Commit delete the temporary file
 * instead. Open and the destructor call Discard to drop a version that was not committed.
 */
#include "foundation/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/TextCodec.h"

namespace {

mode_t ModeForNewFile(const std::string& nativePath)
{
    struct stat old {};
    if (stat(nativePath.c_str(), &old) == 0) {
        return old.st_mode & 07777;
    }
    // umask can be read only by setting it, so it is put back at once; a mask of 022 gives mode
    // 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The rename changes the folder, so the folder is synced too. A failure here is not reported, as
// the file is already replaced.
void SyncFolderOf(const std::string& nativePath)
{
    std::string::size_type slash = nativePath.rfind('/');
    std::string folder = slash == std::string::npos ? "." : nativePath.substr(0, slash + 1);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : nativePath_(TextCodec::ToNativePath(path)) {}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

bool ReplacingFile::Open()
{
    Discard();
    failed_ = false;
    if (nativePath_.empty() || nativePath_.back() == '/') {
        return false;
    }
    // The same folder keeps both names on one file system, which rename needs; mkstemp fills in
    // the six X in place.
    std::string pattern = nativePath_ + ".new-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
        close(fd);
        unlink(pattern.c_str());
        return false;
    }
    tempPath_ = pattern;
    return true;
}

void ReplacingFile::Write(const char* data, size_t size)
{
    if (stream_ == nullptr || size == 0) {
        return;
    }
    if (fwrite(data, 1, size, stream_) != size) {
        failed_ = true;
    }
}

bool ReplacingFile::Commit()
{
    if (stream_ == nullptr) {
        return false;
    }
    // The contents must reach the disk before the rename gives them the old name.
    bool ok = !failed_ && fflush(stream_) == 0 && fsync(fileno(stream_)) == 0;
    // mkstemp opens the file to its owner alone, so the mode is set here. This step and fclose run
    // even after a failure.
    ok = fchmod(fileno(stream_), ModeForNewFile(nativePath_)) == 0 && ok;
    ok = fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    if (ok && rename(tempPath_.c_str(), nativePath_.c_str()) == 0) {
        tempPath_.clear();
        SyncFolderOf(nativePath_);
        return true;
    }
    unlink(tempPath_.c_str());
    tempPath_.clear();
    return false;
}

bool ReplacingFile::Finish(bool written)
{
    if (!written) {
        MarkFailed();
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
