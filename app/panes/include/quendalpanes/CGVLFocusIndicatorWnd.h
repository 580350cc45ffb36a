#pragma once
// The focus indicator pane: while it plays, each live frame becomes one sharpness value (the sum of the
// Laplacian over the focus area) recorded against the stage position in the focus graph; the read-out
// shows the Z of the sharpest position, which Max enters as a device point of the current measure. A
// sideways move of the stage of more than 10 µm starts a new run. Made from dialog template 940; the
// image window feeds it, all on the UI thread.

#include <lquiex/CLQButton.h>
#include <lquiex/CLQDigiStatic.h>
#include <lquiex/CLQDockingDialog.h>
#include <lquiex/CLQFocusWnd.h>

#include <lqdata/LQPoint3D.h>

#include <mfc/CRect.h>

#include <functional>
#include <memory>

class CLQGImage;
class CLQToolBarEx;

class CGVLFocusIndicatorWnd : public CLQDockingDialog
{
    DECLARE_DYNCREATE(CGVLFocusIndicatorWnd)

public:
    static constexpr UINT IDD = 940;
    static constexpr UINT kMaxId = 941;
    static constexpr UINT kReadoutId = 942;
    static constexpr UINT kGraphId = 943;
    static constexpr UINT kToolBarId = 144;
    static constexpr UINT kPlayId = 1460;
    static constexpr UINT kPauseId = 1461;
    static constexpr UINT kResetId = 1462;
    // The largest sideways move, in micrometres, that keeps a focus run.
    static constexpr float kRunRadius = 10.0F;

    // The stage position, FALSE while none is known; the stage monitor's unless a test sets another.
    using PositionSource = std::function<BOOL(LQPoint3D& position)>;
    static void SetPositionSource(PositionSource source);

    CGVLFocusIndicatorWnd();
    ~CGVLFocusIndicatorWnd() override;

    using CLQDockingDialog::Create;
    // The pane's window as a child of the parent; null on failure (also when it exists already).
    CWnd* Create(CWnd* parent);

    // A frame of the live image: its gray image, the area mask and the focus area (image pixels). Ignored
    // unless the pane is visible, ready and playing, and while a value is being computed.
    void SetFocusImage(CLQGImage* gray, CLQGImage* mask, CRect* area);
    // The read-out takes 3 integer places and the DRO's decimals; with TRUE also the best-focus Z in them.
    void RefreshFocusText(BOOL withValue);
    // The tool bar across the top at that width; nothing without a tool bar window.
    void LayoutToolBar(int width);

    // Play, Pause, Reset and Max.
    void Play();
    void Pause();
    void Reset();
    void TakeMax();
    // Whether the command (tool bar or Max) can run now, and whether its check mark shows.
    BOOL IsCommandEnabled(UINT id) const;
    BOOL IsCommandChecked(UINT id) const;
    // Enables and checks the tool bar's commands and enables Max.
    void UpdateControls();

    // The sum of the 8-bit filtered pixels over the area (clipped to the image), from the last frame.
    static unsigned long long FocusValue(CLQGImage& gray, CLQGImage* mask, const CRect& area);

    CLQFocusWnd& GetFocusGraph() { return m_focusGraph; }
    CLQDigiStatic& GetReadout() { return m_readout; }
    CLQToolBarEx* GetToolBar() const { return m_pToolBar.get(); }
    BOOL IsReady() const { return m_bReady; }

    // 1 while paused (from construction on).
    BOOL m_bPause = TRUE;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void UpdatePaneBars() override { UpdateControls(); }

private:
    // A value for the frame at the current stage position.
    void RecordFocusValue();
    void ShowBestFocus();

    std::unique_ptr<CLQToolBarEx> m_pToolBar;
    CLQButton m_max;
    CLQDigiStatic m_readout;
    CLQFocusWnd m_focusGraph;
    CLQGImage* m_pGray = nullptr;
    CLQGImage* m_pMask = nullptr;
    CRect m_area;
    BOOL m_bBusy = FALSE;
    BOOL m_bReady = FALSE;
};
