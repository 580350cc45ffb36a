#include <lqbase/CLQSystemFolder.h>

#include <win32/FileSystem.h>
#include <win32/LastError.h>
#include <win32/Shell.h>

int CLQSystemFolder::GetFolderByCSIDL(int csidl, CString& path)
{
    char buffer[MAX_PATH + 1] = {};
    if (SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK)
        return 0;
    path = buffer;
    return 1;
}

int CLQSystemFolder::GetDesktopFolder(CString& p) { return GetFolderByCSIDL(CSIDL_DESKTOP, p); }
int CLQSystemFolder::GetProgramsFolder(CString& p) { return GetFolderByCSIDL(CSIDL_PROGRAMS, p); }
int CLQSystemFolder::GetControlsFolder(CString& p) { return GetFolderByCSIDL(CSIDL_CONTROLS, p); }
int CLQSystemFolder::GetMyDocumentsFolder(CString& p) { return GetFolderByCSIDL(CSIDL_PERSONAL, p); }
int CLQSystemFolder::GetFavoriteFolder(CString& p) { return GetFolderByCSIDL(CSIDL_FAVORITES, p); }
int CLQSystemFolder::GetSendToFolder(CString& p) { return GetFolderByCSIDL(CSIDL_SENDTO, p); }
int CLQSystemFolder::GetStartMenuFolder(CString& p) { return GetFolderByCSIDL(CSIDL_STARTMENU, p); }
int CLQSystemFolder::GetMyMusicFolder(CString& p) { return GetFolderByCSIDL(CSIDL_MYMUSIC, p); }
int CLQSystemFolder::GetMyVideoFolder(CString& p) { return GetFolderByCSIDL(CSIDL_MYVIDEO, p); }
int CLQSystemFolder::GetFontFolder(CString& p) { return GetFolderByCSIDL(CSIDL_FONTS, p); }
int CLQSystemFolder::GetAppDataFolder(CString& p) { return GetFolderByCSIDL(CSIDL_APPDATA, p); }
int CLQSystemFolder::GetLocalAppDataFolder(CString& p) { return GetFolderByCSIDL(CSIDL_LOCAL_APPDATA, p); }
int CLQSystemFolder::GetHistoryFolder(CString& p) { return GetFolderByCSIDL(CSIDL_HISTORY, p); }
int CLQSystemFolder::GetWindowsFolder(CString& p) { return GetFolderByCSIDL(CSIDL_WINDOWS, p); }
int CLQSystemFolder::GetSystemFolder(CString& p) { return GetFolderByCSIDL(CSIDL_SYSTEM, p); }
int CLQSystemFolder::GetProgramFilesFolder(CString& p) { return GetFolderByCSIDL(CSIDL_PROGRAM_FILES, p); }
int CLQSystemFolder::GetMyPicturesFolder(CString& p) { return GetFolderByCSIDL(CSIDL_MYPICTURES, p); }
int CLQSystemFolder::GetProgramFilesCommonFolder(CString& p)
{
    return GetFolderByCSIDL(CSIDL_PROGRAM_FILES_COMMON, p);
}
int CLQSystemFolder::GetAdminToolsFolder(CString& p) { return GetFolderByCSIDL(CSIDL_ADMINTOOLS, p); }

int CLQSystemFolder::GetTemporaryFolder(CString& path)
{
    char buffer[4096] = {};
    const DWORD n = GetTempPathA(sizeof buffer, buffer);
    path = n > 0 && n < sizeof buffer ? CString(buffer) : CString("/tmp/");
    return 1;
}
