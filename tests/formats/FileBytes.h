#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/TextCodec.h"

// Whole files (Shift-JIS paths) as raw bytes, for byte-exact checks of what the writers produce.
namespace filebytes {

inline std::string Read(const std::string& path)
{
    std::ifstream in(TextCodec::ToNativePath(path), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(TextCodec::ToNativePath(path), std::ios::binary) << bytes;
}

}  // namespace filebytes
