/*
 * Shows a device's picture settings as rows of number and slider, with check boxes for negative
 * and the two flips, and writes the user's changes back. Each row pairs a pointer to a range
 * member with two control ids, so the same loops serve both page variants. ReloadProperty fetches
 * the current property and sets the slider limits, then Refresh copies values to the controls.
 * User actions run the other way: they change the shared property in place and then call Apply.
 */
#include <lquimanager/CLQImagePropertyWnd.h>

#include "LQAcquisitionPageTools.h"

#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/WindowInput.h>

namespace {

using P = CLQAcquisitionDeviceProperty;

// ReloadProperty, Refresh and OnSlider all loop over this table, so a further setting needs only a
// row here and its two controls in the template.
std::vector<CLQImagePropertyWnd::Row> ImageRows()
{
    return {{&P::m_Hue, IDC_LQACQ_HUE_EDIT, IDC_LQACQ_HUE_SLIDER},
            {&P::m_Saturation, IDC_LQACQ_SATURATION_EDIT, IDC_LQACQ_SATURATION_SLIDER},
            {&P::m_Brightness, IDC_LQACQ_BRIGHTNESS_EDIT, IDC_LQACQ_BRIGHTNESS_SLIDER},
            {&P::m_Contrast, IDC_LQACQ_CONTRAST_EDIT, IDC_LQACQ_CONTRAST_SLIDER},
            {&P::m_Gamma, IDC_LQACQ_GAMMA_EDIT, IDC_LQACQ_GAMMA_SLIDER},
            {&P::m_Sharpness, IDC_LQACQ_SHARPNESS_EDIT, IDC_LQACQ_SHARPNESS_SLIDER}};
}

// Contrast and sharpness have no row, so the loops skip them on this page.
std::vector<CLQImagePropertyWnd::Row> PixoramRows()
{
    return {{&P::m_Hue, IDC_LQACQ_HUE_EDIT, IDC_LQACQ_HUE_SLIDER},
            {&P::m_Saturation, IDC_LQACQ_SATURATION_EDIT, IDC_LQACQ_SATURATION_SLIDER},
            {&P::m_Brightness, IDC_LQACQ_BRIGHTNESS_EDIT, IDC_LQACQ_BRIGHTNESS_SLIDER},
            {&P::m_Gamma, IDC_LQACQ_GAMMA_EDIT, IDC_LQACQ_GAMMA_SLIDER}};
}

} // namespace

CLQImagePropertyWnd::CLQImagePropertyWnd() : CLQImagePropertyWnd(IDD_LQACQ_IMAGE, ImageRows(), false) {}

CLQImagePropertyWnd::CLQImagePropertyWnd(UINT templateId, std::vector<Row> rows, bool hardwareEnabling)
    : CLQAcquisitionPage(templateId), m_rows(std::move(rows)), m_bHardwareEnabling(hardwareEnabling)
{
    OnCommand(IDC_LQACQ_IMAGE_RESET, BN_CLICKED, [this] { OnReset(); });
    // The id is captured by value because the loop variable is gone by the time a click arrives.
    for (UINT id : {IDC_LQACQ_NEGATIVE, IDC_LQACQ_FLIP_H, IDC_LQACQ_FLIP_V})
        OnCommand(id, BN_CLICKED, [this, id] { OnCheck(id); });
}

BOOL CLQImagePropertyWnd::OnInitDialog()
{
    CLQAcquisitionPage::OnInitDialog();
    // The Pixoram page passes true for this flag and keeps its normal colours.
    if (!m_bHardwareEnabling)
        LQF_PaintPageWhite(this);
    ReloadProperty();
    return TRUE;
}

// Fetches the property afresh, so the page follows a switch of device or set. With no current
// property it returns early and the controls keep what they last showed.
void CLQImagePropertyWnd::ReloadProperty()
{
    m_pProperty = LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
    if (!m_pProperty)
        return;
    // Limits must be set before Refresh sets positions, because a slider clamps to its range: 150
    // set while the range still ended at 100 would show as 100.
    for (const Row& row : m_rows)
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(static_cast<int>(row.slider)))) {
            const CLQAcquisitionRangeProperty& range = m_pProperty->*row.range;
            slider->SetRange(range.m_nMin, range.m_nMax, TRUE);
        }
    Refresh();
}

void CLQImagePropertyWnd::Refresh()
{
    if (!m_pProperty)
        return;
    for (const Row& row : m_rows) {
        const int value = (m_pProperty->*row.range).m_nValue;
        LQF_SetItemInt(this, row.edit, value);
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(static_cast<int>(row.slider))))
            slider->SetPos(value);
    }
    const auto check = [this](UINT id, int on) {
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id))))
            box->SetCheck(on ? 1 : 0);
    };
    check(IDC_LQACQ_NEGATIVE, m_pProperty->m_Negative.m_nNegative);
    check(IDC_LQACQ_FLIP_V, m_pProperty->m_VerticalFlip.m_nFlip);
    check(IDC_LQACQ_FLIP_H, m_pProperty->m_HorizontalFlip.m_nFlip);
    // The flag stands in for a type test. The cast is valid only while CLQPixoramImagePropertyWnd
    // alone passes true; another class doing so would make this undefined behaviour.
    if (m_bHardwareEnabling)
        static_cast<CLQPixoramImagePropertyWnd*>(this)->EnableByHardware();
}

BOOL CLQImagePropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // For a slider, lParam holds the control's handle. It is zero for the window's own scroll bar,
    // and that message goes on to the base class.
    if (message == WM_HSCROLL && lParam) {
        OnSlider(reinterpret_cast<HWND>(lParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CLQAcquisitionPage::OnWndMsg(message, wParam, lParam, result);
}

void CLQImagePropertyWnd::OnSlider(HWND handle)
{
    if (!m_pProperty)
        return;
    const int id = ::GetDlgCtrlID(handle);
    // The control id picks the row, whose member takes the new position before the edit repeats
    // it.
    for (const Row& row : m_rows)
        if (static_cast<int>(row.slider) == id)
            if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(id))) {
                const int value = slider->GetPos();
                (m_pProperty->*row.range).m_nValue = value;
                LQF_SetItemInt(this, row.edit, value);
            }
    Apply();
}

void CLQImagePropertyWnd::OnCheck(UINT id)
{
    auto* box = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id)));
    if (!m_pProperty || !box)
        return;
    // The box's own state, so the flag and the box never disagree.
    const int on = box->GetCheck() ? 1 : 0;
    // The final branch takes whatever id is left, so a fourth box added to the constructor's loop
    // would change the vertical flip unless it gets a branch here.
    if (id == IDC_LQACQ_NEGATIVE)
        m_pProperty->m_Negative.m_nNegative = on;
    else if (id == IDC_LQACQ_FLIP_H)
        m_pProperty->m_HorizontalFlip.m_nFlip = on;
    else
        m_pProperty->m_VerticalFlip.m_nFlip = on;
    Apply();
}

void CLQImagePropertyWnd::OnReset()
{
    if (!m_pProperty)
        return;
    // SetDeviceDefault changes the property only; Refresh then shows the result and Apply passes
    // it on.
    m_pProperty->SetDeviceDefault();
    Refresh();
    Apply();
}

void CLQImagePropertyWnd::Apply()
{
    LQF_GetAcquisitionDevicePropertiesManager().ApplyCurrentDeviceProperties();
}

CLQPixoramImagePropertyWnd::CLQPixoramImagePropertyWnd()
    : CLQImagePropertyWnd(IDD_LQACQ_PIXORAM_IMAGE, PixoramRows(), true)
{
}

// Also called by the Pixoram camera page from its own Refresh, so it checks for a missing property
// itself.
void CLQPixoramImagePropertyWnd::EnableByHardware()
{
    const CLQAcquisitionDeviceProperty* property = GetProperty();
    if (!property)
        return;
    for (const auto& [range, edit, slider] : PixoramRows()) {
        (void)edit;
        // Only the slider follows the hardware flag; the edit keeps the state it had.
        LQF_EnableItem(this, slider, (property->*range).m_nHWSupport != 0);
    }
}
