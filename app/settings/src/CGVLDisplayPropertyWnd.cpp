/*
 * Shows the display settings as a preference page that edits a private copy of the live property.
 * The handlers change the copy and compare it with the live one to decide whether the page counts
 * as modified; Apply writes the copy back and Reset takes it anew. The capture format and the live
 * sync switch are not part of that property: they are read from the registry when the page opens
 * and written there on Apply.
 */
#include <quendalsettings/CGVLDisplayPropertyWnd.h>

#include <quendalsettings/GVLDialogIcon.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>

#include <utility>

namespace {

constexpr UINT kBackgroundPicker = 880;
constexpr UINT kDocking = 883;
constexpr UINT kFloating = 884;
constexpr UINT kFocusImage = 886;
constexpr UINT kAutoSave = 887;
constexpr UINT kFormatList = 957;
constexpr UINT kSyncLive = 889;
// Entry i belongs to m_groups[i], so the count must stay in step with the loop in OnInitDialog.
constexpr UINT kGroupIds[] = {878, 881, 882, 885, 888};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr DWORD kDefaultEntry = 2;

constexpr const char* kFormatValue = "CaptureSaveFormat";
constexpr const char* kSyncLiveValue = "ObjectSyncLive";
// The position in this list is the number kept in the registry: 0 is the bitmap format and 1 is
// JPEG, the default. Reordering the texts would change the meaning of values already stored.
constexpr const char* kFormatTexts[CGVLDisplayPropertyWnd::kFormatCount] = {
    "Windows Bitmap Files (.bmp)",
    "JPEG Files (.jpg;.jpeg)",
    "Portable Network Graphics Files (.png)",
    "Tag Image File Format Files (.tif;.tiff)",
    "Torvik Image Files (.qvi)",
};

// One mover serves all pages. It stays empty until SetDockingSiteMover is called, so it is tested
// before each call.
std::function<void(int)>& dockingSiteMover()
{
    static std::function<void(int)> mover;
    return mover;
}

// Null when the control is missing or is not a button; the two helpers below then report unchecked
// or do nothing.
CButton* button(CDialog* page, UINT id)
{
    return dynamic_cast<CButton*>(page->GetDlgItem(static_cast<int>(id)));
}

bool isChecked(CDialog* page, UINT id)
{
    CButton* b = button(page, id);
    return b && b->GetCheck() == BST_CHECKED;
}

void setCheck(CDialog* page, UINT id, bool checked)
{
    if (CButton* b = button(page, id))
        b->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

// An int value below the product's root; a missing one is written with the default and taken as it.
int readOrCreate(const char* name, int fallback)
{
    CLQRegistry registry;
    if (!registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                            LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()))
        return fallback;
    int value = fallback;
    if (!registry.GetValue(name, value)) {
        // Sets the default again in case the failed read changed the variable, so the same number
        // is both stored and returned.
        value = fallback;
        registry.SetValue(name, value);
    }
    return value;
}

void writeValue(const char* name, int value)
{
    CLQRegistry registry;
    if (registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                           LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()))
        registry.SetValue(name, value);
}

} // namespace

CGVLDisplayPropertyWnd::CGVLDisplayPropertyWnd(CLQDisplayProperty& live, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pLive(&live)
{
    // Edits go to this copy. The live property is kept by pointer and must outlive the page.
    m_property = live;
    SetSection(kPositionName);
    OnCommand(kBackgroundPicker, LQCPN_SELENDOK, [this] { OnBackground(); });
    OnCommand(kBackgroundPicker, LQCPN_SELNOFILL, [this] { OnBackground(); });
    OnCommand(kDocking, BN_CLICKED, [this] { OnDockingSite(0); });
    OnCommand(kFloating, BN_CLICKED, [this] { OnDockingSite(1); });
    OnCommand(kFocusImage, BN_CLICKED, [this] { OnFocusImage(); });
    OnCommand(kAutoSave, BN_CLICKED, [this] { OnAutoSave(); });
    // The sync switch and the format list lie outside the compared property, so their handlers
    // mark the page modified directly.
    OnCommand(kSyncLive, BN_CLICKED, [this] { SetModified(TRUE); });
    OnCommand(kFormatList, CBN_SELCHANGE, [this] { SetModified(TRUE); });
}

void CGVLDisplayPropertyWnd::SetDockingSiteMover(std::function<void(int site)> mover)
{
    dockingSiteMover() = std::move(mover);
}

BOOL CGVLDisplayPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    GVLSetBigIcon(this, kIconId);
    // Must come before Refresh, which sets the picker's colors only once it has a window.
    m_cpBackground.SubclassDlgItem(kBackgroundPicker, this);
    for (int i = 0; i < 5; ++i) {
        m_groups[i].SubclassDlgItem(kGroupIds[i], this);
        m_groups[i].SetBKColor(kWhite);
        SetResize(kGroupIds[i], 0, 0, 1, 0);
    }
    if (m_pLive)
        Refresh();
    FillFormats();
    // On a first run no value exists, so live sync starts switched on and is stored that way.
    m_nSyncLive = readOrCreate(kSyncLiveValue, 1);
    setCheck(this, kSyncLive, m_nSyncLive != 0);
    // The OK and Cancel buttons are anchored only when the dialog does not run as a page.
    if (!IsPage()) {
        SetResize(IDOK, 1, 1, 1, 1);
        SetResize(IDCANCEL, 1, 1, 1, 1);
    }
    return TRUE;
}

void CGVLDisplayPropertyWnd::Refresh()
{
    if (m_cpBackground.m_hWnd) {
        m_cpBackground.SetCPStyleEx(kDefaultEntry, FALSE);
        m_cpBackground.SetColor(m_property.GetBKOutsideColor());
        m_cpBackground.SetDefaultColor(m_property.GetBKDefaultOutsideColor());
    }
    // The enumeration names only the docking site; the floating one is the value 1.
    const int site = static_cast<int>(m_property.GetDockingSite());
    setCheck(this, kDocking, site == 0);
    setCheck(this, kFloating, site == 1);
    // The box has the opposite sense of the property: it is checked when IsFocusImage is 0.
    // OnFocusImage turns the value round in the same way.
    setCheck(this, kFocusImage, m_property.IsFocusImage() == 0);
    setCheck(this, kAutoSave, m_property.IsAutoSave() != 0);
}

void CGVLDisplayPropertyWnd::FillFormats()
{
    m_nStoredFormat = readOrCreate(kFormatValue, 1);
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(kFormatList)));
    if (!list)
        return;
    list->ResetContent();
    for (const char* text : kFormatTexts)
        list->AddString(text);
    // A value outside the list shows no selection.
    list->SetCurSel(m_nStoredFormat >= 0 && m_nStoredFormat < kFormatCount ? m_nStoredFormat : -1);
}

void CGVLDisplayPropertyWnd::UpdateModified()
{
    // Compares the whole copy rather than noting that something was clicked, so setting an option
    // back to its live value counts as no change.
    SetModified(m_pLive && *m_pLive != m_property ? TRUE : FALSE);
}

void CGVLDisplayPropertyWnd::OnBackground()
{
    m_property.SetBKOutsideColor(m_cpBackground.GetColor());
    UpdateModified();
}

void CGVLDisplayPropertyWnd::OnDockingSite(int site)
{
    // Both buttons are set explicitly so that exactly the chosen one shows as checked.
    setCheck(this, kDocking, site == 0);
    setCheck(this, kFloating, site == 1);
    m_property.SetDockingSite(static_cast<CLQDisplayProperty::VIDEO_DOCKING_SITE>(site));
    UpdateModified();
}

void CGVLDisplayPropertyWnd::OnFocusImage()
{
    m_property.SetFocusImage(isChecked(this, kFocusImage) ? 0 : 1);
    UpdateModified();
}

void CGVLDisplayPropertyWnd::OnAutoSave()
{
    m_property.SetAutoSave(isChecked(this, kAutoSave) ? 1 : 0);
    UpdateModified();
}

void CGVLDisplayPropertyWnd::OnPreferenceApply()
{
    if (m_pLive && *m_pLive != m_property) {
        // The mover runs before the copy overwrites the live property, because afterwards the old
        // site could no longer be compared. It is not called when the site stays the same.
        if (m_pLive->GetDockingSite() != m_property.GetDockingSite() && dockingSiteMover())
            dockingSiteMover()(static_cast<int>(m_property.GetDockingSite()));
        *m_pLive = m_property;
    }
    m_nSyncLive = isChecked(this, kSyncLive) ? 1 : 0;
    writeValue(kSyncLiveValue, m_nSyncLive);
    // With no selection (a stored value outside the list) the stored value stays.
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(kFormatList)));
    // A missing list counts as no selection, which leaves the registry untouched.
    const int format = list ? list->GetCurSel() : -1;
    if (format >= 0 && format < kFormatCount) {
        m_nStoredFormat = format;
        writeValue(kFormatValue, format);
    }
    SetModified(FALSE);
}

void CGVLDisplayPropertyWnd::OnPreferenceReset()
{
    if (m_pLive)
        m_property = *m_pLive;
    // The controls are refilled from the copy, so the copy has to be taken back first.
    Refresh();
    SetModified(FALSE);
}
