#include "platform/system/VersionStamp.h"

#include <cstring>
#include <string>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/TextCodec.h"

namespace {

constexpr VersionNumbers kVersion{1, 0, 0, 0};

// The stamp as it lies in the program file: a marker, then the four numbers as text.
__attribute__((used, section(KIYO_VERSION_SECTION))) const char kStamp[] =
    "\n@KiyoVersion:1.0.0.0;";
constexpr char kMarker[] = "\n@KiyoVersion:";
constexpr char kProgramMarker[] = "\n@KiyoProgramVersion:";

// No stamp section is larger; a section table or name table past these sizes is no program's.
constexpr uint64_t kMostStampBytes = 4096;
constexpr uint64_t kMostSections = 65536;
constexpr uint64_t kMostNameBytes = 1 << 20;

bool ParseNumbers(const char* text, size_t length, VersionNumbers& numbers)
{
    unsigned values[4] = {0, 0, 0, 0};
    int part = 0;
    bool digit = false;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            values[part] = values[part] * 10 + unsigned(c - '0');
            digit = true;
            if (values[part] > 65535) {
                return false;
            }
        } else if (c == '.' && digit && part < 3) {
            ++part;
            digit = false;
        } else if (c == ';' && digit && part == 3) {
            numbers = {uint16_t(values[0]), uint16_t(values[1]), uint16_t(values[2]),
                       uint16_t(values[3])};
            return true;
        } else {
            return false;
        }
    }
    return false;
}

// The first stamp after `marker` in the bytes that reads as four numbers.
bool FindStamp(const std::string& data, const char* marker, VersionNumbers& numbers)
{
    const size_t markerLength = std::strlen(marker);
    for (size_t at = data.find(marker); at != std::string::npos; at = data.find(marker, at + 1)) {
        const size_t start = at + markerLength;
        if (ParseNumbers(data.data() + start, std::min<size_t>(24, data.size() - start), numbers)) {
            return true;
        }
    }
    return false;
}

// `length` bytes of the file from `offset`, all of them or none.
bool ReadAt(int fd, uint64_t offset, uint64_t length, std::string& bytes)
{
    bytes.assign(length, '\0');
    uint64_t done = 0;
    while (done < length) {
        const ssize_t n = pread(fd, bytes.data() + done, length - done, off_t(offset + done));
        if (n <= 0) {
            return false;
        }
        done += uint64_t(n);
    }
    return true;
}

// Whether [offset, offset + length) lies within a file of `size` bytes.
bool Within(uint64_t offset, uint64_t length, uint64_t size)
{
    return offset <= size && length <= size - offset;
}

// The stamp section of an ELF file of one class (Ehdr and Shdr of 32 or 64 bits), read through
// the section table: the table, the section names and the section itself, each checked against
// the file's size first.
template <typename Ehdr, typename Shdr>
bool ReadStampSection(int fd, uint64_t fileSize, std::string& section)
{
    std::string bytes;
    if (!ReadAt(fd, 0, sizeof(Ehdr), bytes)) {
        return false;
    }
    Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    const uint64_t count = header.e_shnum;
    if (header.e_shentsize != sizeof(Shdr) || count == 0 || count > kMostSections ||
        header.e_shstrndx >= count || !Within(header.e_shoff, count * sizeof(Shdr), fileSize) ||
        !ReadAt(fd, header.e_shoff, count * sizeof(Shdr), bytes)) {
        return false;
    }
    auto sectionAt = [&](uint64_t index) {
        Shdr entry;
        std::memcpy(&entry, bytes.data() + index * sizeof(Shdr), sizeof entry);
        return entry;
    };
    const Shdr names = sectionAt(header.e_shstrndx);
    std::string nameBytes;
    if (names.sh_size > kMostNameBytes || !Within(names.sh_offset, names.sh_size, fileSize) ||
        !ReadAt(fd, names.sh_offset, names.sh_size, nameBytes)) {
        return false;
    }
    const std::string wanted = std::string(KIYO_VERSION_SECTION) + '\0';
    for (uint64_t i = 1; i < count; ++i) {
        const Shdr entry = sectionAt(i);
        if (entry.sh_name < nameBytes.size() &&
            nameBytes.compare(entry.sh_name, wanted.size(), wanted) == 0) {
            return entry.sh_type == SHT_PROGBITS && entry.sh_size <= kMostStampBytes &&
                   Within(entry.sh_offset, entry.sh_size, fileSize) &&
                   ReadAt(fd, entry.sh_offset, entry.sh_size, section);
        }
    }
    return false;
}

// The stamp section of the program file open as `fd`; false for a file that is no ELF file of
// this machine's byte order, or has no such section.
bool ReadStampSection(int fd, uint64_t fileSize, std::string& section)
{
    std::string ident;
    if (!ReadAt(fd, 0, EI_NIDENT, ident) || std::memcmp(ident.data(), ELFMAG, SELFMAG) != 0) {
        return false;
    }
    const int ownOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    if (ident[EI_DATA] != ownOrder) {
        return false;
    }
    if (ident[EI_CLASS] == ELFCLASS64) {
        return ReadStampSection<Elf64_Ehdr, Elf64_Shdr>(fd, fileSize, section);
    }
    if (ident[EI_CLASS] == ELFCLASS32) {
        return ReadStampSection<Elf32_Ehdr, Elf32_Shdr>(fd, fileSize, section);
    }
    return false;
}

// Whether the file is the running program's own.
bool IsRunningProgram(const struct stat& file)
{
    struct stat own {};
    return stat("/proc/self/exe", &own) == 0 && own.st_dev == file.st_dev &&
           own.st_ino == file.st_ino;
}

}  // namespace

// Defined by a program that states its own version (KIYO_PROGRAM_VERSION); null otherwise.
extern "C" const char kiyoProgramVersionStamp[] __attribute__((weak));

VersionNumbers VersionStamp::Current()
{
    (void)kStamp;
    VersionNumbers numbers = kVersion;
    if (kiyoProgramVersionStamp != nullptr) {
        size_t markerLength = std::strlen(kProgramMarker);
        const char* text = kiyoProgramVersionStamp + markerLength;
        ParseNumbers(text, std::strlen(text), numbers);
    }
    return numbers;
}

bool VersionStamp::Read(const std::string& sjisPath, VersionNumbers& numbers)
{
    const int fd = open(TextCodec::ToNativePath(sjisPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool found = false;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (IsRunningProgram(info)) {
            numbers = Current();
            found = true;
        } else {
            std::string section;
            found = ReadStampSection(fd, uint64_t(info.st_size), section) &&
                    (FindStamp(section, kProgramMarker, numbers) ||
                     FindStamp(section, kMarker, numbers));
        }
    }
    close(fd);
    return found;
}
