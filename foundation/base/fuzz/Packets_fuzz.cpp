// Feeds arbitrary bytes to the packet readers of the base library over their three transports: a FILE*,
// a file HANDLE and the transfer callback, for single texts and text arrays.

#include <lqbase/CLQFile.h>
#include <lqbase/CLQHandleFile.h>
#include <lqbase/CLQProcFile.h>

#include <win32/File.h>
#include <win32/Handle.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct Source
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
    static int Proc(void* user, void* buffer, int count)
    {
        auto* s = static_cast<Source*>(user);
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), s->size - s->pos);
        std::memcpy(buffer, s->data + s->pos, n);
        s->pos += n;
        return static_cast<int>(n);
    }
};

const std::string& inputPath()
{
    static const std::string path = [] {
        std::string tmpl = "/tmp/lqfuzz-packets-XXXXXX";
        const int fd = ::mkstemp(tmpl.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        return tmpl;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (int asArray = 0; asArray < 2; ++asArray) {
        CString text;
        CStringArray texts;
        if (size) {
            if (std::FILE* fp = fmemopen(const_cast<std::uint8_t*>(data), size, "rb")) {
                asArray ? CLQFile::PacketRead(fp, texts) : CLQFile::PacketRead(fp, text);
                std::fclose(fp);
            }
        }
        Source src{data, size};
        asArray ? CLQProcFile::PacketRead(&Source::Proc, &src, texts)
                : CLQProcFile::PacketRead(&Source::Proc, &src, text);
    }
    std::ofstream(inputPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (int asArray = 0; asArray < 2; ++asArray) {
        HANDLE file = CreateFileA(inputPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        CString text;
        CStringArray texts;
        asArray ? CLQHandleFile::PacketRead(file, texts) : CLQHandleFile::PacketRead(file, text);
        CloseHandle(file);
    }
    return 0;
}
