#pragma once
// The program's application object: brings every library up in the order they depend on each other, keeps
// one program per user, passes idle time and messages on to the libraries' hooks, and at the end saves
// the settings, tools and programs it read (never after a start that stopped before reading them).

#include <lquimanager/CLQWindowLayoutManager.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CWinApp.h>

#include <mfc/CMenu.h>
#include <mfc/CString.h>

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <memory>

class CGVLSingleInstance;
class CLQChartObjectManager;
class CMDIFrameWnd;

// A library hook of the idle pass or of the pre-translation, by name for the tests.
struct GVLIdleHook
{
    const char* name;
    void (*run)();
};
struct GVLPretranslateHook
{
    const char* name;
    int (*run)(MSG* msg);
};

// What a test changes in the start-up.
struct GVLAppTestSwitches
{
    // Step 11 (the component-object start) fails: string 100, then the program ends.
    bool failComponentStart = false;
    // The program's file is read from this text value below HKEY_CURRENT_USER instead of taken from the
    // running process (empty: the process).
    CString programKey;
    CString programValue;
    // The single-instance socket (empty: its default place).
    CString instanceSocket;
};

class CGVLApp : public CWinApp
{
public:
    CGVLApp();
    ~CGVLApp() override;

    // The start-up; FALSE when the program is to end at once (another instance runs, or a step failed).
    BOOL InitInstance() override;
    // The shutdown; writes only when the start-up got past reading the stored files.
    int ExitInstance() override;
    // The base's idle work first; once it wants no more, the libraries' hooks in order, then FALSE.
    BOOL OnIdle(LONG count) override;
    // The base (frames, focused windows, accelerators), then the libraries' hooks; the first that takes
    // the message ends the chain.
    BOOL PreTranslateMessage(MSG* msg) override;

    static constexpr UINT kFileNewCommand = 57600;
    static constexpr UINT kAppAboutCommand = 57664;
    // The about box.
    void OnAppAbout();
    // A new image child frame, unless an image window still waits for an image.
    void OnFileNew();

    // Set after the program configuration and the engine configuration were read (step 22).
    BOOL HasReadStoredFiles() const { return m_bStoredFilesRead; }
    // The main frame, once made (step 23).
    CMDIFrameWnd* GetMainFrame() const;

    static GVLAppTestSwitches& TestSwitches();
    // The default reticle styles take the names of the display language, intervals of 20 image pixels
    // in the units of the active calibration (pixels without one) and, when unset, the read-out's
    // decimals; run by the start-up.
    static void SetReticleDefaults();
    static const GVLIdleHook* GetIdleHooks(std::size_t* count);
    static const GVLPretranslateHook* GetPretranslateHooks(std::size_t* count);

    BOOL m_bClassRegistered = FALSE;
    CLQWindowLayoutManager m_savedLayouts;
    CLQWindowLayoutManager m_programLayout;
    HMENU m_hChildMenu = nullptr;
    HACCEL m_hChildAccel = nullptr;

private:
    int InitAppInfo();
    int CheckSingleInstance();
    int RegisterMainWndClass();
    int WriteProductRegistry();
    int InitAdminInfo();
    int CreateDefaultAdminLocks();
    int CompleteAdminLocks();
    int InitToolManagers();
    int InitResultNames();
    int InitEngineManagers();
    int LoadWindowLayouts();
    int SaveAdminInfo();
    int SaveToolManagers();
    int SaveResultNames();
    int ReleaseEngineManagers();

    // The devices, after the main frame exists; none of them stops the start-up.
    void StartStage();
    void RegisterFootSwitch();
    void InitCalibration();
    void StartAcquisition();
    void InitReticleDefaults();

    // The frame's part of the start-up (steps 23, 26 and 31) and its activation by a later start.
    BOOL CreateMainFrame();
    BOOL CreateFirstImageFrame();
    void RecalcMainFrame();
    void ActivateMainFrame();

    HMODULE m_hProgram = nullptr;
    // The main frame while it exists (it may delete itself when its window goes).
    QPointer<QWidget> m_frame;
    BOOL m_bStoredFilesRead = FALSE;
    std::unique_ptr<CGVLSingleInstance> m_instance;
    // Holds the shared reticle styles from the configuration's read to its write: the last image window's
    // reticles would otherwise take them down when the frame closes, before the exit stores them.
    std::unique_ptr<CLQChartObjectManager> m_reticleStyles;
};
