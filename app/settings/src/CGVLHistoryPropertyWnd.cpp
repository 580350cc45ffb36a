/*
 * Shows some of the history flags as check boxes and edits them on a private copy. The constructor
 * copies the live record into m_property, a click changes only that copy, Apply copies it back and
 * Reset takes the live values again. The modified mark comes from comparing the two records.
 */
#include <quendalsettings/CGVLHistoryPropertyWnd.h>

#include <quendalsettings/GVLDialogIcon.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/DialogMessages.h>

namespace {

// The check boxes and the fields they show; the relation and template flags have none.
constexpr struct
{
    UINT id;
    int CGVLHistoryProperty::*field;
} kChecks[] = {
    {903, &CGVLHistoryProperty::m_bInputToolShow},     {902, &CGVLHistoryProperty::m_bMeasureToolShow},
    {904, &CGVLHistoryProperty::m_bConstructToolShow}, {907, &CGVLHistoryProperty::m_bAlignToolShow},
    {909, &CGVLHistoryProperty::m_bDiagramResultSync},
};

} // namespace

CGVLHistoryPropertyWnd::CGVLHistoryPropertyWnd(CGVLHistoryProperty* live, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pLive(live)
{
    // With no live record the page keeps its own default copy, never counts as modified after a
    // click, and Apply stores nothing.
    if (live)
        m_property = *live;
    SetSection(kPositionName);
    // The id is captured by value because the handler runs long after this loop has ended.
    for (const auto& check : kChecks)
        OnCommand(check.id, BN_CLICKED, [this, id = check.id] { OnCheckClicked(id); });
}

BOOL CGVLHistoryPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    GVLSetBigIcon(this, kIconId);
    if (m_pLive)
        ShowChecks();
    SetResize(901, 0, 0, 1, 0);
    SetResize(908, 0, 0, 1, 0);
    if (!IsPage()) {
        SetResize(IDOK, 1, 1, 1, 1);
        SetResize(IDCANCEL, 1, 1, 1, 1);
    }
    SetModified(FALSE);
    return TRUE;
}

void CGVLHistoryPropertyWnd::ShowChecks()
{
    for (const auto& check : kChecks)
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(check.id))))
            box->SetCheck(m_property.*check.field ? BST_CHECKED : BST_UNCHECKED);
}

void CGVLHistoryPropertyWnd::OnCheckClicked(UINT id)
{
    for (const auto& check : kChecks)
        if (check.id == id)
            if (const auto* box = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id))))
                m_property.*check.field = box->GetCheck() == BST_CHECKED ? 1 : 0;
    // Comparing the whole records means that ticking a box and clearing it again also takes back
    // the modified mark.
    SetModified(m_pLive && *m_pLive != m_property);
}

void CGVLHistoryPropertyWnd::OnPreferenceApply()
{
    if (m_pLive && *m_pLive != m_property)
        *m_pLive = m_property;
    SetModified(FALSE);
}

void CGVLHistoryPropertyWnd::OnPreferenceReset()
{
    if (m_pLive)
        m_property = *m_pLive;
    ShowChecks();
    SetModified(FALSE);
}
