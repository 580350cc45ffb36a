#include <lquimanager/CLQOptimumPropertyPage.h>

#include "common/CLQUIManageState.h"
#include "LQPaneSupport.h"

#include <lqip/CLQProfileManagerInfo.h>

CLQOptimumPropertyPage::CLQOptimumPropertyPage(UINT templateId, UINT groupId, UINT firstRadio,
                                               int methodCount, UINT message, CWnd* parent)
    : CLQPreferencePage(templateId, parent), m_nGroupId(groupId), m_nFirstRadio(firstRadio),
      m_nMethodCount(methodCount), m_nMessage(message)
{
    for (int i = 0; i < methodCount; ++i)
        OnCommand(firstRadio + static_cast<UINT>(i), BN_CLICKED, [this, i] { OnRadio(i); });
}

CLQOptimumPropertyPage::~CLQOptimumPropertyPage() = default;

BOOL CLQOptimumPropertyPage::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

void CLQOptimumPropertyPage::SetProperty(CLQProfileManagerInfo* edited, CLQProfileManagerInfo* second)
{
    m_bValueMode = 0;
    m_pProperty = edited;
    m_pSecondProperty = second;
    m_pResetProperty.reset(edited ? edited->GetClone() : nullptr);
}

void CLQOptimumPropertyPage::BeginValueMode()
{
    m_bValueMode = 1;
    m_nResetValue = GetCurrentValue();
}

BOOL CLQOptimumPropertyPage::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    LQF_SetPaneIcon(this);
    UpdateOptimum();
    SetResize(m_nGroupId, 0, 0, 1, 0);
    if (!IsPage()) {
        SetResize(IDOK, 1, 1, 1, 1);
        SetResize(IDCANCEL, 1, 1, 1, 1);
        LQF_RestorePanePlacement(this);
    }
    return TRUE;
}

void CLQOptimumPropertyPage::UpdateOptimum()
{
    if (m_bValueMode)
        m_nOptimum = GetCurrentValue();
    else if (m_pProperty)
        m_nOptimum = m_pProperty->GetOptimumMethod();
    const UINT last = m_nFirstRadio + static_cast<UINT>(m_nMethodCount) - 1;
    // A method without a radio checks none.
    const UINT checked =
        m_nOptimum >= 0 && m_nOptimum < m_nMethodCount ? m_nFirstRadio + static_cast<UINT>(m_nOptimum) : 0;
    if (m_hWnd)
        LQF_CheckRadio(this, m_nFirstRadio, last, checked);
}

void CLQOptimumPropertyPage::OnRadio(int method)
{
    m_nOptimum = method;
    if (m_hWnd)
        LQF_CheckRadio(this, m_nFirstRadio, m_nFirstRadio + static_cast<UINT>(m_nMethodCount) - 1,
                       m_nFirstRadio + static_cast<UINT>(method));
    if (m_bValueMode) {
        if (!HasCurrentValue())
            return;
        SetValues(method);
        SetModified(GetCurrentValue() != m_nResetValue);
        return;
    }
    if (!m_pProperty)
        return;
    m_pProperty->SetOptimumMethod(method);
    if (m_pSecondProperty)
        m_pSecondProperty->SetOptimumMethod(method);
    SetModified(m_pResetProperty && !m_pProperty->IsSame_Optimum(*m_pResetProperty));
    Post();
}

void CLQOptimumPropertyPage::Post()
{
    if (!m_bValueMode && m_pProperty && m_pSecondProperty)
        LQF_PostPaneMessage(GetMessageWnd(), m_nMessage, static_cast<WPARAM>(m_pProperty->GetOptimumMethod()),
                            0);
}

void CLQOptimumPropertyPage::OnPreferenceApply()
{
    if (m_bValueMode)
        m_nResetValue = GetCurrentValue();
    else if (m_pProperty && m_pResetProperty)
        m_pResetProperty->Set_Optimum(*m_pProperty);
    CLQPreferencePage::OnPreferenceApply();
}

void CLQOptimumPropertyPage::OnPreferenceReset()
{
    if (m_bValueMode) {
        if (HasCurrentValue())
            SetValues(m_nResetValue);
    } else if (m_pProperty && m_pResetProperty) {
        m_pProperty->Set_Optimum(*m_pResetProperty);
        if (m_pSecondProperty)
            m_pSecondProperty->Set_Optimum(*m_pResetProperty);
    }
    UpdateOptimum();
    CLQPreferencePage::OnPreferenceReset();
    Post();
}
