#pragma once
// The camera user interface of the main program and the mosaic builder: choosing the camera server and
// opening the settings window that fits the current camera.

#include <lquimanager/lquimanager_export.h>

#include <lqbase/LQStatus.h>

#include <mfc/CString.h>

// The settings window a camera gets, by hardware type and server name.
enum class LQAcqPropertyWindow
{
    None,
    V300,
    V300II,
    V300III,
    Setup,
    PluginDialog,
    Emulator,
};

class LQUIMANAGER_EXPORT CLQAcquisitionManagerUI
{
public:
    CLQAcquisitionManagerUI() = delete;

    // Runs "Select Acquisition"; 0 when cancelled (nothing changes), else ActivateServer's status, the
    // not-installed, no-list and no-active-server failures shown in a message box.
    static LQStatus ShowSelectionWnd(const CString& serverName);
    // 0 without a loaded camera or for a hardware type without a window; else 1.
    static LQStatus ShowPropertyWnd();

    // Server names compare exactly.
    static LQAcqPropertyWindow PropertyWindowFor(int hwType, const CString& serverName);
    // Destroys the process-wide setup window and its pages (the library's unload does it too).
    static void ReleaseWindows();

private:
    static void ShowSetupWindow();
};
