#pragma once
// The process-wide state every video-capture plug-in keeps: mode, the settings last handed over, the
// capture graph and the client's callbacks. The exports that behave alike in all of them
// (src/CaptureExports.cpp, linked into each plug-in) work on the object CaptureSystem() returns; each
// plug-in defines CaptureSystem(), CaptureSettingsDevice(), its Open and Release, and its own ACQ_Check
// and ACQ_Setup4WDM.

#include <capturecore/CCaptureGraph.h>

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqcapturelayer/LqPropertyFrame.h>

#include <functional>

// The Device string of the linking plug-in's settings.
const char* CaptureSettingsDevice();

class CLQAcquisitionVideoCaptureProperty : public CLQAcquisitionDeviceProperty
{
public:
    CLQAcquisitionVideoCaptureProperty() { CLQAcquisitionVideoCaptureProperty::SetDeviceDefault(); }
    using CLQAcquisitionDeviceProperty::operator=;
    // The base defaults, then HWType 2 and the plug-in's Device; 1.
    int SetDeviceDefault() override;
};

class CCaptureSystem
{
public:
    CCaptureSystem(bool mirror, bool readyEvent) : m_graph(mirror, readyEvent) {}
    virtual ~CCaptureSystem() = default;
    CCaptureSystem(const CCaptureSystem&) = delete;
    CCaptureSystem& operator=(const CCaptureSystem&) = delete;

    // The open sequence of ACQ_Initial: 1 when the camera runs.
    virtual int Open() = 0;
    // The teardown of ACQ_Release. By default that of the fixed cameras: the new-frame event set, the
    // capture filter released; the frame buffer stays until the next build.
    virtual void Release();

    void Notify()
    {
        if (m_notify)
            m_notify();
    }

    int m_mode = 0;
    CLQAcquisitionVideoCaptureProperty m_settings;
    CCaptureGraph m_graph;
    LQAcqCallback m_notify = nullptr;
    LQAcqCallback m_extTrigger = nullptr;
    LQAcqUpdatePropertyCallback m_update = nullptr;
};

CCaptureSystem& CaptureSystem();

// The plug-in's own resources for the calls that show windows or load texts, restored at the end.
class CPluginResources
{
public:
    CPluginResources();
    ~CPluginResources();
    CPluginResources(const CPluginResources&) = delete;
    CPluginResources& operator=(const CPluginResources&) = delete;

private:
    HINSTANCE m_previous;
};

// The property pages of the graph's capture device, owned by `owner`; nothing without a device.
void ShowCapturePages(CWnd* owner, CCaptureGraph& graph, LqPropertyPages pages);

// The plug-in's own folder (ending in "/").
CString CapturePluginFolder();
// Where the plug-in keeps what the user chose ("WDM.cfg", "Config.ini"): the acquisition folder of the
// user's documents, as the plug-in's folder belongs to the installation; the plug-in's folder when no
// application information is set (tests).
CString CaptureUserFolder();

// The presence test of the fixed-name cameras: the video input devices are enumerated (none: the
// message "Sorry, you have no video capture hardware") and one of them must pass `accept`.
bool CaptureDevicePresent(const std::function<bool(const CString& name)>& accept);
// String 1001 of the plug-in: "There is no capture device!".
CString CaptureNoDeviceText();
