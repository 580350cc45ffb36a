#pragma once
// The floating window of the live image: while the display settings dock the live image window at site 1
// it sits in this dialog. One instance in the program; closing it stops the live video and hides it.

#include <mfcwnd/CDialog.h>

class CGVLImageWnd;

class CGVLLiveImageDlg : public CDialog
{
public:
    static constexpr UINT IDD = 841;

    CGVLLiveImageDlg();
    ~CGVLLiveImageDlg() override;

    // The program's dialog (its window is made on first show).
    static CGVLLiveImageDlg* GetLiveImageDlg();
    // Shows the dialog; a given window moves into it and becomes the live window's host. Starts the
    // live video.
    static void ShowLiveImageDialog(CGVLImageWnd* window);

    // The hosted window fills the client area.
    void LayoutLiveView();
    CWnd* GetHostedWnd() const { return m_pHosted; }
    // The window left the dialog (or is going).
    void ForgetHostedWnd(CWnd* window)
    {
        if (m_pHosted == window)
            m_pHosted = nullptr;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnInitDialog() override;

private:
    CWnd* m_pHosted = nullptr;
};
