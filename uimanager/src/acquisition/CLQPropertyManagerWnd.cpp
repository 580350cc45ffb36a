/*
 * Manages the named sets of device properties: the user can pick, create, rename, delete, import
 * and export them. The manager returned by Sets owns the data, and the list box mirrors it row for
 * row, so a list position serves directly as a set index. Handlers change the manager first and
 * then call Refresh to rebuild the list. Picking or deleting a set also goes through ApplyCurrent,
 * which updates the device and the other pages.
 */
#include <lquimanager/CLQPropertyManagerWnd.h>

#include <lquimanager/CLQUIRenameDlg.h>

#include "LQAcquisitionPageTools.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <lqbase/CLQFileDialog.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/OwnerDraw.h>
#include <mfcwnd/WindowFunctions.h>

namespace {

constexpr UINT IDS_LQACQ_CONFIG_FILTER = 2257;
constexpr UINT IDS_LQACQ_CONFIG_OPEN = 2258;
constexpr UINT IDS_LQACQ_CONFIG_SAVE = 2259;
constexpr UINT IDS_LQACQ_NEW_PROPERTY = 2260;
constexpr UINT IDS_LQACQ_PROPERTY_NAME = 2265;

CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

} // namespace

CLQPropertyManagerWnd::CLQPropertyManagerWnd() : CLQAcquisitionPage(IDD_LQACQ_PROPERTY_MANAGER)
{
    OnCommand(IDC_LQACQ_PROPERTY_LIST, LBN_SELCHANGE, [this] { OnSelectionChange(); });
    OnCommand(IDC_LQACQ_PROPERTY_NEW, BN_CLICKED, [this] { OnNew(); });
    OnCommand(IDC_LQACQ_PROPERTY_RENAME, BN_CLICKED, [this] { OnRename(); });
    OnCommand(IDC_LQACQ_PROPERTY_DELETE, BN_CLICKED, [this] { OnDelete(); });
    OnCommand(IDC_LQACQ_PROPERTY_IMPORT, BN_CLICKED, [this] { OnImport(); });
    OnCommand(IDC_LQACQ_PROPERTY_EXPORT, BN_CLICKED, [this] { OnExport(); });
}

void CLQPropertyManagerWnd::DoDataExchange(CDataExchange* dx)
{
    CLQAcquisitionPage::DoDataExchange(dx);
    // Refresh uses m_listProperty directly, so this binding has to exist before OnInitDialog gets
    // that far.
    DDX_Control(dx, static_cast<int>(IDC_LQACQ_PROPERTY_LIST), m_listProperty);
}

BOOL CLQPropertyManagerWnd::OnInitDialog()
{
    CLQAcquisitionPage::OnInitDialog();
    LQF_PaintPageWhite(this);
    Refresh();
    return TRUE;
}

// Rebuilds the whole list in index order and selects the manager's current set. Sorting the list
// box would break the match between row and index on which the handlers depend.
void CLQPropertyManagerWnd::Refresh()
{
    CLQAcquisitionDevicePropertiesManager& sets = Sets();
    m_pProperty = sets.GetCurrentDeviceProperty();
    m_listProperty.ResetContent();
    for (int i = 0; i < sets.GetDevicePropertiesCount(); ++i)
        m_listProperty.AddString(sets.GetDeviceProperties(i)->m_strName);
    m_listProperty.SetCurSel(sets.GetCurrentDevicePropertiesIndex());
    // The last remaining set must stay, so its button is greyed; OnDelete checks the count again.
    LQF_EnableItem(this, IDC_LQACQ_PROPERTY_DELETE, sets.GetDevicePropertiesCount() != 1);
}

// Works on whichever set is current, so callers must switch sets first. The pages are reloaded
// because they still hold the property of the previous set.
void CLQPropertyManagerWnd::ApplyCurrent()
{
    Sets().ApplyCurrentDeviceProperties();
    LQF_ReloadAcquisitionPages();
}

void CLQPropertyManagerWnd::OnSelectionChange()
{
    const int selection = m_listProperty.GetCurSel();
    if (selection < 0)
        return;
    Sets().SetCurrentDeviceProperties(selection);
    ApplyCurrent();
}

void CLQPropertyManagerWnd::OnNew()
{
    CLQUIRenameDlg dialog(UILoadString(IDS_LQACQ_PROPERTY_NAME), UILoadString(IDS_LQACQ_NEW_PROPERTY), this);
    if (dialog.DoModal() != IDOK)
        return;
    CLQAcquisitionDevicePropertiesManager& sets = Sets();
    // The count is compared before and after to learn whether a set was really added.
    const int before = sets.GetDevicePropertiesCount();
    sets.CreateNewDeviceProperties(dialog.GetName());
    // Without a plug-in nothing is appended, and the last set must not be overwritten.
    if (sets.GetDevicePropertiesCount() > before) {
        // A new set goes to the end: when the count grows from 3 to 4, its index is 3.
        CLQAcquisitionDeviceProperties* added = sets.GetDeviceProperties(sets.GetDevicePropertiesCount() - 1);
        // Selects the first device of the new set, so that the following call returns that
        // device's property as the target.
        added->SetCurrentDeviceProperty(0);
        CLQAcquisitionDeviceProperty* copy = added->GetCurrentDeviceProperty();
        CLQAcquisitionDeviceProperty* current = sets.GetCurrentDeviceProperty();
        if (copy && current) {
            // The assignment below copies every member, the id included. The new property's own id
            // is saved and put back, or both properties would carry the same one.
            const CLQGUID id = copy->m_ID;
            *copy = *current;
            copy->m_ID = id;
        }
    }
    // The new set appears in the list but is not made current; the user still has to pick it.
    Refresh();
}

void CLQPropertyManagerWnd::OnRename()
{
    const int selection = m_listProperty.GetCurSel();
    // With nothing selected the index is negative, and it must not reach GetDeviceProperties.
    CLQAcquisitionDeviceProperties* set = selection >= 0 ? Sets().GetDeviceProperties(selection) : nullptr;
    if (!set)
        return;
    CLQUIRenameDlg dialog(UILoadString(IDS_LQACQ_PROPERTY_NAME), set->m_strName, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Only the label changes, so nothing needs to be applied to the device.
    set->m_strName = dialog.GetName();
    Refresh();
}

void CLQPropertyManagerWnd::OnDelete()
{
    const int selection = m_listProperty.GetCurSel();
    if (selection < 0 || Sets().GetDevicePropertiesCount() <= 1)
        return;
    Sets().Delete(selection);
    // The deleted set may have been the active one. Refresh selects the row the manager now
    // reports as current, and that row is then set and applied.
    Refresh();
    const int now = m_listProperty.GetCurSel();
    if (now >= 0)
        Sets().SetCurrentDeviceProperties(now);
    ApplyCurrent();
}

void CLQPropertyManagerWnd::OnImport()
{
    CLQFileDialog dialog(UILoadString(IDS_LQACQ_CONFIG_OPEN), UILoadString(IDS_LQACQ_CONFIG_FILTER), "*.cfg");
    // Cancelling skips the import, but the list is still rebuilt.
    if (dialog.Open() == IDOK)
        Sets().Import(dialog.GetPathName());
    Refresh();
}

void CLQPropertyManagerWnd::OnExport()
{
    CLQFileDialog dialog(UILoadString(IDS_LQACQ_CONFIG_SAVE), UILoadString(IDS_LQACQ_CONFIG_FILTER), "*.cfg");
    if (dialog.Save() == IDOK)
        Sets().Export(dialog.GetPathName());
    Refresh();
}
