#pragma once
// The tiling dialog: the canvas view over the mosaic engine, the thumbnails of opened files, the toolbar
// of tiling commands and the canvas-size controls. Runs on the UI thread only.

#include <mosaicbuilder/mosaicbuilder_export.h>
#include <mosaicbuilder/CMosaicEngine.h>

#include <lquiex/CLQResizeDialog.h>

#include <mfcwnd/PreTranslate.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <cstdint>
#include <functional>
#include <memory>

class CCanvasView;
class CLQProgressDlg;
class CLQCodecLibrary;
class QAction;
class QToolBar;

class MOSAICBUILDER_EXPORT CMosaicBuilderDlg : public CLQResizeDialog, public PreTranslateTarget
{
public:
    static constexpr UINT IDD = 40040;
    static constexpr UINT IDC_ZOOM = 40052;
    static constexpr UINT IDC_BK_COLOR = 40053;
    static constexpr UINT IDC_CANVAS_GROUP = 40054;
    static constexpr UINT IDC_EXTEND_T = 40055;
    static constexpr UINT IDC_EXTEND_B = 40056;
    static constexpr UINT IDC_EXTEND_L = 40057;
    static constexpr UINT IDC_EXTEND_R = 40058;
    static constexpr UINT IDC_AMOUNT = 40059;
    static constexpr UINT IDC_AMOUNT_SPIN = 40060;
    static constexpr UINT IDC_CURRENT = 40061;
    static constexpr UINT IDC_THUMBNAILS = 0xFFFF;
    static constexpr UINT IDC_CANVAS = 1234;
    static constexpr UINT ID_LIVE_IMAGE = 40201;
    static constexpr UINT ID_CAPTURE = 40202;
    static constexpr UINT ID_FILE_OPEN = 40203;
    static constexpr UINT ID_AUTO_STITCH = 40204;
    static constexpr UINT ID_MANUAL_STITCH = 40205;
    static constexpr UINT ID_UNDO = 40206;
    static constexpr UINT ID_AOI_MER = 40208;
    static constexpr UINT ID_AOI_EDIT = 40209;
    static constexpr UINT ID_AOI_SHOW = 40210;
    static constexpr UINT ID_INITIALIZE = 40211;
    static constexpr UINT ID_FINISH = 40212;
    static constexpr UINT ID_STAGE_ON = 40213;
    // From the colour button: a colour chosen (wParam the COLORREF, lParam the button's id).
    static constexpr UINT kColourChosen = 2028;
    static constexpr UINT kTimerToolbar = 1000;
    static constexpr UINT kTimerToolbarMs = 300;
    static constexpr int kMaxAmount = 5000;
    static constexpr int kInitialAmount = 400;
    // Canvases above this many pixels stitch automatically under a progress dialog with Stop.
    static constexpr std::int64_t kProgressPixels = 4'000'000;

    CMosaicBuilderDlg(CWnd* parent = nullptr);
    ~CMosaicBuilderDlg() override;

    // The module-wide codec library, its filter texts set up when a dialog object is constructed.
    static CLQCodecLibrary& CodecLibrary();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    CMosaicEngine& Engine() { return m_engine; }
    CCanvasView* View() const { return m_view; }
    QAction* GetAction(UINT id) const;
    int GetThumbnailCount() const;

    // File Open after its file dialog: every path read through the codec library; one that does not
    // read shows "Unsupported File Format" and is skipped. The first good one becomes the tile, centred.
    // The number of files taken.
    int OpenFiles(const CStringArray& paths);
    // A thumbnail's file (by list index) becomes the tile, centred; 0 when it no longer reads.
    int TakeThumbnail(int index);
    // The amount edit as a number of canvas pixels, limited to 0 to 5000.
    int GetAmount() const;
    // Grows the canvas by the amount on one side: 'L', 'T', 'R' or 'B'.
    void Extend(char side);
    void SetZoomSelection(int index);

    void OnAutoStitch();
    void OnManualStitch();
    void OnUndo();
    void OnAOIMER();
    void OnAOIEdit();
    void OnAOIShow();
    void OnInitialize();
    void OnFinish() { OnOK(); }
    // Camera selection when none is selected (0 when it is cancelled), the live window shown, live video
    // started and the live flag set.
    int OnLiveImage();
    // The live window's last frame becomes the tile: by stage position with an active calibration and
    // stage, centred without an active calibration.
    void OnCapture();
    void OnStageOn();
    bool IsLive() const { return m_live; }
    void SetProgressPixels(std::int64_t pixels) { m_progressPixels = pixels; }
    // Told the progress dialog of an auto stitch as it opens (null when the canvas is small).
    void SetProgressShown(std::function<void(CLQProgressDlg*)> shown) { m_progressShown = std::move(shown); }
    bool IsStageOn() const { return m_stageOn; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Thumbnails;
    void buildToolBar();
    void layoutChildren();
    void initializeCanvas();
    void showCanvasSize();
    void updateToolBar();
    void afterStitch(int stitched);
    void show(CMosaicEngine::Message message);
    void runCommand(UINT id);
    int takeFile(const CString& path);
    void chooseColour();
    void showColour();
    int startLive(bool minimised);
    void placeAgain();
    // By the active stage through the active calibration; false, nothing placed, without either.
    bool placeByStage();
    void placeCentred();
    void stopLive();
    void closeLive();

    CMosaicEngine m_engine;
    std::unique_ptr<Thumbnails> m_thumbnails;
    CCanvasView* m_view = nullptr;
    QToolBar* m_toolbar = nullptr;
    int m_leftWidth = 0;
    int m_top = 0;
    bool m_aoiShown = false;
    bool m_stageOn = false;
    bool m_stageAllowed = false;
    bool m_live = false;
    std::int64_t m_progressPixels = kProgressPixels;
    std::function<void(CLQProgressDlg*)> m_progressShown;
};
