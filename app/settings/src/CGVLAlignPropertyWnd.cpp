/*
 * Edits the list of alignment systems on a working copy, m_property, while the live manager stays
 * untouched until Apply. The list lines carry pointers to the working systems, so list and copy
 * have to change together. Each edit ends in UpdateModified, which compares the copy with the live
 * manager. Apply first moves the measures off deleted systems, then replaces the live manager,
 * calls the applied handler, recalculates and refreshes the results.
 */
#include <quendalsettings/CGVLAlignPropertyWnd.h>

#include <quendalsettings/GVLDialogIcon.h>

#include <quendalexport/CGVLResultExportManager.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lquimanager/CLQUIManagerUI.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QItemSelectionModel>
#include <QListView>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr UINT kSingle = 916;
constexpr UINT kMulti = 917;
constexpr UINT kGroup = 918;
constexpr UINT kList = 924;
constexpr UINT kColor = 925;
constexpr UINT kRename = 921;
constexpr UINT kDelete = 922;
constexpr UINT kDeleteAll = 923;
constexpr UINT IDS_NEW_PCS_NAME = 554;
constexpr COLORREF kWhite = RGB(255, 255, 255);

std::function<void()>& appliedHandler()
{
    static std::function<void()> handler;
    return handler;
}

// A system's name is kept in the style of its graphic object. A null system, or one without a
// graphic object, gives null, so callers test just this result.
CLQGraphicObjectBaseProperty* styleOf(CGEAlignBase* align)
{
    CLQGraphicObjectBase* shape = align ? align->GetGraphicObject() : nullptr;
    return shape ? shape->GetObjectProperty() : nullptr;
}

void setCheck(CDialog* page, UINT id, bool checked)
{
    if (auto* b = dynamic_cast<CButton*>(page->GetDlgItem(static_cast<int>(id))))
        b->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void enableItem(CDialog* page, UINT id, bool enable)
{
    if (CWnd* item = page->GetDlgItem(static_cast<int>(id)))
        EnableWindow(*item, enable ? TRUE : FALSE);
}

// The rows selected in the list, ascending.
std::vector<int> selectedRows(const CListBox* list)
{
    std::vector<int> rows;
    QListView* view = list ? list->GetListWidget() : nullptr;
    if (!view || !view->selectionModel())
        return rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // The selection model promises no row order, and OnDelete relies on ascending rows without
    // duplicates: 3, 1, 3 becomes 1, 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The managers compare without the names; a rename alone must still count as a change.
bool differs(const CGEAlignManager& live, const CGEAlignManager& working)
{
    if (live != working)
        return true;
    for (int i = 0; i < live.GetAlignCount(); ++i) {
        CLQGraphicObjectBaseProperty* a = styleOf(live.GetAlign(i));
        CLQGraphicObjectBaseProperty* b = styleOf(working.GetAlign(i));
        // The first test is true when exactly one style is missing; past it both exist or both are
        // null, so checking a is enough before b is used.
        if (!a != !b || (a && a->GetName() != b->GetName()))
            return true;
    }
    return false;
}

} // namespace

CGVLAlignPropertyWnd::CGVLAlignPropertyWnd(CGEAlignManager* manager, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pManager(manager)
{
    // Without a manager the copy keeps its default state; the list is then not filled at start,
    // UpdateModified reports no change and Apply stores nothing.
    if (manager)
        m_property = *manager;
    SetSection(kPositionName);
    OnCommand(kList, LBN_SELCHANGE, [this] { ShowCurrentColor(); });
    OnCommand(kList, LBN_DBLCLK, [this] { OnRename(); });
    OnCommand(kColor, LQCPN_SELENDOK, [this] { OnColor(); });
    OnCommand(kSingle, BN_CLICKED, [this] { OnMode(0); });
    OnCommand(kMulti, BN_CLICKED, [this] { OnMode(1); });
    OnCommand(kRename, BN_CLICKED, [this] { OnRename(); });
    OnCommand(kDelete, BN_CLICKED, [this] { OnDelete(); });
    OnCommand(kDeleteAll, BN_CLICKED, [this] { OnDeleteAll(); });
}

void CGVLAlignPropertyWnd::SetAppliedHandler(std::function<void()> handler)
{
    appliedHandler() = std::move(handler);
}

CListBox* CGVLAlignPropertyWnd::GetList() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(kList)));
}

CGEAlignBase* CGVLAlignPropertyWnd::GetLineAlign(int line) const
{
    CListBox* list = GetList();
    if (!list || line < 0 || line >= list->GetCount())
        return nullptr;
    // The pointer belongs to a system inside m_property. It is valid only while that system
    // exists, so a line must go together with its system.
    return static_cast<CGEAlignBase*>(list->GetItemDataPtr(line));
}

BOOL CGVLAlignPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    GVLSetBigIcon(this, kIconId);
    m_cpColor.SubclassDlgItem(kColor, this);
    m_group.SubclassDlgItem(kGroup, this);
    if (IsPage())
        m_group.SetBKColor(kWhite);
    if (CListBox* list = GetList())
        if (QListView* view = list->GetListWidget())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (m_pManager)
        Refresh();
    SetResize(kSingle, 0, 0, 0, 0);
    SetResize(kMulti, 0, 0, 0, 0);
    SetResize(kGroup, 0, 0, 1, 1);
    SetResize(kList, 0, 0, 1, 1);
    for (UINT id : {kColor, kRename, kDelete, kDeleteAll})
        SetResize(id, 1, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    return TRUE;
}

void CGVLAlignPropertyWnd::Refresh()
{
    const bool multi = m_property.IsMultiPCS() != 0;
    setCheck(this, kSingle, !multi);
    setCheck(this, kMulti, multi);
    FillList();
}

void CGVLAlignPropertyWnd::FillList()
{
    CListBox* list = GetList();
    if (!list)
        return;
    list->ResetContent();
    const CLQGUID active = m_property.GetActiveAlign()->GetID();
    int current = -1;
    for (int i = 0; i < m_property.GetAlignCount(); ++i) {
        CGEAlignBase* align = m_property.GetAlign(i);
        CLQGraphicObjectBaseProperty* style = styleOf(align);
        // A system without a style gets no line, so a line number can't serve as a system index:
        // with the second of three skipped, two lines remain. The test also ensures that the
        // graphic object used below exists.
        if (!style)
            continue;
        const int line = list->AddString(style->GetName());
        list->SetItemDataPtr(line, align);
        if (current < 0 && align->GetGraphicObject()->GetID() == active)
            current = line;
    }
    // Falls back to the first line when the active system isn't listed.
    list->SetCurSel(current < 0 ? 0 : current);
    ShowCurrentColor();
    list->SetFocus();
}

int CGVLAlignPropertyWnd::CurrentLine() const
{
    CListBox* list = GetList();
    QListView* view = list ? list->GetListWidget() : nullptr;
    return view && view->currentIndex().isValid() ? view->currentIndex().row() : -1;
}

int CGVLAlignPropertyWnd::SelectedCount() const { return static_cast<int>(selectedRows(GetList()).size()); }

void CGVLAlignPropertyWnd::SelectLines(const std::vector<int>& lines, int current)
{
    CListBox* list = GetList();
    QListView* view = list ? list->GetListWidget() : nullptr;
    if (!view)
        return;
    QItemSelectionModel* model = view->selectionModel();
    model->clearSelection();
    if (current >= 0)
        model->setCurrentIndex(view->model()->index(current, 0), QItemSelectionModel::NoUpdate);
    for (int line : lines)
        model->select(view->model()->index(line, 0), QItemSelectionModel::Select);
    ShowCurrentColor();
}

void CGVLAlignPropertyWnd::ShowCurrentColor()
{
    // The picker has no window before OnInitDialog attaches it, and without a valid current line
    // there is no colour to show.
    if (CGEAlignBase* align = GetLineAlign(CurrentLine()); align && m_cpColor.m_hWnd)
        m_cpColor.SetColor(align->GetPCSColor());
    if (CListBox* list = GetList())
        list->SetFocus();
}

void CGVLAlignPropertyWnd::UpdateModified()
{
    SetModified(m_pManager && differs(*m_pManager, m_property) ? TRUE : FALSE);
}

void CGVLAlignPropertyWnd::OnColor()
{
    if (CGEAlignBase* align = GetLineAlign(CurrentLine())) {
        align->SetPCSColor(m_cpColor.GetColor());
        UpdateModified();
    }
}

void CGVLAlignPropertyWnd::OnMode(int multi)
{
    const bool isMulti = multi != 0;
    setCheck(this, kSingle, !isMulti);
    setCheck(this, kMulti, isMulti);
    // Refilling the list after a mode change also renews the system pointers held by its lines.
    if (m_property.SetMultiPCS(multi)) {
        FillList();
        UpdateModified();
    }
}

void CGVLAlignPropertyWnd::OnRename()
{
    const int line = CurrentLine();
    CGEAlignBase* align = GetLineAlign(line);
    CLQGraphicObjectBaseProperty* style = styleOf(align);
    CListBox* list = GetList();
    // This covers the case of no current line too: CurrentLine() is -1, GetLineAlign turns that
    // into null and styleOf passes the null on.
    if (!style || !list)
        return;
    CString name;
    list->GetText(line, name);
    CString title;
    title.LoadString(IDS_NEW_PCS_NAME);
    if (GetLQUIManagerUI().ShowRenameDialog(name, title, nullptr) != IDOK)
        return;
    // The text is changed by replacing the line, which drops its system pointer and selection;
    // both are set again below.
    list->DeleteString(static_cast<UINT>(line));
    list->InsertString(line, name);
    list->SetItemDataPtr(line, align);
    list->SetCurSel(line);
    style->SetName(name);
    ShowCurrentColor();
    UpdateModified();
}

void CGVLAlignPropertyWnd::OnDelete()
{
    CListBox* list = GetList();
    if (!list)
        return;
    const CLQGUID active = m_property.GetActiveAlign()->GetID();
    const std::vector<int> rows = selectedRows(list);
    bool deleted = false;
    // Goes from the bottom up, since deleting a line moves the later ones up. With rows 1 and 3
    // selected, deleting 1 first would make row 3 the former row 4.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        CGEAlignBase* align = GetLineAlign(*it);
        if (!align || align->GetID() == active)
            continue;
        // The line goes first, so the list never holds a pointer to a deleted system; the active
        // system is skipped above.
        list->DeleteString(static_cast<UINT>(*it));
        m_property.DeleteAlign(align->GetID());
        deleted = true;
    }
    if (!deleted)
        return;
    list->SetCurSel(0);
    ShowCurrentColor();
    UpdateModified();
}

void CGVLAlignPropertyWnd::OnDeleteAll()
{
    CListBox* list = GetList();
    if (!list)
        return;
    const CLQGUID active = m_property.GetActiveAlign()->GetID();
    for (int line = list->GetCount() - 1; line >= 1; --line) {
        CGEAlignBase* align = GetLineAlign(line);
        if (!align || align->GetID() == active)
            continue;
        list->DeleteString(static_cast<UINT>(line));
        m_property.DeleteAlign(align->GetID());
    }
    list->SetCurSel(0);
    ShowCurrentColor();
    UpdateModified();
}

LRESULT CGVLAlignPropertyWnd::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CLQPreferencePage::OnKickIdle(wParam, lParam);
    CListBox* list = GetList();
    const int selected = SelectedCount();
    const int count = list ? list->GetCount() : 0;
    // The buttons are set from the selection at idle time, so the handlers that change the list
    // needn't do it. Colour and rename need exactly one selected row because they change a single
    // system.
    enableItem(this, kColor, selected == 1);
    enableItem(this, kRename, selected == 1);
    enableItem(this, kDelete, selected >= 1 && CurrentLine() != 0);
    enableItem(this, kDeleteAll, count > 1);
    return result;
}

void CGVLAlignPropertyWnd::OnPreferenceApply()
{
    if (m_pManager && differs(*m_pManager, m_property)) {
        const CLQGUID active = m_property.GetActiveAlign()->GetID();
        const bool multi = m_property.IsMultiPCS() != 0;
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        CLQGraphicObjectPtrArray& objects = measures.GetObjectList();
        // The measures are moved while the live manager still holds the deleted systems, because
        // their old positions are needed to find a substitute. Assigning m_property before this
        // loop would lose them.
        for (INT_PTR n = 0; n < objects.GetSize(); ++n) {
            auto* measure = dynamic_cast<CGEMeasureBase*>(objects[n]);
            if (!measure)
                continue;
            // With a single system in use, every measure follows the active one, whatever it
            // referred to before.
            if (!multi) {
                measure->SetAlignID(active);
                continue;
            }
            // A deleted system falls back to the nearest earlier one that survives, else the active one.
            CLQGUID id = measure->GetAlignID();
            int index = m_pManager->FindAlign(id);
            // Example: live systems A, B, C, D with B and C deleted, and a measure on C. The index
            // starts at 2, so the first round yields C itself, the next B, then A, which survives
            // and ends the loop. An ID unknown to the live manager goes straight to the active
            // system.
            while (m_property.FindAlign(id) < 0) {
                CGEAlignBase* earlier = index >= 0 ? m_pManager->GetAlign(index) : nullptr;
                id = earlier ? earlier->GetID() : m_pManager->GetActiveAlign()->GetID();
                // The live active system is kept by every delete; stop there in any case.
                if (!earlier)
                    break;
                --index;
            }
            measure->SetAlignID(id);
        }
        *m_pManager = m_property;
        // The handler and the recalculation come after the assignment so that they work with the
        // new systems; the results are refreshed last, once the measures are updated.
        if (appliedHandler())
            appliedHandler()();
        measures.UpdateAlign(multi ? GEMCALC_CHECK : GEMCALC_FIT);
        GetGVLResultExportManager().RefreshResults();
    }
    SetModified(FALSE);
}

void CGVLAlignPropertyWnd::OnPreferenceReset()
{
    if (m_pManager)
        m_property = *m_pManager;
    // The lines still point at the systems from before the assignment, so the list has to be
    // refilled here.
    Refresh();
    SetModified(FALSE);
}
