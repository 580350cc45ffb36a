#pragma once
// The floating window of the live image: while the display settings dock the live image window at site 1
// it sits in this dialog. One instance in the program; closing it stops the live video and hides it.

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/PreTranslate.h>

class CGVLLiveImageDlg : public CDialog, public PreTranslateTarget
{
public:
    static constexpr UINT IDD = 841;

    CGVLLiveImageDlg();
    ~CGVLLiveImageDlg() override;

    // The program's dialog (its window is made on first show).
    static CGVLLiveImageDlg* GetLiveImageDlg();
    // Shows the dialog (its window made on first use, without parent); a given window moves into it and
    // the dialog becomes the live window's host. Starts the live video.
    static void ShowLiveImageWindow(CWnd* window);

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
    // The main frame's keys (table 110) reach the dialog as commands; the key still goes on.
    BOOL PreTranslateMessage(MSG* msg) override;
    HACCEL GetAccelTable() const { return m_hAccel; }

protected:
    BOOL OnInitDialog() override;

private:
    CWnd* m_pHosted = nullptr;
    HACCEL m_hAccel = nullptr;
};
