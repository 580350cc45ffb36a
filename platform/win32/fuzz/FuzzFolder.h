#pragma once
// A scratch folder of the fuzz process (in memory where the machine has /dev/shm, so the store's syncs
// cost nothing), made once.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace lqfuzz {

inline const std::string& Folder()
{
    static const std::string folder = [] {
        std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/lqfuzz-XXXXXX" : "/tmp/lqfuzz-XXXXXX";
        const char* made = ::mkdtemp(tmpl.data());
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return folder;
}

inline std::string WriteInput(const std::string& name, const void* data, std::size_t size)
{
    const std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace lqfuzz
