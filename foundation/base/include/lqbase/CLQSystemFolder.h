#pragma once
// The shell's special folders (XDG folders here); each function returns 1 and fills `path`, or 0.
// Missing folders are created.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>

class LQBASE_EXPORT CLQSystemFolder
{
public:
    CLQSystemFolder() = delete;

    static int GetFolderByCSIDL(int csidl, CString& path);
    static int GetDesktopFolder(CString& path);
    static int GetProgramsFolder(CString& path);
    static int GetControlsFolder(CString& path);
    static int GetMyDocumentsFolder(CString& path);
    static int GetFavoriteFolder(CString& path);
    static int GetSendToFolder(CString& path);
    static int GetStartMenuFolder(CString& path);
    static int GetMyMusicFolder(CString& path);
    static int GetMyVideoFolder(CString& path);
    static int GetFontFolder(CString& path);
    static int GetAppDataFolder(CString& path);
    static int GetLocalAppDataFolder(CString& path);
    static int GetHistoryFolder(CString& path);
    static int GetWindowsFolder(CString& path);
    static int GetSystemFolder(CString& path);
    static int GetProgramFilesFolder(CString& path);
    static int GetMyPicturesFolder(CString& path);
    static int GetProgramFilesCommonFolder(CString& path);
    static int GetAdminToolsFolder(CString& path);
    // The temporary folder with a final "/"; always 1.
    static int GetTemporaryFolder(CString& path);
};
