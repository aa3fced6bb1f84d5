#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "platform/text/TextCodec.h"

// Raw access to files for the tests of the file layer: bytes exactly as they lie on disk.
namespace filetest {

inline std::string ReadBytes(const std::string& sjisPath)
{
    std::ifstream in(TextCodec::ToNativePath(sjisPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& sjisPath, const std::string& bytes)
{
    std::ofstream out(TextCodec::ToNativePath(sjisPath), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace filetest
