/*
 * Fills the about box when it opens and serves its version button. Logo, icon and contact links
 * come from the program's language module, which may be loaded just for that and is released
 * again. Names and versions are read from the files of the program and of this library.
 * OnInitDialog runs the setters in turn, and SetAppInfo also hands back the product name for the
 * title. Whether the version button is enabled rests on the same path check that its click handler
 * repeats.
 */
#include <lquimanager/CLQAboutDlg.h>

#include "CLQTextViewDlg.h"
#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQFileOperation.h>
#include <lqbase/CLQProcessInfo.h>

#include <lqui/LQUiHyperLink.h>

#include <mfcwnd/CStatic.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <dlfcn.h>

namespace {

constexpr UINT IDB_LQABOUT_LOGO = 6000;
constexpr UINT IDI_LQABOUT_ICON = 110;
constexpr UINT IDS_LQABOUT_EMAIL = 6001;
constexpr UINT IDS_LQABOUT_URL = 6002;
constexpr UINT IDS_LQABOUT_TITLE = 16250;
constexpr UINT IDS_LQABOUT_VERSION_INFO = 16529;

CString VersionText(const CString& prefix, const CLQProcessInfo& info)
{
    CString text;
    text.Format("%s %d.%d.%d.%d", prefix.GetString(), info.GetProductVersion(3), info.GetProductVersion(2),
                info.GetProductVersion(1), info.GetProductVersion(0));
    return text;
}

CString ModuleString(HINSTANCE module, UINT id)
{
    CString text;
    if (!text.LoadString(module, id))
        text.Empty();
    return text;
}

} // namespace

CLQAboutDlg::CLQAboutDlg(CWnd* parent) : CDialog(IDD_LQABOUT, parent)
{
    OnCommand(IDC_LQABOUT_VERSION_INFO, BN_CLICKED, [this] { OnVersionInfo(); });
    OnCommand(IDC_LQABOUT_SYSTEM_INFO, BN_CLICKED, [this] { OnSystemInfo(); });
}

INT_PTR CLQAboutDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

void CLQAboutDlg::SetItemText(UINT id, const CString& text)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        SetWindowTextA(*item, text);
}

CString CLQAboutDlg::GetItemText(UINT id) const
{
    CWnd* item = GetDlgItem(static_cast<int>(id));
    return item ? GetWindowTextString(*item) : CString();
}

BOOL CLQAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CLQAppInfo& app = LQF_GetGlobalAppInfo();
    const CString uiPath = CLQAppInfo::GetUIPathName(app.GetAppPathName(), app.GetCurrentLanguage(), 1, 1);
    // A module the program holds already keeps its resources; one loaded here lends them for the moment.
    void* held = uiPath.IsEmpty() ? nullptr : dlopen(uiPath.GetString(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD loads nothing but takes a reference when the module is already there, and this
    // gives that reference back. From here on the pointer is only a yes or no and must not be used
    // as a handle.
    if (held)
        dlclose(held);
    if (HMODULE module = CLQAppInfo::LoadUILibrary(app.GetAppPathName(), app.GetCurrentLanguage())) {
        // A module already held is used as it is. Only one that was not loaded before gets its
        // resources registered here, and the matching unregister below tests the same flag, so the
        // program's own registration is never undone.
        if (held || RegisterModuleResourcesFromExport(module)) {
            SetLogo(module);
            SetIcon(module);
            // Only a module with the block of the about box's texts gives e-mail and home page.
            if (!ModuleString(module, IDB_LQABOUT_LOGO).IsEmpty() ||
                !ModuleString(module, IDS_LQABOUT_EMAIL).IsEmpty()) {
                SetEmail(module);
                SetURL(module);
            }
            // Must come before dlclose, while the module is still mapped.
            if (!held)
                UnregisterModuleResources(module);
        }
        // The pixmaps and texts are copies: the module can go.
        dlclose(module);
    }
    const CString product = SetAppInfo();
    SetCommonInfo();
    SetEULA();
    SetItemText(IDC_LQABOUT_NOTICE, UILoadString(IDC_LQABOUT_NOTICE));
    CString title;
    const CString format = UILoadString(IDS_LQABOUT_TITLE);
    const int at = format.Find("%s");
    // The placeholder is replaced by hand, so other percent signs in the text do no harm. "About
    // %s" with the product "Demo" gives "About Demo", and a text without a placeholder gets the
    // product added after a space.
    title = at >= 0 ? format.Left(at) + product + format.Mid(at + 2) : format + " " + product;
    SetWindowTextA(m_hWnd, title);
    CString path;
    // Only the result counts here; the path is dropped and fetched again on a click.
    EnableWindow(*GetDlgItem(static_cast<int>(IDC_LQABOUT_VERSION_INFO)), GetVerInfoPath(path));
    EnableWindow(*GetDlgItem(static_cast<int>(IDC_LQABOUT_SYSTEM_INFO)), GetSysInfoPath(path));
    return TRUE;
}

void CLQAboutDlg::SetLogo(HINSTANCE module)
{
    // Kept in a member like the icon. When the module has no such picture the control is left as
    // it was.
    m_logo = UILoadImage(module, IDB_LQABOUT_LOGO, RT_BITMAP);
    if (auto* logo = dynamic_cast<CStatic*>(GetDlgItem(static_cast<int>(IDC_LQABOUT_LOGO)));
        logo && !m_logo.isNull())
        logo->SetIcon(m_logo);
}

void CLQAboutDlg::SetIcon(HINSTANCE module)
{
    m_icon = UILoadImage(module, IDI_LQABOUT_ICON, RT_ICON);
    if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(static_cast<int>(IDC_LQABOUT_ICON)));
        icon && !m_icon.isNull())
        icon->SetIcon(m_icon);
}

void CLQAboutDlg::SetEmail(HINSTANCE module)
{
    const CString mail = ModuleString(module, IDS_LQABOUT_EMAIL);
    auto* link = dynamic_cast<LQUiHyperLink*>(GetDlgItem(static_cast<int>(IDC_LQABOUT_EMAIL)));
    if (!link || mail.IsEmpty())
        return;
    // The link opens a mail address, while its visible text and its tip show the bare address
    // without the scheme.
    link->SetURL("mailto:" + mail);
    SetWindowTextA(*link, mail);
    link->SetTipText(mail);
}

void CLQAboutDlg::SetURL(HINSTANCE module)
{
    const CString url = ModuleString(module, IDS_LQABOUT_URL);
    auto* link = dynamic_cast<LQUiHyperLink*>(GetDlgItem(static_cast<int>(IDC_LQABOUT_URL)));
    if (!link || url.IsEmpty())
        return;
    SetWindowTextA(*link, url);
    link->SetTipText(url);
}

CString CLQAboutDlg::SetAppInfo()
{
    const CLQProcessInfo info(LQF_GetGlobalAppInfo().GetAppPathName().GetString());
    SetItemText(IDC_LQABOUT_NAME, info.GetInternalName());
    SetItemText(IDC_LQABOUT_COPYRIGHT, info.GetLegalCopyright());
    SetItemText(IDC_LQABOUT_VERSION, VersionText(GetItemText(IDC_LQABOUT_VERSION), info));
    return info.GetProductName();
}

void CLQAboutDlg::SetCommonInfo()
{
    CLQAppInfo library;
    library.Initialize(UIGetModule());
    if (library.GetAppPathName().IsEmpty()) {
        // Without a file path there is no version to read, so the library's three lines are
        // blanked rather than left with the template's text.
        for (UINT id : {IDC_LQABOUT_LIBRARY, IDC_LQABOUT_LIBRARY_COPYRIGHT, IDC_LQABOUT_LIBRARY_VERSION})
            SetItemText(id, "");
        return;
    }
    const CLQProcessInfo info(library.GetAppPathName().GetString());
    SetItemText(IDC_LQABOUT_LIBRARY_VERSION, VersionText(GetItemText(IDC_LQABOUT_LIBRARY_VERSION), info));
}

void CLQAboutDlg::SetEULA()
{
    auto* link = dynamic_cast<LQUiHyperLink*>(GetDlgItem(static_cast<int>(IDC_LQABOUT_EULA)));
    if (!link)
        return;
    const CString path = LQF_GetGlobalAppInfo().GetEULAPathName();
    link->SetURL(path);
    // The tip repeats the link's own caption instead of the file path.
    link->SetTipText(GetWindowTextString(*link));
    // The link stays visible but disabled when no path is known or the file does not exist.
    EnableWindow(*link, !path.IsEmpty() && CLQFileOperation::Existence(path));
}

BOOL CLQAboutDlg::GetVerInfoPath(CString& path) const
{
    path = LQF_GetGlobalAppInfo().GetVersionPathName();
    return !path.IsEmpty() && CLQFileOperation::Existence(path);
}

BOOL CLQAboutDlg::GetSysInfoPath(CString& path) const
{
    path.Empty();
    return FALSE;
}

void CLQAboutDlg::OnVersionInfo()
{
    CString path;
    // Checked again at the click, because the file can disappear while the box is open.
    if (!GetVerInfoPath(path))
        return;
    CLQUIManageState state;
    CLQTextViewDlg view(UILoadString(IDS_LQABOUT_VERSION_INFO), path, this);
    view.DoModal();
}

void CLQAboutDlg::OnSystemInfo() {}
