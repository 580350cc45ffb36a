/*
 * Runs the Pixoram camera page: exposure, gain, scan format, and the automatic modes for exposure
 * and gain. Load fetches the current property and fills the format list and control limits;
 * Refresh then copies the values to the controls and applies them. The handlers write to the
 * property and go through Refresh, so the slider, spin and edit of one value stay in step.
 * m_bReady blocks work before Load has succeeded, and m_bGuard marks changes that the page itself
 * makes to its controls.
 */
#include <lquimanager/CLQDigitalCameraPropertyWnd.h>

#include <lquimanager/CLQImagePropertyWnd.h>

#include "LQAcquisitionPageTools.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <algorithm>

namespace {

constexpr UINT IDS_LQACQ_NO_PROPERTY = 2256;

CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

// Gives null when the control is missing or of another type, so callers test the result and skip
// that control.
template <class T> T* Item(CDialog* page, UINT id)
{
    return dynamic_cast<T*>(page->GetDlgItem(static_cast<int>(id)));
}

} // namespace

CLQPixoramDigitalCameraPropertyWnd::CLQPixoramDigitalCameraPropertyWnd()
    : CLQAcquisitionPage(IDD_LQACQ_PIXORAM_CAMERA)
{
    OnCommand(IDC_LQACQ_CAM_CAPTURE, BN_CLICKED, [] { LQF_GetAcquisitionManager().ExtTrigger(); });
    // The camera balances by itself; nothing to wait for.
    OnCommand(IDC_LQACQ_CAM_WHITE_BALANCE, BN_CLICKED,
              [] { LQF_GetAcquisitionManager().WhiteBalance(CRect(0, 0, 0, 0)); });
    OnCommand(IDC_LQACQ_CAM_RESET, BN_CLICKED, [this] { OnReset(); });
    OnCommand(IDC_LQACQ_PIX_FORMAT, CBN_SELCHANGE, [this] { OnFormat(); });
    for (UINT id : {IDC_LQACQ_PIX_AUTO_EXPOSURE, IDC_LQACQ_PIX_AUTO_GAIN})
        OnCommand(id, BN_CLICKED, [this, id] { OnCheck(id); });
}

BOOL CLQPixoramDigitalCameraPropertyWnd::OnInitDialog()
{
    CLQAcquisitionPage::OnInitDialog();
    // Without a property the page still opens, but its values are not filled in.
    if (Load())
        Refresh();
    return TRUE;
}

void CLQPixoramDigitalCameraPropertyWnd::ReloadProperty()
{
    if (Load())
        Refresh();
}

// Returns 1 when a property was found, or 0 after telling the user there is none. In the second
// case m_bReady stays FALSE, and Refresh and the slider, spin, check and format handlers return at
// once.
int CLQPixoramDigitalCameraPropertyWnd::Load()
{
    m_bReady = FALSE;
    m_pProperty = Sets().GetCurrentDeviceProperty();
    if (!m_pProperty) {
        CLQMessageBoxEx::Show(UILoadString(IDS_LQACQ_NO_PROPERTY), "", MB_ICONEXCLAMATION);
        return 0;
    }
    const CLQAcquisitionDeviceProperty& p = *m_pProperty;
    if (auto* formats = Item<CComboBox>(this, IDC_LQACQ_PIX_FORMAT)) {
        // Without this, every reload would append the names again. Entry i is name i, and both
        // Refresh and OnFormat use the list position directly as m_nCenterCurrent.
        formats->ResetContent();
        for (int i = 0; i < p.m_Scan[0].m_ScanCenterNames.GetSize(); ++i)
            formats->AddString(p.m_Scan[0].m_ScanCenterNames[i]);
    }
    const CLQExposureProperty& exposure = p.m_Exposure[0];
    if (auto* slider = Item<CSliderCtrl>(this, IDC_LQACQ_PIX_EXPOSURE))
        slider->SetRange(exposure.m_nExpTimeMin, exposure.m_nExpTimeMax, TRUE);
    m_bGuard = TRUE;
    if (auto* spin = Item<CSpinButtonCtrl>(this, IDC_LQACQ_PIX_EXPOSURE_SPIN))
        spin->SetRange32(exposure.m_nExpTimeMin, exposure.m_nExpTimeMax);
    m_bGuard = FALSE;
    if (auto* slider = Item<CSliderCtrl>(this, IDC_LQACQ_PIX_GAIN))
        slider->SetRange(p.m_Gain[0].m_nMin, p.m_Gain[0].m_nMax, TRUE);
    // Set only after the limits are in, since OnSpin relies on the slider's range to bound the
    // exposure time.
    m_bReady = TRUE;
    EnableControls();
    return 1;
}

// Brings all controls in line with the property, then applies it. Most handlers finish here
// instead of updating single controls.
void CLQPixoramDigitalCameraPropertyWnd::Refresh()
{
    if (!m_bReady || !m_pProperty)
        return;
    CLQAcquisitionDeviceProperty& p = *m_pProperty;
    const CLQExposureProperty& exposure = p.m_Exposure[0];
    if (auto* box = Item<CButton>(this, IDC_LQACQ_PIX_AUTO_EXPOSURE))
        box->SetCheck(exposure.m_nAutoHW ? 1 : 0);
    // Gain keeps its automatic choice in m_nHWSupport, while exposure uses m_nAutoHW. OnCheck and
    // EnableControls use the same two fields, so the three must change together.
    if (auto* box = Item<CButton>(this, IDC_LQACQ_PIX_AUTO_GAIN))
        box->SetCheck(p.m_Gain[0].m_nHWSupport ? 1 : 0);
    // If setting a control sends a scroll or spin message, OnSlider and OnSpin must ignore it.
    // Both end in Refresh, so they would otherwise call back into this method.
    m_bGuard = TRUE;
    if (auto* slider = Item<CSliderCtrl>(this, IDC_LQACQ_PIX_EXPOSURE)) {
        slider->SetRange(exposure.m_nExpTimeMin, exposure.m_nExpTimeMax, TRUE);
        slider->SetPos(exposure.m_nExpTime);
    }
    LQF_SetItemInt(this, IDC_LQACQ_PIX_EXPOSURE_EDIT, exposure.m_nExpTime);
    if (auto* spin = Item<CSpinButtonCtrl>(this, IDC_LQACQ_PIX_EXPOSURE_SPIN)) {
        spin->SetRange32(0, exposure.m_nExpTimeMax);
        spin->SetPos(exposure.m_nExpTime);
    }
    if (auto* slider = Item<CSliderCtrl>(this, IDC_LQACQ_PIX_GAIN)) {
        slider->SetRange(p.m_Gain[0].m_nMin, p.m_Gain[0].m_nMax, TRUE);
        slider->SetPos(p.m_Gain[0].m_nValue);
    }
    LQF_SetItemInt(this, IDC_LQACQ_PIX_GAIN_EDIT, p.m_Gain[0].m_nValue);
    m_bGuard = FALSE;
    if (auto* formats = Item<CComboBox>(this, IDC_LQACQ_PIX_FORMAT))
        formats->SetCurSel(p.m_Scan[0].m_nCenterCurrent);
    EnableControls();
    // The image page may be absent, or may exist as an object whose window has not been created
    // yet; both cases are skipped.
    if (auto* image =
            dynamic_cast<CLQPixoramImagePropertyWnd*>(LQF_GetAcquisitionPage(LQAcqPage::PixoramImage));
        image && image->GetSafeHwnd())
        image->EnableByHardware();
    // Showing the page therefore also applies the property: opening or reloading it ends here just
    // as a user's change does.
    Apply();
}

// Manual controls are usable only while the matching automatic mode is off. With m_nAutoHW at 1
// and the gain flag at 0, the three exposure controls are greyed and the two gain controls stay
// enabled.
void CLQPixoramDigitalCameraPropertyWnd::EnableControls()
{
    if (!m_pProperty)
        return;
    const bool exposureByHand = m_pProperty->m_Exposure[0].m_nAutoHW == 0;
    const bool gainByHand = m_pProperty->m_Gain[0].m_nHWSupport == 0;
    for (UINT id : {IDC_LQACQ_PIX_EXPOSURE, IDC_LQACQ_PIX_EXPOSURE_SPIN, IDC_LQACQ_PIX_EXPOSURE_EDIT})
        LQF_EnableItem(this, id, exposureByHand);
    for (UINT id : {IDC_LQACQ_PIX_GAIN, IDC_LQACQ_PIX_GAIN_EDIT})
        LQF_EnableItem(this, id, gainByHand);
}

BOOL CLQPixoramDigitalCameraPropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_HSCROLL && lParam) {
        OnSlider(reinterpret_cast<HWND>(lParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    // Other notifications share only the header at the start of NMUPDOWN, so hdr must be checked
    // before iPos and iDelta are read.
    if (message == WM_NOTIFY && lParam) {
        const auto* notify = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (notify->hdr.idFrom == IDC_LQACQ_PIX_EXPOSURE_SPIN && notify->hdr.code == UDN_DELTAPOS) {
            // iPos is the position before the step and iDelta the proposed change: 120 with -1
            // passes on 119.
            OnSpin(notify->iPos + notify->iDelta);
            // The page has set the spin itself.
            if (result)
                *result = 1;
            return TRUE;
        }
    }
    return CLQAcquisitionPage::OnWndMsg(message, wParam, lParam, result);
}

// A slider other than exposure or gain leaves the property untouched and skips Refresh.
void CLQPixoramDigitalCameraPropertyWnd::OnSlider(HWND handle)
{
    if (!m_bReady || m_bGuard || !m_pProperty)
        return;
    const UINT id = static_cast<UINT>(::GetDlgCtrlID(handle));
    auto* slider = Item<CSliderCtrl>(this, id);
    if (!slider)
        return;
    if (id == IDC_LQACQ_PIX_EXPOSURE)
        m_pProperty->m_Exposure[0].m_nExpTime = slider->GetPos();
    else if (id == IDC_LQACQ_PIX_GAIN)
        m_pProperty->m_Gain[0].m_nValue = slider->GetPos();
    else
        return;
    Refresh();
}

void CLQPixoramDigitalCameraPropertyWnd::OnSpin(int position)
{
    if (!m_bReady || m_bGuard || !m_pProperty)
        return;
    // The slider keeps the time inside the camera's limits.
    auto* slider = Item<CSliderCtrl>(this, IDC_LQACQ_PIX_EXPOSURE);
    if (!slider)
        return;
    slider->SetPos(position);
    // Reading the position back gives the bounded value. With limits of 10 and 500, a request for
    // 501 is stored as 500.
    m_pProperty->m_Exposure[0].m_nExpTime = slider->GetPos();
    Refresh();
}

void CLQPixoramDigitalCameraPropertyWnd::OnCheck(UINT id)
{
    if (!m_bReady || !m_pProperty)
        return;
    auto* box = Item<CButton>(this, id);
    // A missing box counts as off.
    const int on = box && box->GetCheck() ? 1 : 0;
    if (id == IDC_LQACQ_PIX_AUTO_EXPOSURE)
        m_pProperty->m_Exposure[0].m_nAutoHW = on;
    else
        m_pProperty->m_Gain[0].m_nHWSupport = on;
    // The new mode is applied before the controls are updated; Refresh then applies once more as
    // its last step.
    Apply();
    Refresh();
}

void CLQPixoramDigitalCameraPropertyWnd::OnFormat()
{
    if (!m_bReady || !m_pProperty)
        return;
    auto* formats = Item<CComboBox>(this, IDC_LQACQ_PIX_FORMAT);
    // A negative index means nothing is selected, and it must not be stored as the scan format.
    if (!formats || formats->GetCurSel() < 0)
        return;
    m_pProperty->m_Scan[0].m_nCenterCurrent = formats->GetCurSel();
    Apply();
    Refresh();
}

void CLQPixoramDigitalCameraPropertyWnd::OnReset()
{
    if (!m_pProperty)
        return;
    m_pProperty->SetDeviceDefault();
    // Load fetches the property again and rebuilds the names and limits after the defaults are
    // set. There is no Apply here because Refresh ends with one.
    if (Load())
        Refresh();
}

void CLQPixoramDigitalCameraPropertyWnd::Apply() { Sets().ApplyCurrentDeviceProperties(); }
