#pragma once
// The measurement view of the program: one image (or the live camera image) in a display window with the
// window's annotations over it and, while it is the video window, the engine's input objects. The
// image-window container places it in its child frame and tells it its container.
//
// A pair of numbers decides what the mouse does: the kind of object it works on and the mode. The live
// path: the grab thread writes the canvas under the paint lock and posts 25026 (a new frame) and 25025
// (the external trigger); both are handled on the UI thread.

#include <quendalimage/CGVLAOIOverlay.h>

#include <quendalimage/CGVLLinkList.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQPoint.h>
#include <lqdata/LQPoint3D.h>

#include <mfcwnd/PreTranslate.h>

#include <mfc/CCriticalSection.h>
#include <mfc/CString.h>

#include <win32/RichEditFormat.h>

#include <array>
#include <functional>
#include <vector>

class CButton;
class CGEInputBase;
class CGEInputObjectManager;
class CLQDIMBaseData;
class CLQGraphicObjectBase;
class CLQGraphicObjectBaseProperty;
class CLQImageCalibrationInfo;
class CLQStringArray;
class CGVLImageWndContainer;
class CGVLFocusBoxManager;
class CLQCalibrationObjectManager;
class CLQChartObjectManager;
class CLQGraphicObjectManager;

// What the image windows call of the main frame and its panes; unset steps do nothing (the frame sets
// them when it is made).
struct CGVLImageWndServices
{
    // The "%d fps" text for the status bar.
    std::function<void(const CString&)> showFrameRate;
    std::function<void()> refreshZoomCombo;
    std::function<void()> enterFullScreenLayout;
    // The frame's capture command (the external trigger).
    std::function<void()> capture;
    // The input pane selects its selector tool.
    std::function<void()> selectSelectorInputTool;
    // The frame's last armed input tool (empty when none).
    std::function<CLQGUID()> lastInputTool;
    // The frame's lock around the link records; null when there is no frame.
    std::function<CCriticalSection*()> frameLock;
    // The focus-indicator pane exists and is visible, and the call that hands it the focus area.
    std::function<bool()> focusIndicatorShown;
    std::function<void(CLQGImage& gray, CLQGImage& mask, const CRect& rect)> updateFocus;
    // The main frame (its placement is kept around full screen).
    std::function<CWnd*()> mainFrame;
    // The stage navigator dialog exists; its progress, after moved live copies were taken over and
    // marked done.
    std::function<bool()> navigatorExists;
    std::function<void()> updateNavigatorProgress;
    // A dragged live copy measured its element again: the result windows show the new values and the
    // diagram counts as changed.
    std::function<void()> liveMeasuresChanged;
};

class CGVLImageWnd : public CLQDisplayWnd, public PreTranslateTarget
{
    DECLARE_DYNCREATE(CGVLImageWnd)

public:
    // Object kinds the mouse works on.
    static constexpr int kKindView = 0;
    static constexpr int kKindAnnotation = 1;
    static constexpr int kKindInput = 2;
    static constexpr int kKindReticle = 3;
    static constexpr int kKindCalibration = 4;
    // What the mouse does.
    static constexpr int kModeNone = 0;
    static constexpr int kModeHand = 1;
    static constexpr int kModeCreate = 2;
    static constexpr int kModeSelect = 3;
    // The live path's messages: a new frame and the external trigger.
    static constexpr UINT kLiveFrameMessage = 25026;
    static constexpr UINT kExtTriggerMessage = 25025;
    static constexpr UINT_PTR kFrameRateTimer = 100;
    static constexpr UINT_PTR kTrackTimer = 101;
    // The restore button shown in full screen.
    static constexpr UINT kRestoreCommand = 2000;
    static constexpr UINT kRestoreBitmap = 244;
    // RefreshPanes flags.
    static constexpr UINT kRefreshZoomCombo = 1;
    static constexpr UINT kRefreshZoomPane = 2;
    static constexpr UINT kRefreshNavigatorImage = 4;
    static constexpr UINT kRefreshNavigatorPosition = 8;
    // The navigator after a size change: a new thumbnail only if its size changed.
    static constexpr UINT kRefreshNavigatorLayout = 16;
    // Side of the focus indicator's square about the canvas centre.
    static constexpr int kFocusSquare = 48;

    CGVLImageWnd();
    ~CGVLImageWnd() override;
    using CLQDisplayWnd::Create;

    const CLQGUID& GetID() const { return m_ID; }
    void SetContainer(CGVLImageWndContainer* container) { m_pContainer = container; }
    CGVLImageWndContainer* GetContainer() const { return m_pContainer; }
    const LQPoint3D& GetStagePosition() const { return m_ptStagePosition; }

    static void SetServices(CGVLImageWndServices services);
    static CGVLImageWndServices& Services();

    // The image file's path, "Live Image" for the video window, or a generated name.
    CString GetPathName() const { return m_strPathName; }
    void SetPathName(const CString& path);
    // The name part of the path; empty for an empty path.
    CString GetTitle() const;
    // The parent child frame's caption follows the title (the live window's while the container shows
    // it); nothing in full screen or for the video window in the live-image dialog.
    void UpdateTitle();

    // At least one image layer.
    BOOL HasImage() const { return GetLayerCount() > 0; }

    void SetModified(int modified) override;
    // The image or the annotations changed.
    int IsModified() override;

    // The video window shows the camera; one at most in the program.
    void SetVideoWindow(BOOL video);
    static CGVLImageWnd* GetVideoWnd();

    // The engine's input-object manager is attached to this window (shown and given the mouse), so
    // probes are placed on its image and the tracker measures its canvas; a window that had it before
    // loses it. Detaching empties it; a still picture hands it back to the video window.
    void AttachInputManager();
    void DetachInputManager();
    // The window the input objects are on; null for none.
    static CGVLImageWnd* GetInputWnd();
    CGEInputObjectManager* GetInputManager() const { return m_pInputManager; }
    CLQGraphicObjectManager* GetAnnotationManager() const { return m_pAnnotationManager; }

    void CreateReticleManager();
    // Made at creation: the focus box that the stage navigator shows during its alignment; hidden until
    // then. A second call replaces it.
    void CreateFocusBoxManager();
    CLQChartObjectManager* GetReticleManager() const { return m_pReticleManager; }
    CLQCalibrationObjectManager* GetCalibrationManager() const { return m_pCalibrationManager; }
    CGVLFocusBoxManager* GetFocusBoxManager() const { return m_pFocusBoxManager; }
    // The chart property window was given this window's reticle styles once; later openings hand it
    // none, so its pages keep the styles they edit.
    BOOL IsChartPropertyCollected() const { return m_bChartPropertyCollected; }
    void SetChartPropertyCollected(BOOL collected) { m_bChartPropertyCollected = collected; }

    // ---- video window -------------------------------------------------------------------------------
    // Registers the window with the acquisition manager (callbacks, lock, grab target sized to the
    // camera), (re)starts timers 100 and 101 and the camera, attaches the input manager and the tracker.
    void StartVideo();
    // 0: the MDI area, 1: the live-image dialog. Without force the same site changes nothing.
    static void SetVideoDockingSite(int site, BOOL force);
    static int GetVideoDockingSite();
    static void SetVideoHost(CWnd* host);
    static CWnd* GetVideoHost();
    // Live frames drawn since the last one-second tick.
    static int GetFrameCount();
    // The tracking step: panes, the tracker's frame and a video-response input's processing.
    void OnTrackTimer();

    // ---- full screen ----------------------------------------------------------------------------------
    void SetFullScreen(BOOL fullScreen);
    BOOL IsFullScreen() const { return m_bFullScreen; }
    // The host becomes the window's parent (null: none).
    void SetFullScreenHost(CWnd* host);
    CButton* GetRestoreButton() const { return m_pRestoreButton; }

    // ---- panes ----------------------------------------------------------------------------------------
    void RefreshPanes(UINT flags);
    void RefreshCursorPoint();
    // The area of interest of the focus indicator and its mask (255 inside).
    const CGVLAOIOverlay& GetAOI() const { return m_AOI; }
    const CLQGImage& GetFocusMask() const { return m_FocusMask; }
    LQPoint GetCursorPoint() const { return m_ptCursor; }

    // ---- mode pair ------------------------------------------------------------------------------------
    int GetKind() const { return m_nKind; }
    int GetMode() const { return m_nMode; }
    // The current pair again switches it off (mode 0, no manager gets the mouse); else the pair's
    // managers and action mode are set. Returns kind.
    int SetMode(int kind, int mode);
    void LeaveMode(int kind, int mode);
    void SaveMode();
    void RestoreMode();
    // The reticle or the calibration workflow has the mouse: most frame commands are off then.
    BOOL IsReticleOrCalibrationKind() const { return m_nKind == kKindReticle || m_nKind == kKindCalibration; }

    void StartAnnotationShape(const CLQGUID& kind);
    // Arms the probe on this window, which takes the input objects over; on the video window while a
    // still picture is the active image window, on that picture.
    void StartInputShape(const CLQGUID& tool);
    // Empties the manager and starts an object of the tool's shape, which becomes the engine's active
    // input; FALSE when none results.
    static BOOL CreateInputShape(const CLQGUID& tool, CGEInputObjectManager* manager);
    void RestartActiveInput();
    void StartReticleShape(const CLQGUID& kind);
    void StartCalibration();
    // The calibration workflow is over: the annotations, inputs and reticles show as they did before it and
    // the mode from before it comes back. FALSE (and nothing changes) when not in the calibration kind.
    BOOL EndCalibration();

    // Annotation edit operations (pair (1, 3) except paste).
    void CopyAnnotations();
    BOOL CanCopyAnnotations();
    void CutAnnotations();
    void PasteAnnotations();
    BOOL CanPasteAnnotations();
    void DeleteSelectedAnnotations();
    BOOL CanDeleteSelectedAnnotations();
    void DeleteAllAnnotations();
    BOOL CanDeleteAllAnnotations();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Measure annotations, linked live copies and the selection's annotation style
    // (CGVLImageWndAnnotations.cpp).
    // Copies the engine's finished measures (all or the selected ones) with their dimensions onto the
    // image, in image pixels. With "ObjectSyncLive" on (the default) measures already shown here are
    // skipped and, in the video window, every copy is linked to its measure. The conversion: in the
    // window the input objects are on, and in a picture without a calibration of its own, the active
    // calibration (pixels without one) about the window's cross-hair, as the probes measure (a still
    // image keeps a calibration so found); else the calibration the picture carries. Nothing without
    // an image.
    void AddMeasureAnnotations(BOOL selectedOnly);
    // The live-response input on the current picture again (after the stage moved): searched, its
    // paths rebuilt and the window repainted. Only in the window the input objects are on.
    void ReevaluateLiveInput();
    // Answer to the annotation manager's objects-moved notification (wParam: the moved objects): in the
    // video window with "ObjectSyncLive" on, a dragged copy re-measures its measure and a dragged
    // dimension moves the measure's dimension. Returns 0.
    LRESULT OnObjectsMoved(WPARAM movedObjects, LPARAM);
    // Run after the base left-button handling: copies of derived elements do not stay selected.
    void ApplyLabelSelectionRule();
    // Deletes the link records of the window's linked copies (the destructor calls it).
    void DeleteLabelLinks();
    const CGVLLinkList& GetLabelLinks() const { return m_labelLinks; }
    // Changed only under the frame's lock: the stage monitor and painting read the records too.
    CGVLLinkList& GetLabelLinks() { return m_labelLinks; }
    // The text lines of a dimension of the measure: symbol and value of each listed result shown in the
    // diagram; no lines for a style the measure's kind does not list.
    static void GetDIMInfoTexts(CLQStringArray& lines, const CLQDIMBaseData& dimension,
                                CLQGraphicObjectBase* measure);
    // The dimension style that shows the result for the measure's kind; 0 when none does.
    static int GetDIMStyleOfResult(const CLQGUID& result, CLQGraphicObjectBase* measure);
    // "ObjectSyncLive" below the product's registry root; 1 when missing.
    static int GetObjectSyncLive();

    // Style of the selected annotations. Setters: TRUE when an object changed. Getters: a default first
    // (0; colours -1; arrow flat at both ends), then the latest selected qualifying object's value and
    // TRUE; FALSE when none qualifies. Colours are Windows colours (no alpha).
    BOOL SetSelectionFont(const CHARFORMAT2A& format);
    BOOL GetSelectionFont(CHARFORMAT2A& format);
    BOOL SetSelectionFontSize(const CHARFORMAT2A& format);
    BOOL GetSelectionFontSize(CHARFORMAT2A& format);
    BOOL SetSelectionFontBold(BOOL bold);
    BOOL GetSelectionFontBold(BOOL* bold);
    BOOL SetSelectionFontItalic(BOOL italic);
    BOOL GetSelectionFontItalic(BOOL* italic);
    BOOL SetSelectionFontUnderline(BOOL underline);
    BOOL GetSelectionFontUnderline(BOOL* underline);
    BOOL SetSelectionTextAlign(LQAlignStyle align);
    BOOL GetSelectionTextAlign(LQAlignStyle* align);
    BOOL SetSelectionFontColor(COLORREF color);
    BOOL GetSelectionFontColor(COLORREF* color);
    BOOL SetSelectionFontXOR(BOOL xorFont);
    BOOL SetSelectionLineColor(COLORREF color);
    BOOL GetSelectionLineColor(COLORREF* color);
    BOOL SetSelectionNoLine(BOOL noLine);
    BOOL GetSelectionNoLine(BOOL* noLine);
    BOOL SetSelectionFillColor(COLORREF color);
    BOOL GetSelectionFillColor(COLORREF* color);
    BOOL SetSelectionNoFill(BOOL noFill);
    BOOL GetSelectionNoFill(BOOL* noFill);
    BOOL SetSelectionLineWeight(float weight);
    BOOL GetSelectionLineWeight(float* weight);
    BOOL SetSelectionDashStyle(LQDashStyle style);
    BOOL GetSelectionDashStyle(LQDashStyle* style);
    BOOL SetSelectionArrowStyle(LQArrowStyle style);
    BOOL GetSelectionArrowStyle(LQArrowStyle* style);

    // Images, files and rendering (CGVLImageWndFiles.cpp).
    // What RenderToBitmap draws: the canvas as shown, the annotations.
    static constexpr UINT kRenderImage = 1;
    static constexpr UINT kRenderAnnotations = 2;
    // A copy of the image becomes a new layer (with replaceLayers the only one); the canvas takes the
    // image's size, the image is fitted into the window and the window is modified. A window without a
    // title takes the program's name for a new image. FALSE for an empty image, the window unchanged.
    BOOL SetImage(const CLQImage& image, BOOL replaceLayers = TRUE);
    // No layer, no path, no annotation, an empty canvas; not modified.
    void ClearImage();
    // The path names its folder; a bare name is an image that was never saved.
    BOOL HasFilePath() const;
    // A new 32-bit DIB section (top-down rows) of the first layer's size holding the canvas
    // (kRenderImage; black without it) and the annotations drawn at scale 1.0 (kRenderAnnotations); the
    // caller deletes it. Null without a layer or when no bitmap can be made.
    void RenderToBitmap(HBITMAP* bitmap, UINT flags);
    // That rendering as an image of colour model 155; every manager loses its selection first, so no
    // selection mark is drawn. The image is unchanged when there is nothing to render.
    void GetRenderedImage(CLQImage& image, BOOL withAnnotations);
    // The rendering replaces the first layer's image (which keeps its calibration) and, withAnnotations,
    // the annotations are deleted. Nothing without a layer.
    void BurnInAnnotations(BOOL withAnnotations);
    // Saves the image with its annotations burnt in: the own format (codec LQCODEC_QVI) keeps every layer
    // and the calibration, another format the first layer. The burnt-in copy is saved first; only once the
    // file is whole does it replace the first layer and the annotations go. A failed save changes nothing
    // (the window stays modified, an old file stays whole) and a message names the file. TRUE when saved.
    BOOL SaveImage(const CString& path);
    // To the window's path; an image never saved asks for one first (the TIFF dialog for more than one
    // layer, else the one of every format). FALSE when cancelled, failed, or for the live image or a
    // window without an image.
    virtual BOOL Save();
    // Asks for a path (the name offered is the title) and saves there. FALSE when cancelled or failed;
    // the window keeps its path then.
    BOOL SaveAs();
    // Reads an image file through the program's codec library: a file of the own format with every layer,
    // its annotations and its calibration. The window takes the path and is not modified. FALSE, the window
    // unchanged, for a file that does not read whole.
    BOOL Open(const CString& path);
    // A new image of the program (opened, captured or composed without a calibration of its own) takes
    // a copy of the active calibration; its pixel base is the live cross-hair and its unit base the
    // stage's position, both (0, 0) without an active stage. FALSE, the image unchanged, without an
    // active calibration.
    static BOOL AttachNewImageCalibration(CLQImage& image);

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void DrawRemainder(CDC* dc, const LQRect& source) override;

private:
    // The managers the calibration workflow hides, in the order of m_nShownBeforeCalibration.
    std::array<CLQGraphicObjectManager*, 3> CalibrationHiddenManagers() const;
    void ShowCalibrationHiddenManagers();
    // The live-frame, external-trigger and format-change steps on the UI thread.
    LRESULT OnLiveFrame();
    LRESULT OnExtTrigger();
    void OnFrameFormatChanged();
    // The acquisition manager and the tracker forget this window's canvas and lock.
    void ReleaseGrabTarget();
    // The tracker measures this window's canvas; it forgets it (only when it is this window's); a new
    // canvas of the tracked window is handed over again.
    void TrackCanvas();
    void ForgetTrackedCanvas();
    void CanvasReplaced();
    // Detaches the input objects without handing them on; FALSE when the window had none.
    BOOL ReleaseInputManager();
    // The input searches the tracked picture again and is redrawn.
    void ProcessInput(CGEInputBase& input);
    // Cancel (and unselect for a reset) and idle state on a manager that may be missing.
    static void ResetManager(CLQGraphicObjectManager* manager, BOOL unselect);
    void ActivateManager(CLQGraphicObjectManager* manager);
    // Mode 0 with action mode 0 and the cursor refreshed.
    void ClearMouseMode();
    void RefreshCursor();
    // The units per pixel of the active calibration (video window) or of the first layer's image.
    BOOL FindUPP(double& x, double& y);
    template <class Manager> void DestroyManager(Manager*& manager);
    // Added to the window, drawn in normal quality, the new object selected.
    void AddOverlayManager(CLQGraphicObjectManager* manager);
    // The focus box on the window's present calibration and display size (new image, live video).
    void FitFocusBox();

    BOOL m_bLButtonDown = FALSE;
    CLQGUID m_ID;
    LQPoint3D m_ptStagePosition;
    CGVLAOIOverlay m_AOI;
    CLQGImage m_FocusMask;
    CGVLImageWndContainer* m_pContainer = nullptr;
    CString m_strPathName;
    BOOL m_bFullScreen = FALSE;
    CWnd* m_pSavedParent = nullptr;
    CWnd* m_pFullScreenHost = nullptr;
    CButton* m_pRestoreButton = nullptr;
    LQPoint m_ptCursor;
    CCriticalSection m_csRefresh;
    int m_nMode = kModeSelect;
    int m_nPrevMode = kModeSelect;
    int m_nKind = kKindAnnotation;
    int m_nPrevKind = kKindAnnotation;
    // Whether the annotations, inputs and reticles showed before the calibration workflow hid them.
    int m_nShownBeforeCalibration[3] = {1, 1, 1};
    CLQGraphicObjectManager* m_pAnnotationManager = nullptr;
    CGEInputObjectManager* m_pInputManager = nullptr;
    CLQChartObjectManager* m_pReticleManager = nullptr;
    CLQCalibrationObjectManager* m_pCalibrationManager = nullptr;
    CGVLFocusBoxManager* m_pFocusBoxManager = nullptr;
    BOOL m_bChartPropertyCollected = FALSE;

    // Annotation state (CGVLImageWndAnnotations.cpp).
    // Which style properties a selection-style operation works on.
    enum class StyleTarget
    {
        Text,
        Fill,
        Line,
        PlainLine,
        Any
    };
    static bool IsStyleTarget(CLQGraphicObjectBaseProperty* property, StyleTarget target);
    // Applies `change` to every selected object's qualifying property, first to last.
    template <class Property, class Change> BOOL ChangeSelectionStyle(StyleTarget target, Change change);
    // The latest selected object's qualifying property, or null.
    template <class Property> Property* LatestSelectionStyle(StyleTarget target);
    // Stores the fallback, then the value `read` gives of the latest qualifying property.
    template <class Property, class Value, class Reader>
    BOOL ReadSelectionStyle(StyleTarget target, Value* value, Value fallback, Reader read);
    // The calibration the copies are converted with; FALSE when there is none to be had.
    BOOL MakeAnnotationContext(CLQImageCalibrationInfo& context);
    // Drops the records whose copy or measure no longer exists.
    void PruneLabelLinks();

    CGVLLinkList m_labelLinks;
    // Copies on a still picture are not linked; the measures they show are not copied there again.
    struct StillCopy
    {
        CLQGUID label;
        CLQGUID measure;
    };
    std::vector<StillCopy> m_stillCopies;

    // Image and file state (CGVLImageWndFiles.cpp).
    // RenderToBitmap's picture as an image of colour model 155 (opaque); FALSE when there is none.
    BOOL RenderImage(CLQImage& image, UINT flags);
    // The first layer's image with the annotations burnt in, keeping its calibration; FALSE when none.
    BOOL RenderBurntImage(CLQImage& image);
    // Writes the image, in place of the first layer's, to the path; 1 when the file is whole.
    int WriteImageFile(const CString& path, const CLQImage& first);
    // The window takes the layers (every one or none) and the overlay read with them.
    void TakeLayers(CLQLayerArray& layers, CLQGraphicObjectManager& overlay);
};
