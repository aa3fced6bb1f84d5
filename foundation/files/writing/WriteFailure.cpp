#include "foundation/files/writing/WriteFailure.h"

#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "foundation/files/FileAccessHooks.h"
#include "foundation/files/NativeFile.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr const char* kFolderInPlace = "同じ名前のフォルダがあります。";
constexpr const char* kReadOnlyFile = "ファイルが読み取り専用になっています。";
constexpr const char* kNoFolder = "フォルダがありません。";
constexpr const char* kReadOnlyDisk = "書き込みのできないディスクです。";
constexpr const char* kDiskFull = "ディスクの空きが足りません。";
constexpr const char* kFolderClosed = "フォルダへの書き込みが許可されていません。";

// The words of an error number that names its cause alone; nullptr for the others.
const char* WordsOfNumber(int error)
{
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return kDiskFull;
        // The system's limit of one file's size (the file system's, or one set for the program)
        // is not a full disk: the words say which it is.
        case EFBIG:
            return "ファイルが書き込める大きさの上限を超えます。";
        case EROFS:
            return kReadOnlyDisk;
        case ENAMETOOLONG:
            return "ファイル名が長すぎます。";
        case EISDIR:
            return kFolderInPlace;
        // Only the making of a folder meets it: a file has the folder's name.
        case EEXIST:
            return "同じ名前のファイルがあります。";
        case EIO:
            return "ディスクの読み書きに失敗しました。";
        // Only the lock of a folder's shared files meets it (FolderLock): another writer held
        // it for the whole wait.
        case EWOULDBLOCK:
            return "ほかのプログラムが同じフォルダに書き込み中で、終わるのを待ちきれませんでした。";
        default:
            return nullptr;
    }
}

bool IsFolder(const std::string& native)
{
    struct stat info {};
    return stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What the folder's disk shows: read-only, or without a free block for the user.
const char* WordsOfDisk(const std::string& folder, bool askFull)
{
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) {
        return nullptr;
    }
    if ((disk.f_flag & ST_RDONLY) != 0 || FileAccessHooks::OnReadOnlyDisk(folder)) {
        return kReadOnlyDisk;
    }
    return askFull && disk.f_blocks > 0 && disk.f_bavail == 0 ? kDiskFull : nullptr;
}

// Why no file could be written into a folder that is there.
const char* WordsOfWriting(const std::string& folder, int error)
{
    const bool denied = error == EACCES || error == EPERM;
    if (error == 0 || denied) {
        if (const char* words = WordsOfDisk(folder, error == 0)) {
            return words;
        }
    }
    if (denied || (error == 0 && access(folder.c_str(), W_OK) != 0)) {
        return kFolderClosed;
    }
    return nullptr;
}

// A folder named alone: one a file was to be written into, or one to be made. A folder that
// is there could not be written into; one that is not there could not be made in the folder
// before it, unless that one is gone too, or the system said the folder is missing.
const char* WordsOfFolder(const std::string& native, int error)
{
    const std::string named = native.substr(0, native.size() - 1);
    if (IsFolder(named)) {
        return WordsOfWriting(native, error);
    }
    const std::string parent = NativeFile::FolderOf(named);
    if (error == ENOENT || error == ENOTDIR || !IsFolder(parent)) {
        return kNoFolder;
    }
    struct stat info {};
    if (lstat(named.c_str(), &info) == 0) {
        return kNoFolder;  // something that is no folder stands in its place
    }
    return WordsOfWriting(parent, error);
}

// Judged from the file and its folder as they are now, for an error number that leaves the
// cause open.
const char* WordsOfState(const std::string& path, const std::string& native, int error)
{
    // A path ending in "/" names a folder alone: no file of its own stands in the way.
    const bool folderAlone = native.back() == '/';
    if (folderAlone) {
        return WordsOfFolder(native, error);
    }
    // A path without a folder names a file of the current folder.
    const std::string folder = NativeFile::FolderOf(native);
    if (IsFolder(native)) {
        return kFolderInPlace;
    }
    if (ReplacingFile::IsReadOnly(path)) {
        // A file whose mode allows writing is read-only for its disk's sake, when the disk is.
        struct stat info {};
        const bool writableMode =
            stat(native.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
        const char* disk = writableMode ? WordsOfDisk(folder, false) : nullptr;
        return disk != nullptr ? disk : kReadOnlyFile;
    }
    if (!IsFolder(folder)) {
        return kNoFolder;
    }
    return WordsOfWriting(folder, error);
}

// A file its owner may write, refused to this writer because another user owns it (and no
// group or permission for all lets this one write it): not a read-only file. Empty otherwise.
std::string WordsOfOwner(const std::string& path, const std::string& native)
{
    struct stat info {};
    if (stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        (info.st_mode & S_IWUSR) == 0 || info.st_uid == geteuid() ||
        !ReplacingFile::IsReadOnly(path)) {
        return std::string();
    }
    if (WordsOfDisk(NativeFile::FolderOf(native), false)) {
        return std::string();
    }
    std::string owner = StrUtil::FromInt(static_cast<int>(info.st_uid));
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(info.st_uid, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
        owner = TextCodec::FromNativePath(found->pw_name);
    }
    return "ファイルの持ち主がほかのユーザー（" + owner + "）で、書き込む許可がありません。";
}

}  // namespace

std::string WriteFailure::Reason(const std::string& path, int error)
{
    if (const char* words = WordsOfNumber(error)) {
        return words;
    }
    const std::string native = TextCodec::ToNativePath(path);
    if (const std::string owner = native.empty() ? "" : WordsOfOwner(path, native);
        !owner.empty()) {
        return owner;
    }
    if (!native.empty()) {
        if (const char* words = WordsOfState(path, native, error)) {
            return words;
        }
    }
    if (error == 0) {
        return std::string();
    }
    return "書き込み中にエラーが起きました（エラー番号" + StrUtil::FromInt(error) + "）。";
}
