/*
 * Lets the user edit a profile's edge type, line width, minimum gap ratio and step ratio through
 * radio buttons, edit boxes and sliders. SetProperty supplies the objects, OnInitDialog shows
 * their values, and after that an accepted change goes straight into the edited object and, when
 * there is one, the second object. A clone taken in SetProperty is the reference for the modified
 * mark and for reset, and apply moves that reference forward. The m_bFilling flag separates text
 * written by the pane from text typed by the user.
 */
#include <lquimanager/CLQIPProfileGeneralPropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"

#include <lqip/CLQProfileManagerInfo.h>
#include <lqip/LQProfileTypes.h>

#include <mfcwnd/CEdit.h>

#include <win32/Message.h>

namespace {

constexpr int kStrengthMin = 1;
constexpr int kStrengthMax = 10;
constexpr int kPercentMin = 1;
constexpr int kPercentMax = 100;
// Find type stored for the first radio; EnableRange groups it with the center edge, so the range
// controls are off for both.
constexpr int kAnyEdge = 7;

// Radio order: "Any Edge", "Black Edge", "Center Edge", "White Edge".
constexpr int kRadioFind[4] = {kAnyEdge, LQPF_BLACK_EDGE, LQPF_CENTER_EDGE, LQPF_WHITE_EDGE};

// Reverse of kRadioFind for display: a find type without a case here, kAnyEdge included, selects
// the first radio.
UINT RadioOf(int findType)
{
    switch (findType) {
    case LQPF_BLACK_EDGE:
        return IDC_LQIP_BLACK_EDGE;
    case LQPF_CENTER_EDGE:
        return IDC_LQIP_CENTER_EDGE;
    case LQPF_WHITE_EDGE:
        return IDC_LQIP_WHITE_EDGE;
    default:
        return IDC_LQIP_ANY_EDGE;
    }
}

} // namespace

CLQIPProfileGeneralPropertyWnd::CLQIPProfileGeneralPropertyWnd(CWnd* parent)
    : CLQPreferencePage(IDD_LQIP_PROFILE_GENERAL, parent)
{
    SetSection("General Profile Property");
    // The four radio ids must be consecutive and in kRadioFind order, because this loop walks them
    // as a range and OnSlope turns the id into an array index.
    for (UINT id = IDC_LQIP_ANY_EDGE; id <= IDC_LQIP_WHITE_EDGE; ++id)
        OnCommand(id, BN_CLICKED, [this, id] { OnSlope(id); });
    for (UINT id : {IDC_LQIP_STRENGTH_EDIT, IDC_LQIP_CONTRAST_EDIT, IDC_LQIP_RANGE_EDIT})
        OnCommand(id, EN_CHANGE, [this, id] { OnEdit(id); });
}

CLQIPProfileGeneralPropertyWnd::~CLQIPProfileGeneralPropertyWnd() = default;

BOOL CLQIPProfileGeneralPropertyWnd::Create(CWnd* parent)
{
    // Stays in scope until the base Create has returned, so it covers the whole window creation.
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

// Keeps the caller's pointers and edits those objects in place, so they must outlive their use
// here. The controls are not refreshed, so call this before the window is created. With a null
// edited object there is no clone, and the change handlers return early.
void CLQIPProfileGeneralPropertyWnd::SetProperty(CLQProfileManagerInfo* edited, CLQProfileManagerInfo* second)
{
    m_pProperty = edited;
    m_pSecondProperty = second;
    m_pResetProperty.reset(edited ? edited->GetClone() : nullptr);
}

BOOL CLQIPProfileGeneralPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    // The sliders need their limits before FillControls sets their positions further down.
    LQF_SetupPaneSlider(m_sldStrength, this, IDC_LQIP_STRENGTH_SLIDER, kStrengthMin, kStrengthMax, true);
    LQF_SetupPaneSlider(m_sldContrast, this, IDC_LQIP_CONTRAST_SLIDER, kPercentMin, kPercentMax, true);
    LQF_SetupPaneSlider(m_sldRange, this, IDC_LQIP_RANGE_SLIDER, kPercentMin, kPercentMax, true);
    LQF_StretchToMark(this, IDC_LQIP_GENERAL_MARK,
                      {IDC_LQIP_STRENGTH_SLIDER, IDC_LQIP_CONTRAST_SLIDER, IDC_LQIP_RANGE_SLIDER});
    for (UINT id :
         {IDC_LQIP_SLOPE_GROUP, IDC_LQIP_STRENGTH_GROUP, IDC_LQIP_CONTRAST_GROUP, IDC_LQIP_RANGE_GROUP,
          IDC_LQIP_STRENGTH_SLIDER, IDC_LQIP_CONTRAST_SLIDER, IDC_LQIP_RANGE_SLIDER})
        SetResize(id, 0, 0, 1, 0);
    FillControls();
    if (!IsPage())
        LQF_RestorePanePlacement(this);
    return TRUE;
}

// Loads the controls from the edited object, turning the two ratios into percentages. The flag is
// up during the transfer because writing an edit box raises EN_CHANGE, and OnEdit would otherwise
// store the values again and report a change.
void CLQIPProfileGeneralPropertyWnd::FillControls()
{
    if (!m_pProperty)
        return;
    m_bFilling = true;
    const CLQProfileInfo& info = m_pProperty->GetProfileInfo();
    const int strength = info.GetLineWidth();
    const int contrast = LQF_RatioToPercent(info.GetMinGapRatio());
    const int range = LQF_RatioToPercent(info.GetFindStepDRatio());
    LQF_SetItemInt(this, IDC_LQIP_STRENGTH_EDIT, strength);
    LQF_SetItemInt(this, IDC_LQIP_CONTRAST_EDIT, contrast);
    LQF_SetItemInt(this, IDC_LQIP_RANGE_EDIT, range);
    m_sldStrength.SetPos(strength);
    m_sldContrast.SetPos(contrast);
    m_sldRange.SetPos(range);
    LQF_CheckRadio(this, IDC_LQIP_ANY_EDGE, IDC_LQIP_WHITE_EDGE, RadioOf(info.GetFindType()));
    EnableRange(info.GetFindType());
    m_bFilling = false;
}

// Range applies to black and white edges only. A find type outside the four known ones leaves the
// controls as they were.
void CLQIPProfileGeneralPropertyWnd::EnableRange(int findType)
{
    bool enable;
    if (findType == LQPF_BLACK_EDGE || findType == LQPF_WHITE_EDGE)
        enable = true;
    else if (findType == LQPF_CENTER_EDGE || findType == kAnyEdge)
        enable = false;
    else
        return;
    LQF_EnableItem(this, IDC_LQIP_RANGE_EDIT, enable);
    LQF_EnableItem(this, IDC_LQIP_RANGE_SLIDER, enable);
    m_sldRange.Enable(enable ? TRUE : FALSE);
}

void CLQIPProfileGeneralPropertyWnd::OnSlope(UINT id)
{
    if (!m_pProperty || m_bFilling)
        return;
    // The offset from the first radio is the index: the third radio gives 2, which is
    // LQPF_CENTER_EDGE.
    const int findType = kRadioFind[id - IDC_LQIP_ANY_EDGE];
    LQF_CheckRadio(this, IDC_LQIP_ANY_EDGE, IDC_LQIP_WHITE_EDGE, id);
    m_pProperty->GetProfileInfo().SetFindType(findType);
    if (m_pSecondProperty)
        m_pSecondProperty->GetProfileInfo().SetFindType(findType);
    EnableRange(findType);
    Changed();
}

// Takes a typed value only when it is within limits. Otherwise the text stays as typed while the
// slider and both objects keep the last accepted value, so a half-typed number is never stored.
void CLQIPProfileGeneralPropertyWnd::OnEdit(UINT id)
{
    if (!m_pProperty || m_bFilling)
        return;
    int value = 0;
    if (id == IDC_LQIP_STRENGTH_EDIT) {
        if (!LQF_GetItemIntInRange(this, id, kStrengthMin, kStrengthMax, value))
            return;
        m_sldStrength.SetPos(value);
        m_pProperty->GetProfileInfo().SetLineWidth(value);
        if (m_pSecondProperty)
            m_pSecondProperty->GetProfileInfo().SetLineWidth(value);
    } else {
        if (!LQF_GetItemIntInRange(this, id, kPercentMin, kPercentMax, value))
            return;
        // Percent to ratio: 35 in the box is stored as roughly 0.35.
        const float ratio = static_cast<float>(value) * 0.01f;
        if (id == IDC_LQIP_CONTRAST_EDIT) {
            m_sldContrast.SetPos(value);
            m_pProperty->GetProfileInfo().SetMinGapRatio(ratio);
            if (m_pSecondProperty)
                m_pSecondProperty->GetProfileInfo().SetMinGapRatio(ratio);
        } else {
            m_sldRange.SetPos(value);
            m_pProperty->GetProfileInfo().SetFindStepDRatio(ratio);
            if (m_pSecondProperty)
                m_pSecondProperty->GetProfileInfo().SetFindStepDRatio(ratio);
        }
    }
    Changed();
}

// Counterpart of OnEdit for slider movement: stores the new position in both objects, then brings
// the edit boxes into line. An id that is not one of the three sliders changes nothing.
void CLQIPProfileGeneralPropertyWnd::OnSlider(UINT id)
{
    if (!m_pProperty)
        return;
    // Applies one setter to the edited object and, if present, the second, so the two cannot drift
    // apart.
    const auto both = [this](auto set) {
        set(m_pProperty->GetProfileInfo());
        if (m_pSecondProperty)
            set(m_pSecondProperty->GetProfileInfo());
    };
    if (id == IDC_LQIP_STRENGTH_SLIDER) {
        const int value = m_sldStrength.GetPos();
        both([value](CLQProfileInfo& info) { info.SetLineWidth(value); });
    } else if (id == IDC_LQIP_CONTRAST_SLIDER) {
        const float ratio = static_cast<float>(m_sldContrast.GetPos()) * 0.01f;
        both([ratio](CLQProfileInfo& info) { info.SetMinGapRatio(ratio); });
    } else if (id == IDC_LQIP_RANGE_SLIDER) {
        const float ratio = static_cast<float>(m_sldRange.GetPos()) * 0.01f;
        both([ratio](CLQProfileInfo& info) { info.SetFindStepDRatio(ratio); });
    } else {
        return;
    }
    // Without the flag, these writes would come back through OnEdit and store the same values
    // again.
    m_bFilling = true;
    LQF_SetItemInt(this, IDC_LQIP_STRENGTH_EDIT, m_sldStrength.GetPos());
    LQF_SetItemInt(this, IDC_LQIP_CONTRAST_EDIT, m_sldContrast.GetPos());
    LQF_SetItemInt(this, IDC_LQIP_RANGE_EDIT, m_sldRange.GetPos());
    m_bFilling = false;
    Changed();
}

BOOL CLQIPProfileGeneralPropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The slider's control id arrives in wParam. The message is finished here and does not reach
    // the base class.
    if (message == LQUXM_SLIDER_MOVING) {
        OnSlider(static_cast<UINT>(wParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CLQPreferencePage::OnWndMsg(message, wParam, lParam, result);
}

// Compares with the clone instead of just setting a flag, so putting a value back by hand clears
// the modified mark. Callers must have checked m_pProperty. The message is posted only when a
// second object exists.
void CLQIPProfileGeneralPropertyWnd::Changed()
{
    SetModified(m_pResetProperty && !m_pProperty->IsSame_General(*m_pResetProperty));
    if (m_pSecondProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_PROFILE_GENERAL_CHANGED, 0, 0);
}

// Makes the current values the new reference for reset. The second object needs no update, having
// received each change as it was made.
void CLQIPProfileGeneralPropertyWnd::OnPreferenceApply()
{
    if (m_pProperty && m_pResetProperty)
        m_pResetProperty->Set_General(*m_pProperty);
    CLQPreferencePage::OnPreferenceApply();
}

// Puts the reference values back into both objects; the controls are refilled only if the window
// exists.
void CLQIPProfileGeneralPropertyWnd::OnPreferenceReset()
{
    if (m_pProperty && m_pResetProperty) {
        m_pProperty->Set_General(*m_pResetProperty);
        if (m_pSecondProperty)
            m_pSecondProperty->Set_General(*m_pResetProperty);
        if (m_hWnd)
            FillControls();
    }
    CLQPreferencePage::OnPreferenceReset();
    if (m_pSecondProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_PROFILE_GENERAL_CHANGED, 0, 0);
}
