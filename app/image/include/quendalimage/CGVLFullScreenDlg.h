#pragma once
// The borderless window that covers the monitor of an image window while that window is in full screen.
// Any move or resize is turned back to the monitor's rectangle; Esc and Return never close it. The
// image window leaves full screen itself (restore button or Esc) and then destroys this dialog's window.
// Live video stops while the window settles and starts again from the fit timer.

#include <mfcwnd/CDialog.h>
#include <mfcwnd/PreTranslate.h>

#include <win32/Types.h>

class CGVLImageWnd;

class CGVLFullScreenDlg : public CDialog, public PreTranslateTarget
{
public:
    static constexpr UINT IDD = 840;
    static constexpr UINT_PTR kFitTimer = 100;

    CGVLFullScreenDlg();
    ~CGVLFullScreenDlg() override;

    // The program's dialog.
    static CGVLFullScreenDlg* GetFullScreenDlg();
    // The window goes full screen in the dialog (made modeless, without parent).
    static BOOL ShowFullScreen(CGVLImageWnd* window);

    CGVLImageWnd* GetImageWnd() const { return m_pImageWnd; }
    // The monitor's rectangle on the desktop.
    const RECT& GetFullScreenRect() const { return m_rcFull; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaceImageWnd(int width, int height);
    void KeepFullScreenRect();

    CGVLImageWnd* m_pImageWnd = nullptr;
    RECT m_rcFull{0, 0, 0, 0};
    int m_nAcquisitionMode = 0;
    BOOL m_bPlaced = FALSE;
    BOOL m_bKeeping = FALSE;
};
