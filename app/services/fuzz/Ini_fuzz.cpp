// Feeds arbitrary bytes to the profile reader as a partner INI file: the section names, each section's
// key names (into roomy and short buffers) and values. A key-name list must stay inside its buffer and
// agree with its own count.
//
// Every query reads and parses the whole file again, as the profile functions do, so one input asks one
// family of queries: its first byte picks the family (see IniQueries.h), the rest is the file.

#include <quendalservices/CGVLIniFile.h>

#include "IniQueries.h"

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The list into a buffer of its counted size and into a short one of kIniShortSizes[shortSize] bytes.
void checkKeyNames(CGVLIniFile& ini, const char* section, std::size_t shortSize)
{
    const DWORD count = ini.GetKeyNames(nullptr, 0, section);
    for (DWORD size : {kIniShortSizes[shortSize], count}) {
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
    if (size == 0)
        return 0;
    const std::string file = lqfuzz::WriteInput("partner.ini", data + 1, size - 1);
    CGVLIniFile ini;
    ini.SetPathName(file.c_str());
    CStringArray sections;
    ini.GetSectionNames(&sections);
    switch (data[0] % kIniQueries) {
    case kIniSectionQueries:
        if (sections.GetSize() > 0 && ini.GetSectionNames(nullptr, 0) < 3)
            __builtin_trap();
        for (int s = 0; s < sections.GetSize() && s < 8; ++s) {
            const DWORD needed = ini.GetSection(sections[s], nullptr, 0);
            std::vector<char> lines(needed);
            if (ini.GetSection(sections[s], lines.data(), needed) + 2 > needed)
                __builtin_trap(); // the size query left room for the whole section
        }
        break;
    case kIniKeyNameQueries:
        // The buffer code is the same for every section: the first one, or the partner's own when there is
        // none.
        checkKeyNames(ini, sections.GetSize() > 0 ? sections[0] : CString("Data"),
                      data[0] / kIniQueries % std::size(kIniShortSizes));
        break;
    default:
        for (int s = 0; s < sections.GetSize() && s < 4; ++s) {
            CStringArray keys;
            ini.GetKeyNames(&keys, sections[s]);
            for (int k = 0; k < keys.GetSize() && k < 8; ++k) {
                char* value = ini.GetString(sections[s], keys[k], "default");
                CGVLIniFile::FreeString(value);
            }
        }
        ini.GetStringText("Data", "Name", nullptr);
        break;
    }
    return 0;
}
