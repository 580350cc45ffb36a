// Feeds arbitrary bytes to the packet readers of the base library over their three transports: a FILE*,
// a file HANDLE and the transfer callback, for single texts and text arrays.

#include <lqbase/CLQFile.h>
#include <lqbase/CLQHandleFile.h>
#include <lqbase/CLQProcFile.h>

#include <win32/File.h>
#include <win32/Handle.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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
        lqfuzz::ByteSource src{data, size};
        asArray ? CLQProcFile::PacketRead(&lqfuzz::ByteSource::Proc, &src, texts)
                : CLQProcFile::PacketRead(&lqfuzz::ByteSource::Proc, &src, text);
    }
    const std::string path = lqfuzz::WriteInput("packets", data, size);
    for (int asArray = 0; asArray < 2; ++asArray) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        CString text;
        CStringArray texts;
        asArray ? CLQHandleFile::PacketRead(file, texts) : CLQHandleFile::PacketRead(file, text);
        CloseHandle(file);
    }
    return 0;
}
