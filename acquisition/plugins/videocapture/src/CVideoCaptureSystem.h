#pragma once
// The process-wide state of the video-capture plug-in: the shared capture state with the "WDM.cfg"
// settings, and the open sequence, graph build and completion.

#include <capturecore/CCaptureSystem.h>
#include <capturecore/CaptureSettings.h>

class CVideoCaptureSystem : public CCaptureSystem
{
public:
    CVideoCaptureSystem() : CCaptureSystem(false, true) {}

    int Open() override;
    // The graph for the name: bind (ignoring case), then complete it. 1 when it runs.
    int Build(const CString& name);
    int Complete();
    void Release() override;
    int RunDeviceDialog();
    bool WriteConfig();
    CString ConfigPath() const;

    capturecore::WdmSettings m_wdm;
    bool m_sizeApplied = false;
    bool m_stillBranch = false;
};

CVideoCaptureSystem& VideoCaptureSystem();
