#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Whole files as raw bytes, for byte-exact checks of what the writers produce.
namespace filebytes {

inline std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace filebytes
