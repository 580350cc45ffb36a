#pragma once
// The shell's file operations over std::filesystem, and its special folders over the XDG folders.
// No progress or confirmation dialogs exist here: where the shell would ask before replacing a file,
// the file is left alone and the operation fails (unless FOF_NOCONFIRMATION says to go ahead).

#include <win32/win32layer_export.h>

#include <win32/LastError.h>
#include <win32/Types.h>

using FILEOP_FLAGS = WORD;

constexpr UINT FO_MOVE = 0x1;
constexpr UINT FO_COPY = 0x2;
constexpr UINT FO_DELETE = 0x3;
constexpr UINT FO_RENAME = 0x4;

constexpr FILEOP_FLAGS FOF_MULTIDESTFILES = 0x1;
constexpr FILEOP_FLAGS FOF_SILENT = 0x4;
constexpr FILEOP_FLAGS FOF_RENAMEONCOLLISION = 0x8;
constexpr FILEOP_FLAGS FOF_NOCONFIRMATION = 0x10;
constexpr FILEOP_FLAGS FOF_WANTMAPPINGHANDLE = 0x20;
constexpr FILEOP_FLAGS FOF_ALLOWUNDO = 0x40;
constexpr FILEOP_FLAGS FOF_FILESONLY = 0x80;
constexpr FILEOP_FLAGS FOF_NOCONFIRMMKDIR = 0x200;

// Results other than 0 besides the Win32 codes.
constexpr int DE_SAMEFILE = 0x71;
constexpr int DE_INVALIDFILES = 0x7C;

struct SHFILEOPSTRUCTA
{
    HWND hwnd;
    UINT wFunc;
    LPCSTR pFrom; // each path followed by a 0 byte, the list ended by one more
    LPCSTR pTo;   // the same form; one folder, one new name, or one target per source (MULTIDESTFILES)
    FILEOP_FLAGS fFlags;
    BOOL fAnyOperationsAborted;
    LPVOID hNameMappings; // with FOF_WANTMAPPINGHANDLE: a SHNAMEMAPPINGHANDLE, freed by SHFreeNameMappings
    LPCSTR lpszProgressTitle;
};
using LPSHFILEOPSTRUCTA = SHFILEOPSTRUCTA*;

// A file the copy gave a new name on collision; paths in UTF-16 as the shell delivers them.
struct SHNAMEMAPPINGW
{
    char16_t* pszOldPath;
    char16_t* pszNewPath;
    int cchOldPath;
    int cchNewPath;
};

struct SHNAMEMAPPINGHANDLE
{
    UINT uNumberOfMappings;
    SHNAMEMAPPINGW* lpSHNameMapping;
};

// 0 on success; a Win32 error code (ERROR_FILE_NOT_FOUND, ERROR_FILE_EXISTS, ...) otherwise.
// FOF_ALLOWUNDO on a delete moves the items to the desktop trash (XDG trash) instead.
WIN32LAYER_EXPORT int SHFileOperationA(LPSHFILEOPSTRUCTA op);
WIN32LAYER_EXPORT void SHFreeNameMappings(HANDLE nameMappings);

constexpr int CSIDL_DESKTOP = 0x00;
constexpr int CSIDL_PROGRAMS = 0x02;
constexpr int CSIDL_CONTROLS = 0x03;
constexpr int CSIDL_PERSONAL = 0x05;
constexpr int CSIDL_FAVORITES = 0x06;
constexpr int CSIDL_SENDTO = 0x09;
constexpr int CSIDL_STARTMENU = 0x0B;
constexpr int CSIDL_MYMUSIC = 0x0D;
constexpr int CSIDL_MYVIDEO = 0x0E;
constexpr int CSIDL_FONTS = 0x14;
constexpr int CSIDL_APPDATA = 0x1A;
constexpr int CSIDL_LOCAL_APPDATA = 0x1C;
constexpr int CSIDL_HISTORY = 0x22;
constexpr int CSIDL_WINDOWS = 0x24;
constexpr int CSIDL_SYSTEM = 0x25;
constexpr int CSIDL_PROGRAM_FILES = 0x26;
constexpr int CSIDL_MYPICTURES = 0x27;
constexpr int CSIDL_PROGRAM_FILES_COMMON = 0x2B;
constexpr int CSIDL_ADMINTOOLS = 0x30;
constexpr int CSIDL_FLAG_CREATE = 0x8000;
constexpr DWORD SHGFP_TYPE_CURRENT = 0;

// Fills `path` (MAX_PATH bytes) with the folder, without a final "/". Folders map to the XDG user
// folders (documents, music, ...), the XDG config (APPDATA) and data (LOCAL_APPDATA) homes, the
// applications menu folder (PROGRAMS, STARTMENU) and the user font folder; Windows-only folders
// (CONTROLS, FAVORITES, SENDTO, HISTORY, WINDOWS, SYSTEM, PROGRAM_FILES*, ADMINTOOLS) have none and
// give E_FAIL. CSIDL_FLAG_CREATE creates a missing folder.
WIN32LAYER_EXPORT HRESULT SHGetFolderPathA(HWND owner, int csidl, HANDLE token, DWORD flags, LPSTR path);
