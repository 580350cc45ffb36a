// Writes small module files as the build makes them: an ELF file whose ".lqversion" section holds the
// version record of this program's own platform layer, into the folder given.

#include <win32/Version.h>

#include <testsupport/FuzzSupport.h>

#include <dlfcn.h>
#include <elf.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// An ELF file with no code: the header, the section names and the record.
std::vector<unsigned char> moduleWith(const std::vector<BYTE>& record)
{
    const char names[] = "\0.shstrtab\0.lqversion";
    Elf64_Ehdr eh{};
    std::memcpy(eh.e_ident, ELFMAG, SELFMAG);
    eh.e_ident[EI_CLASS] = ELFCLASS64;
    eh.e_ident[EI_DATA] = ELFDATA2LSB;
    eh.e_ident[EI_VERSION] = EV_CURRENT;
    eh.e_type = ET_DYN;
    eh.e_machine = EM_X86_64;
    eh.e_version = EV_CURRENT;
    eh.e_ehsize = sizeof eh;
    eh.e_shentsize = sizeof(Elf64_Shdr);
    eh.e_shnum = 3;
    eh.e_shstrndx = 1;
    const std::size_t namesAt = sizeof eh;
    const std::size_t recordAt = namesAt + sizeof names;
    eh.e_shoff = recordAt + record.size();
    Elf64_Shdr sections[3]{};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = namesAt;
    sections[1].sh_size = sizeof names;
    sections[2].sh_name = 11;
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_offset = recordAt;
    sections[2].sh_size = record.size();
    std::vector<unsigned char> out(eh.e_shoff + sizeof sections);
    std::memcpy(out.data(), &eh, sizeof eh);
    std::memcpy(out.data() + namesAt, names, sizeof names);
    std::memcpy(out.data() + recordAt, record.data(), record.size());
    std::memcpy(out.data() + eh.e_shoff, sections, sizeof sections);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<void*>(&GetFileVersionInfoA), &info) || !info.dli_fname)
            return 1;
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(info.dli_fname, &handle);
        std::vector<BYTE> record(size);
        if (!size || !GetFileVersionInfoA(info.dli_fname, handle, size, record.data()))
            return 1;
        const std::vector<unsigned char> module = moduleWith(record);
        lqfuzz::WriteFile(dir + "/module.so", module.data(), module.size());
        return 0;
    });
}
