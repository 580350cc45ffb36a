/*
 * Drives the life of the hardness device from the user interface: start-up, choice of a tester,
 * setup and shutdown. Start-up tries the device the manager already has and otherwise asks for one
 * until the selection dialog is confirmed. Selection and setup both end by initializing the chosen
 * device and saving its configuration. The setup pages write to the device's own configuration,
 * and after setup the registered receiver window is told what to reread.
 */
#include <lquimanager/CLQHardnessManagerUI.h>

#include <lquimanager/CLQHardnessSetupPages.h>
#include <lquimanager/CLQPreferenceDialog.h>

#include "common/CLQUIManageState.h"
#include "HardnessUISupport.h"

#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/CLQHardnessManager.h>

#include <mutex>

CLQHardnessManagerUI& LQF_GetHardnessManagerUI()
{
    static CLQHardnessManagerUI ui;
    return ui;
}

void CLQHardnessManagerUI::SetMSGReceiver(CWnd* receiver) { m_pReceiver = receiver; }

CWnd* CLQHardnessManagerUI::GetMSGReceiver() const { return m_pReceiver.data(); }

// SendMessage returns only after the receiver has handled the message; without a receiver the
// result is 0.
LRESULT CLQHardnessManagerUI::Send(UINT message, WPARAM wParam) const
{
    CWnd* receiver = m_pReceiver.data();
    return receiver ? receiver->SendMessage(message, wParam, 0) : 0;
}

int CLQHardnessManagerUI::Release()
{
    CLQUIManageState state;
    return LQF_GetHardnessManager().Release();
}

int CLQHardnessManagerUI::Initialize(const CString& driverFolder, const CString& settingsFolder,
                                     const CString& text)
{
    CLQUIManageState state;
    CLQHardnessManager& manager = LQF_GetHardnessManager();
    manager.SetDefaultString(UILoadString(IDS_LQHARDNESS_DEFAULT));
    if (manager.Initialize(driverFolder, settingsFolder))
        return 1;
    if (manager.GetActiveDevice()) {
        if (manager.LoadActiveConfig())
            manager.InitActiveDriver();
        else
            ShowSetupDlg();
        return 1;
    }
    // Only a cancelled dialog repeats the question. OK with no name also ends the loop and leaves
    // no active device.
    while (ShowSelectionDlg(text) != IDOK)
        LQF_HardnessBox(IDS_LQHARDNESS_PLEASE_SELECT);
    return 1;
}

int CLQHardnessManagerUI::ShowSelectionDlg(const CString& text)
{
    CLQUIManageState state;
    CLQHardnessSelectionDlg dialog(text);
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    CLQHardnessManager& manager = LQF_GetHardnessManager();
    // The old device is released before the switch, while the manager can still hand it out.
    if (CLQHardnessBase* active = manager.GetActiveDevice())
        active->Release();
    if (!dialog.m_strName.IsEmpty() && manager.SetActiveDeviceByName(dialog.m_strName)) {
        CLQHardnessBase* device = manager.GetActiveDevice();
        if (device && manager.LoadActiveConfig() && device->Initialize())
            device->SaveConfig();
        else
            ShowSetupDlg();
    } else {
        manager.SetActiveDevice(nullptr);
    }
    manager.SaveDeviceConfig();
    return IDOK;
}

void CLQHardnessManagerUI::CreateSetupPreference(CLQPreferenceDialog& dialog)
{
    CLQHardnessBase* device = LQF_GetHardnessManager().GetActiveDevice();
    if (!device)
        return;
    bool brinell = false;
    bool serial = false;
    {
        // The lock covers just these reads and ends before pages are created, because their Load
        // takes the same lock.
        std::lock_guard lock(device->ConfigLock());
        if (CLQTurretConfig* turret = device->GetTurretConfig())
            if (const CLQIndents* first = turret->GetIndent(LQINDENT_IA))
                brinell = first->GetIndentType() == LQINDENTTYPE_BRINELL;
        serial = device->GetConnectInfo().m_nConnectType == LQHCONNECT_SERIAL;
    }
    const auto add = [this, &dialog](UINT title, CLQPreferencePage* page) {
        // Page mode and receiver are set before Create. A page that cannot be created is deleted
        // here, so the dialog gets only created pages.
        page->SetPage(TRUE);
        page->SetMessageWnd(m_pReceiver.data());
        if (!page->Create(nullptr)) {
            delete page;
            return;
        }
        dialog.AddPage(title, page);
    };
    add(IDS_LQHARDNESS_PAGE_GENERAL, new CLQDeviceHardnessPropertyGeneralPage);
    if (brinell)
        add(IDS_LQHARDNESS_PAGE_DECIMAL, new CLQHardnessProperHBDecimalPage);
    else
        add(IDS_LQHARDNESS_PAGE_STAGE, new CLQHardnessProperStagePage);
    if (serial)
        add(IDS_LQHARDNESS_PAGE_PORT, new CLQDevicePropertyPortPage);
}

int CLQHardnessManagerUI::ShowSetupDlg()
{
    CLQUIManageState state;
    CLQHardnessManager& manager = LQF_GetHardnessManager();
    if (!manager.GetActiveDevice())
        return IDCANCEL;
    const CString title = UILoadString(IDS_LQHARDNESS_SETUP_TITLE);
    CLQPreferenceDialog dialog(nullptr, title);
    dialog.SetSection(title);
    CreateSetupPreference(dialog);
    const INT_PTR result = dialog.DoModal();
    if (result != IDOK)
        return static_cast<int>(result);
    // The device is fetched again because the modal loop ran in between.
    CLQHardnessBase* device = manager.GetActiveDevice();
    if (!device)
        return IDCANCEL;
    // Releasing and initializing again makes the device start with the edited settings. If that
    // fails it stops being active, nothing is saved and no message is sent.
    device->Release();
    if (!device->Initialize()) {
        manager.SetActiveDevice(nullptr);
        return IDCANCEL;
    }
    device->SaveConfig();
    LQIndentType active = LQINDENTTYPE_NONE;
    {
        std::lock_guard lock(device->ConfigLock());
        if (CLQTurretConfig* turret = device->GetTurretConfig())
            if (const CLQIndents* indent = turret->GetIndent(turret->GetActiveIndent()))
                active = indent->GetIndentType();
    }
    // Sent after the lock is released, so a receiver that reads the configuration does not run
    // under it.
    Send(LQMSG_HARDNESS_UI_INDENT, static_cast<WPARAM>(active));
    Send(LQMSG_HARDNESS_UI_LENS, 0);
    Send(LQMSG_HARDNESS_UI_TESTFORCE, 0);
    return static_cast<int>(result);
}
