/*
 * Builds the paths of a collection's game files, makes their folder, and appends lines to the text
 * logs. The paths are worked out from the text of the collection or ranking path alone, and an
 * empty string means that there is nowhere to write. Appending reads the old file, adds the line
 * in memory and replaces the file, all under one folder lock. Failures come back as sentences
 * ready to be shown to the user.
 */
#include "games/results/GameFiles.h"

#include <cerrno>
#include <cstdio>

#include "app/shell/GameSettings.h"
#include "foundation/containers/MemoryBlock.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/NativeFile.h"
#include "foundation/files/Path.h"
#include "foundation/files/kinds/PathFile.h"
#include "foundation/files/writing/FolderLock.h"
#include "foundation/files/writing/NewFileOwner.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"

namespace {

std::string TitleOf(const std::string& collectionPath)
{
    std::string path = collectionPath;
    return Path(path).GetTitle();
}

}  // namespace

std::string GameFiles::Folder(const std::string& collectionPath)
{
    // The slash is kept in the result: "/data/set.x" gives "/data/game/". A bare file name has no
    // folder to put the files beside.
    const std::string::size_type slash = collectionPath.rfind('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    return collectionPath.substr(0, slash + 1) + kFolderName + "/";
}

// Without a slash it fails before any system call, so `error` keeps the value the caller gave it.
bool GameFiles::MakeFolder(const std::string& collectionPath, int* error)
{
    const std::string::size_type slash = collectionPath.rfind('/');
    if (slash == std::string::npos) {
        return false;
    }
    const std::string folder = collectionPath.substr(0, slash + 1);
    // Asked before the creation, because afterwards a new folder cannot be told from an old one;
    // only a folder made here changes its owner.
    const bool there = FileSystem::Exists(folder + kFolderName);
    if (!FileSystem::CreateFolder(folder, kFolderName, error)) {
        return false;
    }
    if (!there) {
        NewFileOwner::TakeFolders(folder + kFolderName);
    }
    return true;
}

bool GameFiles::MakeFolderOf(const std::string& gameFilePath, int* error)
{
    const std::string::size_type slash = gameFilePath.rfind('/');
    if (slash == std::string::npos) {
        return false;
    }
    // MakeFolder drops the last part of the path it is given, so "/data/game/a.kg5" is cut to
    // "/data/game", which makes it create "game" in "/data/".
    return MakeFolder(gameFilePath.substr(0, slash), error);
}

std::string GameFiles::FolderNotMadeText(const std::string& gameFilePath, int error)
{
    const std::string::size_type slash = gameFilePath.rfind('/');
    UnwrittenFiles folder;
    folder.AddFailure(gameFilePath.substr(0, slash + 1), error);
    return folder.Text("次のフォルダを作れませんでした。") + StrUtil::NewLine() +
           StrUtil::NewLine() + "このゲームの成績は記録されません。";
}

std::string GameFiles::RankingPath(const std::string& collectionPath, const std::string& fileKey)
{
    const std::string folder = Folder(collectionPath);
    // The key becomes part of a file name, so it is checked before it is joined to the folder.
    if (folder.empty() || !GameSettings::IsSafeFileKey(fileKey)) {
        return std::string();
    }
    return folder + TitleOf(collectionPath) + "_" + fileKey + kRankingExtension;
}

std::string GameFiles::WrongAnswerPath(const std::string& collectionPath)
{
    const std::string folder = Folder(collectionPath);
    if (folder.empty()) {
        return folder;
    }
    return folder + TitleOf(collectionPath) + kWrongAnswers;
}

std::string GameFiles::LogPath(const std::string& rankingPath, const char* suffix)
{
    std::string path = rankingPath;
    return Path(path).RemoveExtension() + suffix;
}

bool GameFiles::AppendLine(const std::string& path, const std::string& line, std::string* reason)
{
    std::string why;
    // Held until the return, so no other writer that takes this lock can get in between the read
    // and the replacement.
    const FolderLock lock(path);
    MemoryBlock old;
    const bool exists = FileSystem::Exists(path);
    // A missing file counts as read and starts empty. One that exists but cannot be read stops
    // here, since writing on would replace its lines with the new one alone.
    bool written = lock.IsHeld() && (!exists || ReadWholeFile(old, path));
    if (!lock.IsHeld()) {
        why = lock.Reason();
    } else if (!written) {
        why = WhyNotRead(path);
    } else {
        std::string bytes;
        // A size of 1 is the added zero byte alone, an empty file, and leaves `bytes` empty.
        if (exists && old.GetSize() > 1) {
            // The block ends in the zero byte that reading added.
            bytes.assign(reinterpret_cast<const char*>(old.GetData()),
                         static_cast<size_t>(old.GetSize() - 1));
        }
        bytes += line + "\r\n";
        int error = 0;
        written = ReplacingFile::WriteWhole(path, bytes, ReplacingFile::Sweep::Leftovers, &error);
        why = written ? "" : WriteFailure::Reason(path, error);
    }
    if (reason != nullptr) {
        *reason = why;
    }
    return written;
}

// Opens the file once more just to learn the cause. If it opens this time, the cause has gone and
// only the general sentence is left.
std::string GameFiles::WhyNotRead(const std::string& path)
{
    FILE* file = NativeFile::Open(path, "rb");
    // Taken at once, before a later call can change errno.
    const int error = errno;
    if (file != nullptr) {
        std::fclose(file);
        return "ファイルを読み込めません。";
    }
    if (error == EACCES || error == EPERM) {
        return "ファイルを読む許可がありません。";
    }
    // The error number is passed as 0, so the reason has to come from the path; an empty one falls
    // back to the general sentence.
    const std::string reason = WriteFailure::Reason(path, 0);
    return reason.empty() ? "ファイルを読み込めません。" : reason;
}
