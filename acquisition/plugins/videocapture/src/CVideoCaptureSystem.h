#pragma once
// The process-wide state of the video-capture plug-in: mode, settings last handed over, the capture
// graph, the client's callbacks, and the open sequence, graph build and completion.

#include <capturecore/CCaptureGraph.h>
#include <capturecore/CaptureSettings.h>

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

class CLQAcquisitionVideoCaptureProperty : public CLQAcquisitionDeviceProperty
{
public:
    CLQAcquisitionVideoCaptureProperty() { CLQAcquisitionVideoCaptureProperty::SetDeviceDefault(); }
    using CLQAcquisitionDeviceProperty::operator=;
    int SetDeviceDefault() override;
};

class CVideoCaptureSystem
{
public:
    CVideoCaptureSystem();

    int Open();
    // The graph for the name: bind (ignoring case), then complete it. 1 when it runs.
    int Build(const CString& name);
    int Complete();
    void Release();
    int RunDeviceDialog();
    void Notify();
    bool WriteConfig();
    CString ConfigPath() const;

    int m_mode = 0;
    CLQAcquisitionVideoCaptureProperty m_settings;
    CCaptureGraph m_graph{false, true};
    capturecore::WdmSettings m_wdm;
    bool m_sizeApplied = false;
    bool m_stillBranch = false;
    LQAcqCallback m_notify = nullptr;
    LQAcqCallback m_extTrigger = nullptr;
    LQAcqUpdatePropertyCallback m_update = nullptr;
};

CVideoCaptureSystem& VideoCaptureSystem();
// The plug-in's own resources for the calls that show windows or load texts.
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
