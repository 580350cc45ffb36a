#pragma once
// The borderless window that covers the screen while an image window is in full screen. The image window
// leaves full screen itself (restore button or Esc) and then destroys this dialog's window.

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
    const RECT& GetFullScreenRect() const { return m_rcFull; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;

private:
    void PlaceImageWnd(int width, int height);

    CGVLImageWnd* m_pImageWnd = nullptr;
    RECT m_rcFull{0, 0, 0, 0};
    int m_nAcquisitionMode = 0;
};
