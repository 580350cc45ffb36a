/*
 * Edits the custom values of a profile: scan interval, length, direction, LD use, auto range and
 * the outlier limits. A change from an edit, slider, radio button or check box goes to the edited
 * property and, if given, to a second one, then through Changed to the modified mark and a posted
 * message. m_bFilling tells the edit and button handlers that the page itself is writing the
 * controls. A clone made in SetProperty serves as the reset point for apply and reset.
 */
#include <lquimanager/CLQIPProfileCustomPropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"

#include <lqip/CLQProfileManagerInfo.h>

#include <mfcwnd/CEdit.h>

#include <win32/Message.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kIntervalMin = 1;
constexpr int kIntervalMax = 30;
constexpr int kLengthMin = 1;
constexpr int kLengthMax = 100;
constexpr int kSigmaMin = 1;
constexpr int kSigmaMax = 10;
constexpr int kPercentMin = 1;
constexpr int kPercentMax = 100;

// Hidden as one group when the page is opened without outlier settings.
constexpr UINT kOutlierIds[] = {IDC_LQIP_OUTLIER_GROUP, IDC_LQIP_SIGMA_RADIO,    IDC_LQIP_SIGMA_SLIDER,
                                IDC_LQIP_SIGMA_EDIT,    IDC_LQIP_DISTANCE_RADIO, IDC_LQIP_DISTANCE_SLIDER,
                                IDC_LQIP_DISTANCE_EDIT};

// The leading whole number of the text (its unit may follow), 0 when it has none.
int LeadingInt(const CString& text) { return static_cast<int>(std::strtol(text.GetString(), nullptr, 10)); }

} // namespace

CLQIPProfileCustomPropertyWnd::CLQIPProfileCustomPropertyWnd(CWnd* parent)
    : CLQPreferencePage(IDD_LQIP_PROFILE_CUSTOM, parent)
{
    SetSection("Custom Profile Property");
    // The id is captured by value, so each handler keeps its own after the loop has moved on.
    for (UINT id : {IDC_LQIP_INTERVAL_EDIT, IDC_LQIP_LENGTH_EDIT})
        OnCommand(id, EN_CHANGE, [this, id] { OnEdit(id); });
    for (UINT id : {IDC_LQIP_SIGMA_EDIT, IDC_LQIP_DISTANCE_EDIT})
        OnCommand(id, EN_CHANGE, [this, id] { OnOutlierEdit(id); });
    OnCommand(IDC_LQIP_BLACK_TO_WHITE, BN_CLICKED, [this] { OnDirection(LQSD_BLACK_TO_WHITE); });
    OnCommand(IDC_LQIP_WHITE_TO_BLACK, BN_CLICKED, [this] { OnDirection(LQSD_WHITE_TO_BLACK); });
    OnCommand(IDC_LQIP_SCANLD_GROUP, BN_CLICKED, [this] { OnScanLDUse(); });
    OnCommand(IDC_LQIP_AUTO_RANGE, BN_CLICKED, [this] { OnAutoRange(); });
    OnCommand(IDC_LQIP_SIGMA_RADIO, BN_CLICKED, [this] { OnOutlierMethod(true); });
    OnCommand(IDC_LQIP_DISTANCE_RADIO, BN_CLICKED, [this] { OnOutlierMethod(false); });
}

CLQIPProfileCustomPropertyWnd::~CLQIPProfileCustomPropertyWnd() = default;

BOOL CLQIPProfileCustomPropertyWnd::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

void CLQIPProfileCustomPropertyWnd::SetProperty(int showOutlier, CLQProfileManagerInfo* edited,
                                                CLQProfileManagerInfo* second)
{
    m_bShowOutlier = showOutlier;
    m_pProperty = edited;
    // An optional mirror: it receives the same values as the edited property, and the change
    // messages are posted only when it is present.
    m_pSecondProperty = second;
    // The reset point is a copy of the edited property alone; on reset the second property takes
    // its values from it too.
    m_pResetProperty.reset(edited ? edited->GetClone() : nullptr);
}

BOOL CLQIPProfileCustomPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    // The slider limits are the same constants the edit handlers check against, so text and slider
    // accept the same values.
    LQF_SetupPaneSlider(m_sldInterval, this, IDC_LQIP_INTERVAL_SLIDER, kIntervalMin, kIntervalMax, true);
    LQF_SetupPaneSlider(m_sldLength, this, IDC_LQIP_LENGTH_SLIDER, kLengthMin, kLengthMax, true);
    LQF_SetupPaneSlider(m_sldSigma, this, IDC_LQIP_SIGMA_SLIDER, kSigmaMin, kSigmaMax, false);
    LQF_SetupPaneSlider(m_sldDistance, this, IDC_LQIP_DISTANCE_SLIDER, kPercentMin, kPercentMax, false);
    m_grpScanLD.SubclassDlgItem(IDC_LQIP_SCANLD_GROUP, this);
    m_edtSigma.SubclassDlgItem(IDC_LQIP_SIGMA_EDIT, this);
    m_edtDistance.SubclassDlgItem(IDC_LQIP_DISTANCE_EDIT, this);
    LQF_StretchToMark(
        this, IDC_LQIP_CUSTOM_MARK,
        {IDC_LQIP_INTERVAL_SLIDER, IDC_LQIP_LENGTH_SLIDER, IDC_LQIP_SIGMA_SLIDER, IDC_LQIP_DISTANCE_SLIDER});
    for (UINT id :
         {IDC_LQIP_INTERVAL_GROUP, IDC_LQIP_SCANLD_GROUP, IDC_LQIP_OUTLIER_GROUP, IDC_LQIP_INTERVAL_SLIDER,
          IDC_LQIP_LENGTH_SLIDER, IDC_LQIP_SIGMA_SLIDER, IDC_LQIP_DISTANCE_SLIDER})
        SetResize(id, 0, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    // The controls are only hidden; they are still created and filled, so the code below needs no
    // special case.
    if (!m_bShowOutlier)
        for (UINT id : kOutlierIds)
            if (CWnd* item = GetDlgItem(static_cast<int>(id)))
                item->ShowWindow(SW_HIDE);
    FillOutlier();
    FillControls();
    if (!IsPage())
        LQF_RestorePanePlacement(this);
    return TRUE;
}

void CLQIPProfileCustomPropertyWnd::FillOutlier()
{
    if (!m_pProperty)
        return;
    m_bFilling = true;
    const int sigma = m_pProperty->GetORDistanceSigma();
    const int percent = m_pProperty->GetORDistancePercent();
    // The controls are rewritten only if the text or the slider disagrees with the property. With
    // sigma 3, the text 3X and a slider at 3, nothing is touched.
    if (!m_edtSigma.m_hWnd || LeadingInt(LQF_GetItemText(this, IDC_LQIP_SIGMA_EDIT)) != sigma ||
        m_sldSigma.GetPos() != sigma) {
        m_sldSigma.SetPos(sigma);
        m_edtSigma.Init(sigma, 0, 0, "X");
    }
    if (!m_edtDistance.m_hWnd || LeadingInt(LQF_GetItemText(this, IDC_LQIP_DISTANCE_EDIT)) != percent ||
        m_sldDistance.GetPos() != percent) {
        m_sldDistance.SetPos(percent);
        m_edtDistance.Init(percent, 0, 0, "%");
    }
    m_bFilling = false;
}

void CLQIPProfileCustomPropertyWnd::FillControls()
{
    if (!m_pProperty)
        return;
    // Without this flag, writing the edits could call OnEdit in the middle of the fill and store
    // values back into the property.
    m_bFilling = true;
    LQF_SetItemInt(this, IDC_LQIP_INTERVAL_EDIT, m_pProperty->GetScanInterval());
    m_sldInterval.SetPos(m_pProperty->GetScanInterval());
    LQF_SetItemInt(this, IDC_LQIP_LENGTH_EDIT, m_pProperty->GetScanLength());
    m_sldLength.SetPos(m_pProperty->GetScanLength());
    // Any direction other than white to black is shown as black to white.
    LQF_CheckRadio(this, IDC_LQIP_BLACK_TO_WHITE, IDC_LQIP_WHITE_TO_BLACK,
                   m_pProperty->GetScanDirection() == LQSD_WHITE_TO_BLACK ? IDC_LQIP_WHITE_TO_BLACK
                                                                          : IDC_LQIP_BLACK_TO_WHITE);
    if (m_grpScanLD.m_hWnd)
        m_grpScanLD.SetCheck(m_pProperty->GetScanLDUse() ? 1 : 0);
    // The length slider can be used only while LD use is on, the same rule OnScanLDUse applies on
    // a click.
    m_sldLength.Enable(m_pProperty->GetScanLDUse() ? TRUE : FALSE);
    const bool sigma = m_pProperty->GetORUseSigma() != 0;
    LQF_CheckRadio(this, IDC_LQIP_SIGMA_RADIO, IDC_LQIP_DISTANCE_RADIO,
                   sigma ? IDC_LQIP_SIGMA_RADIO : IDC_LQIP_DISTANCE_RADIO);
    EnableOutlier(sigma);
    LQF_SetCheck(this, IDC_LQIP_AUTO_RANGE, m_pProperty->GetScanAutoRange() ? 1 : 0);
    m_bFilling = false;
    if (m_hWnd)
        Invalidate(FALSE);
}

// Exactly one of the two limits is open for editing. The slider objects are switched along with
// their dialog items.
void CLQIPProfileCustomPropertyWnd::EnableOutlier(bool sigma)
{
    LQF_EnableItem(this, IDC_LQIP_SIGMA_SLIDER, sigma);
    LQF_EnableItem(this, IDC_LQIP_SIGMA_EDIT, sigma);
    m_sldSigma.Enable(sigma ? TRUE : FALSE);
    LQF_EnableItem(this, IDC_LQIP_DISTANCE_SLIDER, !sigma);
    LQF_EnableItem(this, IDC_LQIP_DISTANCE_EDIT, !sigma);
    m_sldDistance.Enable(sigma ? FALSE : TRUE);
}

void CLQIPProfileCustomPropertyWnd::OnEdit(UINT id)
{
    if (!m_pProperty || m_bFilling)
        return;
    int value = 0;
    if (id == IDC_LQIP_INTERVAL_EDIT) {
        // An interval outside 1 to 30 is not corrected: with 31 in the edit, the slider and both
        // properties keep the last accepted value and no change is reported.
        if (!LQF_GetItemIntInRange(this, id, kIntervalMin, kIntervalMax, value))
            return;
        m_sldInterval.SetPos(value);
        m_pProperty->SetScanInterval(value);
        if (m_pSecondProperty)
            m_pSecondProperty->SetScanInterval(value);
    } else {
        // The same rule with the limits 1 to 100; the edit keeps what was typed, so a number can
        // be entered digit by digit.
        if (!LQF_GetItemIntInRange(this, id, kLengthMin, kLengthMax, value))
            return;
        m_sldLength.SetPos(value);
        m_pProperty->SetScanLength(value);
        if (m_pSecondProperty)
            m_pSecondProperty->SetScanLength(value);
    }
    Changed();
}

void CLQIPProfileCustomPropertyWnd::OnOutlierEdit(UINT id)
{
    if (!m_pProperty || m_bFilling)
        return;
    const bool sigma = id == IDC_LQIP_SIGMA_EDIT;
    CLQBitmapSlider& slider = sigma ? m_sldSigma : m_sldDistance;
    const int typed = LeadingInt(LQF_GetItemText(this, id));
    // Text that matches the slider brings nothing new. This also ends the handler when only the
    // unit was edited, as from 5X to 5.
    if (typed == slider.GetPos())
        return;
    // Unlike the interval and length edits, these are forced into range: a sigma of 12 becomes 10,
    // and empty text reads as 0 and becomes 1.
    const int value =
        sigma ? std::clamp(typed, kSigmaMin, kSigmaMax) : std::clamp(typed, kPercentMin, kPercentMax);
    // Writing the corrected number changes the edit again; the flag makes the nested call return
    // at once.
    m_bFilling = true;
    LQF_SetItemInt(this, id, value);
    m_bFilling = false;
    slider.SetPos(value);
    for (CLQProfileManagerInfo* info : {m_pProperty, m_pSecondProperty})
        if (info) {
            if (sigma)
                info->SetORDistanceSigma(value);
            else
                info->SetORDistancePercent(value);
        }
    Changed();
}

void CLQIPProfileCustomPropertyWnd::OnSlider(UINT id)
{
    if (!m_pProperty)
        return;
    // The slider position is the source for both properties. The edited property comes first and
    // is not null here, so an unknown id leaves on the first pass, before anything is written or
    // reported.
    for (CLQProfileManagerInfo* info : {m_pProperty, m_pSecondProperty}) {
        if (!info)
            continue;
        switch (id) {
        case IDC_LQIP_SIGMA_SLIDER:
            info->SetORDistanceSigma(m_sldSigma.GetPos());
            break;
        case IDC_LQIP_DISTANCE_SLIDER:
            info->SetORDistancePercent(m_sldDistance.GetPos());
            break;
        case IDC_LQIP_LENGTH_SLIDER:
            info->SetScanLength(m_sldLength.GetPos());
            break;
        case IDC_LQIP_INTERVAL_SLIDER:
            info->SetScanInterval(m_sldInterval.GetPos());
            break;
        default:
            return;
        }
    }
    m_bFilling = true;
    // The outlier edits carry a unit behind the number, so they are set through Init with that
    // unit, not as plain integers.
    if (id == IDC_LQIP_SIGMA_SLIDER)
        m_edtSigma.Init(m_sldSigma.GetPos(), 0, 0, "X");
    if (id == IDC_LQIP_DISTANCE_SLIDER)
        m_edtDistance.Init(m_sldDistance.GetPos(), 0, 0, "%");
    m_bFilling = false;
    // Interval and length are read back from the property, so this must follow the loop that
    // stored the slider value.
    RefreshEdits();
    Changed();
}

// Needs a non-null m_pProperty; OnSlider, its caller, has checked that.
void CLQIPProfileCustomPropertyWnd::RefreshEdits()
{
    m_bFilling = true;
    LQF_SetItemInt(this, IDC_LQIP_INTERVAL_EDIT, m_pProperty->GetScanInterval());
    LQF_SetItemInt(this, IDC_LQIP_LENGTH_EDIT, m_pProperty->GetScanLength());
    m_bFilling = false;
}

void CLQIPProfileCustomPropertyWnd::OnDirection(int direction)
{
    if (!m_pProperty || m_bFilling)
        return;
    // Sets both radio buttons explicitly, so exactly one is checked whichever was clicked.
    LQF_CheckRadio(this, IDC_LQIP_BLACK_TO_WHITE, IDC_LQIP_WHITE_TO_BLACK,
                   direction == LQSD_WHITE_TO_BLACK ? IDC_LQIP_WHITE_TO_BLACK : IDC_LQIP_BLACK_TO_WHITE);
    m_pProperty->SetScanDirection(direction);
    if (m_pSecondProperty)
        m_pSecondProperty->SetScanDirection(direction);
    Changed();
}

void CLQIPProfileCustomPropertyWnd::OnScanLDUse()
{
    if (!m_pProperty || m_bFilling || !m_grpScanLD.m_hWnd)
        return;
    // Only a check state of 1 counts as on; an undetermined state would be stored as 0.
    const int use = m_grpScanLD.GetCheck() == 1 ? 1 : 0;
    m_pProperty->SetScanLDUse(use);
    if (m_pSecondProperty)
        m_pSecondProperty->SetScanLDUse(use);
    m_sldLength.Enable(use ? TRUE : FALSE);
    Changed();
}

void CLQIPProfileCustomPropertyWnd::OnAutoRange()
{
    if (!m_pProperty || m_bFilling)
        return;
    const int automatic = LQF_GetCheck(this, IDC_LQIP_AUTO_RANGE) == 1 ? 1 : 0;
    m_pProperty->SetScanAutoRange(automatic);
    if (m_pSecondProperty)
        m_pSecondProperty->SetScanAutoRange(automatic);
    Changed();
}

void CLQIPProfileCustomPropertyWnd::OnOutlierMethod(bool sigma)
{
    if (!m_pProperty || m_bFilling)
        return;
    LQF_CheckRadio(this, IDC_LQIP_SIGMA_RADIO, IDC_LQIP_DISTANCE_RADIO,
                   sigma ? IDC_LQIP_SIGMA_RADIO : IDC_LQIP_DISTANCE_RADIO);
    // Switching the method moves only the enabled state; the sigma and percent values are both
    // kept, so switching back finds the old limit.
    EnableOutlier(sigma);
    m_pProperty->SetORUseSigma(sigma ? 1 : 0);
    if (m_pSecondProperty)
        m_pSecondProperty->SetORUseSigma(sigma ? 1 : 0);
    Changed();
}

BOOL CLQIPProfileCustomPropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Slider movement arrives here with the slider's id in wParam and is fully handled, so the
    // base class does not see it.
    if (message == LQUXM_SLIDER_MOVING) {
        OnSlider(static_cast<UINT>(wParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CLQPreferencePage::OnWndMsg(message, wParam, lParam, result);
}

// Callers check m_pProperty first. The mark follows a comparison with the reset point, so setting
// a value back by hand clears it.
void CLQIPProfileCustomPropertyWnd::Changed()
{
    SetModified(m_pResetProperty && !m_pProperty->IsSame_Custom(*m_pResetProperty));
    if (m_pSecondProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_PROFILE_CUSTOM_CHANGED, 0, 0);
}

void CLQIPProfileCustomPropertyWnd::OnPreferenceApply()
{
    // Every value the modified flag compares becomes the reset point, not only the outlier removal.
    if (m_pProperty && m_pResetProperty)
        m_pResetProperty->Set_Custom(*m_pProperty);
    CLQPreferencePage::OnPreferenceApply();
}

void CLQIPProfileCustomPropertyWnd::OnPreferenceReset()
{
    if (m_pProperty && m_pResetProperty) {
        // Both properties are restored before the controls are filled, because the fill reads its
        // values from the edited one.
        m_pProperty->Set_Custom(*m_pResetProperty);
        if (m_pSecondProperty)
            m_pSecondProperty->Set_Custom(*m_pResetProperty);
        if (m_hWnd) {
            FillOutlier();
            FillControls();
        }
    }
    CLQPreferencePage::OnPreferenceReset();
    // Posted last, after the base class has finished its reset. Changed is not used here, so the
    // modified mark is left to the base class.
    if (m_pSecondProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_PROFILE_CUSTOM_CHANGED, 0, 0);
}
