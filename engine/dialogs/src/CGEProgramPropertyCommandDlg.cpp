/*
 * Edits the commands a program carries out afterwards: sending to Excel, saving to a file,
 * printing and deleting the report data. OnSetActive() copies the program's commands into the
 * controls, and OnWizardFinish() copies them back after checking the file name. Between the two,
 * clicks change only the controls, and EnableFileControls() keeps the file fields in step with the
 * check box and the two radio buttons. SetProgram() has to come before activation, since without a
 * program nothing is shown or stored.
 */
#include <gaugeengine/CGEProgramPropertyCommandDlg.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>

namespace {

enum : int
{
    kSendToExcel = 19171,
    kReportSetting = 19172,
    kSaveAsFile = 19175,
    kNewName = 19174,
    kFolder = 19176,
    kPrefix = 19177,
    kSuffix = 19178,
    kSelectFile = 19179,
    kFile = 19180,
    kPrint = 19181,
    kDeleteData = 19182,
};
constexpr UINT kDate = 18828;
constexpr UINT kNumber = 18829;
constexpr UINT kNoFileName = 18870;

} // namespace

CGEProgramPropertyCommandDlg::CGEProgramPropertyCommandDlg() : CLQWizardPage(kTemplate)
{
    // These three buttons decide which file fields apply, so they share one handler that works
    // everything out again from their current state.
    for (int id : {kSaveAsFile, kNewName, kSelectFile})
        OnCommand(static_cast<UINT>(id), BN_CLICKED, [this] { EnableFileControls(); });
}

void CGEProgramPropertyCommandDlg::SetProgram(CGEProgramBase* program, CGEProgramPropertyUIOption* option)
{
    m_program = program;
    m_option = option;
}

BOOL CGEProgramPropertyCommandDlg::OnCreatePage() { return TRUE; }

// Null both when the page has no such control and when it is of another class, so callers test one
// pointer for both cases.
template <class Control> static Control* item(CDialog* page, int id)
{
    return dynamic_cast<Control*>(page->GetDlgItem(id));
}

// With saving on and a selected file chosen, only the file edit is enabled; with a new name
// chosen, only folder, prefix and suffix are. With saving off, all of them and both radio buttons
// are disabled.
void CGEProgramPropertyCommandDlg::EnableFileControls()
{
    auto* use = item<CButton>(this, kSaveAsFile);
    auto* selected = item<CButton>(this, kSelectFile);
    const bool on = use && use->GetCheck();
    const bool file = selected && selected->GetCheck();
    for (int id : {kFolder, kPrefix, kSuffix})
        if (CWnd* control = GetDlgItem(id))
            control->setEnabled(on && !file);
    if (CWnd* control = GetDlgItem(kFile))
        control->setEnabled(on && file);
    for (int id : {kNewName, kSelectFile})
        if (CWnd* control = GetDlgItem(id))
            control->setEnabled(on);
}

BOOL CGEProgramPropertyCommandDlg::OnSetActive()
{
    if (!m_program)
        return TRUE;
    // Stands in when no option was given, so the flag tests below need no null check.
    const CGEProgramPropertyUIOption fallback;
    const CGEProgramPropertyUIOption& option = m_option ? *m_option : fallback;
    CGEProgramBaseAssignCommandAll& commands = m_program->GetAssignCommand();
    CGEProgramBaseAssignCommandSaveAsFile& file = commands.GetAssignCommandSaveAsFile();
    if (auto* excel = item<CButton>(this, kSendToExcel)) {
        excel->SetCheck(commands.GetAssignCommandExcel().IsUse());
        excel->setEnabled(option.GetFlag(8) != 0);
    }
    if (auto* settings = item<CComboBox>(this, kReportSetting)) {
        CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
        settings->ResetContent();
        // The first setting is preselected when none has the stored ID; an empty list gets -1,
        // meaning no selection.
        int selected = 0;
        for (int i = 0; i < reports.GetPropertyCount(); ++i) {
            settings->AddString(reports.GetReportProperty(i)->GetName());
            if (reports.GetReportProperty(i)->GetID() == commands.GetAssignCommandExcel().GetForm())
                selected = i;
        }
        settings->SetCurSel(reports.GetPropertyCount() > 0 ? selected : -1);
    }
    if (auto* use = item<CButton>(this, kSaveAsFile))
        use->SetCheck(file.IsUse());
    // Both radio buttons are set from the same comparison, so exactly one is checked: any type
    // other than the selected file counts as a new name.
    if (auto* radio = item<CButton>(this, kSelectFile))
        radio->SetCheck(file.GetFileType() == GEFILETYPE_SELECTED_FILE);
    if (auto* radio = item<CButton>(this, kNewName))
        radio->SetCheck(file.GetFileType() != GEFILETYPE_SELECTED_FILE);
    if (auto* edit = item<CEdit>(this, kFolder))
        edit->SetWindowText(file.GetFolder());
    if (auto* edit = item<CEdit>(this, kPrefix))
        edit->SetWindowText(file.GetPrefix());
    if (auto* edit = item<CEdit>(this, kFile))
        edit->SetWindowText(file.GetFilePathName());
    if (auto* suffix = item<CComboBox>(this, kSuffix)) {
        suffix->ResetContent();
        // The order matters: OnWizardFinish() reads index 1 as number and anything else as date.
        suffix->AddString(GELoadString(kDate));
        suffix->AddString(GELoadString(kNumber));
        suffix->SetCurSel(file.GetFileNameSuffix() == GEFILENAME_SUFFIX_NUMBER ? 1 : 0);
    }
    if (auto* print = item<CButton>(this, kPrint)) {
        print->SetCheck(commands.IsPrint());
        print->setEnabled(option.GetFlag(9) != 0);
    }
    if (auto* data = item<CButton>(this, kDeleteData)) {
        data->SetCheck(commands.IsDeleteDataInReport());
        data->setEnabled(option.GetFlag(10) != 0);
    }
    // Must follow the SetCheck() calls above, because it reads the check states.
    EnableFileControls();
    return TRUE;
}

BOOL CGEProgramPropertyCommandDlg::OnWizardFinish()
{
    if (!m_program)
        return TRUE;
    CGEProgramBaseAssignCommandAll& commands = m_program->GetAssignCommand();
    CGEProgramBaseAssignCommandSaveAsFile& file = commands.GetAssignCommandSaveAsFile();
    auto checked = [this](int id) {
        auto* button = item<CButton>(this, id);
        return button && button->GetCheck() ? 1 : 0;
    };
    auto text = [this](int id) {
        auto* edit = item<CEdit>(this, id);
        return edit ? edit->GetWindowText() : CString();
    };
    // Checked before anything is stored, so a refused finish leaves the program's commands as they
    // were.
    const int useFile = checked(kSaveAsFile);
    if (useFile && checked(kSelectFile) && text(kFile).IsEmpty()) {
        CLQMessageBoxEx::Show(GELoadString(kNoFileName), "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    commands.GetAssignCommandExcel().SetUse(checked(kSendToExcel));
    // The form is replaced only when sending is checked and a setting is found; otherwise the
    // earlier one stays.
    if (auto* settings = item<CComboBox>(this, kReportSetting); settings && checked(kSendToExcel))
        if (CLQReportSettingProperty* setting =
                LQF_GetReportPropertyManager().GetReportProperty(settings->GetCurSel()))
            commands.GetAssignCommandExcel().SetForm(setting->GetID());
    // With saving off only the use flag changes; the stored type, folder, prefix and path are kept
    // for the next time it is switched on.
    file.SetUse(useFile);
    if (useFile && checked(kSelectFile)) {
        file.SetFileType(GEFILETYPE_SELECTED_FILE);
        file.SetFilePathName(text(kFile));
    } else if (useFile) {
        CString folder = text(kFolder);
        // The folder is stored with a closing slash: "D:/out" becomes "D:/out/", while "D:/out/"
        // is unchanged. The empty test comes first, since the index of the last character would
        // otherwise be -1.
        if (folder.IsEmpty() || folder.GetString()[folder.GetLength() - 1] != '/')
            folder += "/";
        file.SetFileType(GEFILETYPE_GENERATE_NEW_NAME);
        file.SetFolder(folder);
        file.SetPrefix(text(kPrefix));
        auto* suffix = item<CComboBox>(this, kSuffix);
        file.SetFileNameSuffix(suffix && suffix->GetCurSel() == 1 ? GEFILENAME_SUFFIX_NUMBER
                                                                  : GEFILENAME_SUFFIX_DATE);
    }
    commands.SetPrint(checked(kPrint));
    commands.SetDeleteDataInReport(checked(kDeleteData));
    return TRUE;
}
