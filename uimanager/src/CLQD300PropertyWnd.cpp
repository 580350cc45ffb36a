/*
 * Lets the user change exposure, hue, saturation, gamma and contrast of the current acquisition
 * device with five skinned sliders, in one dialog class that two Model constants adapt.
 * OnInitDialog takes the current property object from the shared manager, keeps a clone and loads
 * the sliders. Slider messages reach OnSlider through OnWndMsg; it writes straight into the shared
 * object and, depending on the model, asks the manager to apply it. Closing the dialog either
 * applies the values or copies the clone's back.
 */
#include <lquimanager/CLQD300PropertyWnd.h>

#include "CLQUIManageState.h"
#include "LQAcquisitionPageTools.h"

#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <mfcwnd/CDataExchange.h>

namespace {

// Same order as m_sliders: DoDataExchange, GetSlider and LoadSliders pair the two arrays by index,
// so 0 has to stay exposure and 4 contrast.
constexpr UINT kSliderIds[5] = {IDC_LQACQ_V300_EXPOSURE, IDC_LQACQ_V300_HUE, IDC_LQACQ_V300_SATURATION,
                                IDC_LQACQ_V300_GAMMA, IDC_LQACQ_V300_CONTRAST};
constexpr UINT kChannel = 2120;
constexpr UINT kActiveChannel = 2121;
constexpr UINT kThumb = 2122;
constexpr COLORREF kSkinKey = RGB(205, 135, 135);

CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

} // namespace

const CLQD300PropertyWnd::Model CLQD300PropertyWnd::kV300 = {IDD_LQACQ_V300, 134, true, true, true, false};
const CLQD300PropertyWnd::Model CLQD300PropertyWnd::kV300III = {
    IDD_LQACQ_V300III, 164, false, false, false, true};

CLQD300PropertyWnd::CLQD300PropertyWnd(const Model& model, CWnd* parent)
    : CLQSkinDialog(model.templateId, parent), m_model(model)
{
    OnCommand(IDC_LQACQ_V300_OK, BN_CLICKED, [this] { OnOK(); });
    // Close takes the edits back only in a model with restoreOnClose; in the other it ends exactly
    // like OK, with an apply.
    OnCommand(IDC_LQACQ_V300_CLOSE, BN_CLICKED, [this] {
        if (m_model.restoreOnClose)
            OnCancel();
        else
            OnOK();
    });
}

CLQD300PropertyWnd::~CLQD300PropertyWnd() = default;

INT_PTR CLQD300PropertyWnd::DoModal()
{
    // Has to outlive the modal loop, because the template and the skin pictures are loaded while
    // it runs.
    CLQUIManageState state;
    return CLQSkinDialog::DoModal();
}

void CLQD300PropertyWnd::DoDataExchange(CDataExchange* dx)
{
    CLQSkinDialog::DoDataExchange(dx);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, static_cast<int>(kSliderIds[i]), m_sliders[i]);
}

CLQSkinSlider* CLQD300PropertyWnd::GetSlider(UINT id)
{
    for (int i = 0; i < 5; ++i)
        if (kSliderIds[i] == id)
            return &m_sliders[i];
    return nullptr;
}

BOOL CLQD300PropertyWnd::OnInitDialog()
{
    CLQSkinDialog::OnInitDialog();
    SetDragFlag(TRUE);
    // In this mode the dialog takes the size of the skin loaded next. The key colour comes after
    // the skin, since SetTransparentColor refuses to work without one.
    SetDrawMode(PlainResized);
    // Skins are optional pictures: a missing one leaves the plain dialog.
    if (SetBitmap(m_model.skin))
        SetTransparentColor(kSkinKey);
    m_pProperty = Sets().GetCurrentDeviceProperty();
    if (m_pProperty) {
        // Taken before any slider can move: edits go into m_pProperty itself, so this clone is the
        // only record of the opening values.
        m_opened.reset(m_pProperty->GetClone());
    }
    for (CLQSkinSlider& slider : m_sliders) {
        slider.SetBitmapChannel(kChannel, kActiveChannel, TRUE);
        slider.SetBitmapThumb(kThumb, 0, TRUE);
        slider.SetDrawFocusRect(FALSE);
    }
    LoadSliders();
    return TRUE;
}

// Points into the live property object, so a write through the result changes the shared settings
// at once, before any Apply. Null without a current device or for an id that is not one of the
// five sliders.
int* CLQD300PropertyWnd::ValueOf(UINT id) const
{
    if (!m_pProperty)
        return nullptr;
    switch (id) {
    case IDC_LQACQ_V300_EXPOSURE:
        return &m_pProperty->m_Exposure[0].m_nExpTime;
    case IDC_LQACQ_V300_HUE:
        return &m_pProperty->m_Hue.m_nValue;
    case IDC_LQACQ_V300_SATURATION:
        return &m_pProperty->m_Saturation.m_nValue;
    case IDC_LQACQ_V300_GAMMA:
        return &m_pProperty->m_Gamma.m_nValue;
    case IDC_LQACQ_V300_CONTRAST:
        return &m_pProperty->m_Contrast.m_nValue;
    default:
        return nullptr;
    }
}

void CLQD300PropertyWnd::LoadSliders()
{
    if (!m_pProperty)
        return;
    CLQAcquisitionDeviceProperty& p = *m_pProperty;
    const CLQExposureProperty& exposure = p.m_Exposure[0];
    m_sliders[0].SetRange(exposure.m_nExpTimeMin, exposure.m_nExpTimeMax);
    m_sliders[1].SetRange(p.m_Hue.m_nMin, p.m_Hue.m_nMax);
    m_sliders[2].SetRange(p.m_Saturation.m_nMin, p.m_Saturation.m_nMax);
    m_sliders[3].SetRange(p.m_Gamma.m_nMin, p.m_Gamma.m_nMax);
    if (m_model.contrastFixedRange)
        m_sliders[4].SetRange(-100, 100);
    else
        m_sliders[4].SetRange(p.m_Contrast.m_nMin, p.m_Contrast.m_nMax);
    // The result needs no null test here: the property was checked above and each id in kSliderIds
    // has its case in ValueOf.
    for (int i = 0; i < 5; ++i)
        m_sliders[i].SetPos(*ValueOf(kSliderIds[i]));
    CString text;
    text.Format("[ %d ]", exposure.m_nExpTime);
    LQF_SetItemText(this, IDC_LQACQ_V300_EXPOSURE_LABEL, text);
    text.Format("[ %d ]", p.m_Contrast.m_nValue);
    LQF_SetItemText(this, IDC_LQACQ_V300_CONTRAST_LABEL, text);
}

BOOL CLQD300PropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Both messages carry the slider's control id in wParam and its position in lParam; they are
    // used up here and do not reach the base class.
    if (message == LQWM_SKINSLIDER_MOVING || message == LQWM_SKINSLIDER_MOVED) {
        OnSlider(message, static_cast<UINT>(wParam), static_cast<int>(lParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CLQSkinDialog::OnWndMsg(message, wParam, lParam, result);
}

// While a slider moves, only the label follows, except for contrast in a model with
// contrastWhileMoving, which is stored and applied at each step. On release the value is stored in
// every case, then applied if the model has applyOnRelease; contrast that was already applied
// while moving is left out of that second apply.
void CLQD300PropertyWnd::OnSlider(UINT message, UINT id, int position)
{
    int* value = ValueOf(id);
    if (!value)
        return;
    CString text;
    text.Format("[ %d ]", position);
    if (id == IDC_LQACQ_V300_EXPOSURE)
        LQF_SetItemText(this, IDC_LQACQ_V300_EXPOSURE_LABEL, text);
    if (id == IDC_LQACQ_V300_CONTRAST)
        LQF_SetItemText(this, IDC_LQACQ_V300_CONTRAST_LABEL, text);
    if (message == LQWM_SKINSLIDER_MOVING) {
        if (id == IDC_LQACQ_V300_CONTRAST && m_model.contrastWhileMoving) {
            *value = position;
            Apply();
        }
        return;
    }
    // The slider is off while its value is stored and applied, and is switched on again on the way
    // out whether or not an apply took place.
    CLQSkinSlider* slider = GetSlider(id);
    if (slider)
        slider->EnableSlider(FALSE);
    *value = position;
    if (m_model.applyOnRelease && !(id == IDC_LQACQ_V300_CONTRAST && m_model.contrastWhileMoving))
        Apply();
    if (slider)
        slider->EnableSlider(TRUE);
}

void CLQD300PropertyWnd::Apply() { Sets().ApplyCurrentDeviceProperties(); }

void CLQD300PropertyWnd::OnOK()
{
    // Nothing is read back from the controls: OnSlider has already put each released value into
    // the property object.
    Apply();
    EndDialog(IDOK);
}

void CLQD300PropertyWnd::OnCancel()
{
    // Only a window that applies on OK has anything to take back.
    if (m_model.restoreOnClose && m_pProperty && m_opened &&
        m_pProperty == Sets().GetCurrentDeviceProperty()) {
        // Reached only if the manager's current property is still the object opened here; after a
        // change of device the clone's values would belong to another one. Scan entry 0 is
        // restored too, although no slider edits it, and fields not listed keep their present
        // values.
        CLQAcquisitionDeviceProperty& p = *m_pProperty;
        p.m_Exposure[0] = m_opened->m_Exposure[0];
        p.m_Hue = m_opened->m_Hue;
        p.m_Saturation = m_opened->m_Saturation;
        p.m_Gamma = m_opened->m_Gamma;
        p.m_Contrast = m_opened->m_Contrast;
        p.m_Scan[0] = m_opened->m_Scan[0];
    }
    EndDialog(IDCANCEL);
}
