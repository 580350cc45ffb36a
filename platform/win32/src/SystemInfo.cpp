/*
 * Answers Win32 queries about the system from Linux and Qt sources: the kernel release stands in
 * for the OS version, and the Qt system locale is mapped to a Windows language id. Error codes are
 * turned into English text by a fixed table, which FormatMessageA copies into the caller's buffer
 * or into a fresh heap block. Such a block comes from malloc and goes back through LocalFree, so
 * the two must keep using the same allocator. Failures are reported through the return value
 * together with SetLastError.
 */
#include <win32/SystemInfo.h>

#include <win32/LastError.h>
#include <win32/Message.h>

#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/utsname.h>

BOOL GetVersionExA(OSVERSIONINFOA* info)
{
    // The size field is the caller's statement of which of the two structures it passed. It must
    // be checked before the memset below, which clears that many bytes.
    if (!info || (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA) &&
                  info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXA))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Saved first because the memset wipes the size field along with the rest; it is put back
    // afterwards.
    const DWORD size = info->dwOSVersionInfoSize;
    std::memset(info, 0, size);
    info->dwOSVersionInfoSize = size;
    info->dwPlatformId = VER_PLATFORM_LINUX;
    utsname u{};
    // If uname fails, the version numbers stay zero from the memset and the call still succeeds.
    if (::uname(&u) == 0) {
        unsigned major = 0, minor = 0, build = 0;
        // Parsing stops at the first part that does not fit, and the numbers not reached keep
        // their zero: "6.8.0-45-generic" gives 6, 8, 0, and "5.10" gives 5, 10, 0.
        std::sscanf(u.release, "%u.%u.%u", &major, &minor, &build);
        info->dwMajorVersion = major;
        info->dwMinorVersion = minor;
        info->dwBuildNumber = build;
    }
    return TRUE;
}

namespace {

// Looks up the primary language and combines it with sublanguage 1, which MAKELANGID places above
// the low ten bits: German, 0x07, becomes 0x0407. The territory is not consulted, so Austrian
// German gives 0x0407 too.
LANGID langIdOf(const QLocale& locale)
{
    struct Pair
    {
        QLocale::Language language;
        WORD primary;
    };
    static const Pair table[] = {
        {QLocale::Arabic, 0x01},
        {QLocale::Bulgarian, 0x02},
        {QLocale::Catalan, 0x03},
        {QLocale::Chinese, 0x04},
        {QLocale::Czech, 0x05},
        {QLocale::Danish, 0x06},
        {QLocale::German, 0x07},
        {QLocale::Greek, 0x08},
        {QLocale::English, 0x09},
        {QLocale::Spanish, 0x0A},
        {QLocale::Finnish, 0x0B},
        {QLocale::French, 0x0C},
        {QLocale::Hebrew, 0x0D},
        {QLocale::Hungarian, 0x0E},
        {QLocale::Italian, 0x10},
        {QLocale::Japanese, 0x11},
        {QLocale::Korean, 0x12},
        {QLocale::Dutch, 0x13},
        {QLocale::NorwegianBokmal, 0x14},
        {QLocale::Polish, 0x15},
        {QLocale::Portuguese, 0x16},
        {QLocale::Romanian, 0x18},
        {QLocale::Russian, 0x19},
        {QLocale::Swedish, 0x1D},
        {QLocale::Thai, 0x1E},
        {QLocale::Turkish, 0x1F},
        {QLocale::Vietnamese, 0x2A},
    };
    for (const auto& p : table)
        if (p.language == locale.language())
            return MAKELANGID(p.primary, 1);
    // A language absent from the table is reported as English, 0x0409, so callers get a usable id
    // in every case.
    return MAKELANGID(0x09, 1);
}

// Returns a string literal that must not be freed, or null for a code it does not know. The texts
// carry no line ending; FormatMessageA adds it.
const char* errorText(DWORD code)
{
    switch (code) {
    case ERROR_SUCCESS:
        return "The operation completed successfully.";
    case ERROR_INVALID_FUNCTION:
        return "Incorrect function.";
    case ERROR_FILE_NOT_FOUND:
        return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
        return "The system cannot find the path specified.";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "The system cannot open the file.";
    case ERROR_ACCESS_DENIED:
        return "Access is denied.";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough storage is available to process this command.";
    case ERROR_INVALID_DATA:
        return "The data is invalid.";
    case ERROR_OUTOFMEMORY:
        return "Not enough storage is available to complete this operation.";
    case ERROR_WRITE_FAULT:
        return "The system cannot write to the specified device.";
    case ERROR_READ_FAULT:
        return "The system cannot read from the specified device.";
    case ERROR_HANDLE_EOF:
        return "Reached the end of the file.";
    case ERROR_NOT_SUPPORTED:
        return "The request is not supported.";
    case ERROR_FILE_EXISTS:
        return "The file exists.";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.";
    case ERROR_DISK_FULL:
        return "There is not enough space on the disk.";
    case ERROR_INSUFFICIENT_BUFFER:
        return "The data area passed to a system call is too small.";
    case ERROR_INVALID_NAME:
        return "The filename, directory name, or volume label syntax is incorrect.";
    case ERROR_DIR_NOT_EMPTY:
        return "The directory is not empty.";
    case ERROR_ALREADY_EXISTS:
        return "Cannot create a file when that file already exists.";
    case ERROR_FILENAME_EXCED_RANGE:
        return "The filename or extension is too long.";
    case ERROR_MORE_DATA:
        return "More data is available.";
    case ERROR_NO_MORE_ITEMS:
        return "No more data is available.";
    case ERROR_IO_PENDING:
        return "Overlapped I/O operation is in progress.";
    case ERROR_ALREADY_INITIALIZED:
        return "An attempt was made to perform an initialization operation when "
               "initialization has already been completed.";
    case ERROR_TIMEOUT:
        return "This operation returned because the timeout period expired.";
    case ERROR_INVALID_WINDOW_HANDLE:
        return "Invalid window handle.";
    default:
        return nullptr;
    }
}

} // namespace

LANGID GetUserDefaultLangID() { return langIdOf(QLocale::system()); }
LANGID GetSystemDefaultLangID() { return langIdOf(QLocale::system()); }

// Returns the length without the terminating zero, or 0 on failure. "Access is denied." has 17
// characters, so with the line ending the result is 19 and the buffer needs 20 bytes. Source,
// language and insert arguments are ignored.
DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size, void*)
{
    const char* text = (flags & FORMAT_MESSAGE_FROM_SYSTEM) ? errorText(messageId) : nullptr;
    if (!text || !buffer) {
        // A known text means the buffer was the null one; otherwise there was no message to give.
        SetLastError(text ? ERROR_INVALID_PARAMETER : 317 /* ERROR_MR_MID_NOT_FOUND */);
        return 0;
    }
    const std::string s = std::string(text) + "\r\n";
    // In this mode `buffer` is really the address of a pointer that receives the new block, hence
    // the cast below. `size` plays no part, and the caller owns the block.
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        auto* block = static_cast<char*>(std::malloc(s.size() + 1));
        if (!block) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        std::memcpy(block, s.c_str(), s.size() + 1);
        *reinterpret_cast<LPSTR*>(buffer) = block;
    } else {
        // A text that does not fit is refused whole, leaving the buffer untouched, rather than cut
        // short.
        if (s.size() + 1 > size) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        std::memcpy(buffer, s.c_str(), s.size() + 1);
    }
    return static_cast<DWORD>(s.size());
}

// Accepts null, which free ignores. The null result is the Win32 sign of success.
HANDLE LocalFree(HANDLE memory)
{
    std::free(memory);
    return nullptr;
}
