#pragma once
// Pieces every fuzz target and seed writer shares: a scratch folder of the process, writing an input to a
// file, the transfer-callback source, and the seed writers' main.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace lqfuzz {

// Made once per process; in memory where the machine has /dev/shm, so syncs cost nothing.
inline const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/lqfuzz-XXXXXX" : "/tmp/lqfuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        return tmpl;
    }();
    return folder;
}

// Replaces the file at `path` with the bytes; returns the path.
inline std::string WriteFile(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// The bytes of the file at `path` (empty when it cannot be read).
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A seed for a target whose first input byte picks the reader: "<path>.<reader>" holding that byte and then
// the bytes.
inline void WriteReaderSeed(const std::string& path, std::size_t reader, const std::string& bytes)
{
    const std::string seed = std::string(1, static_cast<char>(reader)) + bytes;
    WriteFile(path + "." + std::to_string(reader), seed.data(), seed.size());
}

// Replaces the file at `path` by its seed for each of the first `readers` readers (see WriteReaderSeed).
inline void SpreadOverReaders(const std::string& path, std::size_t readers)
{
    const std::string bytes = ReadFile(path);
    for (std::size_t reader = 0; reader < readers; ++reader)
        WriteReaderSeed(path, reader, bytes);
    std::remove(path.c_str());
}

// `name` in the scratch folder, holding the bytes.
inline std::string WriteInput(const std::string& name, const void* data, std::size_t size)
{
    return WriteFile(ScratchFolder() + "/" + name, data, size);
}

// The input as the transfer callback (LQProcFileCallback) delivers it.
struct ByteSource
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
    static int Proc(void* user, void* buffer, int count)
    {
        auto* s = static_cast<ByteSource*>(user);
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), s->size - s->pos);
        std::memcpy(buffer, s->data + s->pos, n);
        s->pos += n;
        return static_cast<int>(n);
    }
};

// main of a seed writer: `write(folder)` fills the folder given on the command line; its result is the exit
// code.
template <class WriteFn> int SeedMain(int argc, char** argv, WriteFn write)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    return write(std::string(argv[1]));
}

} // namespace lqfuzz
