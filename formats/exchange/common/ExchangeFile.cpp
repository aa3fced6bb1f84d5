#include "formats/exchange/common/ExchangeFile.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "formats/exchange/common/WholeFile.h"
#include "foundation/files/Path.h"
#include "foundation/files/ReplacingFile.h"
#include "platform/text/TextCodec.h"

bool ExchangeFile::ReadAll(const std::string& path, std::string& bytes, long limit)
{
    WholeFile file;
    const bool read = file.Read(path, limit);
    bytes.assign(file.Bytes());
    return read;
}

bool ExchangeFile::WriteAll(const std::string& path, std::string_view bytes)
{
    // An export writes one file per record into a folder; sweeping for each would read the
    // whole folder again each time.
    ReplacingFile file(path, ReplacingFile::Sweep::None);
    if (!file.Open()) {
        return false;
    }
    file.Write(bytes.data(), bytes.size());
    return file.Commit();
}

std::string ExchangeFile::WriteFailureReason(const std::string& path, int error)
{
    const std::string native = TextCodec::ToNativePath(path);
    if (native.empty()) {
        return std::string();
    }
    // A path without a folder names a file of the current folder.
    const size_t slash = native.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
    struct stat info {};
    if (stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return "同じ名前のフォルダがあります。";
    }
    if (ReplacingFile::IsReadOnly(path)) {
        return "ファイルが読み取り専用になっています。";
    }
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return "フォルダがありません。";
    }
    if (error == ENAMETOOLONG) {
        return "ファイル名が長すぎます。";
    }
    if (error == ENOSPC || error == EDQUOT) {
        return "ディスクの空きが足りません。";
    }
    if (error == EROFS) {
        return "書き込みのできないディスクです。";
    }
    if (error == EACCES || error == EPERM || access(folder.c_str(), W_OK) != 0) {
        return "フォルダへの書き込みが許可されていません。";
    }
    return std::string();
}

std::string ExchangeFile::FileName(const std::string& path)
{
    std::string copy = path;
    return Path(copy).GetFileName();
}

std::string ExchangeFile::Title(const std::string& path)
{
    std::string copy = path;
    return Path(copy).GetTitle();
}

std::string ExchangeFile::ShownTitle(const std::string& path)
{
    return TextCodec::DisplayPath(Title(path));
}
