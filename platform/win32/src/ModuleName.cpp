#include <win32/ModuleName.h>

#include <win32/LastError.h>

#include <dlfcn.h>
#include <link.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string programName()
{
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

} // namespace

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD nSize)
{
    std::string name;
    if (module) {
        link_map* map = nullptr;
        if (::dlinfo(reinterpret_cast<void*>(module), RTLD_DI_LINKMAP, &map) != 0 || !map) {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        name = map->l_name ? map->l_name : "";
    }
    if (name.empty())
        name = programName();
    if (name.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (!fileName || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (name.size() + 1 > nSize) {
        std::memcpy(fileName, name.data(), nSize - 1);
        fileName[nSize - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(fileName, name.c_str(), name.size() + 1);
    return static_cast<DWORD>(name.size());
}

HMODULE GetModuleHandleFromAddress(const void* address)
{
    Dl_info info{};
    if (!address || ::dladdr(address, &info) == 0 || !info.dli_fname)
        return nullptr;
    void* handle = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    // The module stays loaded because the address belongs to it; keep the count as it was.
    ::dlclose(handle);
    link_map* map = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && (!map->l_name || !*map->l_name))
        return nullptr;
    return reinterpret_cast<HMODULE>(handle);
}
