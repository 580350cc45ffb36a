#pragma once
// The white-balance window of the V300 cameras (dialog 2621): the live picture; a click on a white spot
// balances the camera on the 20-pixel square around it (kept inside the frame), tells the owner
// (WM_USER+1) and hides the window.

#include <lquimanager/CAWBBox.h>

#include <lquimanager/CLQSkinDialog.h>

constexpr UINT IDD_LQACQ_AWB = 2621;
constexpr UINT IDC_LQACQ_AWB_CLOSE = 1005;
constexpr UINT IDC_LQACQ_AWB_BOX = 1010;

class LQUIMANAGER_EXPORT CLQD300AwbDlg : public CLQSkinDialog
{
public:
    explicit CLQD300AwbDlg(CWnd* owner = nullptr);

    // The hidden modeless window owned by `owner`.
    BOOL CreateFor(CWnd* owner);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override { OnOK(); }

    // The client's live frame (the acquisition manager's grab image) under the client's lock.
    void SetGrabImage(const BITMAPINFOHEADER* frame, std::size_t bytes, CCriticalSection* lock);
    // The white balance at a point of the frame.
    void OnWhiteBalanceAt(int x, int y);

    CAWBBox m_box;

private:
    CHoverButton m_close;
    CWnd* m_pOwner = nullptr;
};
