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
#include <lqui/LQUiToolBar.h>

#include <lqdisplay/LQGraphicObjectStyles.h>
#include <lqui/LQUiDockingPaneManager.h>
#include <lqui/LQUiTabClientWnd.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPointD.h>

#include <mfcwnd/CMDIFrameWnd.h>
#include <mfcwnd/CStatusBar.h>

#include <mfc/CArray.h>
#include <mfc/CCriticalSection.h>
#include <mfc/CString.h>

#include <quendalframe/CGVLMESLink.h>

#include <win32/RawInput.h>

#include <functional>
#include <memory>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CCmdUI;
class CDMClientImageInfo;
class CDepthMerge;
class CGVLDiagramWnd;
class CGVLPartnerLink;
class CLQImage;
class CLQReportSettingProperty;
class LQUiControlComboBox;
class CGVLNavigatorDlg;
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
    // The MES module's link; unset: not configured.
    std::shared_ptr<CGVLMESLink> mesLink;
    // Whether the frame serves the partner program's channel while it exists.
    bool partnerLink = false;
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
    static constexpr UINT kPartProgramStatusPane = 143;
    // The stage navigator dialog's place while hidden: the top left corner, its bitmap's size.
    static constexpr int kNavigatorWidth = 294;
    static constexpr int kNavigatorHeight = 240;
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
    // Refills the zoom combo when it does not show the active window's zoom (a fit on opening, another
    // window activated): the idle rule of the combo.
    void SyncZoomCombo();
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
    static constexpr UINT kOpenCommand = 57601;
    static constexpr UINT kSaveCommand = 57603;
    static constexpr UINT kSaveAsCommand = 57604;
    static constexpr UINT kPrintCommand = 57607;
    static constexpr UINT kCloseAllCommand = 1200;
    static constexpr UINT kPreferenceCommand = 1201;
    static constexpr UINT kCustomizeToolsCommand = 1219;
    static constexpr UINT kNewDiagramCommand = 1400;
    static constexpr UINT kOpenDiagramCommand = 1401;
    static constexpr UINT kSaveDiagramCommand = 1402;
    static constexpr UINT kSaveDiagramAsCommand = 1403;
    static constexpr UINT kExportDXFCommand = 1404;
    static constexpr UINT kImportDXFCommand = 1457;
    static constexpr UINT kSelectPartProgramCommand = 1465;
    // The print library, "ReportBook <language>.so" in the program folder.
    static constexpr const char* kPrintLibrary = "ReportBook";
    // Opens each path in a window of its own (as the document method gives one); a path already shown
    // is skipped. A file that does not read leaves no window behind, and one message names every such
    // file. The number of files opened.
    int OpenImageFiles(const CStringArray& paths);
    // Starts the program of the shown part-program tool at that index; FALSE, nothing started, for an
    // index outside the shown tools.
    BOOL StartPartProgramAt(int index);
    void OnFileOpen();
    void OnFileSave();
    void OnUpdateFileSave(CCmdUI* cmdUI);
    void OnFileSaveAs();
    void OnUpdateFileSaveAs(CCmdUI* cmdUI);
    void OnFileCloseAll();
    void OnUpdateFileCloseAll(CCmdUI* cmdUI);
    void OnFilePrint();
    void OnUpdateFilePrint(CCmdUI* cmdUI);
    void OnSelectPartProgram();
    void OnUpdateSelectPartProgram(CCmdUI* cmdUI);
    // ---- end of file commands ----------------------------------------------------------------------

    // ---- Edit, view and drawing commands (CGVLMainFrameEdit.cpp) -----------------------------------
    // The chart property pages' relays; wParam the reticle kind (CLQGUID*), lParam the posting page or 0.
    // Each returns 0.
    static constexpr UINT kChartRefreshMessage = 23044;
    static constexpr UINT kChartCreateMessage = 23045;
    static constexpr UINT kChartDeleteMessage = 23046;
    static constexpr UINT kCopyCommand = 57634;
    static constexpr UINT kCutCommand = 57635;
    static constexpr UINT kPasteCommand = 57637;
    static constexpr UINT kDeleteCommand = 1220;
    static constexpr UINT kDeleteAllCommand = 1221;
    static constexpr UINT kRenameCommand = 1222;
    static constexpr UINT kHandToolCommand = 1230;
    static constexpr UINT kZoomInCommand = 1231;
    static constexpr UINT kSelectZoomCommand = 1232;
    static constexpr UINT kZoomOutCommand = 1233;
    static constexpr UINT kZoomFitCommand = 1234;
    static constexpr UINT kFullScreenCommand = 1235;
    static constexpr UINT kChartShowCommand = 1236;
    static constexpr UINT kChartPropertyCommand = 1237;
    static constexpr UINT kInputModeCommand = 1270;
    static constexpr UINT kAnnotationModeCommand = 1271;
    static constexpr UINT kSelectCommand = 1272;
    // Point, line, rectangle, circle, ellipse, polygon, polyline, arc, scale bar, text box.
    static constexpr UINT kFirstShapeCommand = 1273;
    static constexpr UINT kLastShapeCommand = 1282;
    static constexpr UINT kFlattenCommand = 1283;
    // The format bar's two arrow-style popups and the styles chosen from them.
    static constexpr UINT kBeginArrowPopup = 1318;
    static constexpr UINT kFirstBeginArrowCommand = 1320;
    static constexpr UINT kLastBeginArrowCommand = 1325;
    static constexpr UINT kEndArrowPopup = 1326;
    static constexpr UINT kFirstEndArrowCommand = 1328;
    static constexpr UINT kLastEndArrowCommand = 1333;
    // The lock type of the view commands.
    static constexpr int kViewLock = 3;
    LRESULT OnChartRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnChartCreate(WPARAM wParam, LPARAM lParam);
    LRESULT OnChartDelete(WPARAM wParam, LPARAM lParam);
    // The active image window gives the mouse to its annotations.
    BOOL IsAnnotationLayerActive();
    // Back to the layer the active image window worked on: input mode, annotation mode, or the
    // annotations with the remembered shape armed again.
    void RestoreLayerMode();

private:
    // Who takes Delete, Delete All and Rename: the focused image or pane window.
    enum class EditTarget
    {
        None,
        Image,
        Diagram,
        ResultUser,
        ResultBasic,
        ResultStatistic,
        ResultRescan,
        Observer
    };
    EditTarget FocusedEditTarget();
    // The pane window holding the keyboard focus, when the panes' own answer has none.
    CWnd* FindFocusedPane();
    // The focused result window, or null.
    class CGVLResultWnd* FocusedResultWnd(EditTarget target);
    // Delete (the selection) or Delete All in the focused window.
    void OnEditDelete(bool all);
    void OnUpdateEditDelete(CCmdUI* cmdUI, bool all);
    void OnEditRename();
    void OnUpdateEditRename(CCmdUI* cmdUI);
    // Delete with the image focused; the live window's linked measures go with their copies.
    void DeleteOnImage(class CGVLImageWnd* window);
    // The result rows of the user and basic windows; both do nothing until those windows hold rows.
    void UnselectAllResultRows();
    void RemoveResultRows(const class CLQGUIDArray& measureIds);
    // Runs a zoom step on the active image window, then the combo, the zoom pane and the stage markers
    // follow.
    void ZoomActive(const std::function<void(class CGVLImageWnd&)>& step);
    void OnSelectZoom();
    void RefreshZoomPane(int follow);
    // After a zoom: the live window's focus box back at its start.
    void ResetFocusBoxHandles();
    void OnFullScreen();
    void OnChartShow();
    void OnUpdateChartShow(CCmdUI* cmdUI);
    void OnChartProperty();
    void OnInputMode();
    void OnUpdateInputMode(CCmdUI* cmdUI);
    void OnAnnotationMode();
    void OnUpdateAnnotationMode(CCmdUI* cmdUI);
    void OnSelectMode();
    void OnUpdateSelectMode(CCmdUI* cmdUI);
    void OnShape(UINT id);
    void OnFlatten();
    void OnUpdateFlatten(CCmdUI* cmdUI);
    // Sets one popup (none for 0) and applies both popups' combined style.
    void ApplyArrowStyle(UINT popupId, UINT style);
    class CLQArrowStylePopup* FindArrowPopup(UINT id) const;
    // The reticle manager of the active image window and the kind a relay names; FALSE when either is
    // missing.
    BOOL ChartRelayTarget(WPARAM kindParam, class CGVLImageWnd*& window, CLQGUID& kind);

public:
    // ---- end of edit commands ----------------------------------------------------------------------

    // ---- Video, device, calibration and input commands (CGVLMainFrameVideo.cpp) --------------------
    static constexpr UINT kInputMenuMessage = 27025;
    static constexpr UINT kInputCreatedMessage = 27026;
    static constexpr UINT kPlayCommand = 1245;
    static constexpr UINT kPauseCommand = 1246;
    static constexpr UINT kSetupCameraCommand = 1248;
    static constexpr UINT kSelectCameraCommand = 1249;
    static constexpr UINT kSetupStageCommand = 1255;
    static constexpr UINT kSelectStageCommand = 1256;
    static constexpr UINT kCalibrationManagerCommand = 1257;
    static constexpr UINT kInputPropertyCommand = 1261;
    static constexpr UINT kOutlierRemovalCommand = 1262;
    static constexpr UINT kRefreshInputCommand = 1263;
    static constexpr UINT kExecutionCommand = 1264;
    static constexpr UINT kCalibrationBarItem = 1435;
    static constexpr UINT kDeviceComboCommand = 1436;
    static constexpr UINT kMagnificationComboCommand = 1437;
    // Codes of an input's on-image menu (wParam of 27025).
    static constexpr WPARAM kInputMenuAddPoints = 18885;
    static constexpr WPARAM kInputMenuFinishMulti = 18886;
    // wParam of the hub's take-point message when an automatic input hands its points over.
    static constexpr WPARAM kAutoExecutionTakePoint = 26025;
    // The camera server whose settings window needs the click-point input armed first.
    static constexpr const char* kClickPointServer = "GVCam-V300";
    // One reticle grid interval, in image pixels.
    static constexpr double kChartIntervalPixels = 20.0;
    // Runs the capture command through the frame's command routing (the image window's trigger).
    void Capture();
    // Both calibration combos from the calibration store; nothing while either combo is missing.
    void RefreshCalibrationCombos();
    void RefreshMagnificationCombo();
    // 20 pixels in the active calibration's units become the interval of every reticle style; the live
    // window's reticles take the calibration's units per pixel. Nothing without an active calibration or
    // a live window with reticles.
    void UpdateChartIntervals();
    // After a calibration change: the live window's active input searches again (a cross-hair first
    // rebuilds its path), the chart intervals follow and the live window is repainted. Nothing without a
    // live window.
    void RefreshLiveCalibration();
    LRESULT OnInputMenuCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnInputCreated(WPARAM wParam, LPARAM lParam);
    // The observer pane's add-points and finish-multi-mode steps and the hub's take-point message (sent,
    // so the points are in the program on return), as the input commands call them.
    virtual void AddActiveInputPoints();
    virtual void FinishMultiPoints();
    virtual void SendTakePoint(WPARAM wParam);

private:
    void OnPlayPause();
    void OnCaptureCommand();
    void OnSetupCamera();
    void OnSelectCamera();
    void OnSetupStage();
    void OnSelectStage();
    void OnCalibrationManager();
    void OnCalibrationCombo(UINT id);
    void OnInputProperty();
    void OnOutlierRemoval();
    void OnRefreshInput();
    void OnExecution();
    void OnUpdateInputProperty(CCmdUI* cmdUI);
    void OnUpdateOutlierRemoval(CCmdUI* cmdUI);
    void OnUpdateRefreshInput(CCmdUI* cmdUI);
    // The image with its annotations to the path through a temporary file in the same folder; one retry.
    // A refused or failed save says so and leaves the window modified.
    void AutoSaveCapture(class CGVLImageWnd* window, const class CLQImage& image, const CString& path);
    // The live image window when it is the active one, else null.
    static class CGVLImageWnd* ActiveLiveWindow();
    // Every reticle of the live window starts its data again.
    static void ResetLiveCharts();
    static void FillMagnificationCombo(LQUiControlComboBox* combo);

public:
    // ---- end of video commands ---------------------------------------------------------------------

    // ---- Add-on and tool-window commands (CGVLMainFrameAddOns.cpp) ---------------------------------
    static constexpr UINT kImageTilingCommand = 1258;
    static constexpr UINT kMultiFocusCommand = 1259;
    static constexpr UINT kFocusIndicatorCommand = 1260;
    static constexpr UINT kFirstPaneCommand = 1380;
    static constexpr UINT kLastPaneCommand = 1395;
    static constexpr UINT kHistoryPaneCommand = 1392;
    static constexpr UINT kFocusIndicatorPaneCommand = 1394;
    static constexpr UINT kFocusIndicatorPaneId = 144;
    static constexpr UINT kFocusIndicatorPause = 500;
    static constexpr int kWindowLayoutLock = 0;
    static constexpr int kHistoryLock = 1;
    // The tiling run's foot-switch client: presses go to the tiling dialog's Auto Stitch.
    static constexpr GUID kTilingFootSwitchClient = {
        0x5B0E93A4, 0x27C1, 0x4D6E, {0x9F, 0x12, 0x8A, 0x3C, 0x64, 0xE0, 0x1B, 0x7D}};
    // Where the multi-focus add-on keeps its settings (below HKEY_CURRENT_USER).
    static constexpr const char* kDepthMergeKey = "Software\\Torvik\\DepthMerge";
    // Makes the multi-focus add-on object of each run; null restores the plain one.
    static void SetDepthMergeFactory(std::function<std::unique_ptr<CDepthMerge>()> factory);
    // The focus series of the still image windows that hold image layers, in window order: kind 1, the
    // z of the window's stage position, its path and its first layer's image (not owned).
    static void CollectFocusSeries(CArray<CDMClientImageInfo>& series);
    void OnImageTiling();
    void OnMultiFocus();
    void OnFocusIndicator();
    // A shown pane closes; a closed or hidden one is shown.
    void OnTogglePane(UINT id);
    void OnUpdateTogglePane(CCmdUI* cmdUI);

private:
    // A copy of the active calibration with the two base points, attached to the image; nothing without
    // an active calibration.
    static void AttachImageCalibration(CLQImage& image, const LQPointD& pixelBase, const LQPointD& unitBase);
    // The window takes the composed image, is activated and focused and gets its reticles; then the
    // auto save. FALSE when there is no window for it.
    BOOL ShowComposedImage(CLQImage& image);
    // Auto save without annotations, one retry; a failure names the path and leaves the window modified.
    static void AutoSaveComposedImage(class CGVLImageWnd& window, const CLQImage& image);
    // Not closed, and out of sight (behind another pane of its group, or the frame hidden).
    BOOL IsPaneHidden(UINT paneId);

public:
    // ---- end of add-on commands --------------------------------------------------------------------

    // ---- Report, export, pedal and MES commands (CGVLMainFrameReport.cpp, CGVLMainFramePedal.cpp) ----
    static constexpr UINT kSendToNotepadCommand = 1350;
    static constexpr UINT kSendToExcelBasicCommand = 1351;
    static constexpr UINT kReportBasicComboCommand = 1352;
    static constexpr UINT kExcelPropertyBasicCommand = 1353;
    static constexpr UINT kSendToExcelAdvancedCommand = 1354;
    static constexpr UINT kReportAdvancedComboCommand = 1355;
    static constexpr UINT kExcelPropertyAdvancedCommand = 1356;
    static constexpr UINT kExcelManagerCommand = 1357;
    // The lock type of the report settings.
    static constexpr int kReportLock = 7;
    static constexpr UINT kNoReportSettingString = 564;
    static constexpr UINT kInvalidReportPropertyString = 2000;
    static constexpr UINT kPedalErrorString = 123;
    // The partner program's two requests, answered through the partner channel.
    static constexpr const char* kPartnerSendRequest = "Tolvan Send to Gavrel";
    static constexpr const char* kPartnerPropertyCheckRequest = "Tolvan Property Check";
    // Answers of the property check: the selected setting reads the user result window, the basic one,
    // another one; or there is no selected setting (after message 564).
    static constexpr int kPropertyCheckUser = 1;
    static constexpr int kPropertyCheckBasic = 2;
    static constexpr int kPropertyCheckOther = -1;
    static constexpr int kPropertyCheckNoSetting = 0;
    // The pedal: the keyboard interface of this USB device.
    static constexpr WORD kPedalVendorId = 0x0FC5;
    static constexpr WORD kPedalProductId = 0xB070;
    // A pedal key reaches the frame as WM_INPUT, wParam the make code, lParam the virtual key.
    static constexpr UINT kPedalInputMessage = 0x00FF;
    // The four buttons' keys: make code and virtual key, both must match.
    static constexpr WORD kPedalKeys[4][2] = {{0x10, 0x51}, {0x11, 0x57}, {0x12, 0x45}, {0x13, 0x52}};
    // Button function codes.
    enum ButtonFunction
    {
        kButtonNone = 0,
        kButtonResetX = 1,
        kButtonResetY = 2,
        kButtonResetZ = 3,
        kButtonResetAll = 4,
        kButtonCapture = 5,
        kButtonGetPoint = 6,
        kButtonEndMeasure = 7,
        kButtonSendToExcel = 8
    };
    // The partner's export request for its data file: the reply's status (GVLPartner::Status);
    // kNoSetting after message 564 without a selected setting.
    int OnPartnerSendRequest(const CString& path);
    // Which result window the selected setting reads (kPropertyCheck...), or kPropertyCheckNoSetting
    // after message 564.
    int OnPartnerPropertyCheck();
    // The three item arrays of the Excel manager: the basic result table, the statistic table, the
    // diagram and the image windows.
    void FillExcelGridItems(class CLQExcelGridManagerProperty& property);
    // Opens the pedal; string 123 when the HID layer cannot start. FALSE without a pedal.
    BOOL RegisterPedalInput();
    // Button 1 to 4 of a pedal key, 0 for any other key.
    static int PedalButton(WORD makeCode, WORD virtualKey);
    LRESULT OnPedalInput(WPARAM makeCode, LPARAM virtualKey);
    void RunButtonFunction(int code);
    // The MES module through the program's MES link: started once at creation, offered every message
    // the frame pretranslates, ended once at close. A null link is not configured.
    void StartMESModule(std::shared_ptr<CGVLMESLink> link);
    void OfferMESMessage(MSG* msg);
    void EndMESModule();
    // Where the pedal's reports come from; unset members use the USB device.
    struct PedalDevice
    {
        std::function<BOOL()> startLayer;
        std::function<std::unique_ptr<win32::HidReportSource>()> open;
    };
    static void SetPedalDevice(PedalDevice device);

private:
    void RegisterReportCommands();
    void OnSendToNotepad();
    void OnSendToExcelBasic();
    void OnReportBasicCombo();
    void OnExcelPropertyBasic();
    void OnSendToExcelAdvanced();
    void OnReportAdvancedCombo();
    void OnExcelPropertyAdvanced();
    void OnExcelManager();
    void OnUpdateResultExport(CCmdUI* cmdUI);
    // Message 564 when no setting is selected; the setting else.
    CLQReportSettingProperty* SelectedSettingOrSay();
    std::unique_ptr<win32::RawKeyboardReader> m_pPedalReader;
    // The link while its module runs; null when missing, damaged, not configured or ended.
    std::shared_ptr<CGVLMESLink> m_pMESLink;
    // The partner program's channel: started at creation when the services ask for it; at close every
    // peer hears the quit once. Null while off.
    void StartPartnerLink();
    void StopPartnerLink();
    std::unique_ptr<CGVLPartnerLink> m_pPartnerLink;

public:
    // ---- end of report commands --------------------------------------------------------------------

    // ---- Command-bar controls and annotation formatting (CGVLMainFrameControls.cpp,
    // CGVLMainFrameFormat.cpp)
    static constexpr UINT kCreateControlMessage = LQUI_WM_CREATECONTROL;
    // The bars that get custom controls (bar id = tool bar resource).
    static constexpr UINT kReportBarId = 112;
    static constexpr UINT kViewBarId = 113;
    static constexpr UINT kInputBarId = 114;
    static constexpr UINT kCalibrationBarId = 115;
    static constexpr UINT kFormatBarId = 121;
    static constexpr UINT kFormatModeCommand = 1284;
    static constexpr UINT kFontCommand = 1285;
    static constexpr UINT kFontSizeCommand = 1286;
    static constexpr UINT kBoldCommand = 1287;
    static constexpr UINT kItalicCommand = 1288;
    static constexpr UINT kUnderlineCommand = 1289;
    static constexpr UINT kTextColorPopup = 1291;
    static constexpr UINT kAutomaticTextCommand = 1292;
    static constexpr UINT kMoreTextColorsCommand = 1293;
    static constexpr UINT kTextColorSelector = 1294;
    static constexpr UINT kLineColorPopup = 1295;
    static constexpr UINT kNoLineCommand = 1296;
    static constexpr UINT kMoreLineColorsCommand = 1297;
    static constexpr UINT kLineColorSelector = 1298;
    static constexpr UINT kFillColorPopup = 1299;
    static constexpr UINT kNoFillCommand = 1300;
    static constexpr UINT kMoreFillColorsCommand = 1301;
    static constexpr UINT kFillColorSelector = 1302;
    static constexpr UINT kLineWeightPopup = 1303;
    static constexpr UINT kLineWeightPrompt = 1304;
    static constexpr UINT kFirstLineWeightCommand = 1305;
    static constexpr UINT kLastLineWeightCommand = 1310;
    static constexpr UINT kDashStylePopup = 1311;
    static constexpr UINT kDashStylePrompt = 1312;
    static constexpr UINT kFirstDashStyleCommand = 1313;
    static constexpr UINT kLastDashStyleCommand = 1317;
    static constexpr UINT kBeginArrowPrompt = 1319;
    static constexpr UINT kEndArrowPrompt = 1327;
    static constexpr UINT kFirstAlignCommand = 1340;
    static constexpr UINT kAlignCenterCommand = 1344;
    static constexpr UINT kLastAlignCommand = 1348;
    static constexpr UINT kAnnotationModeString = 776;
    static constexpr UINT kDiagramModeString = 777;
    // Codes of the font and size combos' notifications (WM_NOTIFY) and the colour dialog's styles.
    static constexpr UINT kSetFormatNotify = 0x1000;
    static constexpr UINT kGetFormatNotify = 0x1001;
    static constexpr DWORD kColorDialogStyle = 0x60;
    // The alignment of an alignment command (0 for any other id) and the command whose icon shows an
    // alignment (Align Center without a horizontal or a vertical bit).
    static LQAlignStyle AlignmentOfCommand(UINT id);
    static UINT AlignmentIcon(LQAlignStyle align);
    // The answer to the create-control request: 1 when answered (a control made, or its type or style
    // changed), 0 for the kit's default control.
    LRESULT OnCreateControl(LQUICONTROLCREATE* record);
    // Under the diagram target the commands change the engine's measures and their defaults; otherwise
    // the active image window's annotations and the annotation defaults.
    BOOL IsDiagramTarget() { return IsDiagramFocused(); }
    // The measure pane's current tool is armed again, so a new measure takes the changed default.
    virtual void RearmMeasureTool();
    // The "Mode" label of the Format bar; null until the bar asks for it. The bar owns it.
    class CLQControlStatic* m_pFormatModeControl = nullptr;

private:
    void RegisterFormatCommands();
    // The format bar's control with the id (nested popups searched too) as the class, or null.
    template <class T> T* FindFormatControl(UINT id) const;
    std::unique_ptr<LQUiControl> CreateReportControl(UINT id);
    std::unique_ptr<LQUiControl> CreateFormatControl(UINT id, LQUICONTROLCREATE* record);
    // Applies the value to the target's selection, else to its defaults (step of every format command).
    void ApplyFormat(const std::function<BOOL(class CGVLImageWnd&)>& selection,
                     const std::function<void(class CLQGraphicObjectPropertyManager&)>& defaults, bool rearm);
    class CLQGraphicObjectPropertyManager& FormatDefaults();
    // The selection's image window under the annotation target; null under the diagram target, whose
    // selection the diagram pane keeps.
    class CGVLImageWnd* FormatSelectionWnd();
    void OnFontNotify(NMHDR* header, LRESULT* result, bool size);
    void OnGetFontSize(NMHDR* header, LRESULT* result);
    void OnUpdateFont(CCmdUI* cmdUI, bool size);
    void OnToggleFont(UINT id);
    BOOL CurrentFontFlag(UINT id);
    LQAlignStyle CurrentAlignment();
    void OnAlignText();
    void OnAlign(UINT id);
    // Text (1291), line (1295) or fill (1299) colour.
    COLORREF CurrentColor(UINT popupId);
    // -1 while the line is hidden or the fill is off.
    COLORREF CurrentSelectorColor(UINT popupId);
    void ApplyColor(UINT popupId, COLORREF color);
    void OnColorFace(UINT popupId);
    void OnColorSelector(UINT popupId, NMHDR* header, LRESULT* result);
    void OnMoreColors(UINT popupId);
    void OnUpdateColor(CCmdUI* cmdUI, UINT popupId);
    BOOL IsLineHidden();
    BOOL IsFillOff();
    void OnAutomaticText();
    float CurrentLineWeight();
    LQDashStyle CurrentDashStyle();
    void ApplyLineWeight(float weight);
    void ApplyDashStyle(LQDashStyle style);
    // The arrow controls: enabled while the active image window has the focus, disabled while a docking
    // pane has it, otherwise left as they are.
    void OnUpdateArrow(CCmdUI* cmdUI, UINT style);

public:
    // ---- end of command-bar controls and formatting ------------------------------------------------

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
    void ReleaseWindows();
    // What the image windows call of this frame; cleared again when the frame goes.
    void SetImageWindowServices();
    // What the panes call of this frame; cleared with the image windows' services.
    void SetPaneHooks();
    // What the stage navigator reaches of the diagram, the input pane and the live window, and the stage
    // monitor's hand-over of positions to it.
    void SetNavigatorHooks();
    // Null when the dialog was not made.
    CGVLNavigatorDlg* GetNavigatorDlg() const;
    // The command and update handlers of each group, registered by the constructor.
    void RegisterNotifyCommands();
    void RegisterFileCommands();
    void RegisterEditCommands();
    void RegisterVideoCommands();
    void RegisterAddOnCommands();

    LQUiCommandBars m_commandBars;
    // The panes' host sits below the bars and above the status bar.
    CWnd m_wndDockSite;
    std::map<const LQUiToolBar*, BarLock> m_barLocks;
    BOOL m_bMenuBarClosable = TRUE;
    BOOL m_bLayoutAllowed = TRUE;
    BOOL m_bFullScreenLayout = FALSE;
    BOOL m_bMenuBarShownBeforeFullScreen = TRUE;
    BOOL m_bMaximizedBeforeFullScreen = FALSE;
    BOOL m_bClosing = FALSE;
    // ---- Links of the notification hub: what the hub reaches of this frame's panes; given back when the
    // frame goes.
    void SetHubLinks();
    std::unique_ptr<class CGVLFrameHubLinks> m_pHubLinks;
    // ---- end of the hub's links
};
