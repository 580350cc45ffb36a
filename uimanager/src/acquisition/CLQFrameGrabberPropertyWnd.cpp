#include <lquimanager/CLQFrameGrabberPropertyWnd.h>

#include "LQAcquisitionPageTools.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <mfcwnd/CComboBox.h>

namespace {

using P = CLQAcquisitionDeviceProperty;

struct Step
{
    UINT button;
    CLQAcquisitionRangeProperty P::*range;
    int step;
};

constexpr Step kSteps[] = {
    {IDC_LQACQ_OFFSET_UP, &P::m_SignalOffsetV, +1},   {IDC_LQACQ_OFFSET_DOWN, &P::m_SignalOffsetV, -1},
    {IDC_LQACQ_OFFSET_LEFT, &P::m_SignalOffsetH, -1}, {IDC_LQACQ_OFFSET_RIGHT, &P::m_SignalOffsetH, +1},
    {IDC_LQACQ_SIZE_UP, &P::m_SignalSizeV, +1},       {IDC_LQACQ_SIZE_DOWN, &P::m_SignalSizeV, -1},
    {IDC_LQACQ_SIZE_RIGHT, &P::m_SignalSizeH, +1},    {IDC_LQACQ_SIZE_LEFT, &P::m_SignalSizeH, -1},
};

CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

} // namespace

CLQFrameGrabberPropertyWnd::CLQFrameGrabberPropertyWnd() : CLQAcquisitionPage(IDD_LQACQ_FRAME_GRABBER)
{
    OnCommand(IDC_LQACQ_GRABBER_RESET, BN_CLICKED, [this] { OnReset(); });
    OnCommand(IDC_LQACQ_GRABBER_CHANNEL, CBN_SELCHANGE, [this] { OnChannel(); });
    OnCommand(IDC_LQACQ_GRABBER_SIGNAL, CBN_SELCHANGE, [this] { OnSignal(); });
    OnCommand(IDC_LQACQ_GRABBER_DEVICE, CBN_SELCHANGE, [this] { OnDevice(); });
    for (const Step& step : kSteps)
        OnCommand(step.button, BN_CLICKED, [this, button = step.button] { OnStep(button); });
}

BOOL CLQFrameGrabberPropertyWnd::OnInitDialog()
{
    CLQAcquisitionPage::OnInitDialog();
    LQF_PaintPageWhite(this);
    ReloadProperty();
    return TRUE;
}

void CLQFrameGrabberPropertyWnd::ReloadProperty()
{
    m_pProperty = Sets().GetCurrentDeviceProperty();
    if (!m_pProperty)
        return;
    LQF_FillDeviceList(this, IDC_LQACQ_GRABBER_DEVICE, m_pProperty);
    if (auto* channels = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQACQ_GRABBER_CHANNEL)))) {
        channels->ResetContent();
        for (int i = 0; i < m_pProperty->m_Channel.m_Channels.GetSize(); ++i)
            channels->AddString(m_pProperty->m_Channel.m_Channels[i].m_strName);
        LQF_EnableItem(this, IDC_LQACQ_GRABBER_CHANNEL, channels->GetCount() > 0);
    }
    if (auto* signal = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQACQ_GRABBER_SIGNAL)))) {
        signal->ResetContent();
        signal->AddString("NTSC");
        signal->AddString("PAL");
    }
    const auto enable = [this](UINT a, UINT b, const CLQAcquisitionRangeProperty& range) {
        LQF_EnableItem(this, a, range.m_nHWSupport != 0);
        LQF_EnableItem(this, b, range.m_nHWSupport != 0);
    };
    enable(IDC_LQACQ_OFFSET_UP, IDC_LQACQ_OFFSET_DOWN, m_pProperty->m_SignalOffsetV);
    enable(IDC_LQACQ_OFFSET_LEFT, IDC_LQACQ_OFFSET_RIGHT, m_pProperty->m_SignalOffsetH);
    enable(IDC_LQACQ_SIZE_UP, IDC_LQACQ_SIZE_DOWN, m_pProperty->m_SignalSizeV);
    enable(IDC_LQACQ_SIZE_RIGHT, IDC_LQACQ_SIZE_LEFT, m_pProperty->m_SignalSizeH);
    Select();
}

void CLQFrameGrabberPropertyWnd::Select()
{
    if (!m_pProperty)
        return;
    if (auto* channels = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQACQ_GRABBER_CHANNEL))))
        channels->SetCurSel(m_pProperty->m_Channel.m_nCurrent);
    if (auto* signal = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQACQ_GRABBER_SIGNAL))))
        signal->SetCurSel(m_pProperty->m_nSignal);
}

void CLQFrameGrabberPropertyWnd::OnStep(UINT button)
{
    if (!m_pProperty)
        return;
    for (const Step& step : kSteps) {
        if (step.button != button)
            continue;
        CLQAcquisitionRangeProperty& range = m_pProperty->*step.range;
        // A value the camera put beyond the range never moves further out.
        if ((step.step > 0 && range.m_nValue >= range.m_nMax) ||
            (step.step < 0 && range.m_nValue <= range.m_nMin)) {
            LQF_ShowOutOfRange();
            return;
        }
        range.m_nValue += step.step;
        Apply();
        return;
    }
}

void CLQFrameGrabberPropertyWnd::OnChannel()
{
    auto* channels = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQACQ_GRABBER_CHANNEL)));
    if (!m_pProperty || !channels || channels->GetCurSel() < 0)
        return;
    m_pProperty->m_Channel.m_nCurrent = channels->GetCurSel();
    Apply();
}

void CLQFrameGrabberPropertyWnd::OnSignal()
{
    auto* signal = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQACQ_GRABBER_SIGNAL)));
    if (!m_pProperty || !signal || signal->GetCurSel() < 0)
        return;
    m_pProperty->m_nSignal = signal->GetCurSel();
    Apply();
}

void CLQFrameGrabberPropertyWnd::OnDevice()
{
    auto* devices = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQACQ_GRABBER_DEVICE)));
    CLQAcquisitionDeviceProperties* set = Sets().GetCurrentDeviceProperties();
    if (!m_pProperty || !devices || !set || devices->GetCurSel() < 0)
        return;
    set->SetCurrentDeviceProperty(devices->GetCurSel());
    Apply();
    // The page goes on with the chosen device's settings, not the previous device's.
    ReloadProperty();
}

void CLQFrameGrabberPropertyWnd::OnReset()
{
    if (!m_pProperty)
        return;
    m_pProperty->SetDeviceDefault();
    Select();
    Apply();
}

void CLQFrameGrabberPropertyWnd::Apply() { Sets().ApplyCurrentDeviceProperties(); }
