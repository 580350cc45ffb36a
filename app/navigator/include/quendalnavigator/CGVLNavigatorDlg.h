#pragma once
// "DXF Object Navigator": the small borderless, always-on-top dialog (template 159) that guides the work
// with a drawing on a motorised stage. Two steps: the zero-base alignment (the focus box of the live image
// window is put on the workpiece's zero base and axis, ALIGN resets the stage counters and hands the axis
// angle to the diagram's DXF export or import) and, after an import, tracking (the drawing's preview, a
// mosaic of sharp live frames and the camera's field of view follow the stage; FINISH compares the
// workpiece's results with the first sample in the rescan result window and starts the next cycle).
//
// The main frame creates it once (Create(IDD, nullptr)), keeps it hidden and destroys it at its close.
// The diagram pane starts it with StartAlignment(task); the caller then restores the window, sizes it to
// its bitmap (SetBitmapMode(4)) and brings it to the foreground. (StartAlignment replaces the former
// SetMode; IsZeroBaseMode / IsTrackingMode replace the busy flag; UpdateProgress replaces
// UpdateDisplay.)
//
// Threads: everything runs on the UI thread except SetStagePosition, which the stage monitor calls from
// the stage's notification path. The counter wait after ALIGN runs on timer kCounterTimer, so the UI
// thread never sleeps.

#include <quendalimage/CBitmapBackgroundDlg.h>

#include <quendalviews/CImageLayerCtrl.h>

#include <lquimanager/CHoverButton.h>
#include <lquimanager/CTransparentStatic.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>

#include <mfc/CCriticalSection.h>
#include <mfc/CString.h>

#include <mfcwnd/PreTranslate.h>

#include <win32/Types.h>

#include <QImage>

#include <functional>
#include <memory>

class CGVLFocusBoxManager;
class CLQCalibration;
class CLQImage;

// The tasks StartAlignment takes.
enum GVLNavigatorTask : int
{
    GVLNAVIGATOR_EXPORT = 0, // export the measures to a DXF file, turned by the axis angle
    GVLNAVIGATOR_IMPORT = 1, // import a drawing, turned back by the axis angle; a new sample group
    GVLNAVIGATOR_REPEAT = 2, // re-import the last drawing after FINISH and track again
};

// Posted by the dialog to itself for every new stage position (wParam 0, lParam 0).
constexpr UINT GVLMSG_NAVIGATOR_POSITION = WM_USER + 1;

// What the dialog calls in libraries above it (the diagram pane, the input tool pane, the live image
// window's focus box); the main frame fills them when it makes the dialog. Unset steps do nothing.
struct CGVLNavigatorHooks
{
    // The diagram pane's DXF work with the alignment's angle (degrees).
    std::function<void(double angle)> exportDXF;
    std::function<void(double angle)> importDXF;
    // The drawing of the last import again, without a file dialog.
    std::function<void(double angle)> reimportDXF;
    // The input tool pane selects and arms the tool of that kind (SelectToolByID).
    std::function<void(const CLQGUID& toolKind)> selectInputTool;
    // The focus box manager of the live image window; null when there is none.
    std::function<CGVLFocusBoxManager*()> liveFocusBox;
};

class CGVLNavigatorDlg : public CBitmapBackgroundDlg, public PreTranslateTarget
{
public:
    static constexpr UINT IDD = 159;

    // Controls of the template.
    static constexpr UINT kPictureId = 952;
    static constexpr UINT kClearTextId = 953;
    static constexpr UINT kUpdateTextId = 954;
    static constexpr UINT kFinishId = 955;
    static constexpr UINT kMinimizeId = 956;
    static constexpr UINT kCloseId = 957;
    static constexpr UINT kAlignId = 960;

    // The system command (WM_SYSCOMMAND) and the two requests the title buttons post.
    static constexpr UINT kSysCommand = 0x0112;
    static constexpr WPARAM kSysClose = 0xF060;
    static constexpr WPARAM kSysMinimize = 0xF020;

    // Layers of the picture.
    static constexpr int kLiveLayer = 100;
    static constexpr int kDiagramLayer = 101;
    static constexpr int kCurrentLayer = 102;

    // The counter wait after ALIGN: one reading every 500 ms.
    static constexpr UINT_PTR kCounterTimer = 1;
    static constexpr UINT kCounterInterval = 500;

    // Text colours (0x00BBGGRR).
    static constexpr COLORREF kColorOrange = 0x004E8FF0;
    static constexpr COLORREF kColorGreen = 0x0089F3B9;

    explicit CGVLNavigatorDlg(CWnd* parent = nullptr);
    ~CGVLNavigatorDlg() override;

    static void SetHooks(CGVLNavigatorHooks hooks);
    static CGVLNavigatorHooks& Hooks();

    // Enters the alignment step for the task (GVLNavigatorTask).
    void StartAlignment(int task);
    // Any thread: stores the position (stage output unit) and posts GVLMSG_NAVIGATOR_POSITION.
    void SetStagePosition(double x, double y, double z);
    // The image window calls it after it took a moved live copy over into its measure: the share of
    // done copies on the "Update" label; all done enables FINISH and ends tracking. Nothing while the
    // alignment step is shown.
    void UpdateProgress();

    // The stage monitor hands positions on only while this is set.
    int IsTrackingMode() const { return m_bTrackingMode; }
    // 1 while the alignment step is shown.
    int IsZeroBaseMode() const { return m_bZeroBaseMode; }
    int GetTask() const { return m_nTask; }
    // 1 while ALIGN waits for the stage counters to read zero.
    BOOL IsWaitingForCounter() const { return m_bCounterWait; }
    int GetCounterRetries() const { return m_nRetry; }

    // A frame is sharp when the mean of its strong neighbour differences (d > 30 with
    // d = |b0 - b0'| + 2 |b1 - b1'| of horizontal neighbours) is greater than 37, b0 and b1 the first two
    // bytes of its 32-bit pixels; a frame of another pixel format is converted to 32 bits first.
    static BOOL IsImageClear(const CLQImage& frame);

    // The rescan window's first group, "Sample Data", from the active image window's live copies.
    void FillSampleData();
    // A "Modified - n" group; values that differ from the first group's are marked.
    void AddModifiedRows();
    // Tracking again after a repeat alignment: done flags cleared, a white mosaic, "0%" and "Fail".
    void ResetTracking();

    // State shown (tests and the owner).
    const CString& GetPercentText() const { return m_strPercent; }
    CString GetClearText() const;
    COLORREF GetClearColor() const { return m_crClear; }
    COLORREF GetUpdateColor() const { return m_crUpdate; }
    int GetModifyCounter() const { return m_nModifyCount; }
    // The drawing's extents of the last preview.
    const RECT& GetDrawingExtents() const { return m_rcDrawing; }
    CImageLayerCtrl& GetPicture() { return m_wndPicture; }
    // The sharp live frames pasted so far, picture client size.
    const QImage& GetMosaic() const { return m_mosaic; }
    CHoverButton& GetFinishButton() { return m_btnFinish; }
    CHoverButton& GetAlignButton() { return m_btnAlign; }
    CHoverButton& GetCloseButton() { return m_btnClose; }
    CHoverButton& GetMinimizeButton() { return m_btnMinimize; }
    LQPoint3D GetStagePosition() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape are swallowed.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The dialog never ends itself.
    void OnOK() override {}
    void OnCancel() override {}
    void OnTimer(UINT_PTR id) override;

    void OnAlign();
    void OnFinish();
    LRESULT OnCopyData(const COPYDATASTRUCT* copy);
    LRESULT OnPositionUpdate();
    void OnSysClose();

private:
    class CColorText;

    void InitLayers();
    // The white mosaic and layer 100 of the picture's client size.
    void ResetLiveLayer();
    // Layer 100 again with a copy of the mosaic.
    void ShowMosaic();
    void RestackLayers();
    void ShowNormalStep();
    // The counter wait's reading; TRUE when the wait is over (the work goes on or was given up).
    BOOL ReadCounter();
    void FinishAlign();
    void MoveLiveCopies();
    // A live frame into the mosaic at the field of view's place when it is sharp; the Clear Image label.
    void PasteFrame(const QRect& place);
    void ShowFocusBox(BOOL show);
    void SetClearText(LPCSTR text, COLORREF color);
    // Korean bitmaps and texts with display language 18.
    BOOL IsKorean() const { return m_nLanguage == 18; }
    UINT Pick(UINT english, UINT korean) const { return IsKorean() ? korean : english; }

    int m_bSamplesTaken = 0;
    int m_nTask = GVLNAVIGATOR_EXPORT;
    int m_bZeroBaseMode = 0;
    CString m_strTitle;
    CHoverButton m_btnClose;
    CHoverButton m_btnMinimize;
    CHoverButton m_btnAlign;
    CHoverButton m_btnFinish;
    std::unique_ptr<CColorText> m_txtClear;
    std::unique_ptr<CColorText> m_txtUpdate;
    CImageLayerCtrl m_wndPicture;
    RECT m_rcDrawing{0, 0, 0, 0};
    int m_bTrackingMode = 0;
    LQPoint3D m_ptStageOrigin;
    LQPoint3D m_ptStage;
    QImage m_mosaic;
    mutable CCriticalSection m_lock;
    COLORREF m_crClear = kColorOrange;
    COLORREF m_crUpdate = kColorOrange;
    CString m_strPercent;
    int m_nModifyCount = 0;
    int m_nLanguage = 0;

    // The counter wait after ALIGN.
    BOOL m_bCounterWait = FALSE;
    int m_nRetry = 0;
    double m_dAxisAngle = 0.0;
    LQPoint3D m_ptCrossHair;
    LQPoint3D m_ptAlignStage3D;
    LQPoint3D m_ptAlignStage2D;
    // The calibration and stage output unit taken at ALIGN; the live copies move with them.
    std::unique_ptr<CLQCalibration> m_pAlignCalibration;
    int m_nAlignUnit = 0;
};
