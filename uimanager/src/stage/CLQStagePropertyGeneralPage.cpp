/*
 * Edits the configurations of the active stage: which one is in use, its units and its number of
 * decimals. LoadControls fills the page from the stage and runs again after a configuration is
 * chosen, added or deleted, with m_bLoading keeping the filling from counting as an edit. Those
 * three actions and the automatic input unit change the stage at once, while the chosen units, the
 * decimals and the same-as-input box wait for OnPreferenceApply, which also reports output changes
 * through the stage manager UI.
 */
#include <lquimanager/CLQStagePropertyGeneralPage.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQStageManagerUI.h>
#include <lquimanager/CLQUIRenameDlg.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "panes/LQPaneSupport.h"
#include "StagePageSupport.h"
#include "common/UIResources.h"

#include <lqstagemanager/CLQStageBase.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Message.h>

namespace {

// The format combos list the length units 1 to 11; a unit's entry is its code - 1.
constexpr int kPCIInputIndex = LQCU_UM - 1;

// Reverses the "+ 1" in OnPreferenceApply: code 3 is entry 2. Any other unit gives -1, which
// leaves the combo without a selection, and apply then keeps the stored unit.
int unitIndex(LQCalibrationUnit unit) { return LQF_IsLengthUnit(unit) ? static_cast<int>(unit) - 1 : -1; }

void setSel(CComboBox* combo, int index)
{
    if (combo)
        combo->SetCurSel(index);
}

// A missing combo reads the same as one without a selection, so callers test for -1 only.
int getSel(const CComboBox* combo) { return combo ? combo->GetCurSel() : -1; }

} // namespace

CLQStagePropertyGeneralPage::CLQStagePropertyGeneralPage() : CLQPreferencePage(IDD_LQSTAGE_GENERAL, nullptr)
{
    OnCommand(IDC_LQSTAGE_GENERAL_CONFIG, CBN_SELCHANGE, [this] { OnConfigChosen(); });
    OnCommand(IDC_LQSTAGE_GENERAL_INPUT, CBN_SELCHANGE, [this] { OnInputChosen(); });
    // The output unit and the decimals are read on apply, so until then their notifications only
    // mark the page as modified.
    OnCommand(IDC_LQSTAGE_GENERAL_OUTPUT, CBN_SELCHANGE, [this] { Changed(); });
    OnCommand(IDC_LQSTAGE_GENERAL_DECIMAL, EN_CHANGE, [this] { Changed(); });
    OnCommand(IDC_LQSTAGE_GENERAL_AUTO, BN_CLICKED, [this] { OnAuto(); });
    OnCommand(IDC_LQSTAGE_GENERAL_SAME, BN_CLICKED, [this] { OnSame(); });
    OnCommand(IDC_LQSTAGE_GENERAL_DELETE, BN_CLICKED, [this] { OnDelete(); });
    OnCommand(IDC_LQSTAGE_GENERAL_NEW, BN_CLICKED, [this] { OnNew(); });
}

BOOL CLQStagePropertyGeneralPage::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

BOOL CLQStagePropertyGeneralPage::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    // The handlers and apply work on the stage found here; they do not look up the active one
    // again.
    m_pStage = StageActive();
    LQF_SetItemText(this, IDC_LQSTAGE_GENERAL_AUTO, UILoadString(IDS_LQSTAGE_AUTO));
    LQF_SetItemText(this, IDC_LQSTAGE_GENERAL_SAME, UILoadString(IDS_LQSTAGE_SAME_AS_INPUT));
    for (UINT id : {IDC_LQSTAGE_GENERAL_INPUT, IDC_LQSTAGE_GENERAL_OUTPUT})
        if (CComboBox* combo = StageCombo(this, id))
            for (int unit = LQCU_NM; unit <= LQCU_MILE; ++unit)
                combo->AddString(CLQCalibrationManagerUI::GetUnitName(static_cast<LQCalibrationUnit>(unit)));
    LoadControls();
    SetModified(FALSE);
    return TRUE;
}

void CLQStagePropertyGeneralPage::LoadControls()
{
    if (!m_pStage)
        return;
    // Setting the text of the decimals field raises EN_CHANGE, which Changed() would otherwise
    // take for typing.
    m_bLoading = true;
    LQF_SetItemText(this, IDC_LQSTAGE_GENERAL_NAME, m_pStage->GetName());
    CLQStageConfig* config = m_pStage->GetActiveConfig();
    if (CComboBox* configs = StageCombo(this, IDC_LQSTAGE_GENERAL_CONFIG)) {
        configs->ResetContent();
        for (int i = 0; i < m_pStage->GetConfigCount(); ++i)
            if (const CLQStageConfig* each = m_pStage->GetConfig(i))
                configs->AddString(each->GetName());
        configs->SetCurSel(m_pStage->GetActiveConfigIndex());
    }
    // The last configuration has to stay; OnDelete checks this again.
    LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_DELETE, m_pStage->GetConfigCount() > 1);
    CComboBox* input = StageCombo(this, IDC_LQSTAGE_GENERAL_INPUT);
    CComboBox* output = StageCombo(this, IDC_LQSTAGE_GENERAL_OUTPUT);
    if (config) {
        LQF_SetItemText(this, IDC_LQSTAGE_GENERAL_GROUP,
                        config->GetName() + " " + UILoadString(IDS_LQSTAGE_CONFIGURATION));
        setSel(input, unitIndex(config->GetInputFormat()));
        setSel(output, unitIndex(config->GetOutputFormat()));
        // Remembers the entry shown, so that apply can tell whether the output unit was changed on
        // the page.
        m_nOutputSel = getSel(output);
        LQF_SetCheck(this, IDC_LQSTAGE_GENERAL_AUTO, config->GetInputFormatAuto() ? 1 : 0);
        LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_INPUT, !config->GetInputFormatAuto());
        LQF_SetCheck(this, IDC_LQSTAGE_GENERAL_SAME, config->GetOutputFormatSame() ? 1 : 0);
        LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_OUTPUT, !config->GetOutputFormatSame());
        LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_SAME, true);
        // Has to follow the general settings above, because it overrides them. The input is fixed,
        // so the output cannot follow it and is chosen freely. The input format goes into the
        // configuration here already, not on apply.
        if (m_pStage->GetConnectInfo().m_nConnectType == LQSCONNECT_PCI) {
            // A counter card counts in micrometres.
            setSel(input, kPCIInputIndex);
            config->SetInputFormat(LQCU_UM);
            LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_INPUT, false);
            LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_OUTPUT, true);
            LQF_SetCheck(this, IDC_LQSTAGE_GENERAL_SAME, 0);
            LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_SAME, false);
        }
        LQF_SetItemInt(this, IDC_LQSTAGE_GENERAL_DECIMAL, config->GetOutputDecimalSize());
    }
    m_bLoading = false;
}

void CLQStagePropertyGeneralPage::Changed()
{
    if (!m_bLoading)
        SetModified(TRUE);
}

void CLQStagePropertyGeneralPage::OnConfigChosen()
{
    if (!m_pStage || m_bLoading)
        return;
    const int chosen = getSel(StageCombo(this, IDC_LQSTAGE_GENERAL_CONFIG));
    if (chosen >= 0)
        m_pStage->SetActiveConfig(chosen);
    // The controls are refilled from the configuration now active, replacing whatever was shown
    // for the previous one.
    LoadControls();
    SetModified(TRUE);
}

void CLQStagePropertyGeneralPage::OnInputChosen()
{
    if (m_bLoading)
        return;
    // Both combos list the same units in the same order, so the index can be copied as it is.
    if (LQF_GetCheck(this, IDC_LQSTAGE_GENERAL_SAME))
        setSel(StageCombo(this, IDC_LQSTAGE_GENERAL_OUTPUT),
               getSel(StageCombo(this, IDC_LQSTAGE_GENERAL_INPUT)));
    SetModified(TRUE);
}

void CLQStagePropertyGeneralPage::OnAuto()
{
    CLQStageConfig* config = m_pStage ? m_pStage->GetActiveConfig() : nullptr;
    if (!config)
        return;
    if (LQF_GetCheck(this, IDC_LQSTAGE_GENERAL_AUTO)) {
        int unit = 0;
        // The stage writes its unit through the pointer. It is taken only if the command succeeds
        // and the result is a length unit; otherwise the box is cleared again and the input unit
        // stays a manual choice.
        const LQStatus status = m_pStage->Command(LQSCMD_GET_UNIT, 0, reinterpret_cast<LPARAM>(&unit));
        if (status == LQ_SUCCESS && LQF_IsLengthUnit(unit)) {
            config->SetInputFormatAuto(1);
            config->SetInputFormat(static_cast<LQCalibrationUnit>(unit));
            setSel(StageCombo(this, IDC_LQSTAGE_GENERAL_INPUT), unitIndex(config->GetInputFormat()));
        } else {
            config->SetInputFormatAuto(0);
            LQF_SetCheck(this, IDC_LQSTAGE_GENERAL_AUTO, 0);
        }
    } else {
        config->SetInputFormatAuto(0);
    }
    // Follows the configuration and not the click, since ticking the box may just have been
    // undone.
    LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_INPUT, !config->GetInputFormatAuto());
    SetModified(TRUE);
}

void CLQStagePropertyGeneralPage::OnSame()
{
    const bool same = LQF_GetCheck(this, IDC_LQSTAGE_GENERAL_SAME) != 0;
    if (same)
        setSel(StageCombo(this, IDC_LQSTAGE_GENERAL_OUTPUT),
               getSel(StageCombo(this, IDC_LQSTAGE_GENERAL_INPUT)));
    // A following output is locked, so it can change only along with the input. The configuration
    // gets the unit and the flag on apply.
    LQF_EnableItem(this, IDC_LQSTAGE_GENERAL_OUTPUT, !same);
    SetModified(TRUE);
}

void CLQStagePropertyGeneralPage::OnDelete()
{
    if (!m_pStage || m_pStage->GetConfigCount() <= 1)
        return;
    // Removal goes by name, which is why OnNew refuses a name that is already taken.
    if (const CLQStageConfig* config = m_pStage->GetActiveConfig())
        m_pStage->RemoveConfig(config->GetName());
    LoadControls();
    SetModified(TRUE);
}

void CLQStagePropertyGeneralPage::OnNew()
{
    const CLQStageConfig* active = m_pStage ? m_pStage->GetActiveConfig() : nullptr;
    if (!active)
        return;
    const CString title = UILoadString(IDS_LQSTAGE_NEW_CONFIGURATION);
    CLQUIRenameDlg dialog(title, title, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString name = dialog.GetName();
    if (name.IsEmpty())
        return;
    // Case is ignored: "Table" is refused when "table" exists.
    for (int i = 0; i < m_pStage->GetConfigCount(); ++i)
        if (const CLQStageConfig* each = m_pStage->GetConfig(i);
            each && each->GetName().CompareNoCase(name) == 0) {
            CLQMessageBoxEx::Show(UILoadString(IDS_LQSTAGE_DUPLICATED), nullptr, MB_ICONEXCLAMATION);
            return;
        }
    // The new configuration starts with the stored values of the active one, so edits on the page
    // that were not applied are not part of it.
    CLQStageConfig copy(*active);
    copy.SetName(name);
    m_pStage->SetActiveConfig(m_pStage->AddConfig(copy));
    LoadControls();
    SetModified(TRUE);
}

void CLQStagePropertyGeneralPage::OnPreferenceApply()
{
    CLQStageConfig* config = m_pStage ? m_pStage->GetActiveConfig() : nullptr;
    if (config) {
        const int input = getSel(StageCombo(this, IDC_LQSTAGE_GENERAL_INPUT));
        const int output = getSel(StageCombo(this, IDC_LQSTAGE_GENERAL_OUTPUT));
        // Without a selection the stored unit stays; entry 0 stands for code 1.
        if (input >= 0)
            config->SetInputFormat(static_cast<LQCalibrationUnit>(input + 1));
        if (output >= 0)
            config->SetOutputFormat(static_cast<LQCalibrationUnit>(output + 1));
        config->SetInputFormatAuto(LQF_GetCheck(this, IDC_LQSTAGE_GENERAL_AUTO) ? 1 : 0);
        config->SetOutputFormatSame(LQF_GetCheck(this, IDC_LQSTAGE_GENERAL_SAME) ? 1 : 0);
        // Collects one bit for each kind of output change; if it stays 0, SendOutputChanged sends
        // nothing.
        WPARAM changed = 0;
        if (output != m_nOutputSel) {
            changed |= LQSTAGE_CHANGED_OUTPUT_UNIT;
            m_nOutputSel = output;
        }
        int decimals = 0;
        // A failed read or a negative number leaves the stored decimals alone, and an equal number
        // is not reported.
        if (LQF_GetItemInt(this, IDC_LQSTAGE_GENERAL_DECIMAL, decimals) && decimals >= 0 &&
            decimals != config->GetOutputDecimalSize()) {
            config->SetOutputDecimalSize(decimals);
            changed |= LQSTAGE_CHANGED_OUTPUT_DECIMALS;
        }
        // Sent after the configuration has been updated, so a receiver that reads it while
        // handling the message finds the new values.
        LQF_GetStageManagerUI().SendOutputChanged(changed);
    }
    CLQPreferencePage::OnPreferenceApply();
}
