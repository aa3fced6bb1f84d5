#include "formats/exchange/common/ExchangeFile.h"

#include "formats/exchange/common/WholeFile.h"
#include "foundation/files/Path.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "platform/text/TextCodec.h"

bool ExchangeFile::ReadAll(const std::string& path, std::string& bytes, long limit)
{
    WholeFile file;
    const bool read = file.Read(path, limit);
    bytes.assign(file.Bytes());
    return read;
}

bool ExchangeFile::WriteAll(const std::string& path, std::string_view bytes, int* error)
{
    // An export writes one file per record into a folder; sweeping for each would read the
    // whole folder again each time.
    return ReplacingFile::WriteWhole(path, bytes, ReplacingFile::Sweep::None, error);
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
