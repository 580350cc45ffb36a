// The frame's report and export commands and the partner program's requests.
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalexport/CGVLPartnerLink.h>
#include <quendalexport/CGVLResultExportManager.h>
#include <quendalservices/CGVLFileDialogManager.h>
#include <quendalsettings/CGVLConfig.h>

#include <lquimanager/CLQReportManagerUI.h>
#include <lquimanager/CLQReportPreferenceDlg.h>

#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelReportPropertyArray.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include <gaugeengine/CGEReportStruct.h>

#include <lqui/LQUiControlComboBox.h>

#include <lqcodec/CLQCodecFileDialog.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/MessageBox.h>

namespace {

// These two values are compared with the window ID stored in a report setting, so they must stay
// equal to the IDs the settings carry.
constexpr int kUserResultWindow = 137;
constexpr int kBasicResultWindow = 138;

void sayString(UINT id)
{
    CString text;
    text.LoadString(id);
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void CGVLMainFrameWnd::RegisterReportCommands()
{
    // The pane members are read at this point, so they must be set before the commands are
    // registered.
    GetGVLResultExportManager().SetResultPanes(m_pResultUserWnd, m_pResultBasicWnd, m_pResultStatisticWnd);
    // The diagram image of a report draws the objects the diagram pane shows.
    GetGVLResultExportManager().SetDiagramObjectManager(&GetGEMeasureObjectManager());
    OnCommand(kSendToNotepadCommand, CN_COMMAND, [this] { OnSendToNotepad(); });
    OnCommand(kSendToExcelBasicCommand, CN_COMMAND, [this] { OnSendToExcelBasic(); });
    OnCommand(kReportBasicComboCommand, CN_COMMAND, [this] { OnReportBasicCombo(); });
    OnCommand(kExcelPropertyBasicCommand, CN_COMMAND, [this] { OnExcelPropertyBasic(); });
    OnCommand(kSendToExcelAdvancedCommand, CN_COMMAND, [this] { OnSendToExcelAdvanced(); });
    OnCommand(kReportAdvancedComboCommand, CN_COMMAND, [this] { OnReportAdvancedCombo(); });
    OnCommand(kExcelPropertyAdvancedCommand, CN_COMMAND, [this] { OnExcelPropertyAdvanced(); });
    OnCommand(kExcelManagerCommand, CN_COMMAND, [this] { OnExcelManager(); });
    // The three send commands share one rule and are enabled only while there are result records.
    // Requests from the partner program do not pass through this check.
    for (UINT id : {kSendToNotepadCommand, kSendToExcelBasicCommand, kSendToExcelAdvancedCommand})
        OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateResultExport(ui); });
    // These commands open settings windows and need no results, so the lock rule alone decides
    // about them.
    for (UINT id : {kExcelPropertyBasicCommand, kExcelPropertyAdvancedCommand, kExcelManagerCommand})
        OnUpdateCommandUI(id, [](CCmdUI* ui) { UpdateByLockRule(ui, kReportLock); });
}

void CGVLMainFrameWnd::OnUpdateResultExport(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetGVLResultExportManager().GetResultRecordCount() > 0);
}

// A null return means the user has already been told, so callers just stop. Code that should stay
// quiet, such as OnSendToNotepad and OnReportBasicCombo, calls GetSelectedReportSetting directly.
CLQReportSettingProperty* CGVLMainFrameWnd::SelectedSettingOrSay()
{
    CLQReportSettingProperty* setting = GetSelectedReportSetting();
    if (!setting)
        sayString(kNoReportSettingString);
    return setting;
}

void CGVLMainFrameWnd::OnSendToNotepad()
{
    // The setting is looked up before the file dialog opens, so nobody picks a file name for an
    // export that cannot run.
    CLQReportSettingProperty* setting = GetSelectedReportSetting();
    if (!setting)
        return;
    CLQCodecFileDialog* dialog = GetGVLFileDialogManager().GetCSVLibrary().GetFileDialog(LQCODEC_DIALOG_SAVE);
    // OpenDialog answers 1 for a chosen file; any other answer, or no dialog at all, ends without
    // writing.
    if (!dialog || dialog->OpenDialog() != 1)
        return;
    GetGVLResultExportManager().SaveResultsAsText(dialog->GetPathName(), setting);
}

void CGVLMainFrameWnd::OnSendToExcelBasic()
{
    if (CLQReportSettingProperty* setting = SelectedSettingOrSay())
        GetGVLResultExportManager().SendToExcelBasic(setting);
}

void CGVLMainFrameWnd::OnReportBasicCombo()
{
    if (CLQReportSettingProperty* setting = GetSelectedReportSetting())
        LQF_GetReportPropertyManager().SaveLastPropertyName(setting);
}

void CGVLMainFrameWnd::OnExcelPropertyBasic()
{
    CLQReportPreferenceDlg dialog(this);
    // The dialog can change the list of settings, so the combos are refilled after OK; after a
    // cancel they keep their content.
    if (dialog.DoModal() == IDOK)
        RefreshReportCombos();
}

void CGVLMainFrameWnd::OnSendToExcelAdvanced()
{
    const CLQExcelReportPropertyArray& list = CGVLConfig::ExcelReportProperties;
    const int selection = CGVLConfig::ExcelReportIndex;
    // The index is stored apart from the list and may no longer fit it. With three entries only 0
    // to 2 pass; -1, 3 or any index into an empty list ends here without a message.
    if (selection < 0 || selection >= static_cast<int>(list.GetSize()))
        return;
    // The check and the export both work on this local copy, not on the entry in the
    // configuration.
    const CLQExcelReportProperty property = list[selection];
    // CheckValid returns 0 for a usable property; every other value counts as an error and stops
    // the export.
    if (property.CheckValid() != 0) {
        sayString(kInvalidReportPropertyString);
        return;
    }
    CGEReportStruct report;
    // Both pointers refer to locals, so they are valid only until this method returns.
    GetGVLResultExportManager().SendToExcelGrid(&report, &property);
}

void CGVLMainFrameWnd::OnReportAdvancedCombo()
{
    if (!m_pReportAdvancedCombo)
        return;
    const int selection = m_pReportAdvancedCombo->GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the stored index is then kept, so
    // OnSendToExcelAdvanced still has the last real choice.
    if (selection != -1)
        CGVLConfig::ExcelReportIndex = selection;
}

void CGVLMainFrameWnd::OnExcelPropertyAdvanced()
{
    CLQExcelReportPropertyArray& list = CGVLConfig::ExcelReportProperties;
    // The selection is held in the configuration and in the list, so it is copied into the list
    // before the window opens and read back afterwards. If it goes in as 1 and comes back as 2,
    // the configuration becomes 2 and the combos are refilled; if it is still 1, neither is
    // touched.
    list.SetSelectIndex(CGVLConfig::ExcelReportIndex);
    LQF_GetReportManagerUI().ShowExcelGridProperty(this, &list);
    if (list.GetSelectIndex() != CGVLConfig::ExcelReportIndex) {
        CGVLConfig::ExcelReportIndex = list.GetSelectIndex();
        RefreshReportCombos();
    }
}

void CGVLMainFrameWnd::OnExcelManager()
{
    CLQExcelGridManagerProperty property;
    FillExcelGridItems(property);
    LQF_GetReportManagerUI().ShowExcelGridManager(this, &property);
}

void CGVLMainFrameWnd::FillExcelGridItems(CLQExcelGridManagerProperty& property)
{
    CStringArray titles;
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i) {
        const CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(i);
        // A null window still adds an empty title, so title i always belongs to window i. Three
        // windows with the middle one null give a first title, an empty one and a third.
        titles.Add(window ? window->GetTitle() : CString());
    }
    GetGVLResultExportManager().FillExcelGridItems(property, titles);
}

int CGVLMainFrameWnd::OnPartnerSendRequest(const CString& path)
{
    CLQReportSettingProperty* setting = SelectedSettingOrSay();
    // Without a setting the user sees the message and the partner receives kNoSetting; otherwise
    // the status of SendToPartner is passed on unchanged.
    return setting ? GetGVLResultExportManager().SendToPartner(setting, path) : GVLPartner::kNoSetting;
}

void CGVLMainFrameWnd::StartPartnerLink()
{
    CGVLPartnerLink::Handlers handlers;
    // Both handlers capture the frame, so they may be called only while the frame exists.
    // StopPartnerLink ends that by destroying the link.
    handlers.sendToGavrel = [this](const CString& path) {
        return static_cast<GVLPartner::Status>(OnPartnerSendRequest(path));
    };
    // The caller gets two results: the detailed code in answer and a plain status. A setting for
    // window 138 gives kPropertyCheckBasic with kDone; only a missing setting gives kNoSetting.
    handlers.propertyCheck = [this](int& answer) {
        answer = OnPartnerPropertyCheck();
        return answer == kPropertyCheckNoSetting ? GVLPartner::kNoSetting : GVLPartner::kDone;
    };
    m_pPartnerLink = std::make_unique<CGVLPartnerLink>();
    // Without a private runtime folder the program runs on without the channel.
    if (!m_pPartnerLink->Start(std::move(handlers)))
        m_pPartnerLink.reset();
}

void CGVLMainFrameWnd::StopPartnerLink()
{
    // The pointer is null if the link never started or was already stopped, so this can be called
    // more than once.
    if (!m_pPartnerLink)
        return;
    // The quit message needs a living link, so it goes out before the reset.
    m_pPartnerLink->SendQuit();
    m_pPartnerLink.reset();
}

int CGVLMainFrameWnd::OnPartnerPropertyCheck()
{
    const CLQReportSettingProperty* setting = SelectedSettingOrSay();
    if (!setting)
        return kPropertyCheckNoSetting;
    // 137 answers kPropertyCheckUser and 138 kPropertyCheckBasic; any other ID falls to
    // kPropertyCheckOther, so every setting gets an answer.
    switch (setting->GetResultWindowID()) {
    case kUserResultWindow:
        return kPropertyCheckUser;
    case kBasicResultWindow:
        return kPropertyCheckBasic;
    default:
        return kPropertyCheckOther;
    }
}
