#include "foundation/files/writing/NameLimit.h"

#include <cstdint>

#include <unistd.h>

#include "foundation/files/NativeFile.h"
#include "platform/text/TextCodec.h"

namespace {

// The longest name most disks take (ext4, tmpfs, btrfs, xfs).
constexpr size_t kUsualLimit = 255;

// The folder above a native folder; empty above the root.
std::string FolderAbove(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder == "/" || folder == ".") {
        return std::string();
    }
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : folder.substr(0, slash);
}

// FNV-1a of the bytes, as twelve lower-case hex digits: short, and the same on every machine.
std::string HashDigits(std::string_view bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    std::string digits(NameLimit::kHashDigits, '0');
    for (size_t i = digits.size(); i-- > 0; hash >>= 4) {
        digits[i] = "0123456789abcdef"[hash & 0xF];
    }
    return digits;
}

}  // namespace

size_t NameLimit::OfFolder(const std::string& nativeFolder)
{
    for (std::string folder = nativeFolder.empty() ? "." : nativeFolder; !folder.empty();
         folder = FolderAbove(folder)) {
        const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
        if (limit > 0) {
            return static_cast<size_t>(limit);
        }
    }
    return kUsualLimit;
}

size_t NameLimit::OfFolderOf(const std::string& sjisPath)
{
    return OfFolder(NativeFile::FolderOf(TextCodec::ToNativePath(sjisPath)));
}

size_t NameLimit::NativeBytes(const std::string& sjis)
{
    return TextCodec::ToNativePath(sjis).size();
}

std::string NameLimit::CutNative(std::string_view native, size_t bytes)
{
    if (native.size() <= bytes) {
        return std::string(native);
    }
    // A UTF-8 character is at most four bytes: the cut moves back over at most three bytes that
    // go on a character. Past them the bytes belong to no character, and each is one.
    size_t end = bytes;
    for (int back = 0; back < 3 && end > 0 && (native[end] & 0xC0) == 0x80; ++back) {
        --end;
    }
    if ((native[end] & 0xC0) == 0x80) {
        end = bytes;
    }
    return std::string(native.substr(0, end));
}

std::string NameLimit::CutToFit(const std::string& sjis, const std::string& fixed, size_t bytes)
{
    const size_t fixedBytes = NativeBytes(fixed);
    if (fixedBytes > bytes || NativeBytes(sjis) + fixedBytes <= bytes) {
        return sjis;
    }
    const size_t room = bytes - fixedBytes;
    size_t end = 0;
    size_t used = 0;
    while (end < sjis.size()) {
        const size_t next = TextCodec::PathCharEnd(sjis, end);
        const size_t size = NativeBytes(sjis.substr(end, next - end));
        if (used + size > room) {
            break;
        }
        used += size;
        end = next;
    }
    return sjis.substr(0, end);
}

std::string NameLimit::Shortened(const std::string& native, size_t bytes)
{
    if (native.size() <= bytes) {
        return native;
    }
    const std::string hash = HashDigits(native);
    if (bytes <= hash.size()) {
        return hash.substr(0, bytes);
    }
    return CutNative(native, bytes - hash.size() - 1) + kHashMark + hash;
}
