/*
 * Assigns a port and an axis each to the standard device and the optional sub device of a
 * multi-port stage. OnAxis and OnPortChosen keep the two apart while the user is choosing: when a
 * choice collides with the other device's, the other device gives way. The controls are filled
 * from the stage's two connection records, and nothing goes back into them before
 * OnPreferenceApply.
 */
#include <lquimanager/CLQStagePropertyMultiPortPage.h>

#include <lquimanager/CLQStageSelectionDlg.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "panes/LQPaneSupport.h"
#include "StagePageSupport.h"
#include "common/UIResources.h"

#include <lqstagemanager/CLQStageBase.h>

#include <mfcwnd/CComboBox.h>

namespace {

constexpr int kAxisCount = 3;
// "Not Use" and fewer than two ports leave nothing to choose for the sub device.
constexpr int kSubMinimum = 3;

UINT radioFirst(bool sub) { return sub ? IDC_LQSTAGE_MULTI_SUB_AXIS_X : IDC_LQSTAGE_MULTI_AXIS_X; }
UINT radioLast(bool sub) { return sub ? IDC_LQSTAGE_MULTI_SUB_AXIS_Z : IDC_LQSTAGE_MULTI_AXIS_Z; }

// Without a combo or a selection the text is empty, which OnPortChosen reads as no port.
CString selectedText(const CComboBox* combo)
{
    const int selected = combo ? combo->GetCurSel() : -1;
    CString text;
    if (selected >= 0)
        combo->GetLBText(selected, text);
    return text;
}

} // namespace

CLQStagePropertyMultiPortPage::CLQStagePropertyMultiPortPage()
    : CLQPreferencePage(IDD_LQSTAGE_MULTI_PORT, nullptr)
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        // Counts on the ids for X, Y and Z following one another. The axis is captured by value,
        // because the loop variable is gone by the time of a click.
        OnCommand(IDC_LQSTAGE_MULTI_AXIS_X + UINT(axis), BN_CLICKED, [this, axis] { OnAxis(false, axis); });
        OnCommand(IDC_LQSTAGE_MULTI_SUB_AXIS_X + UINT(axis), BN_CLICKED,
                  [this, axis] { OnAxis(true, axis); });
    }
    OnCommand(IDC_LQSTAGE_MULTI_COM, CBN_SELCHANGE, [this] { OnPortChosen(false); });
    OnCommand(IDC_LQSTAGE_MULTI_SUB_COM, CBN_SELCHANGE, [this] { OnPortChosen(true); });
    OnCommand(IDC_LQSTAGE_MULTI_SCAN, BN_CLICKED,
              [this] { StageFillPorts(StageCombo(this, IDC_LQSTAGE_MULTI_COM), CString()); });
    // No port is passed, so after a scan the sub device is back on "Not Use".
    OnCommand(IDC_LQSTAGE_MULTI_SUB_SCAN, BN_CLICKED, [this] { FillSub(CString()); });
}

BOOL CLQStagePropertyMultiPortPage::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

BOOL CLQStagePropertyMultiPortPage::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    // The devices start on different axes, X and Y, and keep them if there is no active stage to
    // read from.
    LQF_CheckRadio(this, radioFirst(false), radioLast(false), IDC_LQSTAGE_MULTI_AXIS_X);
    LQF_CheckRadio(this, radioFirst(true), radioLast(true), IDC_LQSTAGE_MULTI_SUB_AXIS_X + 1);
    if (CLQStageBase* stage = StageActive()) {
        StageFillPorts(StageCombo(this, IDC_LQSTAGE_MULTI_COM), stage->GetConnectInfo().m_strCOMPort);
        const CLQStageConnectSub& sub = stage->GetConnectInfoSub();
        FillSub(sub.m_strCOMPort);
        // An axis outside X to Z checks no radio and stays as stored.
        const auto axis = [this](bool isSub, std::int32_t value) {
            const UINT id = value >= 0 && value < kAxisCount ? radioFirst(isSub) + UINT(value) : 0;
            LQF_CheckRadio(this, radioFirst(isSub), radioLast(isSub), id);
        };
        axis(false, sub.m_nStandardAxis);
        axis(true, sub.m_nSubAxis);
    }
    SetModified(TRUE);
    return TRUE;
}

void CLQStagePropertyMultiPortPage::FillSub(const CString& port)
{
    CComboBox* subCombo = StageCombo(this, IDC_LQSTAGE_MULTI_SUB_COM);
    if (!subCombo)
        return;
    StageFillPorts(subCombo, port);
    // The filled list may have another entry selected, so only one whose text is `port` counts.
    // This is settled before "Not Use" goes in at 0 and moves each port down by one: match 1
    // becomes entry 2, and -1 becomes entry 0.
    const int match = selectedText(subCombo).CompareNoCase(port) == 0 ? subCombo->GetCurSel() : -1;
    subCombo->InsertString(0, UILoadString(IDS_LQSTAGE_NOT_USE));
    // The stored port, else "Not Use".
    subCombo->SetCurSel(match + 1);
    // The count includes "Not Use": one port makes 2 and switches the sub device off, two ports
    // make 3 and leave it usable.
    const bool usable = subCombo->GetCount() >= kSubMinimum;
    if (!usable)
        subCombo->SetCurSel(0);
    for (UINT id : {IDC_LQSTAGE_MULTI_SUB_COM, IDC_LQSTAGE_MULTI_SUB_SCAN})
        LQF_EnableItem(this, id, usable);
    for (UINT id = radioFirst(true); id <= radioLast(true); ++id)
        LQF_EnableItem(this, id, usable);
}

void CLQStagePropertyMultiPortPage::OnAxis(bool sub, int axis)
{
    LQF_CheckRadio(this, radioFirst(sub), radioLast(sub), radioFirst(sub) + UINT(axis));
    // Two devices cannot measure the same axis, so the other one moves on to the next, wrapping at
    // the end: if both are on Z, it goes to (2 + 1) % 3 = 0, which is X.
    const int other = LQF_GetRadio(this, radioFirst(!sub), radioLast(!sub));
    if (other == axis)
        LQF_CheckRadio(this, radioFirst(!sub), radioLast(!sub),
                       radioFirst(!sub) + UINT((axis + 1) % kAxisCount));
    SetModified(TRUE);
}

void CLQStagePropertyMultiPortPage::OnPortChosen(bool sub)
{
    CComboBox* standard = StageCombo(this, IDC_LQSTAGE_MULTI_COM);
    CComboBox* subCombo = StageCombo(this, IDC_LQSTAGE_MULTI_SUB_COM);
    if (!standard || !subCombo)
        return;
    const CString port = selectedText(standard);
    // Two empty texts are equal too, so a missing standard port must not count as a collision.
    if (!port.IsEmpty() && port.CompareNoCase(selectedText(subCombo)) == 0) {
        if (sub) {
            // The standard device needs a port, so it moves to the next entry, from the last back
            // to 0; the test keeps the remainder from dividing by zero. In the opposite case the
            // sub device can simply go to "Not Use".
            if (standard->GetCount() > 0)
                standard->SetCurSel((standard->GetCurSel() + 1) % standard->GetCount());
        } else {
            subCombo->SetCurSel(0);
        }
    }
    SetModified(TRUE);
}

void CLQStagePropertyMultiPortPage::OnPreferenceApply()
{
    if (CLQStageBase* stage = StageActive()) {
        CLQStageConnect& info = stage->GetConnectInfo();
        info.m_strCOMPort = StageSelectedText(StageCombo(this, IDC_LQSTAGE_MULTI_COM), info.m_strCOMPort);
        CLQStageConnectSub& sub = stage->GetConnectInfoSub();
        sub.m_strCOMPort = StageSelectedText(StageCombo(this, IDC_LQSTAGE_MULTI_SUB_COM), sub.m_strCOMPort);
        const int standardAxis = LQF_GetRadio(this, radioFirst(false), radioLast(false));
        const int subAxis = LQF_GetRadio(this, radioFirst(true), radioLast(true));
        // A negative result means no radio is checked, and writing it would overwrite the stored
        // axis.
        if (standardAxis >= 0)
            sub.m_nStandardAxis = standardAxis;
        if (subAxis >= 0)
            sub.m_nSubAxis = subAxis;
    }
    CLQPreferencePage::OnPreferenceApply();
}
