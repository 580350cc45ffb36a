#include <win32/FileReplace.h>

#include <win32/LastError.h>

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary names QSaveFile gives: the target's name, a dot, six letters or digits.
bool isReplacementOf(const char* entry, const std::string& name)
{
    const std::size_t n = name.size();
    if (std::strlen(entry) != n + 7 || std::strncmp(entry, name.data(), n) != 0 || entry[n] != '.')
        return false;
    for (std::size_t i = n + 1; i < n + 7; ++i) {
        const unsigned char c = static_cast<unsigned char>(entry[i]);
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

DWORD errorOf(const QSaveFile& file, int err)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return ERROR_ACCESS_DENIED;
    case QFileDevice::ResourceError:
        return ERROR_DISK_FULL;
    case QFileDevice::WriteError:
        return err == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
    default:
        return err ? Win32ErrorFromErrno(err) : ERROR_WRITE_FAULT;
    }
}

// The bytes of the file being replaced, for a replacement that writes them again; empty when the file is
// missing, not a plain file, too large to hold, or without the mode the replacement would give it.
std::optional<std::string> currentBytes(const std::string& path, win32::ReplaceMode mode)
{
    constexpr off_t kCompareLimit = off_t(16) << 20;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {
    };
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kCompareLimit &&
        (mode != win32::ReplaceMode::OwnerOnly || (st.st_mode & 07777) == 0600)) {
        std::string text(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got == text.size())
            bytes = std::move(text);
    }
    ::close(fd);
    return bytes;
}

} // namespace

namespace win32 {

bool CreateFolders(const std::string& folder)
{
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        const std::string part = folder.substr(0, pos);
        if (!part.empty())
            ::mkdir(part.c_str(), 0700);
    }
    struct stat st
    {
    };
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int RemoveStaleReplacements(const std::string& path)
{
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (!isReplacementOf(e->d_name, name))
            continue;
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        // A live writer holds its temporary file locked until the rename; only unheld files are left-overs.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlinkat(dirFd, e->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

DWORD ReplaceFile(const std::string& path, const std::function<bool(const ReplaceSink&)>& body,
                  ReplaceMode mode)
{
    if (path.empty())
        return ERROR_INVALID_PARAMETER;
    RemoveStaleReplacements(path);
    QSaveFile file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errorOf(file, errno);
    ::flock(file.handle(), LOCK_EX);
    if (mode == ReplaceMode::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return ERROR_ACCESS_DENIED;
    }
    bool failed = false;
    qint64 total = 0;
    // A file written again as it is stays as it is: no sync and no rename for settings saved unchanged.
    const std::optional<std::string> current = currentBytes(path, mode);
    bool same = current.has_value();
    const ReplaceSink sink = [&](const void* data, std::size_t size) {
        if (!failed && size &&
            file.write(static_cast<const char*>(data), static_cast<qint64>(size)) != qint64(size))
            failed = true;
        if (!failed) {
            same = same && std::size_t(total) + size <= current->size() &&
                   (size == 0 || std::memcmp(current->data() + total, data, size) == 0);
            total += static_cast<qint64>(size);
        }
        return !failed;
    };
    errno = 0;
    if (!body(sink) || failed) {
        const DWORD error = failed ? errorOf(file, errno) : ERROR_WRITE_FAULT;
        file.cancelWriting();
        return error;
    }
    if (same && std::size_t(total) == current->size()) {
        file.cancelWriting();
        return ERROR_SUCCESS;
    }
    // A flush that the file system cuts short (a full disk, a file size limit) is not reported as an error
    // by the buffered writer: the temporary file must hold every byte before it may replace the target.
    errno = 0;
    struct stat written
    {
    };
    if (!file.flush() || ::fstat(file.handle(), &written) != 0 || written.st_size != total) {
        const DWORD error = errno ? errorOf(file, errno) : ERROR_DISK_FULL;
        file.cancelWriting();
        return error;
    }
    // commit() syncs the data and renames; the folder is synced so that the rename itself survives a crash.
    errno = 0;
    if (!file.commit())
        return errorOf(file, errno);
    const int dirFd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return ERROR_SUCCESS;
}

DWORD ReplaceFile(const std::string& path, std::string_view bytes, ReplaceMode mode)
{
    return ReplaceFile(
        path, [bytes](const ReplaceSink& write) { return write(bytes.data(), bytes.size()); }, mode);
}

} // namespace win32
