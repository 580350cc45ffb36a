/*
 * Carries the Windows file calls out on POSIX descriptors. CreateFileA turns access and
 * disposition into open() flags, wraps the descriptor in a FileObject and registers that for a
 * handle; the other calls look the handle up and act on the object. Reading, writing and flushing
 * go through the virtual methods of KernelObject, while seeking and sizing ask for a FileObject
 * because they need its descriptor. Failed system calls are reported by translating errno into the
 * last error.
 */
#include <win32/File.h>

#include <win32/LastError.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor opened without the needed access gives EBADF; the system reports that as access denied.
DWORD errorFromErrno(int err, DWORD ioFault)
{
    if (err == EBADF)
        return ERROR_ACCESS_DENIED;
    // EIO does not tell the direction, so the caller passes the read or write fault to report.
    if (err == EIO)
        return ioFault;
    return Win32ErrorFromErrno(err);
}

// Owns the descriptor and closes it when destroyed, so whoever takes it from fd() must not close
// it or keep it longer than the object.
class FileObject : public win32::KernelObject
{
public:
    explicit FileObject(int fd) : m_fd(fd) {}
    ~FileObject() override { ::close(m_fd); }

    BOOL Read(void* buffer, DWORD count, DWORD* done, OVERLAPPED* overlapped) override
    {
        DWORD total = 0;
        if (done)
            *done = 0;
        if (overlapped) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        auto* p = static_cast<char*>(buffer);
        // read() may deliver less than asked, so the loop runs until count is reached or the file
        // ends. Asking for 100 bytes with 60 left returns TRUE with 60; at the end it returns TRUE
        // with 0, which is how a caller detects the end.
        while (total < count) {
            const ssize_t n = ::read(m_fd, p + total, count - total);
            if (n < 0) {
                // A signal came before any byte was moved, so the same read is repeated.
                if (errno == EINTR)
                    continue;
                SetLastError(errorFromErrno(errno, ERROR_READ_FAULT));
                // Bytes moved by earlier rounds are reported even though the call fails.
                if (done)
                    *done = total;
                return FALSE;
            }
            if (n == 0)
                break;
            total += static_cast<DWORD>(n);
        }
        if (done)
            *done = total;
        return TRUE;
    }

    BOOL Write(const void* buffer, DWORD count, DWORD* done, OVERLAPPED* overlapped) override
    {
        DWORD total = 0;
        if (done)
            *done = 0;
        if (overlapped) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        const auto* p = static_cast<const char*>(buffer);
        while (total < count) {
            const ssize_t n = ::write(m_fd, p + total, count - total);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                SetLastError(errorFromErrno(errno, ERROR_WRITE_FAULT));
                if (done)
                    *done = total;
                return FALSE;
            }
            // Without this exit, a write that makes no progress would repeat forever.
            if (n == 0) {
                SetLastError(ERROR_DISK_FULL);
                if (done)
                    *done = total;
                return FALSE;
            }
            total += static_cast<DWORD>(n);
        }
        if (done)
            *done = total;
        return TRUE;
    }

    BOOL Flush() override
    {
        // Write() keeps no buffer of its own, so what remains is to make the system push its
        // cached data to the device.
        if (::fsync(m_fd) != 0) {
            SetLastError(Win32ErrorFromErrno(errno));
            return FALSE;
        }
        return TRUE;
    }

    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

HANDLE CreateFileA(LPCSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/, void* /*security*/,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE /*templateFile*/)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const bool wantRead = desiredAccess & GENERIC_READ;
    const bool wantWrite = desiredAccess & GENERIC_WRITE;
    int flags = O_CLOEXEC;
    // Without GENERIC_WRITE the file is opened for reading, even if GENERIC_READ was not asked for
    // either.
    flags |= wantWrite ? (wantRead ? O_RDWR : O_WRONLY) : O_RDONLY;

    struct stat before
    {
    };
    // Has to run before open(), which may create the file and so hide whether it was there. It
    // also catches directories, which open() would accept for reading.
    const bool existed = ::stat(fileName, &before) == 0;
    if (existed && S_ISDIR(before.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }

    switch (creationDisposition) {
    case CREATE_NEW:
        // O_EXCL lets the kernel check and create in one step, so a file that appears after the
        // stat() above still gives ERROR_FILE_EXISTS.
        flags |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        flags |= O_CREAT | O_TRUNC;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        // Checked before open(), so a refused call leaves the contents untouched.
        if (!wantWrite) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
        }
        flags |= O_TRUNC;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }

    // Counts only when the file is created, and the process umask removes bits: 0666 with umask
    // 022 gives 0644.
    const mode_t mode = (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    int fd;
    do {
        fd = ::open(fileName, flags, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST)
            SetLastError(ERROR_FILE_EXISTS);
        else if (errno == EISDIR)
            SetLastError(ERROR_ACCESS_DENIED);
        else
            SetLastError(Win32ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    // Only a read-ahead hint for the whole file (length 0 means to the end), so its result is
    // ignored.
    if (flagsAndAttributes & FILE_FLAG_SEQUENTIAL_SCAN)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    HANDLE h = win32::RegisterHandle(std::make_shared<FileObject>(fd));
    const bool reportsExisting = creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
    // Set after every other step, so that none of them can overwrite it. A successful
    // CREATE_ALWAYS or OPEN_ALWAYS tells the caller through this value whether the file was there
    // before.
    SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED overlapped)
{
    auto object = win32::LookupHandle(file);
    if (!object) {
        if (bytesRead)
            *bytesRead = 0;
        return FALSE;
    }
    // A null buffer is accepted when no bytes are asked for.
    if (!buffer && bytesToRead) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return object->Read(buffer, bytesToRead, bytesRead, overlapped);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPOVERLAPPED overlapped)
{
    auto object = win32::LookupHandle(file);
    if (!object) {
        if (bytesWritten)
            *bytesWritten = 0;
        return FALSE;
    }
    if (!buffer && bytesToWrite) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return object->Write(buffer, bytesToWrite, bytesWritten, overlapped);
}

BOOL FlushFileBuffers(HANDLE file)
{
    auto object = win32::LookupHandle(file);
    return object ? object->Flush() : FALSE;
}

DWORD SetFilePointer(HANDLE file, LONG distanceToMove, LONG* distanceHigh, DWORD moveMethod)
{
    auto object = win32::LookupHandleAs<FileObject>(file);
    if (!object)
        return INVALID_SET_FILE_POINTER;
    // Without distanceHigh the 32-bit distance is sign-extended. With it, the halves form one
    // signed 64-bit value: high 1 and low 0 give 4294967296, high -1 and low -10 give -10. The low
    // half goes through DWORD so that its sign does not overwrite the high half.
    std::int64_t distance = distanceToMove;
    if (distanceHigh)
        distance =
            static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<DWORD>(*distanceHigh)) << 32) |
                                      static_cast<DWORD>(distanceToMove));
    int whence;
    switch (moveMethod) {
    case FILE_BEGIN:
        whence = SEEK_SET;
        break;
    case FILE_CURRENT:
        whence = SEEK_CUR;
        break;
    case FILE_END:
        whence = SEEK_END;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    const off_t pos = ::lseek(object->fd(), static_cast<off_t>(distance), whence);
    if (pos < 0) {
        // As whence is one of three valid values here, EINVAL means a target before the start of
        // the file.
        SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : Win32ErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh)
        *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(pos) >> 32);
    // A valid position such as 0x1FFFFFFFF has the low half 0xFFFFFFFF, equal to
    // INVALID_SET_FILE_POINTER. Clearing the last error lets the caller tell the two apart.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(static_cast<std::uint64_t>(pos) & 0xFFFFFFFFu);
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh)
{
    auto object = win32::LookupHandleAs<FileObject>(file);
    if (!object)
        return INVALID_FILE_SIZE;
    struct stat st
    {
    };
    if (::fstat(object->fd(), &st) != 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return INVALID_FILE_SIZE;
    }
    // For pipes and devices st_size is no usable length, so only regular files are answered.
    if (!S_ISREG(st.st_mode)) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return INVALID_FILE_SIZE;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    // A file of 5368709120 bytes (0x140000000) gives high 1 and low 0x40000000. A caller that
    // passes null gets the low half alone.
    if (sizeHigh)
        *sizeHigh = static_cast<DWORD>(size >> 32);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}
