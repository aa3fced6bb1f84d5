/*
 * Reads a file whole into a string, writes a string out as a file and derives names from a path.
 * ReadAll and WriteAll report failure by their result alone, while the Shown variants pass the
 * plain name through TextCodec for display.
 */
#include "formats/ExchangeFile.h"

#include <cstdio>

#include "foundation/Path.h"
#include "foundation/ReplacingFile.h"
#include "platform/TextCodec.h"

bool ExchangeFile::ReadAll(const std::string& path, std::string& bytes, long limit)
{
    bytes.clear();
    const std::string native = TextCodec::ToNativePath(path);
    if (native.empty()) {
        return false;
    }
    FILE* file = std::fopen(native.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    // The size is checked before any memory is taken, so a file over the limit is refused, not
    // cut. An empty file succeeds with empty bytes.
    ok = ok && size >= 0 && size <= limit && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    // A short read must not leave half a file in the caller's string.
    if (!ok) {
        bytes.clear();
    }
    return ok;
}

bool ExchangeFile::WriteAll(const std::string& path, std::string_view bytes)
{
    ReplacingFile file(path);
    if (!file.Open()) {
        return false;
    }
    file.Write(bytes.data(), bytes.size());
    return file.Commit();
}

std::string ExchangeFile::FileName(const std::string& path)
{
    // Path gets a local string to work on, so the caller's path cannot change through it.
    std::string copy = path;
    return Path(copy).GetFileName();
}

std::string ExchangeFile::Title(const std::string& path)
{
    std::string copy = path;
    return Path(copy).GetTitle();
}

std::string ExchangeFile::ShownName(const std::string& path)
{
    return TextCodec::DisplayPath(FileName(path));
}

std::string ExchangeFile::ShownTitle(const std::string& path)
{
    return TextCodec::DisplayPath(Title(path));
}
