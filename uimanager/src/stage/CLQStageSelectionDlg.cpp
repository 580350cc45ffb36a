/*
 * Lets the user pick one of the stage manager's stages or "not use" and leaves the chosen name in
 * m_strName. The dialog itself activates nothing; the caller acts on IDOK and the name, which is
 * empty for "not use". OnInitDialog records the entries of the active stage and of "not use", and
 * OnOK compares the choice with them.
 */
#include <lquimanager/CLQStageSelectionDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

CLQStageSelectionDlg::CLQStageSelectionDlg(const CString& preferredStage, CWnd* parent)
    : CDialog(IDD_LQSTAGE_SELECTION, parent), m_strPreferred(preferredStage)
{
}

INT_PTR CLQStageSelectionDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQStageSelectionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_cmbStage.SubclassDlgItem(IDC_LQSTAGE_SELECTION_COMBO, this);
    CLQStageManager& manager = LQF_GetStageManager();
    const CLQStageBase* active = manager.GetActiveStage();
    int preferred = -1;
    m_nCurrent = -1;
    for (int i = 0; i < manager.GetCount(); ++i) {
        const CLQStageBase* stage = manager.GetStage(i);
        if (!stage)
            continue;
        const CString name = stage->GetName();
        // The first stage whose name matches, ignoring case, is the preferred one; a later
        // namesake keeps the plain colour.
        const bool isPreferred =
            preferred < 0 && !m_strPreferred.IsEmpty() && name.CompareNoCase(m_strPreferred) == 0;
        const int index = m_cmbStage.AddString(name, isPreferred ? LQSTAGE_PREFERRED_COLOR : RGB(0, 0, 0));
        if (isPreferred)
            preferred = index;
        if (stage == active && m_nCurrent < 0)
            m_nCurrent = index;
    }
    m_nNotUse = m_cmbStage.AddString(UILoadString(IDS_LQSTAGE_NOT_USE), RGB(0, 0, 0));
    // The active stage goes first, then the preferred one, then "not use".
    m_cmbStage.SetCurSel(m_nCurrent >= 0 ? m_nCurrent : preferred >= 0 ? preferred : m_nNotUse);
    return TRUE;
}

void CLQStageSelectionDlg::OnOK()
{
    const int chosen = m_cmbStage.GetCurSel();
    // Choosing the stage that is already active ends like a cancel, so the caller sees no change
    // to carry out.
    if (chosen < 0 || (m_nCurrent >= 0 && chosen == m_nCurrent)) {
        EndDialog(IDCANCEL);
        return;
    }
    if (chosen == m_nNotUse)
        m_strName.Empty();
    else
        m_cmbStage.GetLBText(chosen, m_strName);
    EndDialog(IDOK);
}
