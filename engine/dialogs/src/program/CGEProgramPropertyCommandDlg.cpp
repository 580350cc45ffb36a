/*
 * Edits what a program does with its results: send them to Excel, save them to a file, print them,
 * delete the report data. OnSetActive loads the controls from the program's assign commands.
 * Clicks write switches, file type and suffix back at once, whereas the report form and the
 * folder, prefix and file texts are written only by OnWizardFinish, after its check. Every access
 * goes through m_program, and without one the page does nothing.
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
#include <mfcwnd/CFileDialog.h>

#include <cstring>
#include <memory>

namespace {

enum : int
{
    kSendToExcel = 19171,
    kReportSetting = 19172,
    kReportSettingDialog = 19173,
    kNewName = 19174,
    kSaveAsFile = 19175,
    kFolder = 19176,
    kPrefix = 19177,
    kSuffix = 19178,
    kSelectFile = 19179,
    kFile = 19180,
    kPrint = 19181,
    kDeleteData = 19182,
};
constexpr UINT kFileGroup = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr UINT kDate = 18828;
constexpr UINT kNumber = 18829;
constexpr UINT kCSVFilter = 18796;
constexpr UINT kCSVTitle = 18804;
constexpr UINT kNoFileName = 18870;

template <class Control> Control* item(CDialog* page, int id)
{
    // Gives null for a missing control and for one of another class, so callers can skip it with a
    // single test.
    return dynamic_cast<Control*>(page->GetDlgItem(id));
}

int checked(CDialog* page, int id)
{
    auto* button = item<CButton>(page, id);
    return button && button->GetCheck() ? 1 : 0;
}

CString text(CDialog* page, int id)
{
    auto* edit = item<CEdit>(page, id);
    return edit ? edit->GetWindowText() : CString();
}

// The setting an entry names, while the manager still lists it.
CLQReportSettingProperty* listed(DWORD_PTR data)
{
    // The entry holds a bare address that may be out of date by now. It is compared as a number
    // and never followed; only a pointer the manager still lists is returned.
    CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
    for (int i = 0; i < reports.GetPropertyCount(); ++i)
        if (reinterpret_cast<DWORD_PTR>(reports.GetReportProperty(i)) == data)
            return reports.GetReportProperty(i);
    return nullptr;
}

} // namespace

CFileDialog& CGECSVFileBrowseEdit::GetSaveDialog()
{
    // The dialog keeps pointers to these texts.
    static const CString filter = GELoadString(kCSVFilter);
    static const CString title = GELoadString(kCSVTitle);
    // Built once and shared by all these edits, so its state carries over from one use to the
    // next. The two texts above have to be initialised first, because the lambda stores pointers
    // into them.
    static const std::unique_ptr<CFileDialog> dialog = [] {
        auto made = std::make_unique<CFileDialog>(FALSE, "csv", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                                  filter.GetString(), nullptr);
        made->m_ofn.lpstrTitle = title.GetString();
        return made;
    }();
    return *dialog;
}

void CGECSVFileBrowseEdit::OnBrowse()
{
    if (!GetSafeHwnd())
        return;
    CFileDialog& dialog = GetSaveDialog();
    const CString current = GetWindowText();
    if (dialog.m_ofn.lpstrFile && dialog.m_ofn.nMaxFile > 0) {
        // strncpy writes no end mark when the text fills the space. With nMaxFile at 260 it copies
        // up to 259 characters, and the next line sets index 259 to zero.
        std::strncpy(dialog.m_ofn.lpstrFile, current.GetString(), dialog.m_ofn.nMaxFile - 1);
        dialog.m_ofn.lpstrFile[dialog.m_ofn.nMaxFile - 1] = '\0';
    }
    dialog.m_ofn.hwndOwner = GetSafeHwnd();
    const INT_PTR result = dialog.DoModal();
    dialog.m_ofn.hwndOwner = nullptr; // the edit may go before the next use
    if (result == IDOK)
        SetWindowText(dialog.GetPathName());
}

CGEProgramPropertyCommandDlg::CGEProgramPropertyCommandDlg() : CLQWizardPage(kTemplate)
{
    // The id is captured by value, so each handler keeps its own after the loop has moved on.
    for (int id : {kSendToExcel, kSaveAsFile, kNewName, kSelectFile, kPrint, kDeleteData})
        OnCommand(static_cast<UINT>(id), BN_CLICKED, [this, id] { OnClicked(id); });
    OnCommand(kSuffix, CBN_SELCHANGE, [this] { OnClicked(kSuffix); });
    // The report settings' own dialog belongs to the report user interface, which shows none here.
    OnCommand(kReportSettingDialog, BN_CLICKED, [] {});
}

// Keeps both pointers without copying, so program and option must outlive their use by the page.
// The option may be null; OnSetActive then uses a default one.
void CGEProgramPropertyCommandDlg::SetProgram(CGEProgramBase* program, CGEProgramPropertyUIOption* option)
{
    m_program = program;
    m_option = option;
}

BOOL CGEProgramPropertyCommandDlg::OnCreatePage()
{
    m_excel.SubclassDlgItem(kSendToExcel, this);
    m_saveAsFile.SubclassDlgItem(kSaveAsFile, this);
    m_newName.SubclassDlgItem(kNewName, this);
    m_selectFile.SubclassDlgItem(kSelectFile, this);
    // The two boxes carry the same group id because they are alternatives: a generated name or a
    // chosen file.
    m_newName.SetGroupID(kFileGroup);
    m_selectFile.SetGroupID(kFileGroup);
    for (CLQGroupBox* box : {static_cast<CLQGroupBox*>(&m_excel), static_cast<CLQGroupBox*>(&m_saveAsFile),
                             static_cast<CLQGroupBox*>(&m_newName), static_cast<CLQGroupBox*>(&m_selectFile)})
        box->SetBKColor(kWhite);
    // The edit is initialised only if the control was found and taken over.
    if (m_folder.SubclassDlgItem(kFolder, this))
        m_folder.Initialize(this, CLQBrowseEdit::BES_FOLDER);
    if (m_file.SubclassDlgItem(kFile, this))
        m_file.Initialize(this, CLQBrowseEdit::BES_SAVE);
    return TRUE;
}

void CGEProgramPropertyCommandDlg::OnClicked(int id)
{
    // Handlers are connected in the constructor, before SetProgram can have run, so a missing
    // program has to be expected here.
    if (!m_program)
        return;
    CGEProgramBaseAssignCommandAll& commands = m_program->GetAssignCommand();
    CGEProgramBaseAssignCommandSaveAsFile& file = commands.GetAssignCommandSaveAsFile();
    switch (id) {
    case kSendToExcel:
        commands.GetAssignCommandExcel().SetUse(m_excel.GetCheck() == BST_CHECKED);
        break;
    case kSaveAsFile:
        file.SetUse(m_saveAsFile.GetCheck() == BST_CHECKED);
        break;
    case kNewName:
        // Only the box that is now checked sets the type, so an event from the one being cleared
        // cannot overwrite the choice.
        if (m_newName.GetCheck() == BST_CHECKED)
            file.SetFileType(GEFILETYPE_GENERATE_NEW_NAME);
        break;
    case kSelectFile:
        if (m_selectFile.GetCheck() == BST_CHECKED)
            file.SetFileType(GEFILETYPE_SELECTED_FILE);
        break;
    case kSuffix:
        // Entry 1 is the number, in the order OnSetActive adds the texts. Any other index,
        // including -1 for no selection, means the date.
        if (auto* suffix = item<CComboBox>(this, kSuffix))
            file.SetFileNameSuffix(suffix->GetCurSel() == 1 ? GEFILENAME_SUFFIX_NUMBER
                                                            : GEFILENAME_SUFFIX_DATE);
        break;
    case kPrint:
        commands.SetPrint(checked(this, kPrint));
        break;
    case kDeleteData:
        commands.SetDeleteDataInReport(checked(this, kDeleteData));
        break;
    default:
        break;
    }
}

BOOL CGEProgramPropertyCommandDlg::OnSetActive()
{
    if (!m_program)
        return TRUE;
    const CGEProgramPropertyUIOption fallback;
    const CGEProgramPropertyUIOption& option = m_option ? *m_option : fallback;
    CGEProgramBaseAssignCommandAll& commands = m_program->GetAssignCommand();
    CGEProgramBaseAssignCommandSaveAsFile& file = commands.GetAssignCommandSaveAsFile();
    m_excel.SetCheck(commands.GetAssignCommandExcel().IsUse() ? BST_CHECKED : BST_UNCHECKED);
    // A flag of 0 only disables the control. The stored state is still shown, and OnWizardFinish
    // writes it back unchanged.
    m_excel.setEnabled(option.GetFlag(8) != 0);
    if (auto* settings = item<CComboBox>(this, kReportSetting)) {
        CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
        // The page can become active more than once; without the reset each visit would add the
        // entries again.
        settings->ResetContent();
        int selected = 0;
        for (int i = 0; i < reports.GetPropertyCount(); ++i) {
            CLQReportSettingProperty* setting = reports.GetReportProperty(i);
            const int index = settings->AddString(setting->GetName());
            // Stores the setting's address with its entry so that OnWizardFinish can find it again
            // through listed.
            settings->SetItemData(index, reinterpret_cast<DWORD_PTR>(setting));
            if (setting->GetID() == commands.GetAssignCommandExcel().GetForm())
                selected = i;
        }
        // If no setting has the stored form, selected is still 0 and the first is shown. With no
        // settings at all the index is -1, which OnWizardFinish takes as no choice.
        settings->SetCurSel(reports.GetPropertyCount() > 0 ? selected : -1);
    }
    // Every type other than a selected file shows as a generated name, so exactly one of the two
    // boxes starts checked.
    const bool chosenFile = file.GetFileType() == GEFILETYPE_SELECTED_FILE;
    // The radio boxes first: the outer box applies its switch to them last.
    m_newName.SetCheck(chosenFile ? BST_UNCHECKED : BST_CHECKED);
    m_selectFile.SetCheck(chosenFile ? BST_CHECKED : BST_UNCHECKED);
    m_saveAsFile.SetCheck(file.IsUse() ? BST_CHECKED : BST_UNCHECKED);
    if (auto* edit = item<CEdit>(this, kFolder))
        edit->SetWindowText(file.GetFolder());
    if (auto* edit = item<CEdit>(this, kPrefix))
        edit->SetWindowText(file.GetPrefix());
    if (auto* edit = item<CEdit>(this, kFile))
        edit->SetWindowText(file.GetFilePathName());
    if (auto* suffix = item<CComboBox>(this, kSuffix)) {
        suffix->ResetContent();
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
    // Set again so that the contents follow both switches.
    m_excel.SetCheck(m_excel.GetCheck());
    m_saveAsFile.SetCheck(m_saveAsFile.GetCheck());
    return TRUE;
}

BOOL CGEProgramPropertyCommandDlg::OnWizardFinish()
{
    if (!m_program)
        return TRUE;
    CGEProgramBaseAssignCommandAll& commands = m_program->GetAssignCommand();
    CGEProgramBaseAssignCommandSaveAsFile& file = commands.GetAssignCommandSaveAsFile();
    const bool useFile = m_saveAsFile.GetCheck() == BST_CHECKED;
    const bool chosenFile = m_selectFile.GetCheck() == BST_CHECKED;
    // Stands before the first write, so a refused finish changes nothing in the program. An empty
    // file name matters only when saving is on and a chosen file is wanted.
    if (useFile && chosenFile && text(this, kFile).IsEmpty()) {
        CLQMessageBoxEx::Show(GELoadString(kNoFileName), "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    commands.GetAssignCommandExcel().SetUse(m_excel.GetCheck() == BST_CHECKED);
    // The form changes only if Excel output is on, an entry is selected and its setting is still
    // listed. Otherwise the form stored earlier stays.
    if (auto* settings = item<CComboBox>(this, kReportSetting); settings && m_excel.GetCheck() == BST_CHECKED)
        if (const int index = settings->GetCurSel(); index >= 0)
            if (CLQReportSettingProperty* setting = listed(settings->GetItemData(index)))
                commands.GetAssignCommandExcel().SetForm(setting->GetID());
    // With saving off only the switch is written; type, folder, prefix and path keep their values
    // for the next time it is turned on.
    file.SetUse(useFile);
    if (useFile && chosenFile) {
        file.SetFileType(GEFILETYPE_SELECTED_FILE);
        file.SetFilePathName(text(this, kFile));
    } else if (useFile) {
        CString folder = text(this, kFolder);
        // The empty test has to come first, as the last character of an empty text would be at
        // index -1. A folder "out" becomes "out/", while "out/" stays as it is.
        if (folder.IsEmpty() || folder.GetString()[folder.GetLength() - 1] != '/')
            folder += "/";
        file.SetFileType(GEFILETYPE_GENERATE_NEW_NAME);
        file.SetFolder(folder);
        file.SetPrefix(text(this, kPrefix));
        auto* suffix = item<CComboBox>(this, kSuffix);
        // Without the combo box, or with no selection in it, the suffix is the date, as in
        // OnClicked.
        file.SetFileNameSuffix(suffix && suffix->GetCurSel() == 1 ? GEFILENAME_SUFFIX_NUMBER
                                                                  : GEFILENAME_SUFFIX_DATE);
    }
    // Printing and deleting do not depend on the Excel and file switches, so both are written in
    // every case.
    commands.SetPrint(checked(this, kPrint));
    commands.SetDeleteDataInReport(checked(this, kDeleteData));
    return TRUE;
}
