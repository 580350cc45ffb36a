#pragma once
// The one main window of the program: an MDI frame with the menu bar and ten tool bars, the status bar,
// the MDI tab client and the docking panes 130 to 145 with their windows. Image child frames live in its
// client. It stores the user's arrangement of bars and panes, applies the administrator's window-layout
// lock, takes a full-screen layout while the calibration manager window is open, and closes the program
// in a fixed order.

#include <quendalpanes/CGVLDROWnd.h>
#include <quendalpanes/CGVLFocusIndicatorWnd.h>
#include <quendalpanes/CGVLHistoryWnd.h>
#include <quendalpanes/CGVLInputWnd.h>
#include <quendalpanes/CGVLMeasureWnd.h>
#include <quendalpanes/CGVLObserverWnd.h>
#include <quendalpanes/CGVLPartProgramStatusWnd.h>
#include <quendalpanes/CGVLPartProgramWnd.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiDockingPaneManager.h>
#include <lqui/LQUiTabClientWnd.h>

#include <lqdata/CLQGUID.h>

#include <mfcwnd/CMDIFrameWnd.h>
#include <mfcwnd/CStatusBar.h>

#include <mfc/CCriticalSection.h>
#include <mfc/CString.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CCmdUI;
class CGVLDiagramWnd;
class CLQReportSettingProperty;
class LQUiControlComboBox;
class CGVLNavigatorWnd;
class CGVLResultBasicWnd;
class CGVLResultRescanWnd;
class CGVLResultStatisticWnd;
class CGVLResultUserWnd;
class CGVLZoomWnd;
class LQUiToolBar;
class QMenuBar;

// What the frame calls of the program's services that live outside it (the stage monitor, the foot
// switch, the stage navigator dialog, the stage UI, the MES module). Unset steps do nothing.
struct CGVLMainFrameServices
{
    std::function<void()> stopStageMonitor;
    std::function<void()> closeFootSwitch;
    // The hidden stage navigator dialog (template 159), made by OnCreate; null when there is none.
    std::function<CWnd*()> createNavigatorDlg;
    std::function<void()> releaseStageUI;
    std::function<void()> startMESModule;
    std::function<void()> endMESModule;
};

// The record of message 0x530 (the kit asks for the bar of a popup control): the bar to return (the
// asker owns it), whether a popup is wanted, and the control's command.
struct CGVLCreateBarRecord
{
    LQUiToolBar* pCommandBar = nullptr;
    BOOL bPopup = FALSE;
    UINT nID = 0;
};

class CGVLMainFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CGVLMainFrameWnd)

public:
    // The frame's resource: title, menu, accelerators and icon.
    static constexpr UINT kResourceId = 110;
    static constexpr UINT kFirstPaneId = 130;
    static constexpr UINT kLastPaneId = 145;
    static constexpr UINT kTemplatePaneId = 135; // never created
    static constexpr UINT kCustomizeCommand = 35001;
    static constexpr UINT kFirstToggleCommand = 1360;
    static constexpr UINT kLastToggleCommand = 1376;
    static constexpr UINT kCreatePopupBarMessage = 0x530;
    static constexpr UINT kAlignTextCommand = 1290;
    static constexpr UINT kCaptureTimer = 100;
    static constexpr UINT kFocusIndicatorTimer = 200;
    // The stored layouts; the version is part of each name.
    static constexpr const char* kUISection = "UI_SETTING";
    static constexpr const char* kCommandBarsSection = "CommandBarLayouts\\COMMAND_BARS_VERSION_1.3";
    static constexpr const char* kPaneLayoutName = "PANE_LAYOUT_VERSION_1.4";
    static constexpr DWORD kPaneLayoutVersion = 14;
    static constexpr const char* kPlacementName = "MainFrame Window";
    static constexpr const char* kFullScreenBarsSection = "FULLSCREEN_TOOLBAR";
    static constexpr const char* kFullScreenPaneLayoutName = "FULLSCREEN_DOCKING_LAYOUT";
    static constexpr const char* kFullScreenPlacementName = "FULLSCREEN_WINDOW_POS";
    // The partner program's quit signal, broadcast when the frame closes.
    static constexpr const char* kPartnerQuitMessage = "Tolvan Storage Quit";

    CGVLMainFrameWnd();
    // The seven pane windows held by pointer belong to their own classes and stay.
    ~CGVLMainFrameWnd() override;

    // Creates the frame from the resource: the title of its string, the accelerators of its table; FALSE
    // when the creation (OnCreate) fails.
    BOOL LoadFrame(UINT resourceId, DWORD style = 0, CWnd* parent = nullptr, void* context = nullptr);

    // The program's services the frame calls; replaces the previous ones.
    static void SetServices(CGVLMainFrameServices services);

    // ---- Command bars, panes and layouts -----------------------------------------------------------
    BOOL CreateMenuBar(LQUiCommandBars* commandBars);
    BOOL CreateToolBars(LQUiCommandBars* commandBars);
    void SetToolBarIcons();
    BOOL CreateDockingPanes();
    void SetPaneIconsAndTitles();
    // The pane of a show/hide command (1380 to 1395), 0 for any other.
    static UINT PaneIdFromCommand(UINT commandId);
    // Bar style bits the lock adds and removes (the gripper and bit 1).
    static constexpr DWORD kLockedBarStyles = 0x00400001;
    // The pane-command pairs, filled by CreateDockingPanes.
    static const std::vector<std::pair<UINT, UINT>>& GetPaneCommandMap();
    void SaveLayouts();
    void LoadLayouts();
    // Allowed: panes may be closed, floated and moved, bars have grippers and close buttons and may be
    // rearranged; otherwise all of it is fixed.
    void ApplyWindowLayoutLock(BOOL allowed);
    // The history pane closes while lock 1 is in force.
    void ApplyHistoryLock();
    void EnterFullScreenLayout();
    void LeaveFullScreenLayout();
    BOOL IsFullScreenLayout() const { return m_bFullScreenLayout; }
    // The frame's placement from "MainFrame Window", shown with its show command (SW_SHOW without one).
    void RestoreWindowPlacement();
    // Lays out the bars, the panes' area and the status bar again.
    void RecalcLayout();

    LQUiCommandBars& GetCommandBars() { return m_commandBars; }
    LQUiDockingPaneManager& GetPaneManager() { return m_paneManager; }
    LQUiTabClientWnd& GetTabClient() { return m_wndTabClient; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    // The menu bar's and the tool bars' lock state (Left to ApplyWindowLayoutLock).
    BOOL IsBarClosable(const LQUiToolBar* bar) const;
    DWORD GetBarStyle(const LQUiToolBar* bar) const;
    BOOL IsMenuBarVisible() const;
    BOOL IsMenuBarClosable() const { return m_bMenuBarClosable; }
    BOOL IsWindowLayoutAllowed() const { return m_bLayoutAllowed; }

    // Command handlers of the bars.
    void OnToggleToolBar(UINT id);
    void OnUpdateToggleToolBar(CCmdUI* cmdUI);
    void OnCustomize();
    void OnUpdateCustomize(CCmdUI* cmdUI);
    LRESULT OnCreatePopupBar(WPARAM wParam, LPARAM lParam);
    // The tool bar for a toggle command; null for ids without a bar.
    LQUiToolBar* ToolBarFromToggle(UINT id) const;

    // Lock rule n: TRUE allowed, FALSE refused, -1 while the lock is in force but has no property of that
    // type (an update handler then keeps the item's state).
    static int LockRule(int type);
    // Enables the item by lock rule n; -1 leaves it as it was.
    static void UpdateByLockRule(CCmdUI* cmdUI, int type);

    static constexpr UINT kCaptureCommand = 1247;
    static constexpr UINT kFrameRateIndicator = 531;

    // ---- Notifications, relays and preference dialogs (CGVLMainFrameNotify.cpp) --------------------
    static constexpr UINT kDockingPaneNotify = 0x89E6;
    static constexpr UINT kTabClientClick = 0x484;
    static constexpr UINT kPreferenceNotify = 35768;
    LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabClientClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnPreferenceNotify(WPARAM wParam, LPARAM lParam);
    // The DoModal results.
    int ShowPreferenceDialog(int startPage);
    int ShowCustomizeToolsDialog(int startPage);
    void RefreshZoomCombo();
    BOOL RefreshReportCombos();
    CLQReportSettingProperty* GetSelectedReportSetting();
    // The live frame rate in the status bar's indicator 531.
    void ShowFrameRate(const CString& text);
    CWnd* GetFocusedPaneWindow();
    BOOL IsDiagramFocused();
    // The tool panes' task panels (the item id is the tool's command id) and their pop-up menus.
    static constexpr UINT kInputPanelId = 1510;
    static constexpr UINT kMeasurePanelId = 1511;
    static constexpr UINT kPartProgramPanelId = 1512;
    static constexpr UINT kMeasureToolMenu = 150;
    static constexpr UINT kInputToolMenu = 151;
    static constexpr UINT kToolPropertyCommand = 1269;
    static constexpr UINT kToolDeleteCommand = 1220;
    static constexpr UINT kInputToolPropertyCommand = 1261;
    // The measure tool a built-in program's input falls back to.
    static constexpr UINT kFirstMeasureToolCommand = 1550;
    // The relayed keys.
    static constexpr UINT kEnterCommand = 1419;
    static constexpr UINT kToggleMultiPointCommand = 825;
    static constexpr UINT kFinishMultiPointCommand = 824;
    static constexpr UINT kEscapeCommand = 1440;
    static constexpr UINT kDiagramZoomInCommand = 1406;
    static constexpr UINT kDiagramZoomOutCommand = 1408;
    static constexpr UINT kDiagramZoomFitCommand = 1409;
    static constexpr UINT kDiagramUnselectCommand = 1410;
    static constexpr UINT kCloseCommand = 57602;
    static constexpr UINT kHelpTopicsCommand = 57667;
    // The chart property dialog's id in its close notifications.
    static constexpr UINT kChartPropertyDialogId = 1237;
    static constexpr const char* kPreferenceSection = "Gavrel Preference Dialog";
    static constexpr const char* kCustomizeToolsSection = "CustomToolProperty Dialog";
    static constexpr UINT kCustomizeToolsTitle = 550;
    static constexpr UINT kRestartString = 435;
    // The camera server whose frame rate the status bar leaves empty.
    static constexpr const char* kNoFrameRateServer = "GVCam-V300";
    // What the preference dialog takes of the application object: the display-language value that the
    // "User Interface" page edits and the saved window layouts written after OK. Unset: the application
    // information's language, and no layouts are written.
    static void SetPreferenceHost(int* language, class CLQWindowLayoutManager* savedLayouts);

private:
    LRESULT OnTaskPanelClick(UINT panelId, UINT commandId);
    LRESULT OnTaskPanelRightClick(UINT panelId, UINT commandId);
    void OnEscapeKey();
    void OnCloseImage();
    void OnHelpTopics();
    void OnChartDialogClosed(BOOL cancelled);
    void ApplyAngleToNominals();
    // The pane's window, made on the spot when it has none; null for panes without one.
    CWnd* PaneWindow(UINT paneId);

public:
    // ---- end of notifications ----------------------------------------------------------------------

    // ---- File and diagram commands (CGVLMainFrameFile.cpp) -----------------------------------------
    // ---- end of file commands ----------------------------------------------------------------------

    // ---- Edit, view and drawing commands (CGVLMainFrameEdit.cpp) -----------------------------------
    static constexpr UINT kChartRefreshMessage = 23044;
    static constexpr UINT kChartCreateMessage = 23045;
    static constexpr UINT kChartDeleteMessage = 23046;
    LRESULT OnChartRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnChartCreate(WPARAM wParam, LPARAM lParam);
    LRESULT OnChartDelete(WPARAM wParam, LPARAM lParam);
    BOOL IsAnnotationLayerActive();
    void RestoreLayerMode();
    // ---- end of edit commands ----------------------------------------------------------------------

    // ---- Video, device, calibration and input commands (CGVLMainFrameVideo.cpp) --------------------
    static constexpr UINT kInputMenuMessage = 27025;
    static constexpr UINT kInputCreatedMessage = 27026;
    // Runs the capture command through the frame's command routing (the image window's trigger).
    void Capture();
    void RefreshCalibrationCombos();
    void RefreshMagnificationCombo();
    void UpdateChartIntervals();
    LRESULT OnInputMenuCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnInputCreated(WPARAM wParam, LPARAM lParam);
    // ---- end of video commands ---------------------------------------------------------------------

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- Members (in the design's order) -----------------------------------------------------------
    LQUiTabClientWnd m_wndTabClient;
    HINSTANCE m_hMESModule = nullptr;
    LQUiDockingPaneManager m_paneManager;
    CGVLDROWnd m_wndDRO;
    CGVLObserverWnd m_wndObserver;
    CGVLInputWnd m_wndInput;
    CGVLMeasureWnd m_wndMeasure;
    CGVLPartProgramWnd m_wndPartProgram;
    CGVLDiagramWnd* m_pDiagramWnd = nullptr;
    CGVLResultUserWnd* m_pResultUserWnd = nullptr;
    CGVLResultBasicWnd* m_pResultBasicWnd = nullptr;
    CGVLResultStatisticWnd* m_pResultStatisticWnd = nullptr;
    CGVLResultRescanWnd* m_pResultRescanWnd = nullptr;
    CGVLZoomWnd* m_pZoomWnd = nullptr;
    CGVLNavigatorWnd* m_pNavigatorWnd = nullptr;
    CGVLHistoryWnd m_wndHistory;
    CGVLPartProgramStatusWnd m_wndPartProgramStatus;
    CGVLFocusIndicatorWnd m_wndFocusIndicator;
    CWnd* m_pNavigatorDlg = nullptr;
    CCriticalSection m_csFrame;
    QMenuBar* m_pMenuBar = nullptr;
    LQUiToolBar* m_pStandardBar = nullptr;
    LQUiToolBar* m_pAcquisitionBar = nullptr;
    LQUiToolBar* m_pReportBar = nullptr;
    LQUiToolBar* m_pViewBar = nullptr;
    LQUiToolBar* m_pInputBar = nullptr;
    LQUiToolBar* m_pCalibrationBar = nullptr;
    LQUiToolBar* m_pProcessBar = nullptr;
    LQUiToolBar* m_pAnnotationBar = nullptr;
    LQUiToolBar* m_pFormatBar = nullptr;
    LQUiToolBar* m_pAlignBar = nullptr;
    CStatusBar m_wndStatusBar;
    CLQGUID m_guidAnnotationKind;
    CLQGUID m_guidLastInputTool;
    // The combos of the bars; null until the bars' custom controls make them.
    LQUiControlComboBox* m_pZoomCombo = nullptr;           // 1232
    LQUiControlComboBox* m_pReportBasicCombo = nullptr;    // 1352
    LQUiControlComboBox* m_pReportAdvancedCombo = nullptr; // 1355
    LQUiControlComboBox* m_pDeviceCombo = nullptr;         // 1436
    LQUiControlComboBox* m_pMagnificationCombo = nullptr;  // 1437

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    virtual void OnClose();
    void OnTimer(UINT_PTR id) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct BarLock
    {
        BOOL closable = TRUE;
        DWORD style = 0;
    };
    CString RootKey() const;
    void BuildDefaultPaneLayout();
    LQUiDockingPane* CreatePaneAt(UINT id, int cx, int cy, LQUiDockingDirection direction, UINT neighbour,
                                  int minCx, int minCy);
    std::vector<LQUiToolBar*> FrameBars() const;
    void CloseAllImageWindows();
    void ReleaseWindows();
    // What the image windows call of this frame; cleared again when the frame goes.
    void SetImageWindowServices();
    // The command and update handlers of each group, registered by the constructor.
    void RegisterNotifyCommands();
    void RegisterFileCommands();
    void RegisterEditCommands();
    void RegisterVideoCommands();

    LQUiCommandBars m_commandBars;
    // The panes' host sits below the bars and above the status bar.
    CWnd m_wndDockSite;
    std::map<const LQUiToolBar*, BarLock> m_barLocks;
    BOOL m_bMenuBarClosable = TRUE;
    BOOL m_bLayoutAllowed = TRUE;
    BOOL m_bFullScreenLayout = FALSE;
    BOOL m_bMenuBarShownBeforeFullScreen = TRUE;
    BOOL m_bClosing = FALSE;
};
