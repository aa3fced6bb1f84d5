#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include <elf.h>

// A program file as the linker lays one out, reduced to what a version reader looks at: an ELF
// header, `padding` bytes of code (a hole in the file, which takes no room on the disk), the
// section of version stamps holding `stamps`, the section names, and the section table at the
// end. Header only, so that the benchmarks use it too.
namespace testsupport {

inline bool WriteProgramFile(const std::string& nativePath, const std::string& stamps,
                             uint64_t padding = 0, const char* sectionName = ".kiyo_version")
{
    const std::string names = std::string(1, '\0') + sectionName + '\0' + ".shstrtab" + '\0';
    const uint64_t stampAt = sizeof(Elf64_Ehdr) + padding;
    const uint64_t namesAt = stampAt + stamps.size();
    const uint64_t tableAt = namesAt + names.size();

    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_shoff = tableAt;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_shentsize = sizeof(Elf64_Shdr);
    header.e_shnum = 3;
    header.e_shstrndx = 2;

    Elf64_Shdr table[3]{};
    table[1].sh_name = 1;
    table[1].sh_type = SHT_PROGBITS;
    table[1].sh_flags = SHF_ALLOC;
    table[1].sh_offset = stampAt;
    table[1].sh_size = stamps.size();
    table[2].sh_name = static_cast<Elf64_Word>(names.find(".shstrtab"));
    table[2].sh_type = SHT_STRTAB;
    table[2].sh_offset = namesAt;
    table[2].sh_size = names.size();

    std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.seekp(static_cast<std::streamoff>(stampAt));
    out << stamps << names;
    out.write(reinterpret_cast<const char*>(table), sizeof table);
    return static_cast<bool>(out.flush());
}

}  // namespace testsupport
