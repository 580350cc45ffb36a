#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include "CLQLiveGrabThread.h"
#include "LQAcqDibSettings.h"
#include "LQAcqPluginModule.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>
#include <lqacquisitionmanager/LQDevicePresence.h>

#include <lqip/CLQIPColorControl.h>
#include <lqip/CLQIPGeometry.h>

#include <lqdata/CLQImage.h>
#include <lqdata/CLQStringArray.h>

#include <mfc/CCriticalSection.h>

#include <algorithm>
#include <strings.h>
#include <thread>

namespace {

// The exports the manager calls without a test: a library without one of them is refused.
const char* const kMandatoryExports[] = {"ACQ_Release", "ACQ_AcquireFast", "ACQ_GetNewDeviceProperty",
                                         "ACQ_GetDeviceCount"};
constexpr int kMaxDevices = 256;

// The colour operator leaves three-channel pixels alone; a still of a 24-bit camera still gets its
// brightness, saturated per channel.
void addBrightnessBGR24(CLQImage& image, int offset)
{
    if (image.GetDataFormat() != LQIDF_BGR24)
        return;
    for (int y = 0; y < image.Height(); ++y) {
        BYTE* row = image.GetLine(y);
        for (int i = 0; i < image.Width() * 3; ++i)
            row[i] = static_cast<BYTE>(std::clamp(row[i] + offset, 0, 255));
    }
}

} // namespace

LQAcqPluginModule& LQF_AcqPlugin()
{
    static LQAcqPluginModule plugin;
    return plugin;
}

CLQAcquisitionDeviceProperty* LQAcqPluginModule::NewProperty() const
{
    auto create = Find<LQAcqGetNewDevicePropertyFn>("ACQ_GetNewDeviceProperty");
    CLQAcquisitionDeviceProperty* property = create ? create() : nullptr;
    if (property)
        property->m_ID.Create();
    return property;
}

void LQAcqPluginModule::DeleteProperty(CLQAcquisitionDeviceProperty* property) const
{
    if (!property)
        return;
    if (auto release = Find<LQAcqDeletePropertyFn>("ACQ_DeletePropertyBaseObject"))
        release(property);
    else
        delete property;
}

int LQAcqPluginModule::DeviceCount() const
{
    auto count = Find<LQAcqGetDeviceCountFn>("ACQ_GetDeviceCount");
    if (!count)
        return 0;
    int n = 1;
    count(&n);
    return std::clamp(n, 0, kMaxDevices);
}

CLQLiveGrabThread& LQF_LiveGrabThread() { return *LQF_GetAcquisitionManager().m_live; }

DWORD CLQLiveGrabThread::DoWork(void*)
{
    while (!IsStop()) {
        // Nothing ready: poll again shortly. After a frame, a short pause still hands the client lock to
        // a painter blocked on it (the lock is not fair, and the next cycle would take it straight back).
        if (m_manager.LiveCycle())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

CLQAcquisitionManager& LQF_GetAcquisitionManager()
{
    static CLQAcquisitionManager manager;
    return manager;
}

CLQAcquisitionManager::CLQAcquisitionManager() : m_live(std::make_unique<CLQLiveGrabThread>(*this))
{
    // The companions are made first, so they are destroyed after the manager that releases into them.
    LQF_AcqPlugin();
    LQF_GetAcquisitionServerInfo();
    LQF_GetAcquisitionDevicePropertiesManager();
}

CLQAcquisitionManager::~CLQAcquisitionManager()
{
    // A plug-in still loaded at exit is released while its library is there.
    if (m_hModule)
        ReleaseAll();
}

void CLQAcquisitionManager::SetClientInfo(HINSTANCE instance, HWND window)
{
    m_hClientInstance = instance;
    m_hClientWnd = window;
}

void CLQAcquisitionManager::SetNotifyFunction(LQAcqCallback notify)
{
    m_notify = notify;
    ConnectionNofityFunction();
}

void CLQAcquisitionManager::SetExtTrigger(LQAcqCallback trigger)
{
    m_extTrigger = trigger;
    ConnectionExtTriggerFunction();
}

void CLQAcquisitionManager::ExtTrigger()
{
    if (m_extTrigger)
        m_extTrigger();
}

void CLQAcquisitionManager::ConnectionNofityFunction()
{
    if (auto set = LQF_AcqPlugin().Find<LQAcqSetCallbackFn>("ACQ_SetNotityFunction"))
        set(m_notify);
}

void CLQAcquisitionManager::ConnectionExtTriggerFunction()
{
    if (auto set = LQF_AcqPlugin().Find<LQAcqSetCallbackFn>("ACQ_SetExtTriggerGrab"))
        set(m_extTrigger);
}

CLQAcquisitionServerInfo& CLQAcquisitionManager::GetAcquisitionServerInfo()
{
    return LQF_GetAcquisitionServerInfo();
}

LQStatus CLQAcquisitionManager::LoadServers(const CString& rootFolder, const CString& propertyFolder)
{
    CLQAcquisitionServerInfo& servers = LQF_GetAcquisitionServerInfo();
    const CString root = LQF_DriverFolder(rootFolder);
    servers.SetRootPath(root);
    servers.SetConfigFile(root + "AcquisitionDevice.cfg");
    servers.SetPropertyPath(LQF_DriverFolder(propertyFolder));
    const LQStatus listed = servers.LoadConfig(CString());
    if (listed != LQ_SUCCESS)
        return listed;
    const CString name = servers.GetCurServerName();
    if (name.IsEmpty())
        return LQ_FAILURE;
    return ActivateServer(name);
}

CString CLQAcquisitionManager::CheckServerFileValid(const CString& name, int& index)
{
    CLQAcquisitionServerInfo& servers = LQF_GetAcquisitionServerInfo();
    index = -1;
    for (int i = 0; i < servers.GetServerCount(); ++i)
        if (servers.GetServerName(i) == name) {
            index = i;
            break;
        }
    if (index < 0 && !m_hModule)
        index = servers.GetCurServerIndex();
    if (index < 0)
        return CString();
    return LQF_DriverLibraryPath(servers.GetRootPath(), servers.GetServerFile(index));
}

LQStatus CLQAcquisitionManager::ActivateServer(const CString& name)
{
    CLQAcquisitionServerInfo& servers = LQF_GetAcquisitionServerInfo();
    CLQAcquisitionDevicePropertiesManager& sets = LQF_GetAcquisitionDevicePropertiesManager();
    int index = -1;
    const CString file = CheckServerFileValid(name, index);
    if (name.IsEmpty() && (index < 0 || servers.GetServerName(index) != name)) {
        // No name is the choice of no camera: the working one is let go and none is remembered.
        if (m_hModule)
            sets.Save();
        ReleaseServer();
        servers.SetCurServerIndex(-1);
        servers.SaveConfig();
        return LQACQ_NO_SERVER_FILE;
    }
    if (file.IsEmpty())
        return LQACQ_NO_SERVER_FILE;
    if (m_hModule)
        sets.Save();
    ReleaseServer();
    servers.SetCurServerIndex(index);
    LQAcqPluginModule& plugin = LQF_AcqPlugin();
    void* module = LQF_OpenDriverLibrary(servers.GetRootPath(), servers.GetServerFile(index));
    if (!module) {
        servers.SetCurServerIndex(-1);
        return LQACQ_NOT_LOADABLE;
    }
    if (!LQF_HasDriverExports(module, kMandatoryExports, static_cast<int>(std::size(kMandatoryExports)))) {
        // Nothing of it can be released safely: it is unloaded untouched.
        LQF_CloseDriverLibrary(module);
        servers.SetCurServerIndex(-1);
        return LQ_FAILURE;
    }
    m_hModule = module;
    plugin.module = module;
    auto initial = plugin.Find<LQAcqInitialFn>("ACQ_Initial");
    if (!initial) {
        ReleaseServer();
        return LQ_FAILURE;
    }
    if (!initial(m_hClientInstance, m_hClientWnd, LQF_LiveGrabThread().GetGrabLock())) {
        ReleaseServer();
        return LQACQ_INIT_FAILED;
    }
    m_acquireFast = plugin.Find<LQAcqAcquireFastFn>("ACQ_AcquireFast");
    ConnectionNofityFunction();
    ConnectionExtTriggerFunction();
    sets.ConnectUpdateCallback();
    sets.ReadRecentProperty();
    m_nMode = LQACQ_MODE_READY;
    servers.SaveConfig();
    LQF_LiveGrabThread().Start();
    return LQ_SUCCESS;
}

int CLQAcquisitionManager::ReleaseServer()
{
    if (!m_hModule)
        return 0;
    LQF_LiveGrabThread().Stop();
    m_nMode = LQACQ_MODE_STOP;
    LQF_GetAcquisitionServerInfo().SetCurServerIndex(-1);
    LQF_GetAcquisitionDevicePropertiesManager().ReleaseAll();
    LQAcqPluginModule& plugin = LQF_AcqPlugin();
    if (auto release = plugin.Find<LQAcqReleaseFn>("ACQ_Release"))
        release();
    m_acquireFast = nullptr;
    plugin.module = nullptr;
    LQF_CloseDriverLibrary(m_hModule);
    m_hModule = nullptr;
    return 1;
}

int CLQAcquisitionManager::ExcludeServer(const CString& name)
{
    return LQF_GetAcquisitionServerInfo().RemoveServer(name);
}

int CLQAcquisitionManager::ReleaseAll()
{
    CLQAcquisitionDevicePropertiesManager& sets = LQF_GetAcquisitionDevicePropertiesManager();
    LQF_LiveGrabThread().Stop();
    m_nMode = LQACQ_MODE_STOP;
    if (m_hModule)
        sets.Save();
    sets.ReleaseAll();
    ReleaseServer();
    m_acquireFast = nullptr;
    m_hClientInstance = nullptr;
    m_hClientWnd = nullptr;
    m_repaint = nullptr;
    m_nMode = LQACQ_MODE_NONE;
    return 1;
}

int CLQAcquisitionManager::PlayVideo()
{
    if (!m_hModule || m_nMode == LQACQ_MODE_NONE)
        return 0;
    if (m_nMode == LQACQ_MODE_PLAY)
        return 1;
    LQF_LiveGrabThread().Start();
    m_nMode = LQACQ_MODE_PLAY;
    return 1;
}

int CLQAcquisitionManager::StopVideo()
{
    LQF_LiveGrabThread().Stop();
    m_nMode = LQACQ_MODE_STOP;
    return 1;
}

int CLQAcquisitionManager::Suspend()
{
    if (m_nMode != LQACQ_MODE_PLAY)
        return 0;
    LQF_LiveGrabThread().Suspend();
    return 1;
}

int CLQAcquisitionManager::Resume()
{
    if (m_nMode != LQACQ_MODE_PLAY)
        return 0;
    LQF_LiveGrabThread().Resume();
    return 1;
}

bool CLQAcquisitionManager::LiveCycle()
{
    LQAcqCallback repaint = m_repaint;
    if (!m_pGrabImage || !repaint || !m_acquireFast)
        return false;
    CCriticalSection* lock = m_pClientLock;
    if (lock)
        lock->Lock();
    // Read under the lock: a client replaces its bitmap under the same lock, and the one read before
    // may be gone by now.
    BITMAPINFOHEADER* dib = m_pGrabImage;
    const int written = dib ? m_acquireFast(dib) : 0;
    if (written)
        ApplyCurrentPropertyToImage(dib);
    if (lock)
        lock->Unlock();
    if (written)
        repaint();
    return written != 0;
}

LQStatus CLQAcquisitionManager::Acquire(CLQImage& image)
{
    auto still = LQF_AcqPlugin().Find<LQAcqImageFn>("ACQ_Acquire4StillImage");
    if (!m_hModule || !still)
        return LQ_FAILURE;
    CLQLiveGrabThread& live = LQF_LiveGrabThread();
    live.Stop();
    const int grabbed = still(&image);
    // The shading correction against a blank image leaves the still as it is.
    if (grabbed)
        ApplyCurrentPropertyToImage(image);
    live.Start();
    return grabbed ? LQ_SUCCESS : LQ_FAILURE;
}

LQStatus CLQAcquisitionManager::AcquireFast(BITMAPINFOHEADER* dib)
{
    if (!m_hModule)
        return LQ_FAILURE;
    if (!dib)
        return LQACQ_NO_ACTIVE_SERVER;
    CCriticalSection* lock = m_pClientLock;
    if (lock)
        lock->Lock();
    // The settings go on before the lock is left, so a painter never sees a frame half turned.
    if (m_acquireFast && m_acquireFast(dib))
        ApplyCurrentPropertyToImage(dib);
    if (lock)
        lock->Unlock();
    return LQ_SUCCESS;
}

void CLQAcquisitionManager::ApplyCurrentPropertyToImage(BITMAPINFOHEADER* dib)
{
    LQAcqLock lock(LQF_GetAcquisitionDevicePropertiesManager().GetLock());
    if (const CLQAcquisitionDeviceProperty* property =
            LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty())
        LQF_ApplyDibSettings(dib, *property);
}

void CLQAcquisitionManager::ApplyCurrentPropertyToImage(CLQImage& image)
{
    LQAcqLock lock(LQF_GetAcquisitionDevicePropertiesManager().GetLock());
    const CLQAcquisitionDeviceProperty* property =
        LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
    if (!property || !image.IsCreated())
        return;
    if (property->m_Brightness.m_nHWSupport == 0 && property->m_Brightness.m_nValue != 0 &&
        !CLQIPColorControl(&image, 1).ChangeBrightness(property->m_Brightness.m_nValue))
        addBrightnessBGR24(image, property->m_Brightness.m_nValue);
    if (property->m_Negative.IsSoftware())
        CLQIPColorControl(&image, 1).Invert();
    const bool vertical = property->m_VerticalFlip.IsSoftware();
    const bool mirror = property->m_HorizontalFlip.IsSoftware();
    if (vertical && mirror)
        CLQIPGeometry(&image, 1).FlipMirror();
    else if (vertical)
        CLQIPGeometry(&image, 1).Flip();
    else if (mirror)
        CLQIPGeometry(&image, 1).Mirror();
}

int CLQAcquisitionManager::AllocImage(CLQImage& image)
{
    auto alloc = LQF_AcqPlugin().Find<LQAcqImageFn>("ACQ_AllocImage");
    if (!m_hModule || !alloc)
        return 0;
    alloc(&image);
    return 1;
}

namespace {

int askInt(const char* exportName)
{
    int value = 0;
    if (auto ask = LQF_AcqPlugin().Find<LQAcqIntOutFn>(exportName))
        ask(&value);
    return value;
}

} // namespace

int CLQAcquisitionManager::GetWidth() const { return askInt("ACQ_GetWidth"); }
int CLQAcquisitionManager::GetHeight() const { return askInt("ACQ_GetHeight"); }
int CLQAcquisitionManager::GetDepth() const { return askInt("ACQ_GetDepth"); }

int CLQAcquisitionManager::WhiteBalance(CRect rect)
{
    auto balance = LQF_AcqPlugin().Find<LQAcqWhiteBalanceFn>("ACQ_WhiteBalance");
    return balance && balance(rect.left, rect.top, rect.right, rect.bottom) == 1 ? 1 : 0;
}

int CLQAcquisitionManager::AutoExposure()
{
    auto exposure = LQF_AcqPlugin().Find<LQAcqVoidFn>("ACQ_AutoExposure");
    return exposure && exposure() == 1 ? 1 : 0;
}

LQAcqHWType CLQAcquisitionManager::GetHWType() const
{
    if (!m_hModule)
        return LQACQ_HW_NONE;
    LQAcqLock lock(LQF_GetAcquisitionDevicePropertiesManager().GetLock());
    const CLQAcquisitionDeviceProperty* property =
        LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
    return property ? static_cast<LQAcqHWType>(property->m_nHWType) : LQACQ_HW_NONE;
}

void CLQAcquisitionManager::ShowWDMUI()
{
    auto setup = LQF_AcqPlugin().Find<LQAcqVoidFn>("ACQ_Setup4WDM");
    if (!setup)
        return;
    CLQLiveGrabThread& live = LQF_LiveGrabThread();
    const bool running = live.IsAlive() != 0;
    live.Stop();
    setup();
    if (running)
        live.Start();
}

CWnd* CLQAcquisitionManager::GetSpecificPropertyWnd()
{
    auto window = LQF_AcqPlugin().Find<LQAcqGetWndFn>("ACQ_GetSpecificPropertyWnd");
    return window ? window() : nullptr;
}

int CLQAcquisitionManager::FullScreenMode()
{
    m_nFullScreen = 0;
    return 0;
}

int CLQAcquisitionManager::RestoreScrRes()
{
    m_nFullScreen = 0;
    return 1;
}

void CLQAcquisitionManager::CaptureBlankImage()
{
    const LQAcqMode mode = m_nMode;
    StopVideo();
    m_nShading = 1;
    if (mode == LQACQ_MODE_PLAY)
        PlayVideo();
}

int CLQAcquisitionManager::PretranslateMessage(void*) { return 0; }

int CLQAcquisitionManager::OnIdle() { return 0; }

int CLQAcquisitionManager::CheckServer(CLQGUID& setupClass, CLQStringArray& descriptions)
{
    if (descriptions.GetSize() == 0)
        return 0;
    for (const CString& present : LQF_GetPresentDeviceNames(setupClass))
        for (INT_PTR i = 0; i < descriptions.GetSize(); ++i)
            if (::strcasecmp(present.GetString(), descriptions[i].GetString()) == 0)
                return 1;
    return 0;
}
