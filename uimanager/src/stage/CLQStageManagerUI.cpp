/*
 * Brings the active stage into use at start-up and runs the dialogs that choose it and set it up.
 * Initialize loads the active stage's settings and falls back to the setup dialog, or to the
 * selection dialog when no stage is active; the selection dialog in turn opens setup when the
 * chosen stage does not load or start. These paths share the active stage held by the stage
 * manager, so it is fetched anew wherever a dialog may have changed it.
 */
#include <lquimanager/CLQStageManagerUI.h>

#include <lquimanager/CLQPreferenceDialog.h>
#include <lquimanager/CLQStagePropertyCalibrationPage.h>
#include <lquimanager/CLQStagePropertyGeneralPage.h>
#include <lquimanager/CLQStagePropertyMultiPortPage.h>
#include <lquimanager/CLQStagePropertyPCIPage.h>
#include <lquimanager/CLQStagePropertyPortPage.h>
#include <lquimanager/CLQStageSelectionDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <mfcwnd/CWnd.h>

#include <cstdint>

namespace {

// A stage whose settings did not load is set up from the defaults, never from a half-read file.
void defaultsWhenEmpty(CLQStageBase* stage)
{
    if (stage && stage->GetConfigCount() == 0)
        stage->LoadDefaultConfig();
}

} // namespace

CLQStageManagerUI& CLQStageManagerUI::operator=(const CLQStageManagerUI& other)
{
    m_pReceiver = other.m_pReceiver;
    return *this;
}

int CLQStageManagerUI::SendOutputChanged(WPARAM changed)
{
    // Without a change or a live window nothing is sent and the result is 0.
    if (!changed || !m_pReceiver || !m_pReceiver->GetSafeHwnd())
        return 0;
    // SendMessage waits, so the receiver has handled the change before this returns.
    m_pReceiver->SendMessage(LQMSG_STAGE_OUTPUT_CHANGED, changed, 0);
    return 1;
}

int CLQStageManagerUI::Initialize(const CString& driverFolder, const CString& settingsFolder,
                                  const CString& preferredStage)
{
    CLQUIManageState state;
    CLQStageManager& manager = LQF_GetStageManager();
    manager.SetDefaultString(UILoadString(IDS_LQSTAGE_DEFAULT));
    if (manager.Initialize(driverFolder, settingsFolder))
        return 1;
    if (CLQStageBase* stage = manager.GetActiveStage()) {
        if (stage->LoadConfig(manager.GetSettingsFolder())) {
            manager.InitActiveDriver();
        } else {
            defaultsWhenEmpty(stage);
            ShowSetupDlg();
        }
    } else {
        ShowSelectionDlg(preferredStage);
    }
    return 1;
}

int CLQStageManagerUI::Release() { return LQF_GetStageManager().Release(); }

int CLQStageManagerUI::ShowSetupDlg()
{
    CLQUIManageState state;
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    // The pages edit the active stage: without one there is nothing to set up.
    if (!stage)
        return IDCANCEL;
    const CString title = UILoadString(IDS_LQSTAGE_SETUP);
    CLQPreferenceDialog dialog(nullptr, title);
    dialog.SetSection("Stage Setup");
    const auto add = [&dialog](UINT id, CLQPreferencePage* page) {
        page->SetPage(TRUE);
        page->Create(nullptr);
        dialog.AddPage(id, page);
    };
    add(IDS_LQSTAGE_GENERAL, new CLQStagePropertyGeneralPage);
    add(IDS_LQSTAGE_CALIBRATION, new CLQStagePropertyCalibrationPage);
    const std::int32_t kind = stage->GetConnectInfo().m_nConnectType;
    // The multi-port stage is also serial, so its name has to be tested first, or the plain port
    // page would take it.
    if (kind == LQSCONNECT_SERIAL && stage->GetName() == LQSTAGE_MULTI_PORT_STAGE)
        add(IDS_LQSTAGE_PORT, new CLQStagePropertyMultiPortPage);
    else if (kind == LQSCONNECT_SERIAL)
        add(IDS_LQSTAGE_PORT, new CLQStagePropertyPortPage);
    else if (kind == LQSCONNECT_PCI)
        add(IDS_LQSTAGE_PCI, new CLQStagePropertyPCIPage);
    dialog.SetInitialPage(0);
    const INT_PTR result = dialog.DoModal();
    if (result != IDOK)
        return static_cast<int>(result);
    // Restarting makes the stage run with the edited settings. They are saved only once it has
    // started; a stage that fails is no longer the active one.
    stage->Release();
    if (!stage->Initialize()) {
        LQF_GetStageManager().SetActiveStage(nullptr);
        return IDCANCEL;
    }
    stage->SaveConfig();
    return IDOK;
}

int CLQStageManagerUI::ShowSelectionDlg(const CString& preferredStage)
{
    CLQStageSelectionDlg dialog(preferredStage);
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    CLQStageManager& manager = LQF_GetStageManager();
    // The old stage is released first, because afterwards the manager may return a different one.
    if (CLQStageBase* active = manager.GetActiveStage())
        active->Release();
    const CString name = dialog.GetStageName();
    if (name.IsEmpty()) {
        manager.SetActiveStage(nullptr);
    } else {
        manager.SetActiveStageByName(name);
        CLQStageBase* stage = manager.GetActiveStage();
        if (stage && manager.LoadActiveConfig()) {
            if (stage->Initialize())
                stage->SaveConfig();
            else
                ShowSetupDlg();
        } else if (stage) {
            // Setup needs a configuration to edit, so a stage without one gets the defaults before
            // the dialog opens.
            defaultsWhenEmpty(stage);
            ShowSetupDlg();
        }
    }
    // Runs after each confirmed choice, including an empty one or a setup that was cancelled.
    manager.SaveConfig();
    return IDOK;
}

CLQStageManagerUI& LQF_GetStageManagerUI()
{
    // Created on first use and not deleted, so references stay valid while other statics are
    // destroyed at exit.
    static CLQStageManagerUI* ui = new CLQStageManagerUI;
    return *ui;
}
