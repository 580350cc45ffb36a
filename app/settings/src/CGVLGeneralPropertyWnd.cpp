/*
 * Runs the preference page for the language, the document and capture folders and the four-button
 * switch. Choices collect in members and reach the rest of the program only in OnPreferenceApply,
 * which sends them to the shared language variable, the registry, the application info and
 * CGVLConfig::MainUIOption. While m_bFilling is set the code itself is filling the controls, and
 * the selection handlers return without recording anything. Language entries are translated
 * through a list of IDs, whereas the method and function lists store the entry's position itself.
 */
#include <quendalsettings/CGVLGeneralPropertyWnd.h>

#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/GVLDialogIcon.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQSystemFolder.h>
#include <lqui/LQUiBrowseFolder.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/WindowFunctions.h>

namespace {

constexpr UINT IDC_LANGUAGE = 866;
constexpr UINT IDC_DOCUMENT_FOLDER = 952;
constexpr UINT IDC_DOCUMENT_METHOD = 953;
constexpr UINT IDC_DOCUMENT_PATH = 954;
constexpr UINT IDC_CAPTURE_PATH = 958;
constexpr UINT IDC_CAPTURE_FOLDER = 959;
constexpr UINT IDC_USE_SWITCH = 965;
// The order is the button order: list n edits m_nButtonFunction[n].
constexpr UINT kFunctionLists[4] = {955, 957, 960, 961};
// The entry's position serves as the document method, so this order has to follow the folder
// constants of the class.
constexpr UINT kMethodStrings[3] = {591, 592, 593};
// The stored function code is the position here, not the string ID. The IDs skip 123, so code 8
// shows string 124.
constexpr UINT kFunctionStrings[CGVLGeneralPropertyWnd::kButtonFunctionCount] = {115, 116, 117, 118, 119,
                                                                                 120, 121, 122, 124};
constexpr char kFolderSelectTitle[] = "Folder Select";

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// Adds the closing slash once: "data" becomes "data/", and "data/" stays as it is. An empty folder
// stays empty, since a lone slash would mean the root folder.
CString withSlash(CString folder)
{
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    return folder;
}

// Used both on stored methods, which may hold any number, and on combo selections, where no
// selection must be refused.
bool validMethod(int method)
{
    return method >= CGVLGeneralPropertyWnd::kMyDocumentFolder &&
           method <= CGVLGeneralPropertyWnd::kUserDefineFolder;
}

void enableItem(const CDialog* page, UINT id, bool enable)
{
    if (CWnd* item = page->GetDlgItem(static_cast<int>(id)))
        item->setEnabled(enable);
}

void setItemText(const CDialog* page, UINT id, const CString& text)
{
    if (CWnd* item = page->GetDlgItem(static_cast<int>(id)))
        ::SetWindowTextA(item->m_hWnd, text.GetString());
}

} // namespace

// The language is kept by pointer and written on Apply, so the caller's variable must outlive the
// page. The switch settings start as a copy of the program's.
CGVLGeneralPropertyWnd::CGVLGeneralPropertyWnd(int* currentLanguage, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pCurrentLanguage(currentLanguage),
      m_nLanguage(currentLanguage ? *currentLanguage : 0), m_mainUIOption(CGVLConfig::MainUIOption)
{
    SetSection(kPositionName);
    OnCommand(IDC_LANGUAGE, CBN_SELCHANGE, [this] { OnLanguageChosen(); });
    OnCommand(IDC_DOCUMENT_METHOD, CBN_SELCHANGE, [this] { OnMethodChosen(); });
    OnCommand(IDC_DOCUMENT_PATH, BN_CLICKED, [this] { OnDocumentPath(); });
    OnCommand(IDC_CAPTURE_PATH, BN_CLICKED, [this] { OnCapturePath(); });
    OnCommand(IDC_USE_SWITCH, BN_CLICKED, [this] { OnSwitchClicked(); });
    // The four lists share one handler, which rereads them all instead of asking which one
    // changed.
    for (UINT id : kFunctionLists)
        OnCommand(id, CBN_SELCHANGE, [this] { OnFunctionChosen(); });
}

// The body runs before the members are destroyed, so the copy's own destructor finds the folder
// name already empty.
CGVLGeneralPropertyWnd::~CGVLGeneralPropertyWnd()
{
    // The copy names the running program's capture folder: its destructor must not remove that folder.
    m_mainUIOption.m_strCaptureFolder.Empty();
}

// Without a shared variable the page's own choice counts as the current language, so picking one
// never marks the page modified.
int CGVLGeneralPropertyWnd::CurrentLanguage() const
{
    return m_pCurrentLanguage ? *m_pCurrentLanguage : m_nLanguage;
}

CComboBox* CGVLGeneralPropertyWnd::Combo(UINT id) const
{
    return dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
}

BOOL CGVLGeneralPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    GVLSetBigIcon(this, kIconId);
    // Stays set until the controls are filled, so that filling them is not taken for choices by
    // the user.
    m_bFilling = true;
    FillLanguages();

    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    m_strDocumentFolder = info.GetDocumentRegistry();
    ShowDocumentFolder();
    const int stored = info.GetDocumentMethodRegistry();
    if (CComboBox* methods = Combo(IDC_DOCUMENT_METHOD)) {
        methods->ResetContent();
        for (UINT id : kMethodStrings)
            methods->AddString(loadString(id));
        // A stored method outside the list selects nothing; it stays stored until the user picks one.
        methods->SetCurSel(validMethod(stored) ? stored : -1);
    }
    // Kept even when it is outside the list; OnPreferenceApply checks it again before storing
    // anything.
    m_nDocumentMethod = stored;
    // Browsing is offered only for the user-defined folder, because the other two methods
    // determine the path themselves.
    enableItem(this, IDC_DOCUMENT_PATH, stored == kUserDefineFolder);
    m_strCaptureFolder = info.GetCapturePath(1);
    setItemText(this, IDC_CAPTURE_FOLDER, m_strCaptureFolder);

    FillSwitch();
    m_bFilling = false;

    SetResize(864, 0, 0, 1, 0);
    SetResize(950, 0, 0, 1, 0);
    SetResize(IDC_DOCUMENT_FOLDER, 0, 0, 1, 0);
    SetResize(IDC_CAPTURE_FOLDER, 0, 0, 1, 0);
    SetResize(868, 0, 0, 1, 0);
    for (UINT id : kFunctionLists)
        SetResize(id, 0, 0, 1, 0);
    SetResize(IDC_CAPTURE_PATH, 1, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    // Comes last, so the page opens unmodified whatever the filling above has triggered.
    SetModified(FALSE);
    return TRUE;
}

void CGVLGeneralPropertyWnd::FillLanguages()
{
    m_nLanguage = CurrentLanguage();
    // Grows in step with the combo entries, so entry i always stands for m_languageIds[i].
    m_languageIds.clear();
    CComboBox* list = Combo(IDC_LANGUAGE);
    if (!list)
        return;
    // The earlier state is put back at the end instead of false, because OnInitDialog and
    // OnPreferenceReset call this while their own filling is still going on.
    const bool filling = m_bFilling;
    m_bFilling = true;
    list->ResetContent();
    const CLQLanguageInfo& languages = LQF_GetLanguageInfo();
    // Every language is named in the current display language.
    const CLQLanguageInfoItem current = languages.GetItem(static_cast<UINT>(m_nLanguage));
    int selection = -1;
    for (int i = 0; i < languages.GetLanguageInfoCount(); ++i) {
        // The loop index picks a language by position, unlike the lookup above, which passes a
        // language ID.
        const UINT id = languages.GetItem(i).GetID();
        list->AddString(current.GetMenuString(id));
        m_languageIds.push_back(id);
        if (id == static_cast<UINT>(m_nLanguage))
            selection = i;
    }
    // Stays at -1, no selection, when the current language is not among those listed.
    list->SetCurSel(selection);
    m_bFilling = filling;
}

void CGVLGeneralPropertyWnd::EnableSwitchLists(bool enable)
{
    for (UINT id : kFunctionLists)
        enableItem(this, id, enable);
}

void CGVLGeneralPropertyWnd::FillSwitch()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    for (int button = 0; button < 4; ++button) {
        CComboBox* list = Combo(kFunctionLists[button]);
        if (!list)
            continue;
        list->ResetContent();
        for (UINT id : kFunctionStrings)
            list->AddString(loadString(id));
        const int code = m_mainUIOption.m_nButtonFunction[button];
        // Codes 0 to 8 select their entry. Any other code shows an empty selection, and
        // OnFunctionChosen then leaves it as stored.
        list->SetCurSel(code >= 0 && code < kButtonFunctionCount ? code : -1);
    }
    if (auto* check = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_USE_SWITCH))))
        check->SetCheck(m_mainUIOption.m_bUse4ButtonSwitch ? BST_CHECKED : BST_UNCHECKED);
    // The function lists can be used only while the switch is on, matching what OnSwitchClicked
    // does later.
    EnableSwitchLists(m_mainUIOption.m_bUse4ButtonSwitch != 0);
    m_bFilling = filling;
}

void CGVLGeneralPropertyWnd::ShowDocumentFolder()
{
    setItemText(this, IDC_DOCUMENT_FOLDER, m_strDocumentFolder);
}

void CGVLGeneralPropertyWnd::OnLanguageChosen()
{
    const CComboBox* list = Combo(IDC_LANGUAGE);
    const int selection = list ? list->GetCurSel() : -1;
    // Also refuses a position without an ID, which would read past the end of the vector.
    if (m_bFilling || selection < 0 || selection >= static_cast<int>(m_languageIds.size()))
        return;
    m_nLanguage = static_cast<int>(m_languageIds[static_cast<size_t>(selection)]);
    // Going back to the language in use clears the modified mark.
    SetModified(m_nLanguage != CurrentLanguage());
}

void CGVLGeneralPropertyWnd::OnMethodChosen()
{
    const CComboBox* list = Combo(IDC_DOCUMENT_METHOD);
    const int method = list ? list->GetCurSel() : -1;
    if (m_bFilling || !validMethod(method))
        return;
    m_nDocumentMethod = method;
    // The first two methods replace the folder at once. The user-defined one keeps the folder
    // shown so far as the starting point and only unlocks the browse button.
    if (method == kMyDocumentFolder) {
        CString folder;
        CLQSystemFolder::GetMyDocumentsFolder(folder);
        m_strDocumentFolder = withSlash(folder);
    } else if (method == kProgramFolder) {
        m_strDocumentFolder = LQF_GetGlobalAppInfo().GetAppPath();
    }
    if (method != kUserDefineFolder)
        ShowDocumentFolder();
    enableItem(this, IDC_DOCUMENT_PATH, method == kUserDefineFolder);
    SetModified(LQF_GetGlobalAppInfo().GetDocumentMethodRegistry() != m_nDocumentMethod);
}

void CGVLGeneralPropertyWnd::OnDocumentPath()
{
    LQUiBrowseFolder browser(this, CString(kFolderSelectTitle));
    browser.SetSelPath(m_strDocumentFolder);
    if (browser.DoModal() != IDOK)
        return;
    // Cancelling has returned already, so the old folder is replaced only by a confirmed choice.
    // The slash is added here so that the comparison below and the stored text use one form.
    m_strDocumentFolder = withSlash(browser.GetSelPath());
    ShowDocumentFolder();
    // A folder other than the stored one must reach Apply, or the choice would be lost.
    if (m_strDocumentFolder != LQF_GetGlobalAppInfo().GetDocumentRegistry())
        SetModified(TRUE);
}

void CGVLGeneralPropertyWnd::OnCapturePath()
{
    LQUiBrowseFolder browser(this, CString(kFolderSelectTitle));
    browser.SetSelPath(m_strCaptureFolder);
    if (browser.DoModal() != IDOK)
        return;
    m_strCaptureFolder = withSlash(browser.GetSelPath());
    setItemText(this, IDC_CAPTURE_FOLDER, m_strCaptureFolder);
    // Any confirmed folder marks the page, even the same one picked again.
    SetModified(TRUE);
}

void CGVLGeneralPropertyWnd::OnSwitchClicked()
{
    const auto* check = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_USE_SWITCH)));
    if (m_bFilling || !check)
        return;
    // Reduced to 1 or 0, the form in which the option is compared and stored.
    const int on = check->GetCheck() == BST_CHECKED ? 1 : 0;
    EnableSwitchLists(on != 0);
    // Has to be compared before the assignment below, after which the two values would always be
    // equal.
    if (on != m_mainUIOption.m_bUse4ButtonSwitch)
        SetModified(TRUE);
    m_mainUIOption.m_bUse4ButtonSwitch = on;
}

void CGVLGeneralPropertyWnd::OnFunctionChosen()
{
    if (m_bFilling)
        return;
    // A list without a selection keeps its old code, so an unknown stored code survives a change
    // to another button.
    for (int button = 0; button < 4; ++button)
        if (const CComboBox* list = Combo(kFunctionLists[button]); list && list->GetCurSel() >= 0)
            m_mainUIOption.m_nButtonFunction[button] = list->GetCurSel();
    SetModified(TRUE);
}

void CGVLGeneralPropertyWnd::OnPreferenceApply()
{
    // The registry is written only when the language differs from the shared one, which is updated
    // first.
    if (m_pCurrentLanguage && m_nLanguage != *m_pCurrentLanguage) {
        *m_pCurrentLanguage = m_nLanguage;
        // Takes effect at the next start, which reads it from here.
        const CLQAppInfo& info = LQF_GetGlobalAppInfo();
        CLQRegistry reg;
        // Opens the key without creating it: if that fails, the new language holds for this run's
        // variable but is not stored.
        if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey().GetString()))
            reg.SetValue(info.GetRegistryLanguage().GetString(), m_nLanguage);
        reg.CloseKey();
    }
    CLQAppInfo& info = LQF_GetGlobalAppInfo();
    if (m_strDocumentFolder != info.GetDocumentRegistry() && validMethod(m_nDocumentMethod)) {
        info.SetDocumentRegistry(m_strDocumentFolder);
        info.SetDocumentMethodRegistry(m_nDocumentMethod);
    }
    // Written on each Apply, whether or not the folder was changed.
    info.SetCaptureRegistry(m_strCaptureFolder);
    // The run's capture folder and count stay the program's; the page edits the switch only.
    CGVLMainUIOption& program = CGVLConfig::MainUIOption;
    // Copied field by field, since assigning the whole record would also replace the values that
    // belong to the running program.
    program.m_bUse4ButtonSwitch = m_mainUIOption.m_bUse4ButtonSwitch;
    for (int button = 0; button < 4; ++button)
        program.m_nButtonFunction[button] = m_mainUIOption.m_nButtonFunction[button];
    SetModified(FALSE);
}

void CGVLGeneralPropertyWnd::OnPreferenceReset()
{
    // Drops unsaved switch edits by copying the program's record again. This has to precede
    // FillSwitch, which shows the copy; FillLanguages fetches the current language by itself.
    m_mainUIOption = CGVLConfig::MainUIOption;
    m_bFilling = true;
    FillLanguages();
    FillSwitch();
    m_bFilling = false;
    SetModified(FALSE);
}
