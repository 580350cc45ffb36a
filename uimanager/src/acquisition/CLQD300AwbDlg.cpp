/*
 * Shows a copy of the live frame in which the user points at a spot to balance white on. The owner
 * creates the window with CreateFor and lends it a frame through SetGrabImage. A message carrying
 * the point leads to OnWhiteBalanceAt, which starts the balancing, informs the owner and closes
 * through OnOK. OnOK always gives up the borrowed frame.
 */
#include <lquimanager/CLQD300AwbDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/MessageBox.h>

namespace {
constexpr UINT kWhiteBalanceAt = 0x401; // WM_USER + 1
constexpr UINT IDS_LQACQ_NO_PROPERTY = 2256;
constexpr UINT kSkin = 136;
constexpr UINT kCloseBitmap = 120;
constexpr COLORREF kSkinKey = RGB(205, 135, 135);
} // namespace

CLQD300AwbDlg::CLQD300AwbDlg(CWnd* owner) : CLQSkinDialog(IDD_LQACQ_AWB, owner), m_pOwner(owner)
{
    OnCommand(IDC_LQACQ_AWB_CLOSE, BN_CLICKED, [this] { OnOK(); });
}

BOOL CLQD300AwbDlg::CreateFor(CWnd* owner)
{
    CLQUIManageState state;
    m_pOwner = owner;
    return CDialog::Create(IDD_LQACQ_AWB, owner);
}

void CLQD300AwbDlg::DoDataExchange(CDataExchange* dx)
{
    CLQSkinDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_LQACQ_AWB_BOX), m_box);
    DDX_Control(dx, static_cast<int>(IDC_LQACQ_AWB_CLOSE), m_close);
}

BOOL CLQD300AwbDlg::OnInitDialog()
{
    CLQSkinDialog::OnInitDialog();
    SetDrawMode(PlainResized);
    // The key colour is set after the skin has loaded, as it has no meaning for the plain dialog.
    if (SetBitmap(kSkin))
        SetTransparentColor(kSkinKey);
    if (m_close.SetBitmap(kCloseBitmap))
        m_close.move(360, 7);
    // The picture's place and size are pixels of the skin.
    m_box.setGeometry(8, 37, CAWBBox::kWidth, CAWBBox::kHeight);
    if (!LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty())
        CLQMessageBoxEx::Show(UILoadString(IDS_LQACQ_NO_PROPERTY), "", MB_ICONEXCLAMATION);
    return TRUE;
}

void CLQD300AwbDlg::SetGrabImage(const BITMAPINFOHEADER* frame, std::size_t bytes, CCriticalSection* lock)
{
    m_box.SetGrabImage(frame, bytes, lock);
    // A copy is taken at once so the box has a picture when it is shown; a null frame just makes
    // it let go.
    if (frame)
        m_box.TakeFrame();
}

BOOL CLQD300AwbDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == kWhiteBalanceAt) {
        OnWhiteBalanceAt(static_cast<int>(wParam), static_cast<int>(lParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CLQSkinDialog::OnWndMsg(message, wParam, lParam, result);
}

void CLQD300AwbDlg::OnWhiteBalanceAt(int x, int y)
{
    // The size of the shown image is needed to turn the point into a rectangle, so this comes
    // before OnOK takes the frame away.
    const QImage& shown = m_box.GetShownImage();
    LQF_GetAcquisitionManager().WhiteBalance(CAWBBox::WhiteBalanceRect(x, y, shown.width(), shown.height()));
    // Posted and not sent: the owner reloads its values from the message loop, after this handler
    // has finished.
    if (m_pOwner)
        m_pOwner->PostMessage(kWhiteBalanceAt, 0, 0);
    OnOK();
}

void CLQD300AwbDlg::OnOK()
{
    m_box.SetGrabImage(nullptr, 0, nullptr);
    // A modeless window is hidden and kept, so its owner can show it again.
    if (IsModal())
        EndDialog(IDOK);
    else
        ShowWindow(SW_HIDE);
}
