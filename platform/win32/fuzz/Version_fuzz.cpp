// Feeds arbitrary bytes to GetFileVersionInfoA as a module file and reads the record it hands out with
// VerQueryValueA: the fixed part, the translations and each translation's texts.

#include <win32/Version.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string module = lqfuzz::WriteInput("module.so", data, size);
    DWORD handle = 0;
    const DWORD bytes = GetFileVersionInfoSizeA(module.c_str(), &handle);
    if (bytes == 0)
        return 0;
    std::vector<BYTE> block(bytes);
    if (!GetFileVersionInfoA(module.c_str(), handle, bytes, block.data()))
        return 0;
    void* value = nullptr;
    UINT length = 0;
    VerQueryValueA(block.data(), "\\", &value, &length);
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length))
        return 0;
    const auto* words = static_cast<const WORD*>(value);
    for (UINT i = 0; i + 1 < length / 2 && i < 64; i += 2) {
        for (const char* key : {"CompanyName", "FileVersion", "ProductName", "OriginalFileName", "missing"}) {
            char sub[96];
            std::snprintf(sub, sizeof sub, "\\StringFileInfo\\%04x%04x\\%s", words[i], words[i + 1], key);
            VerQueryValueA(block.data(), sub, &value, &length);
        }
    }
    return 0;
}
