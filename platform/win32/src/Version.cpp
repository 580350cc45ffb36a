/*
 * Serves the Win32 version-information calls from a record stored in an ELF section of the file.
 * The record holds a magic text, its own size, a VS_FIXEDFILEINFO, a counted translation table and
 * then zero-terminated key and value texts for each translation. A caller asks for the size,
 * fetches the record into its own buffer and queries that buffer. VerQueryValueA checks the block
 * again and hands out pointers into it, so the results last only as long as the buffer does.
 */
#include <win32/Version.h>

#include <win32/LastError.h>

#include <elf.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Fifteen letters and the terminating zero fill the 16 bytes, and comparisons include that zero.
constexpr char kMagic[16] = "LQVERSIONRECORD";
// The magic followed by the four-byte record size, which is why the size is read at offset 16.
constexpr DWORD kHeaderBytes = 16 + 4;
constexpr DWORD kFixedOffset = kHeaderBytes;
constexpr DWORD kTranslationOffset = kFixedOffset + sizeof(VS_FIXEDFILEINFO);
// The smallest record has a translation count, the last 4 bytes here, but no translations and no
// texts.
constexpr DWORD kMinRecord = kTranslationOffset + 4;
constexpr DWORD kMaxRecord = 64 * 1024;
constexpr const char* kSection = ".lqversion";

// Assembles a little-endian value byte by byte, so `p` needs no alignment: 34 12 00 00 gives
// 0x1234. Widening to DWORD first keeps the shift by 24 out of signed arithmetic.
DWORD readDword(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

// Owns a descriptor for the length of a scope. Copying is disabled because two owners would close
// the same descriptor twice.
class Fd
{
public:
    explicit Fd(const char* path) : m_fd(::open(path, O_RDONLY | O_CLOEXEC)) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    bool ok() const { return m_fd >= 0; }
    // Exactly `size` bytes at `offset`, or false.
    bool read(std::uint64_t offset, void* out, std::size_t size) const
    {
        auto* p = static_cast<char*>(out);
        while (size) {
            const ssize_t n = ::pread(m_fd, p, size, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before `size` bytes were read, which counts as failure
            // just as an error does.
            if (n <= 0)
                return false;
            p += n;
            offset += static_cast<std::uint64_t>(n);
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    // Returns 0 when the size cannot be found, which makes the range checks in readRecord refuse
    // the file. Moving the file position does no harm, as read uses pread with explicit offsets.
    std::uint64_t size() const
    {
        const off_t end = ::lseek(m_fd, 0, SEEK_END);
        return end < 0 ? 0 : static_cast<std::uint64_t>(end);
    }

private:
    int m_fd;
};

// A record is usable when its magic, size and translation table fit in `size` bytes.
bool validRecord(const BYTE* p, DWORD size)
{
    // The length test comes first because the magic and size reads need those bytes to be there.
    if (size < kMinRecord || std::memcmp(p, kMagic, sizeof kMagic) != 0 || readDword(p + 16) != size)
        return false;
    const DWORD count = readDword(p + kTranslationOffset);
    // Dividing the space left avoids the overflow that count * 4 could have. With 8 bytes beyond
    // the minimum, at most 2 translations are accepted.
    return count <= (size - kMinRecord) / 4;
}

// The record of the file's ".lqversion" section; empty (last error set) when there is none. Every offset
// and count of the file is checked against the file's size before it is used.
std::vector<BYTE> readRecord(LPCSTR file)
{
    const auto fail = [](DWORD error) {
        SetLastError(error);
        return std::vector<BYTE>();
    };
    if (!file || !*file)
        return fail(ERROR_INVALID_PARAMETER);
    Fd fd(file);
    if (!fd.ok())
        return fail(Win32ErrorFromErrno(errno));
    const std::uint64_t fileSize = fd.size();
    Elf64_Ehdr eh{};
    // Accepts 64-bit little-endian ELF files with an ordinary section table. The order matters:
    // e_shoff is compared with fileSize before it is subtracted, since the unsigned difference
    // would otherwise wrap to a huge value.
    if (!fd.read(0, &eh, sizeof eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
        eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_ident[EI_DATA] != ELFDATA2LSB ||
        eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum ||
        eh.e_shoff > fileSize || std::uint64_t(eh.e_shnum) * sizeof(Elf64_Shdr) > fileSize - eh.e_shoff)
        return fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    if (!fd.read(eh.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
        return fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    const auto inFile = [fileSize](const Elf64_Shdr& s) {
        // SHT_NOBITS sections occupy no bytes in the file. The size is compared with what remains
        // after the offset, because adding offset and size could overflow.
        return s.sh_type != SHT_NOBITS && s.sh_offset <= fileSize && s.sh_size <= fileSize - s.sh_offset;
    };
    const Elf64_Shdr& names = sections[eh.e_shstrndx];
    // Caps the name table at 1 MiB (64 KiB times 16), so the allocation below stays bounded
    // whatever the header claims.
    if (!inFile(names) || names.sh_size > kMaxRecord * 16)
        return fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    std::string nameTable(names.sh_size, '\0');
    if (!fd.read(names.sh_offset, nameTable.data(), nameTable.size()))
        return fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    // Counts the terminating zero, 11 bytes in all, so a longer name that merely begins with
    // ".lqversion" does not match.
    const std::size_t wanted = std::strlen(kSection) + 1;
    for (const Elf64_Shdr& s : sections) {
        if (s.sh_name >= nameTable.size() || nameTable.size() - s.sh_name < wanted ||
            std::memcmp(nameTable.data() + s.sh_name, kSection, wanted) != 0)
            continue;
        // The first section with the right name decides: if it is unusable the search ends in
        // failure and does not try later ones.
        if (!inFile(s) || s.sh_size < kMinRecord || s.sh_size > kMaxRecord)
            break;
        std::vector<BYTE> record(s.sh_size);
        if (!fd.read(s.sh_offset, record.data(), record.size()))
            break;
        // The section may be longer than the record, for instance through padding. The size in the
        // header is the one that counts, and the buffer is trimmed to it.
        const DWORD size = readDword(record.data() + 16);
        if (size > record.size() || !validRecord(record.data(), size))
            break;
        record.resize(size);
        return record;
    }
    return fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
}

// The next zero-terminated text at `at` below `end`, or null when it runs past the end.
const char* nextText(const BYTE* block, DWORD& at, DWORD end)
{
    if (at >= end)
        return nullptr;
    const void* zero = std::memchr(block + at, 0, end - at);
    if (!zero)
        return nullptr;
    const char* text = reinterpret_cast<const char*>(block + at);
    // Moves `at` just past the zero, to the start of the next text. On failure `at` is left
    // unchanged.
    at = static_cast<DWORD>(static_cast<const BYTE*>(zero) - block) + 1;
    return text;
}

} // namespace

// Reads and checks the whole record to learn its size. A result of 0 means failure, with the last
// error set by readRecord. The handle is always set to 0, and GetFileVersionInfoA ignores its
// counterpart.
DWORD GetFileVersionInfoSizeA(LPCSTR file, LPDWORD handle)
{
    if (handle)
        *handle = 0;
    return static_cast<DWORD>(readRecord(file).size());
}

BOOL GetFileVersionInfoA(LPCSTR file, DWORD, DWORD len, LPVOID data)
{
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The file is read afresh, so the record may differ from the one measured earlier; `len` is
    // therefore checked against this copy.
    const std::vector<BYTE> record = readRecord(file);
    if (record.empty())
        return FALSE;
    if (len < record.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(data, record.data(), record.size());
    return TRUE;
}

// Answers three kinds of path: "\" for the fixed block, the translation table, and a text chosen
// by translation and key. Names are compared without regard to case. The pointer returned lies
// inside the caller's block and must not be freed.
BOOL VerQueryValueA(LPCVOID blockPtr, LPCSTR subBlock, LPVOID* buffer, UINT* len)
{
    const auto* block = static_cast<const BYTE*>(blockPtr);
    if (!block || !subBlock || !buffer || !len) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *buffer = nullptr;
    *len = 0;
    const DWORD size = readDword(block + 16);
    if (std::memcmp(block, kMagic, sizeof kMagic) != 0 || size > kMaxRecord || !validRecord(block, size)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string path(subBlock);
    const DWORD count = readDword(block + kTranslationOffset);
    if (path == "\\") {
        *buffer = const_cast<BYTE*>(block + kFixedOffset);
        *len = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (strcasecmp(path.c_str(), "\\VarFileInfo\\Translation") == 0) {
        *buffer = const_cast<BYTE*>(block + kTranslationOffset + 4);
        *len = count * 4;
        return count ? TRUE : FALSE;
    }
    constexpr const char* kStrings = "\\StringFileInfo\\";
    const std::size_t prefix = std::strlen(kStrings);
    // For "\StringFileInfo\040904B0\FileVersion" the prefix is 16 characters, the id takes
    // positions 16 to 23, position 24 is the backslash and the key starts at 25. The length test
    // guarantees at least one character of key.
    if (path.size() > prefix + 9 && strncasecmp(path.c_str(), kStrings, prefix) == 0 &&
        path[prefix + 8] == '\\') {
        const std::string id = path.substr(prefix, 8);
        const std::string key = path.substr(prefix + 9);
        // The texts begin straight after the translation table. `at` carries on from one
        // translation to the next, so the texts of unwanted translations must be walked through as
        // well.
        DWORD at = kTranslationOffset + 4 + count * 4;
        for (DWORD t = 0; t < count; ++t) {
            const BYTE* entry = block + kTranslationOffset + 4 + t * 4;
            char hex[9];
            // Each entry is two little-endian 16-bit numbers, language then code page, printed
            // high byte first: the bytes 09 04 B0 04 become "040904B0".
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", entry[1], entry[0], entry[3], entry[2]);
            const bool wanted = strcasecmp(hex, id.c_str()) == 0;
            for (;;) {
                const char* k = nextText(block, at, size);
                // An empty key closes the texts of one translation. Running out of data ends the
                // loop too, and the remaining translations then find nothing either.
                if (!k || !*k)
                    break;
                const char* v = nextText(block, at, size);
                if (!v)
                    break;
                // The length returned for a match includes the terminating zero, so "1.2" gives 4
                // and an empty value gives 1.
                if (wanted && strcasecmp(k, key.c_str()) == 0) {
                    *buffer = const_cast<char*>(v);
                    *len = static_cast<UINT>(std::strlen(v) + 1);
                    return TRUE;
                }
            }
        }
    }
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
}
