#include "win32/FileSystem.h"

#include "win32/LastError.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

DWORD GetFileAttributesA(LPCSTR fileName)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat st
    {
    };
    if (::stat(fileName, &st) != 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    const char* slash = std::strrchr(fileName, '/');
    const char* base = slash ? slash + 1 : fileName;
    if (base[0] == '.' && base[1] != '\0' && std::strcmp(base, "..") != 0)
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL CreateDirectoryA(LPCSTR pathName, void* /*security*/)
{
    if (!pathName || !*pathName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (::mkdir(pathName, 0777) != 0) {
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer)
{
    std::string cwd(256, '\0');
    while (!::getcwd(cwd.data(), cwd.size())) {
        if (errno != ERANGE || cwd.size() > (1u << 20)) {
            SetLastError(Win32ErrorFromErrno(errno));
            return 0;
        }
        cwd.resize(cwd.size() * 2);
    }
    cwd.resize(std::strlen(cwd.c_str()));
    const auto needed = static_cast<DWORD>(cwd.size() + 1);
    if (!buffer || bufferLength < needed)
        return needed;
    std::memcpy(buffer, cwd.c_str(), needed);
    return needed - 1;
}

BOOL SetCurrentDirectoryA(LPCSTR pathName)
{
    if (!pathName || ::chdir(pathName) != 0) {
        SetLastError(pathName ? Win32ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
