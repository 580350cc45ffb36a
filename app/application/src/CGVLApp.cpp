#include <quendalapplication/CGVLApp.h>

#include <quendalapplication/CGVLLanguage.h>
#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalapplication/CGVLSingleInstance.h>

#include <quendalexport/CGVLResultExportManager.h>
#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/GVLMessages.h>
#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalservices/CGVLFileDialogManager.h>
#include <quendalservices/CGVLFootSwitch.h>
#include <quendalsettings/CGVLConfig.h>

#include <depthmerge/CDepthMerge.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <mosaicbuilder/CMosaicBuilder.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEEngineDialogProvider.h>
#include <gaugeengine/GERenameDialog.h>
#include <gaugeengine/CGEGaugeEngine.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectPropertyManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGERelationManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGEResultStringManager.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>
#include <lqexcel/OfficeEngine.h>
#include <lqframework/CLQUndoRedoManager.h>
#include <lqreportmanager/CLQReportMacroManager.h>
#include <lquimanager/CLQDisplayUI.h>
#include <lquimanager/CLQUIManagerUI.h>

#include <mfcwnd/MenuResource.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Resource.h>

#include <dlfcn.h>

#include <iterator>

namespace {

constexpr UINT IDR_MAINFRAME = 110;
constexpr UINT IDS_COMPONENT_START_FAILED = 100;
// "The file \"%s\" could not be written; the previous file is kept."
constexpr UINT kFileNotWrittenString = 24723;

// The command ranges of the tool managers, in the order start-up configures them; 1610 to 1639 is no
// manager's.
struct ToolManagerRange
{
    CGEToolManager& (*manager)();
    unsigned int first;
    unsigned int last;
};

const ToolManagerRange kToolRanges[] = {
    {[]() -> CGEToolManager& { return GetGEInputToolManager(); }, 1520, 1549},
    {[]() -> CGEToolManager& { return GetGEAlignToolManager(); }, 1640, 1669},
    {[]() -> CGEToolManager& { return GetGEConstructToolManager(); }, 1670, 1699},
    {[]() -> CGEToolManager& { return GetGERelationToolManager(); }, 1700, 1729},
    {[]() -> CGEToolManager& { return GetGEMeasureProgramToolManager(); }, 1550, 1579},
    {[]() -> CGEToolManager& { return GetGEPartProgramToolManager(); }, 1580, 1609},
};

constexpr int kLockTypeCount = 11;
// The order in which a file of an older version gains its missing lock types.
constexpr int kCompleteLockOrder[] = {0, 1, 2, 5, 7, 9, 10, 3, 4, 6, 8};

const GVLIdleHook kIdleHooks[] = {
    {"CDepthMerge::OnIdle", &CDepthMerge::OnIdle},
    {"CMosaicBuilder::OnIdle", &CMosaicBuilder::OnIdle},
    {"CLQAcquisitionManager::OnIdle", [] { CLQAcquisitionManager::OnIdle(); }},
    {"CGEGaugeEngine::OnIdle", &CGEGaugeEngine::OnIdle},
    {"CLQDisplayUI::OnIdle", [] { GetLQDisplayUI().OnIdle(); }},
};

const GVLPretranslateHook kPretranslateHooks[] = {
    {"CDepthMerge::PretranslateMessage", &CDepthMerge::PretranslateMessage},
    {"CMosaicBuilder::PretranslateMessage", &CMosaicBuilder::PretranslateMessage},
    {"CGEGaugeEngine::PretranslateMessage", &CGEGaugeEngine::PretranslateMessage},
};

HWND hubWindow() { return GetGVLExtMessageManager().GetSafeHwnd(); }

} // namespace

GVLAppTestSwitches& CGVLApp::TestSwitches()
{
    static GVLAppTestSwitches switches;
    return switches;
}

const GVLIdleHook* CGVLApp::GetIdleHooks(std::size_t* count)
{
    *count = std::size(kIdleHooks);
    return kIdleHooks;
}

const GVLPretranslateHook* CGVLApp::GetPretranslateHooks(std::size_t* count)
{
    *count = std::size(kPretranslateHooks);
    return kPretranslateHooks;
}

CGVLApp::CGVLApp()
{
    // The program itself; the handle names the program file (GetModuleFileName of it gives its path).
    m_hProgram = reinterpret_cast<HMODULE>(dlopen(nullptr, RTLD_LAZY));
    CGVLConfig::SetVersionProbe([] { return CString(lqexcel::InstalledVersion().c_str()); });
}

CGVLApp::~CGVLApp()
{
    // The frame's preference dialog must not reach this application's layouts once it is gone.
    CGVLMainFrameWnd::SetPreferenceHost(nullptr, nullptr);
    if (m_hChildMenu) {
        // No later frame may take a menu that is gone.
        if (CGVLChildFrameWnd::GetSharedMenu() == m_hChildMenu)
            CGVLChildFrameWnd::SetSharedMenu(nullptr, nullptr);
        DestroyMenu(m_hChildMenu);
    }
    if (m_hProgram)
        dlclose(m_hProgram);
}

BOOL CGVLApp::InitInstance()
{
    // 1: the rich-edit control needs no start-up here.
    InitAppInfo();
    CGVLConfig::MainUIOption.CreateCaptureFolder();
    GetGVLFileDialogManager().Initialize();
    if (!CheckSingleInstance())
        return FALSE;
    RegisterMainWndClass();
    // 7: the common controls need no start-up here.
    WriteProductRegistry();
    GetGVLLanguage().UpdateLanguage();
    CWinApp::InitInstance();
    // 11: the component-object start cannot fail on this platform; the failure path stays testable.
    if (TestSwitches().failComponentStart) {
        CString text;
        text.LoadString(IDS_COMPONENT_START_FAILED);
        AfxMessageBox(text, MB_OK);
        return FALSE;
    }
    // 12: control containment is always on here.
    InitAdminInfo();
    GetGVLExtMessageManager().Create();
    GVLRegisterActionCreator(); // here, not from a static: the framework's list may not exist yet
    InitToolManagers();
    InitResultNames();
    InitEngineManagers();
    GetGEInputObjectManager().Initialize();
    CGVLConfig::InitReportProperties();
    if (!GetGVLResultColumnManager().Read())
        GetGVLResultColumnManager().SetDefault();
    LoadWindowLayouts();
    CGVLConfig::Read();
    m_reticleStyles = std::make_unique<CLQChartObjectManager>();
    CGEConfig::Read();
    m_bStoredFilesRead = TRUE;

    // The engine's construction, relation and key-in dialogs, and the rename dialog the engine cannot link.
    GESetEngineDialogs(&GetGEEngineDialogProvider());
    GESetRenameDialog([](CString& name, const CString& title, CWnd* parent) {
        return GetLQUIManagerUI().ShowRenameDialog(name, title, parent);
    });

    if (!CreateMainFrame())
        return FALSE;
    const HINSTANCE resources = AfxGetResourceHandle();
    m_hChildMenu = LoadMenuA(resources, MAKEINTRESOURCE(IDR_MAINFRAME));
    m_hChildAccel = LoadAcceleratorsA(resources, MAKEINTRESOURCE(IDR_MAINFRAME));

    StartStage();
    RegisterFootSwitch();
    CreateFirstImageFrame();
    InitCalibration();
    StartAcquisition();
    InitReticleDefaults();
    LQF_GetReportMacroManager().Initialize();
    GetGVLResultExportManager().Initialize();
    CLQUndoRedoManager::DeleteTempFolder(CString());
    // 30: the tool panes restore the last tool selection when they exist.
    CGVLConfig::ToolStateProperty.Apply();
    RecalcMainFrame();
    return TRUE;
}

int CGVLApp::ExitInstance()
{
    if (m_bStoredFilesRead) {
        CGVLConfig::Write();
        m_reticleStyles.reset();
        CGEConfig::Write();
        SaveAdminInfo();
        SaveToolManagers();
        SaveResultNames();
        ReleaseEngineManagers();
        GetGEInputObjectManager().RemoveAll();
        // The old file stays when the new one cannot be written; the user learns the layout is not kept.
        if (!GetGVLResultColumnManager().Write()) {
            CString text;
            text.LoadString(kFileNotWrittenString);
            text.Replace("%s", CGVLResultColumnManager::GetFilePath().GetString());
            AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        }
        // What the later start-up steps took on.
        GESetEngineDialogs(nullptr);
        GESetRenameDialog(nullptr);
        GetGVLFootSwitch().Close();
    }
    if (m_bClassRegistered) {
        m_instance.reset();
        m_bClassRegistered = FALSE;
    }
    delete m_frame.data();
    m_pMainWnd = nullptr;
    // The office the session's reports shared ends with the program.
    lqexcel::EndOfficeSession();
    // While the application still runs, so the trash can take a run's unused capture folder.
    CGVLConfig::MainUIOption.RemoveEmptyCaptureFolder();
    return CWinApp::ExitInstance();
}

BOOL CGVLApp::OnIdle(LONG count)
{
    if (CWinApp::OnIdle(count))
        return TRUE;
    for (const GVLIdleHook& hook : kIdleHooks)
        hook.run();
    return FALSE;
}

BOOL CGVLApp::PreTranslateMessage(MSG* msg)
{
    if (CWinApp::PreTranslateMessage(msg))
        return TRUE;
    for (const GVLPretranslateHook& hook : kPretranslateHooks)
        if (hook.run(msg))
            return TRUE;
    return FALSE;
}

void CGVLApp::OnAppAbout() { GetLQUIManagerUI().ShowAboutBox(nullptr); }

int CGVLApp::InitAppInfo()
{
    CLQProductManager& products = LQF_GetProductManager();
    CLQAppInfo* info = products.GetAppInfo(LQPRODUCT_QUENDAL);
    if (!info)
        return 0;
    const GVLAppTestSwitches& switches = TestSwitches();
    if (!switches.programKey.IsEmpty())
        info->Initialize(switches.programKey, switches.programValue);
    else
        info->Initialize(m_hProgram);
    products.SetGlobalAppInfo(LQPRODUCT_QUENDAL);
    CLQRegistry reg;
    reg.CreateKey(CLQRegistry::HKeyCurrentUser, info->GetRegistryTotalRootKey());
    // The framework's own profile settings are not used on this platform, so there is no registry key
    // of the framework to set.
    return 1;
}

int CGVLApp::CheckSingleInstance()
{
    m_instance = std::make_unique<CGVLSingleInstance>([this] { ActivateMainFrame(); });
    const CString& socket = TestSwitches().instanceSocket;
    const int claimed =
        socket.IsEmpty() ? m_instance->Claim() : m_instance->Claim(QString::fromUtf8(socket.GetString()));
    if (claimed == 0) {
        m_instance.reset();
        return 0;
    }
    if (claimed < 0)
        m_instance.reset();
    return 1;
}

int CGVLApp::RegisterMainWndClass()
{
    // The socket the single-instance check listens on stands for the main window class a later start
    // looks for: it is "registered" while this program listens.
    m_bClassRegistered = m_instance ? TRUE : FALSE;
    return 1;
}

int CGVLApp::WriteProductRegistry()
{
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    CLQRegistry reg;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, CString("SOFTWARE\\") + info.GetRegistryCompanyKey())) {
        reg.SetValue("MP_PRODUCT", info.GetRegistryProductKey().GetString());
        reg.SetValue("MP_PRODUCT_PATH", info.GetAppPathName().GetString());
        reg.CloseKey();
    }
    LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser,
                                     info.GetRegistryTotalRootKey() + "\\WindowPos");
    return 1;
}

int CGVLApp::InitAdminInfo()
{
    CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    if (!admin.Read(CString())) {
        admin.Initialize();
        CreateDefaultAdminLocks();
    }
    CompleteAdminLocks();
    return 1;
}

int CGVLApp::CreateDefaultAdminLocks()
{
    CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    for (int type = 0; type < kLockTypeCount; ++type)
        if (!admin.FindAdminLockProperty(type))
            admin.AddAdminLockProperty(new CLQAdminLockProperty(type, 0));
    return 1;
}

int CGVLApp::CompleteAdminLocks()
{
    CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    for (int type : kCompleteLockOrder)
        if (!admin.FindAdminLockProperty(type))
            admin.AddAdminLockProperty(new CLQAdminLockProperty(type, 0));
    return 1;
}

int CGVLApp::InitToolManagers()
{
    for (const ToolManagerRange& row : kToolRanges) {
        CGEToolManager& manager = row.manager();
        manager.SetCmdIDRange(LQRange<unsigned int>(row.first, row.last));
        if (!manager.Read(CString()))
            manager.Initialize();
        if (&manager == &GetGEMeasureProgramToolManager())
            manager.Update(CString());
        manager.SetMSGReceiveHWND(hubWindow());
    }
    return 1;
}

int CGVLApp::InitResultNames()
{
    if (!GetGEResultStringManager().Read(CString()))
        GetGEResultStringManager().Initialize();
    return 1;
}

int CGVLApp::InitEngineManagers()
{
    const HWND hub = hubWindow();
    GetGEInputManager().Initialize();
    GetGEInputManager().SetMSGReceiveHWND(hub);
    if (!GetGEInputObjectPropertyManager().Load(CString()))
        GetGEInputObjectPropertyManager().Initialize();
    if (!GetGEAlignManager().Load(CString()))
        GetGEAlignManager().Initialize();
    GetGEAlignManager().SetMSGReceiveHWND(hub);
    // The construction manager keeps nothing between calls: there is nothing to start or release.
    GetGERelationManager().Initialize();
    GetGEProgramLogicManager().Initialize();
    GetGEProgramLogicManager().SetMSGReceiveHWND(hub);
    GetGEMeasureProgramManager().Load(CString());
    GetGEMeasureProgramManager().SetMSGReceiveHWND(hub);
    GetGEPartProgramManager().Load(CString());
    GetGEPartProgramManager().SetMSGReceiveHWND(hub);
    return 1;
}

int CGVLApp::LoadWindowLayouts()
{
    // A "Layout" folder that cannot be made (a read-only program folder) leaves the store as without a
    // file: Load finds nothing to read there.
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    m_programLayout.Load(info.GetAppPath(), TRUE, "WindowLayoutPro.cfg");
    m_savedLayouts.Load(info.GetUIPath(1), FALSE, CString());
    return 1;
}

int CGVLApp::SaveAdminInfo() { return LQF_AdminInfoManager().Write(CString()); }

int CGVLApp::SaveToolManagers()
{
    // The file order of the design: input, alignment, construction, relation, measure and part programs.
    CGEToolManager* managers[] = {&GetGEInputToolManager(),          &GetGEAlignToolManager(),
                                  &GetGEConstructToolManager(),      &GetGERelationToolManager(),
                                  &GetGEMeasureProgramToolManager(), &GetGEPartProgramToolManager()};
    for (CGEToolManager* m : managers) {
        m->Write(CString());
        m->RemoveAll();
    }
    return 1;
}

int CGVLApp::SaveResultNames()
{
    GetGEResultStringManager().Write(CString());
    GetGEResultStringManager().RemoveAll();
    return 1;
}

int CGVLApp::ReleaseEngineManagers()
{
    GetGEInputManager().RemoveAll();
    GetGEInputObjectPropertyManager().Save(CString());
    GetGEAlignManager().Save(CString());
    GetGEAlignManager().RemoveAll();
    GetGERelationManager().RemoveAll();
    GetGEProgramLogicManager().RemoveAll();
    GetGEMeasureProgramManager().Save(CString());
    GetGEMeasureProgramManager().RemoveAll();
    GetGEPartProgramManager().Save(CString());
    GetGEPartProgramManager().RemoveAll();
    return 1;
}
