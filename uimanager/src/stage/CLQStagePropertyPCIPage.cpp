/*
 * Moves three connection values of the active stage, scan interval, send delay and linear scale,
 * between the stage and a preference page. Opening the page copies them into the edits. Applying
 * writes back, through the reference the stage hands out, those edits that read as numbers.
 * Without an active stage just the base class work is done.
 */
#include <lquimanager/CLQStagePropertyPCIPage.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "panes/LQPaneSupport.h"
#include "StagePageSupport.h"

#include <lqstagemanager/CLQStageBase.h>

CLQStagePropertyPCIPage::CLQStagePropertyPCIPage() : CLQPreferencePage(IDD_LQSTAGE_PCI, nullptr) {}

BOOL CLQStagePropertyPCIPage::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

BOOL CLQStagePropertyPCIPage::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    if (CLQStageBase* stage = StageActive()) {
        const CLQStageConnect& info = stage->GetConnectInfo();
        LQF_SetItemInt(this, IDC_LQSTAGE_PCI_SCAN_INTERVAL, info.m_nScanInterval);
        LQF_SetItemInt(this, IDC_LQSTAGE_PCI_SEND_DELAY, info.m_nSendDelay);
        CString scale;
        // %f gives six decimals: 0.25 shows as 0.250000, which StageGetItemDouble reads back as
        // the same number.
        scale.Format("%f", info.m_dLinearScaleSignalUnit);
        LQF_SetItemText(this, IDC_LQSTAGE_PCI_SCALE, scale);
    }
    SetModified(TRUE);
    return TRUE;
}

void CLQStagePropertyPCIPage::OnPreferenceApply()
{
    if (CLQStageBase* stage = StageActive()) {
        CLQStageConnect& info = stage->GetConnectInfo();
        int value = 0;
        // Each field is written after its own edit was read, so a rejected edit keeps the stored
        // value and does not hold up the others.
        if (LQF_GetItemInt(this, IDC_LQSTAGE_PCI_SCAN_INTERVAL, value))
            info.m_nScanInterval = value;
        if (LQF_GetItemInt(this, IDC_LQSTAGE_PCI_SEND_DELAY, value))
            info.m_nSendDelay = value;
        StageGetItemDouble(this, IDC_LQSTAGE_PCI_SCALE, info.m_dLinearScaleSignalUnit);
    }
    CLQPreferencePage::OnPreferenceApply();
}
