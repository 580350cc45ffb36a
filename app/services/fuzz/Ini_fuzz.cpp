// Feeds arbitrary bytes to the profile reader as a partner INI file: the section names, each section's
// key names (into roomy and short buffers) and values. A key-name list must stay inside its buffer and
// agree with its own count.

#include <quendalservices/CGVLIniFile.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

void checkKeyNames(CGVLIniFile& ini, const char* section)
{
    const DWORD count = ini.GetKeyNames(nullptr, 0, section);
    for (DWORD size : {0u, 1u, 2u, 7u, count}) {
        if (size > count)
            continue;
        // size + 1 bytes are the caller's, one guard byte behind them.
        std::vector<char> buffer(size + 2, 'g');
        const DWORD written = ini.GetKeyNames(buffer.data(), size, section);
        if (written > size || buffer[size + 1] != 'g' || buffer[written] != 0 ||
            (written > 0 && buffer[written - 1] != 0))
            __builtin_trap();
        if (size == count && written != count)
            __builtin_trap(); // the counted size holds the whole list
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = lqfuzz::WriteInput("partner.ini", data, size);
    CGVLIniFile ini;
    ini.SetPathName(file.c_str());
    CStringArray sections;
    ini.GetSectionNames(&sections);
    if (sections.GetSize() > 0 && ini.GetSectionNames(nullptr, 0) < 3)
        __builtin_trap();
    for (int s = 0; s < sections.GetSize() && s < 8; ++s) {
        const CString section = sections[s];
        checkKeyNames(ini, section);
        const DWORD needed = ini.GetSection(section, nullptr, 0);
        std::vector<char> lines(needed);
        if (ini.GetSection(section, lines.data(), needed) + 2 > needed)
            __builtin_trap(); // the size query left room for the whole section
        CStringArray keys;
        ini.GetKeyNames(&keys, section);
        for (int k = 0; k < keys.GetSize() && k < 16; ++k) {
            char* value = ini.GetString(section, keys[k], "default");
            CGVLIniFile::FreeString(value);
        }
    }
    checkKeyNames(ini, "Data");
    ini.GetStringText("Data", "Name", nullptr);
    return 0;
}
