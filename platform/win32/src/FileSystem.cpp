/*
 * Serves attribute, directory and temporary-path calls with stat, chmod, mkdir, getcwd, chdir and
 * QDir. Functions that take a path first pass it through validPath, which sets the last error
 * itself; a system call that fails has its errno turned into a last error before the function
 * returns. The two functions that return a path share copyOut for their length rules. No state is
 * kept between calls.
 */
#include <win32/FileSystem.h>

#include <win32/LastError.h>

#include <QDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the length without the terminator on success, but the size needed with it when nothing
// was copied. For "/tmp/" a buffer of 6 gets the text and 5 is returned; a buffer of 5, or a null
// one, gives 6.
DWORD copyOut(const std::string& s, DWORD bufferLength, LPSTR buffer)
{
    if (!buffer || s.size() + 1 > bufferLength)
        return static_cast<DWORD>(s.size() + 1);
    std::memcpy(buffer, s.c_str(), s.size() + 1);
    return static_cast<DWORD>(s.size());
}

bool validPath(LPCSTR path)
{
    if (path && *path)
        return true;
    SetLastError(path ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
    return false;
}

} // namespace

DWORD GetFileAttributesA(LPCSTR path)
{
    if (!validPath(path))
        return INVALID_FILE_ATTRIBUTES;
    struct stat st
    {
    };
    if (::stat(path, &st) != 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD a = 0;
    if (S_ISDIR(st.st_mode))
        a |= FILE_ATTRIBUTE_DIRECTORY;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        a |= FILE_ATTRIBUTE_READONLY;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    // ".git" counts as hidden, while "." and ".." do not. A path ending in a slash leaves an empty
    // name and is not hidden either.
    if (name[0] == '.' && name[1] && !(name[1] == '.' && !name[2]))
        a |= FILE_ATTRIBUTE_HIDDEN;
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes)
{
    if (!validPath(path))
        return FALSE;
    struct stat st
    {
    };
    if (::stat(path, &st) != 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return FALSE;
    }
    mode_t mode = st.st_mode & 07777;
    // Clearing the flag adds write permission for the owner alone, and just when nobody has it:
    // 0444 becomes 0644, while 0464 stays as it is. Other attribute bits are ignored.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        mode |= S_IWUSR;
    if (::chmod(path, mode) != 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, void*)
{
    if (!validPath(path))
        return FALSE;
    if (::mkdir(path, 0777) != 0) {
        SetLastError(errno == EEXIST   ? ERROR_ALREADY_EXISTS
                     : errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                       : Win32ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer)
{
    // With a null buffer getcwd allocates the result itself, so it has to be released with free.
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) {
        SetLastError(Win32ErrorFromErrno(errno));
        return 0;
    }
    const std::string s(cwd);
    std::free(cwd);
    return copyOut(s, bufferLength, buffer);
}

BOOL SetCurrentDirectoryA(LPCSTR path)
{
    if (!validPath(path))
        return FALSE;
    if (::chdir(path) != 0) {
        SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : Win32ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

DWORD GetTempPathA(DWORD bufferLength, LPSTR buffer)
{
    std::string s = QDir::tempPath().toStdString();
    if (s.empty() || s.back() != '/')
        s += '/';
    return copyOut(s, bufferLength, buffer);
}
