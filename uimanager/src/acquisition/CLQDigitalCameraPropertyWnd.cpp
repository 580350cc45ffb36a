#include <lquimanager/CLQDigitalCameraPropertyWnd.h>

#include <lquimanager/LQExposureScale.h>

#include "LQAcquisitionPageTools.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/WindowInput.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr UINT IDS_LQACQ_NO_PROPERTY = 2256;
constexpr UINT IDS_LQACQ_SPEED = 2272;
constexpr UINT IDS_LQACQ_QUALITY = 2273;
constexpr UINT kReloadBitDepths = 0x401;
constexpr std::int64_t kUsPerMinute = 60000000;

CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

template <class T> T* Item(CDialog* page, UINT id)
{
    return id ? dynamic_cast<T*>(page->GetDlgItem(static_cast<int>(id))) : nullptr;
}

void FillList(CDialog* page, UINT id, const CStringArray& names, int count)
{
    if (auto* list = Item<CComboBox>(page, id)) {
        list->ResetContent();
        for (int i = 0; i < std::min<int>(count, static_cast<int>(names.GetSize())); ++i)
            list->AddString(names[i]);
    }
}

void Select(CDialog* page, UINT id, int index)
{
    if (auto* list = Item<CComboBox>(page, id))
        list->SetCurSel(index);
}

void SetCheck(CDialog* page, UINT id, int on)
{
    if (auto* box = Item<CButton>(page, id))
        box->SetCheck(on ? 1 : 0);
}

// The four parts of a time in microseconds: minutes, seconds, milliseconds, microseconds.
void Parts(std::int64_t us, int parts[4])
{
    parts[0] = static_cast<int>(us / kUsPerMinute);
    parts[1] = static_cast<int>(us / 1000000 % 60);
    parts[2] = static_cast<int>(us / 1000 % 1000);
    parts[3] = static_cast<int>(us % 1000);
}

int ToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

const CLQDigitalCameraPropertyWnd::ModeIds CLQDigitalCameraPropertyWnd::kModes[2] = {
    {2572,
     2573,
     {2574, 2576, 2578, 2580},
     {2575, 2577, 2579, 2581},
     2582,
     2583,
     2584,
     2585,
     2586,
     2587,
     2588,
     2589,
     2590},
    {0,
     2592,
     {2593, 2595, 2597, 2599},
     {2594, 2596, 2598, 2600},
     2601,
     2602,
     2603,
     2604,
     2605,
     2606,
     2607,
     2608,
     2609},
};

CLQDigitalCameraPropertyWnd::CLQDigitalCameraPropertyWnd() : CLQAcquisitionPage(IDD_LQACQ_DIGITAL_CAMERA)
{
    OnCommand(IDC_LQACQ_CAM_CAPTURE, BN_CLICKED, [] { LQF_GetAcquisitionManager().ExtTrigger(); });
    OnCommand(IDC_LQACQ_CAM_WHITE_BALANCE, BN_CLICKED, [this] { OnWhiteBalance(); });
    OnCommand(IDC_LQACQ_CAM_PREVIEW, BN_CLICKED, [this] { OnMode(0); });
    OnCommand(IDC_LQACQ_CAM_SNAPSHOT, BN_CLICKED, [this] { OnMode(1); });
    OnCommand(IDC_LQACQ_CAM_SYNCHRONIZE, BN_CLICKED, [this] { OnMode(2); });
    OnCommand(IDC_LQACQ_CAM_RESET, BN_CLICKED, [this] { OnReset(); });
    OnCommand(IDC_LQACQ_CAM_REALTIME, BN_CLICKED, [this] { OnRealTime(); });
    OnCommand(IDC_LQACQ_CAM_DEVICE, CBN_SELCHANGE, [this] { OnDevice(); });
    for (UINT id : {IDC_LQACQ_CAM_SPEED_QUALITY, IDC_LQACQ_CAM_CAPTURE_SIZE})
        OnCommand(id, CBN_SELCHANGE, [this, id] { OnList(id); });
    for (int mode = 0; mode < 2; ++mode) {
        const ModeIds& ids = kModes[mode];
        OnCommand(ids.autoButton, BN_CLICKED, [this, mode] { OnAuto(mode); });
        for (UINT edit : ids.edits)
            OnCommand(edit, EN_CHANGE, [this, mode] { OnTimeEdit(mode); });
        for (UINT edit : {ids.gainEdit, ids.offsetEdit})
            OnCommand(edit, EN_CHANGE, [this, edit] { OnValueEdit(edit); });
        for (UINT id : {ids.centre, ids.binning, ids.bitDepth})
            OnCommand(id, CBN_SELCHANGE, [this, id] { OnList(id); });
        OnCommand(ids.aoi, BN_CLICKED, [this, id = ids.aoi] { OnList(id); });
    }
}

BOOL CLQDigitalCameraPropertyWnd::OnInitDialog()
{
    CLQAcquisitionPage::OnInitDialog();
    if (Load())
        Refresh();
    return TRUE;
}

int CLQDigitalCameraPropertyWnd::CurrentMode() const
{
    const CLQAcquisitionDeviceProperties* set = Sets().GetCurrentDeviceProperties();
    return set ? set->m_nCurrentMode : 0;
}

int CLQDigitalCameraPropertyWnd::Load()
{
    m_bReady = FALSE;
    m_pProperty = Sets().GetCurrentDeviceProperty();
    if (!m_pProperty) {
        CLQMessageBoxEx::Show(UILoadString(IDS_LQACQ_NO_PROPERTY), "", MB_ICONEXCLAMATION);
        return 0;
    }
    CLQAcquisitionDeviceProperty& p = *m_pProperty;
    for (int mode = 0; mode < 2; ++mode) {
        const ModeIds& ids = kModes[mode];
        const CLQExposureProperty& exposure = p.m_Exposure[mode];
        const int maxSeconds = exposure.m_nExpTimeMax / 1000000;
        const int upper[4] = {maxSeconds / 60, std::min(maxSeconds, 59), 999, 999};
        m_bGuard = TRUE;
        for (int part = 0; part < 4; ++part)
            if (auto* spin = Item<CSpinButtonCtrl>(this, ids.spins[part])) {
                if (!spin->GetBuddy())
                    spin->SetBuddy(GetDlgItem(static_cast<int>(ids.edits[part])));
                spin->SetRange32(0, upper[part]);
            }
        m_bGuard = FALSE;
        if (auto* slider = Item<CSliderCtrl>(this, ids.slider))
            slider->SetRange(0, LQF_ExposurePosition(exposure.m_nExpTimeMax), TRUE);
        for (const auto& [range, edit, sliderId] :
             {std::tuple{&p.m_Gain[mode], ids.gainEdit, ids.gainSlider},
              std::tuple{&p.m_Offset[mode], ids.offsetEdit, ids.offsetSlider}}) {
            if (auto* slider = Item<CSliderCtrl>(this, sliderId))
                slider->SetRange(range->m_nMin, range->m_nMax, TRUE);
        }
        FillList(this, ids.centre, p.m_Scan[mode].m_ScanCenterNames,
                 static_cast<int>(p.m_Scan[mode].m_ScanCenterNames.GetSize()));
        FillList(this, ids.bitDepth, p.m_BitDepth[mode].m_BitNames, p.m_BitDepth[mode].m_nBit);
        FillList(this, ids.binning, p.m_Binning[mode].m_Names,
                 static_cast<int>(p.m_Binning[mode].m_Names.GetSize()));
    }
    if (LQF_GetAcquisitionServerInfo().GetCurServerName() == "IMI FireWire Digital Camera")
        LQF_SetItemText(this, IDC_LQACQ_CAM_BIT_DEPTH_LABEL, "FrameRate");
    if (auto* speed = Item<CComboBox>(this, IDC_LQACQ_CAM_SPEED_QUALITY)) {
        speed->ResetContent();
        speed->AddString(UILoadString(IDS_LQACQ_QUALITY));
        speed->AddString(UILoadString(IDS_LQACQ_SPEED));
    }
    if (auto* sizes = Item<CComboBox>(this, IDC_LQACQ_CAM_CAPTURE_SIZE)) {
        sizes->ResetContent();
        for (int i = 0; i < p.m_CaptureSize.m_Captures.GetSize(); ++i)
            sizes->AddString(p.m_CaptureSize.m_Captures[i].m_strName);
    }
    LQF_FillDeviceList(this, IDC_LQACQ_CAM_DEVICE, m_pProperty);
    m_bReady = TRUE;
    ShowModeButtons(CurrentMode());
    EnableControls();
    return 1;
}

void CLQDigitalCameraPropertyWnd::ShowModeButtons(int mode)
{
    SetCheck(this, IDC_LQACQ_CAM_PREVIEW, mode == 0);
    SetCheck(this, IDC_LQACQ_CAM_SNAPSHOT, mode == 1);
    SetCheck(this, IDC_LQACQ_CAM_SYNCHRONIZE, mode == 2);
}

void CLQDigitalCameraPropertyWnd::ShowExposure(int mode)
{
    CLQExposureProperty& exposure = m_pProperty->m_Exposure[mode];
    // The controls show the time that goes to the camera.
    exposure.m_nExpTime =
        std::clamp(exposure.m_nExpTime, std::min(exposure.m_nExpTimeMin, exposure.m_nExpTimeMax),
                   exposure.m_nExpTimeMax);
    const ModeIds& ids = kModes[mode];
    if (auto* slider = Item<CSliderCtrl>(this, ids.slider))
        slider->SetPos(LQF_ExposurePosition(exposure.m_nExpTime));
    int parts[4];
    Parts(exposure.m_nExpTime, parts);
    m_bGuard = TRUE;
    for (int part = 0; part < 4; ++part) {
        if (auto* spin = Item<CSpinButtonCtrl>(this, ids.spins[part]))
            spin->SetPos(parts[part]);
        LQF_SetItemInt(this, ids.edits[part], parts[part]);
    }
    m_bGuard = FALSE;
}

void CLQDigitalCameraPropertyWnd::Refresh()
{
    if (!m_bReady || !m_pProperty)
        return;
    CLQAcquisitionDeviceProperty& p = *m_pProperty;
    if (CurrentMode() == 2) {
        p.m_nCamSync = 1;
        p.m_Exposure[1] = p.m_Exposure[0];
        p.m_Gain[1] = p.m_Gain[0];
        p.m_Offset[1] = p.m_Offset[0];
        p.m_Scan[1] = p.m_Scan[0];
        p.m_BitDepth[1] = p.m_BitDepth[0];
        p.m_Binning[1] = p.m_Binning[0];
    } else {
        p.m_nCamSync = 0;
    }
    SetCheck(this, IDC_LQACQ_CAM_REALTIME, p.m_Exposure[0].m_nReal);
    for (int mode = 0; mode < 2; ++mode) {
        const ModeIds& ids = kModes[mode];
        ShowExposure(mode);
        m_bGuard = TRUE;
        for (const auto& [range, edit, sliderId] :
             {std::tuple{&p.m_Gain[mode], ids.gainEdit, ids.gainSlider},
              std::tuple{&p.m_Offset[mode], ids.offsetEdit, ids.offsetSlider}}) {
            if (auto* slider = Item<CSliderCtrl>(this, sliderId))
                slider->SetPos(range->m_nValue);
            LQF_SetItemInt(this, edit, range->m_nValue);
        }
        m_bGuard = FALSE;
        Select(this, ids.centre, p.m_Scan[mode].m_nCenterCurrent);
        SetCheck(this, ids.aoi, p.m_Scan[mode].m_nAOI);
        Select(this, ids.bitDepth, p.m_BitDepth[mode].m_nCurrent);
        Select(this, ids.binning, p.m_Binning[mode].m_nCurrent);
    }
    Select(this, IDC_LQACQ_CAM_SPEED_QUALITY, p.m_SpeedQuality.m_nSpeedQuality ? 1 : 0);
    Select(this, IDC_LQACQ_CAM_CAPTURE_SIZE, p.m_CaptureSize.m_nCurrent);
    EnableControls();
    Apply();
}

void CLQDigitalCameraPropertyWnd::EnableControls()
{
    if (!m_pProperty)
        return;
    const CLQAcquisitionDeviceProperty& p = *m_pProperty;
    const int mode = CurrentMode();
    const bool on[2] = {mode == 0 || mode == 2, mode == 1};
    for (int m = 0; m < 2; ++m) {
        const ModeIds& ids = kModes[m];
        const CLQExposureProperty& exposure = p.m_Exposure[m];
        const bool real = m == 0 && exposure.m_nReal != 0;
        if (ids.realTime)
            LQF_EnableItem(this, ids.realTime, on[m] && exposure.m_nRealHW);
        LQF_EnableItem(this, ids.autoButton, on[m] && exposure.m_nAutoHW && !real);
        for (int part = 0; part < 4; ++part) {
            auto* spin = Item<CSpinButtonCtrl>(this, ids.spins[part]);
            int lower = 0;
            int upper = 0;
            if (spin)
                spin->GetRange32(lower, upper);
            bool enable = on[m] && upper != 0 && !real;
            if (part == 3 && exposure.m_nExpTimeMin >= 1000)
                enable = false;
            LQF_EnableItem(this, ids.spins[part], enable);
            LQF_EnableItem(this, ids.edits[part], enable);
        }
        LQF_EnableItem(this, ids.slider, on[m]);
        LQF_EnableItem(this, ids.gainEdit, on[m] && p.m_Gain[m].m_nHWSupport);
        LQF_EnableItem(this, ids.gainSlider, on[m] && p.m_Gain[m].m_nHWSupport);
        LQF_EnableItem(this, ids.offsetEdit, on[m] && p.m_Offset[m].m_nHWSupport);
        LQF_EnableItem(this, ids.offsetSlider, on[m] && p.m_Offset[m].m_nHWSupport);
        LQF_EnableItem(this, ids.centre, on[m] && p.m_Scan[m].m_nCenterHW);
        LQF_EnableItem(this, ids.aoi, on[m] && p.m_Scan[m].m_nCenterHW);
        LQF_EnableItem(this, ids.bitDepth, on[m] && p.m_BitDepth[m].m_nBit >= 2);
        LQF_EnableItem(this, ids.binning, on[m] && p.m_Binning[m].m_Names.GetSize() >= 2);
    }
    LQF_EnableItem(this, IDC_LQACQ_CAM_SPEED_QUALITY, on[0] && p.m_SpeedQuality.m_nHWSupport);
    LQF_EnableItem(this, IDC_LQACQ_CAM_CAPTURE_SIZE, on[1]);
}

BOOL CLQDigitalCameraPropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_HSCROLL && lParam) {
        OnSlider(reinterpret_cast<HWND>(lParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    if (message == WM_TIMER) {
        OnPageTimer(static_cast<UINT_PTR>(wParam));
        return TRUE;
    }
    if (message == kReloadBitDepths) {
        if (m_pProperty)
            for (int mode = 0; mode < 2; ++mode) {
                const CLQAcquisitionBitDepthProperty& bits = m_pProperty->m_BitDepth[mode];
                FillList(this, kModes[mode].bitDepth, bits.m_BitNames, bits.m_nBit);
                Select(this, kModes[mode].bitDepth, bits.m_nCurrent);
            }
        return TRUE;
    }
    return CLQAcquisitionPage::OnWndMsg(message, wParam, lParam, result);
}

void CLQDigitalCameraPropertyWnd::OnTimeEdit(int mode)
{
    if (!m_bReady || m_bGuard || !m_pProperty)
        return;
    const ModeIds& ids = kModes[mode];
    static constexpr std::int64_t kScale[4] = {kUsPerMinute, 1000000, 1000, 1};
    std::int64_t time = 0;
    for (int part = 0; part < 4; ++part) {
        const CString text = LQF_GetItemText(this, ids.edits[part]);
        time += std::max<std::int64_t>(0, std::atoll(text.GetString())) * kScale[part];
    }
    m_pProperty->m_Exposure[mode].m_nExpTime = ToInt(time);
    Refresh();
}

void CLQDigitalCameraPropertyWnd::OnSlider(HWND handle)
{
    if (!m_bReady || !m_pProperty)
        return;
    const int id = ::GetDlgCtrlID(handle);
    auto* slider = Item<CSliderCtrl>(this, static_cast<UINT>(id));
    if (!slider)
        return;
    const int position = slider->GetPos();
    for (int mode = 0; mode < 2; ++mode) {
        const ModeIds& ids = kModes[mode];
        if (static_cast<int>(ids.slider) == id)
            m_pProperty->m_Exposure[mode].m_nExpTime = ToInt(LQF_ExposureTime(position));
        else if (static_cast<int>(ids.gainSlider) == id)
            m_pProperty->m_Gain[mode].m_nValue = position;
        else if (static_cast<int>(ids.offsetSlider) == id)
            m_pProperty->m_Offset[mode].m_nValue = position;
    }
    Refresh();
}

void CLQDigitalCameraPropertyWnd::OnValueEdit(UINT id)
{
    if (!m_bReady || m_bGuard || !m_pProperty)
        return;
    const CString text = LQF_GetItemText(this, id);
    if (text.IsEmpty() || text == "-")
        return; // still being typed
    for (int mode = 0; mode < 2; ++mode) {
        const ModeIds& ids = kModes[mode];
        CLQAcquisitionRangeProperty* range = id == ids.gainEdit     ? &m_pProperty->m_Gain[mode]
                                             : id == ids.offsetEdit ? &m_pProperty->m_Offset[mode]
                                                                    : nullptr;
        if (range)
            range->m_nValue = ToInt(std::clamp<std::int64_t>(
                std::atoll(text.GetString()), std::min(range->m_nMin, range->m_nMax), range->m_nMax));
    }
    Refresh();
}

void CLQDigitalCameraPropertyWnd::OnList(UINT id)
{
    if (!m_bReady || !m_pProperty)
        return;
    CLQAcquisitionDeviceProperty& p = *m_pProperty;
    auto selection = [this, id] {
        auto* list = Item<CComboBox>(this, id);
        return list ? list->GetCurSel() : -1;
    };
    if (id == IDC_LQACQ_CAM_SPEED_QUALITY && selection() >= 0)
        p.m_SpeedQuality.m_nSpeedQuality = selection();
    if (id == IDC_LQACQ_CAM_CAPTURE_SIZE && selection() >= 0)
        p.m_CaptureSize.m_nCurrent = selection();
    for (int mode = 0; mode < 2; ++mode) {
        const ModeIds& ids = kModes[mode];
        if (id == ids.centre && selection() >= 0)
            p.m_Scan[mode].m_nCenterCurrent = selection();
        if (id == ids.binning && selection() >= 0)
            p.m_Binning[mode].m_nCurrent = selection();
        if (id == ids.bitDepth && selection() >= 0)
            p.m_BitDepth[mode].m_nCurrent = selection();
        if (id == ids.aoi)
            if (auto* box = Item<CButton>(this, id))
                p.m_Scan[mode].m_nAOI = box->GetCheck() ? 1 : 0;
    }
    Refresh();
}

void CLQDigitalCameraPropertyWnd::OnMode(int mode)
{
    CLQAcquisitionDeviceProperties* set = Sets().GetCurrentDeviceProperties();
    if (!m_bReady || !set)
        return;
    set->m_nCurrentMode = mode;
    ShowModeButtons(mode);
    EnableControls();
    Refresh();
}

void CLQDigitalCameraPropertyWnd::OnRealTime()
{
    if (!m_bReady || !m_pProperty)
        return;
    CLQExposureProperty& exposure = m_pProperty->m_Exposure[0];
    auto* box = Item<CButton>(this, IDC_LQACQ_CAM_REALTIME);
    exposure.m_nReal = box && box->GetCheck() ? 1 : 0;
    if (!exposure.m_nReal) {
        Apply();
        EnableControls();
    }
    Refresh();
}

void CLQDigitalCameraPropertyWnd::OnAuto(int mode)
{
    if (!m_bReady || !m_pProperty)
        return;
    LQF_GetAcquisitionManager().AutoExposure();
    if (mode != 0)
        return;
    m_pProperty->m_Exposure[0].m_nReal = 1;
    Apply();
    SetTimer(kLQAcqAutoExposureTimer, 2000, nullptr);
}

void CLQDigitalCameraPropertyWnd::OnWhiteBalance()
{
    LQF_GetAcquisitionManager().WhiteBalance(CRect(0, 0, 0, 0));
    SetTimer(kLQAcqWhiteBalanceTimer, 2000, nullptr);
}

void CLQDigitalCameraPropertyWnd::OnPageTimer(UINT_PTR id)
{
    if (id != kLQAcqAutoExposureTimer && id != kLQAcqWhiteBalanceTimer)
        return;
    KillTimer(id);
    if (id == kLQAcqAutoExposureTimer && m_pProperty)
        m_pProperty->m_Exposure[0].m_nReal = 0;
    Apply();
    EnableControls();
    Refresh();
}

void CLQDigitalCameraPropertyWnd::OnDevice()
{
    auto* devices = Item<CComboBox>(this, IDC_LQACQ_CAM_DEVICE);
    CLQAcquisitionDeviceProperties* set = Sets().GetCurrentDeviceProperties();
    if (!m_bReady || !devices || !set || devices->GetCurSel() < 0)
        return;
    set->SetCurrentDeviceProperty(devices->GetCurSel());
    Apply();
    // The page goes on with the chosen device's settings.
    if (Load())
        Refresh();
}

void CLQDigitalCameraPropertyWnd::OnReset()
{
    if (!m_bReady || !m_pProperty)
        return;
    m_pProperty->SetDeviceDefault();
    if (Load())
        Refresh();
}

void CLQDigitalCameraPropertyWnd::Apply() { Sets().ApplyCurrentDeviceProperties(); }
