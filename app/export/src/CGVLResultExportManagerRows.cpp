// The result manager's registry of windows and its row operations: adding, refreshing, clearing,
// selecting and deleting result rows.

#include <quendalexport/CGVLResultExportManager.h>

#include <quendalresults/CGVLResultBasicRecord.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultRecord.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserRecord.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLLinkList.h>

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/GVLMessages.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>

#include <lqreportmanager/CLQReportSettingProperty.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRow.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfcwnd/MessageBox.h>

#include <mfc/CCriticalSection.h>

#include <cstring>
#include <functional>
#include <unordered_set>
#include <vector>

namespace {
constexpr UINT IDS_DELETE_LINKED = 570;

// Hashes the sixteen bytes of a GUID as two halves. It must agree with GuidEqual: two IDs that
// compare equal have to give the same hash, or the set would hold them twice.
struct GuidHash
{
    std::size_t operator()(const CLQGUID& id) const
    {
        const GUID& g = id.GetGUID();
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        // The halves are copied out with memcpy because a GUID is aligned for four bytes only and
        // may not be read through a 64-bit pointer.
        std::memcpy(&a, &g, 8);
        std::memcpy(&b, reinterpret_cast<const char*>(&g) + 8, 8);
        // Multiplying one half first keeps the XOR from cancelling: with a plain a ^ b, every ID
        // whose halves are equal would hash to the same value, and swapped halves would collide
        // too. The multiplier is odd, so no two values of b give the same product.
        return std::hash<std::uint64_t>()(a ^ (b * 0x9E3779B97F4A7C15ull));
    }
};
struct GuidEqual
{
    bool operator()(const CLQGUID& a, const CLQGUID& b) const { return a == b; }
};
using GuidSet = std::unordered_set<CLQGUID, GuidHash, GuidEqual>;

// Turns an ID array into a set so that the row loops can test each row without walking the array
// again. Duplicates collapse, and an empty array gives an empty set that matches no row.
GuidSet toSet(const CLQGUIDArray& ids)
{
    GuidSet set;
    set.reserve(static_cast<std::size_t>(ids.GetCount()));
    for (int i = 0; i < ids.GetCount(); ++i)
        set.insert(ids[i]);
    return set;
}

// Accepts a null window, so callers can go through the registered windows without checking which
// of them exist. A null result means there are no rows to work on.
CLQReportControl* reportOf(const CGVLResultWnd* window)
{
    return window ? window->GetReportControl() : nullptr;
}

// Gives null for a null record and for a record of another type, so every caller tests the result
// before using it.
CGVLResultRecord* resultRecord(LQUiReportRecord* record) { return dynamic_cast<CGVLResultRecord*>(record); }

// Every result record of the control, children of a record before the record.
void forEveryRecord(LQUiReportRecords* records, const std::function<void(CGVLResultRecord*)>& visit)
{
    // The index runs over the live list, so a visitor must not add or remove records. RemoveRows
    // therefore collects its records first and removes them after the walk.
    for (int i = 0; i < records->GetCount(); ++i) {
        LQUiReportRecord* record = records->GetAt(i);
        // Children are walked even when the record itself is not a result record; only the visit
        // depends on the type.
        if (record->HasChildren())
            forEveryRecord(record->GetChilds(), visit);
        if (CGVLResultRecord* row = resultRecord(record))
            visit(row);
    }
}

// The records of the selected rows that have a measure, in row order; a closed group stands for its
// children too.
void forSelectedRecords(CLQReportControl* report, const std::function<void(const CGVLResultRecord*)>& visit)
{
    if (!report)
        return;
    // Rows of other record types and records without a measure are dropped here, so visitors can
    // use GetMeasure() without a check.
    const auto withMeasure = [&visit](const CGVLResultRecord* record) {
        if (record && record->GetMeasure())
            visit(record);
    };
    LQUiReportRows* rows = report->GetRows();
    for (int i = 0; i < rows->GetCount(); ++i) {
        LQUiReportRow* row = rows->GetAt(i);
        if (!row->IsSelected())
            continue;
        CGVLResultRecord* record = resultRecord(row->GetRecord());
        withMeasure(record);
        // Children of a closed group have no rows of their own and would be missed by the row
        // loop. Those of an open group do have rows and count only if selected themselves. A
        // closed group with three children gives up to four visits, and several may name the same
        // measure, so the callers filter duplicates.
        if (record && record->HasChildren() && !record->IsExpanded())
            forEveryRecord(record->GetChilds(), withMeasure);
    }
}

// The elements of a measure that get user rows: supported and shown.
std::vector<CGEResultElement*> shownElements(CGEMeasureBase* measure)
{
    std::vector<CGEResultElement*> elements;
    for (int r = 0; r < measure->GetMeasureResultCount(); ++r) {
        CGEResultBase* result = measure->GetMeasureResult(r);
        // A null result ends the inner loop at once, and the outer loop goes on with the next
        // result.
        for (int e = 0; result && e < result->GetResultElementCount(); ++e) {
            CGEResultElement* element = result->GetResultElement(e);
            if (element && element->IsSupport() && element->IsShowResult())
                elements.push_back(element);
        }
    }
    return elements;
}

void ensureLastVisible(CLQReportControl* report)
{
    LQUiReportRows* rows = report->GetRows();
    report->EnsureVisible(rows->GetAt(rows->GetCount() - 1));
}

// Null while no diagram pane is linked; each caller tests it before use.
IGVLHubDiagramPane* diagramPane() { return GetGVLExtMessageManager().GetLinks().diagram; }

// Switches painting off for a batch of changes, and on again with one redraw. The lock is a plain
// on or off without a count, so each lock needs its own unlock and pairs must not be nested. A
// window without a report is skipped.
void lockPainting(CGVLResultWnd* window, bool lock)
{
    if (CLQReportControl* report = reportOf(window)) {
        report->setUpdatesEnabled(!lock);
        if (!lock)
            report->RedrawControl();
    }
}

// The live copies of the deleted measures in the active image window go with their link records, under
// the frame's lock that painting and the stage monitor take too.
void removeLiveCopies(const CLQGUIDArray& shapeIds)
{
    CGVLImageWnd* window = GetGVLActiveImageWnd();
    // Without an active window or its annotation manager there are no copies to remove, and the
    // window is not used further.
    CLQGraphicObjectManager* copies = window ? window->GetAnnotationManager() : nullptr;
    if (!copies)
        return;
    const GuidSet ids = toSet(shapeIds);
    // Both the lock provider and the lock it returns may be absent; the removal then runs without
    // a lock.
    const auto& lockOf = CGVLImageWnd::Services().frameLock;
    CCriticalSection* lock = lockOf ? lockOf() : nullptr;
    if (lock)
        lock->Lock();
    // The label IDs are noted while the links are filtered, and the objects are deleted only
    // afterwards, so the link list is not being changed while DeleteObject runs. A measure with
    // two links gives two labels, and both go.
    std::vector<CLQGUID> labels;
    window->GetLabelLinks().RemoveIf([&](const CGVLLabelLink& link) {
        if (!ids.count(link.m_measureID))
            return false;
        labels.push_back(link.m_labelID);
        return true;
    });
    for (const CLQGUID& label : labels)
        copies->DeleteObject(label);
    // Released before the repaint is requested, because painting takes the same lock.
    if (lock)
        lock->Unlock();
    if (!labels.empty())
        window->ForceInvalidate();
}

// What the hub reaches of the manager.
class HubLink : public IGVLHubResultExport
{
public:
    // Keeps a plain reference. The manager owns this object through m_hubLink, so the reference
    // stays valid for as long as the link exists.
    explicit HubLink(CGVLResultExportManager& manager) : m_manager(manager) {}
    void AddMeasureResults(CGEMeasureBase* measure) override { m_manager.AddMeasureResults(measure); }
    void AddProgramResults(CGEProgramBase* program) override { m_manager.AddProgramResults(program); }
    void RefreshResults() override { m_manager.RefreshResults(); }
    void SelectMeasures(CLQGUIDArray* ids) override
    {
        // The manager takes a reference, so a null pointer from the hub has to stop here.
        if (ids)
            m_manager.SelectMeasures(*ids);
    }
    void UnselectAll() override { m_manager.UnselectAll(); }
    void DeleteSelectedResults(BOOL keep) override { m_manager.DeleteSelectedResults(keep); }
    void ClearResults() override { m_manager.ClearResults(); }
    void SendToExcel(CLQReportSettingProperty* setting) override { m_manager.SendToExcelBasic(setting); }
    int SaveAsCSV(const CString& path, CLQReportSettingProperty* setting) override
    {
        return m_manager.SaveResultsAsText(path, setting);
    }

private:
    CGVLResultExportManager& m_manager;
};
} // namespace

// The manager exists before any window is made, so every window finds it from its constructor.
[[maybe_unused]] const bool g_managerMade = (GetGVLResultExportManager(), true);

// Starts with removeLiveCopies as the remover, which SetLiveCopyRemover can replace. The hub link
// only stores the reference to this object, so it can be made before the constructor's body runs.
CGVLResultExportManager::CGVLResultExportManager()
    : m_liveCopyRemover(removeLiveCopies), m_hubLink(std::make_unique<HubLink>(*this))
{
    SetGVLResultManager(this);
}

CGVLResultExportManager::~CGVLResultExportManager()
{
    // Clears the global pointer only if it still names this manager, so that another one
    // registered since stays in place.
    if (GetGVLResultManager() == this)
        SetGVLResultManager(nullptr);
}

// Stores a window under its slot without owning it. The cast checks the type: a window of another
// class, like a null window, leaves the slot empty, and a second registration replaces the first.
// Each window has to be taken out with UnregisterResultWnd before it is destroyed, since the slots
// keep bare pointers.
void CGVLResultExportManager::RegisterResultWnd(Slot slot, CGVLResultWnd* window)
{
    switch (slot) {
    case kUserSlot:
        m_pUser = dynamic_cast<CGVLResultUserWnd*>(window);
        break;
    case kBasicSlot:
        m_pBasic = dynamic_cast<CGVLResultBasicWnd*>(window);
        break;
    case kStatisticSlot:
        m_pStatistic = dynamic_cast<CGVLResultStatisticWnd*>(window);
        break;
    case kRescanSlot:
        m_pRescan = dynamic_cast<CGVLResultRescanWnd*>(window);
        break;
    }
}

// Finds the window by address, so the caller needs no slot number. The stored pointers are
// converted to the base class first, so that like is compared with like. A window that was
// replaced in its slot matches nothing and changes nothing.
void CGVLResultExportManager::UnregisterResultWnd(CGVLResultWnd* window)
{
    if (!window)
        return;
    if (static_cast<CGVLResultWnd*>(m_pUser) == window)
        m_pUser = nullptr;
    if (static_cast<CGVLResultWnd*>(m_pBasic) == window)
        m_pBasic = nullptr;
    if (static_cast<CGVLResultWnd*>(m_pStatistic) == window)
        m_pStatistic = nullptr;
    if (static_cast<CGVLResultWnd*>(m_pRescan) == window)
        m_pRescan = nullptr;
}

CGVLResultWnd* CGVLResultExportManager::GetResultWndOf(Slot slot) const
{
    switch (slot) {
    case kUserSlot:
        return m_pUser;
    case kBasicSlot:
        return m_pBasic;
    case kStatisticSlot:
        return m_pStatistic;
    case kRescanSlot:
        return m_pRescan;
    }
    return nullptr;
}

CGVLResultWnd* CGVLResultExportManager::GetResultWnd(const CLQReportSettingProperty* setting) const
{
    // A missing setting is treated like window ID 0 and goes through the same switch.
    const int id = setting ? setting->GetResultWindowID() : 0;
    switch (id) {
    case kUserSlot:
    case kBasicSlot:
    case kStatisticSlot:
    case kRescanSlot:
        // The cast to Slot is made only for IDs that the cases above name, so an arbitrary number
        // from a setting ends in the default branch.
        return GetResultWndOf(static_cast<Slot>(id));
    default:
        return nullptr;
    }
}

// Adds one user row for each shown element and one basic row for the whole measure. The two tops
// are in and out: when null, the first row added becomes the top and is handed back, and later
// rows go under it. For a program of two measures with two shown elements each, the user window
// gets one top with three children, with hideMeasure 0, 1, 0, 1, and the basic window one top with
// one child.
void CGVLResultExportManager::AddMeasureRows(CGEMeasureBase* measure, CGVLResultRecord*& userTop,
                                             CGVLResultRecord*& basicTop)
{
    CGEProgramBase* program = measure->GetProgramBase();
    if (CLQReportControl* report = reportOf(m_pUser)) {
        bool firstOfMeasure = true;
        for (CGEResultElement* element : shownElements(measure)) {
            // Each measure's name shows once, on its first row.
            const int hideMeasure = firstOfMeasure ? 0 : 1;
            firstOfMeasure = false;
            if (!userTop)
                userTop = static_cast<CGVLResultRecord*>(report->AddRecordEx(
                    new CGVLResultUserRecord(program, measure, element, hideMeasure, nullptr)));
            else
                report->AddRecordEx(new CGVLResultUserRecord(program, measure, element, hideMeasure, userTop),
                                    userTop);
        }
        ensureLastVisible(report);
    }
    if (CLQReportControl* report = reportOf(m_pBasic)) {
        // The columns must exist before the record is built, because its constructor is given the
        // report's columns.
        m_pBasic->EnsureResultColumns(measure);
        auto* row = new CGVLResultBasicRecord(report->GetColumns(), program, measure, basicTop);
        // A null basicTop adds the row at the top level. It is set only afterwards, so the first
        // row does not become its own parent.
        report->AddRecordEx(row, basicTop);
        if (!basicTop)
            basicTop = row;
        ensureLastVisible(report);
    }
}

void CGVLResultExportManager::AddMeasureResults(CGEMeasureBase* measure)
{
    if (!measure)
        return;
    if (IGVLHubDiagramPane* diagram = diagramPane())
        diagram->UnSelectObjects();
    // Fresh tops for each call, so every measure added alone forms a group of its own and never
    // joins an earlier one.
    CGVLResultRecord* userTop = nullptr;
    CGVLResultRecord* basicTop = nullptr;
    AddMeasureRows(measure, userTop, basicTop);
    // Also a measure that added no user row.
    SendMESValues(measure);
}

void CGVLResultExportManager::AddProgramResults(CGEProgramBase* program)
{
    if (!program)
        return;
    if (IGVLHubDiagramPane* diagram = diagramPane())
        diagram->UnSelectObjects();
    // Shared by all measures of the loop, which puts the whole program under one top row in each
    // window. A null measure is skipped without breaking the group.
    CGVLResultRecord* userTop = nullptr;
    CGVLResultRecord* basicTop = nullptr;
    for (int i = 0; i < program->GetMeasureCount(); ++i)
        if (CGEMeasureBase* measure = program->GetMeasure(i))
            AddMeasureRows(measure, userTop, basicTop);
    // Handed over once for the whole program. AddMeasureRows sends nothing itself; otherwise each
    // value would go out twice.
    SendMESProgramValues(program);
}

void CGVLResultExportManager::SendMESValues(CGEMeasureBase* measure)
{
    // The hand-over function takes a measure or a program, with the other argument null. With no
    // function set, nothing is sent.
    if (measure && m_mesHandOver)
        m_mesHandOver(measure, nullptr);
}

void CGVLResultExportManager::SendMESProgramValues(CGEProgramBase* program)
{
    if (program && m_mesHandOver)
        m_mesHandOver(nullptr, program);
}

// Keeps the records and lets each one rebind its items, so no row is added or removed here. Both
// windows stay unpainted until all rows are done, and each is then redrawn once.
void CGVLResultExportManager::RefreshResults()
{
    lockPainting(m_pUser, true);
    lockPainting(m_pBasic, true);
    for (CGVLResultWnd* window :
         {static_cast<CGVLResultWnd*>(m_pUser), static_cast<CGVLResultWnd*>(m_pBasic)})
        if (CLQReportControl* report = reportOf(window))
            forEveryRecord(report->GetRecords(), [](CGVLResultRecord* row) { row->RebindItems(); });
    lockPainting(m_pUser, false);
    lockPainting(m_pBasic, false);
    if (IGVLHubDiagramPane* diagram = diagramPane())
        diagram->SetModified(TRUE);
}

// Paints the rows again with the items they already hold; RefreshResults is the one that rebinds
// them first.
void CGVLResultExportManager::RedrawResults()
{
    for (CGVLResultWnd* window :
         {static_cast<CGVLResultWnd*>(m_pUser), static_cast<CGVLResultWnd*>(m_pBasic)})
        if (CLQReportControl* report = reportOf(window))
            report->RedrawControl();
}

LRESULT CGVLResultExportManager::ClearResults()
{
    // Stays set until the deletion message has been handled, so an UnselectMeasures call that
    // arrives meanwhile returns at once and does not touch the rows.
    m_bDeleting = 1;
    // Every row leaves before the engine frees what the rows point at.
    for (CGVLResultWnd* window :
         {static_cast<CGVLResultWnd*>(m_pUser), static_cast<CGVLResultWnd*>(m_pBasic)})
        if (CLQReportControl* report = reportOf(window)) {
            report->GetRecords()->RemoveAll();
            // RemoveAll empties the records; Populate then rebuilds the visible rows, so none is
            // left that belongs to a removed record.
            report->Populate();
        }
    CGEProgramLogicManager& programs = GetGEProgramLogicManager();
    const bool active = programs.IsSetActiveProgram() != 0;
    // The ID is copied before the programs are deleted. The active program is then created again
    // under the same ID, so whoever holds that ID still finds a program, now a new one.
    const CLQGUID activeId = active ? programs.GetActiveProgram()->GetProgramID() : CLQGUID();
    programs.DeleteAllProgram();
    GetGEMeasureObjectManager().DeleteAllObjects();
    if (active)
        programs.CreateAndActiveProgram(activeId);
    // Sent with a zero WPARAM, whereas DeleteSelectedResults passes a list of measure IDs. A
    // receiver has to check for zero before it reads a list.
    const LRESULT result = GetGVLExtMessageManager().SendMessage(GVLMSG_RESULTS_DELETED, 0, 0);
    m_bDeleting = 0;
    return result;
}

// Counts top records only, since children sit in their parent's own list: a program group of four
// user rows counts as one. The basic window is asked only when the user window has no report, not
// when that report is empty.
int CGVLResultExportManager::GetResultCount() const
{
    if (CLQReportControl* report = reportOf(m_pUser))
        return report->GetRecords()->GetCount();
    if (CLQReportControl* report = reportOf(m_pBasic))
        return report->GetRecords()->GetCount();
    return 0;
}

int CGVLResultExportManager::GetSelectedCount(CGVLResultWnd* window) const
{
    CLQReportControl* report = reportOf(window);
    return report ? report->GetSelectedCount() : 0;
}

// Selects every row of the given shapes in one window and scrolls to a row of the last ID in the
// list. Rows that are already selected are not cleared here, so a caller who wants only these rows
// calls UnselectAll first.
void CGVLResultExportManager::SelectMeasuresIn(CGVLResultWnd* window, const CLQGUIDArray& shapeIds)
{
    CLQReportControl* report = reportOf(window);
    // The early return also protects the read of the last ID below, which needs at least one
    // entry.
    if (!report || shapeIds.GetCount() == 0)
        return;
    // While this is set, CollectSelectedIds and CollectSelectedMeasures refuse with 0, so nobody
    // reacting to a single SelectRow acts on a half-made selection.
    m_bSelecting = 1;
    const GuidSet ids = toSet(shapeIds);
    const CLQGUID last = shapeIds[shapeIds.GetCount() - 1];
    // Groups that hold a selected measure are opened first, so every matching row exists once.
    bool expanded = false;
    LQUiReportRecords* records = report->GetRecords();
    for (int i = 0; i < records->GetCount(); ++i) {
        CGVLResultRecord* top = resultRecord(records->GetAt(i));
        if (!top || top->IsExpanded() || !top->HasChildren())
            continue;
        // A match on the top record is enough to open the group; otherwise the children are
        // searched until the first match.
        bool open = ids.count(top->GetMeasureShapeID()) > 0;
        LQUiReportRecords* children = top->GetChilds();
        for (int c = 0; c < children->GetCount() && !open; ++c)
            if (CGVLResultRecord* child = resultRecord(children->GetAt(c)))
                open = ids.count(child->GetMeasureShapeID()) > 0;
        if (open) {
            top->SetExpanded(TRUE);
            expanded = true;
        }
    }
    // The rows are rebuilt once, after all groups are open. The row pointers are fetched only
    // after this, because rows taken earlier would not include the newly opened children.
    if (expanded)
        report->Populate();
    LQUiReportRow* remembered = nullptr;
    LQUiReportRows* rows = report->GetRows();
    for (int i = 0; i < rows->GetCount(); ++i) {
        LQUiReportRow* row = rows->GetAt(i);
        const CGVLResultRecord* record = resultRecord(row->GetRecord());
        if (!record || !ids.count(record->GetMeasureShapeID()))
            continue;
        report->SelectRow(row);
        // The user window can have several rows for one measure, so this ends up as the lowest
        // matching row of the last ID. It stays null if that ID has no row here, and then nothing
        // is scrolled.
        if (record->GetMeasureShapeID() == last)
            remembered = row;
    }
    if (remembered)
        report->EnsureVisible(remembered);
    m_bSelecting = 0;
}

void CGVLResultExportManager::SelectMeasures(const CLQGUIDArray& shapeIds)
{
    SelectMeasuresIn(m_pUser, shapeIds);
    SelectMeasuresIn(m_pBasic, shapeIds);
}

void CGVLResultExportManager::UnselectMeasures(const CLQGUIDArray& shapeIds)
{
    // During a deletion the rows are being removed anyway, and their records may point at measures
    // that are about to be freed.
    if (m_bDeleting)
        return;
    m_bSelecting = 1;
    const GuidSet ids = toSet(shapeIds);
    for (CGVLResultWnd* window :
         {static_cast<CGVLResultWnd*>(m_pUser), static_cast<CGVLResultWnd*>(m_pBasic)}) {
        CLQReportControl* report = reportOf(window);
        if (!report)
            continue;
        bool collapsed = false;
        LQUiReportRows* rows = report->GetRows();
        for (int i = 0; i < rows->GetCount(); ++i) {
            LQUiReportRow* row = rows->GetAt(i);
            CGVLResultRecord* record = resultRecord(row->GetRecord());
            if (!record || !ids.count(record->GetMeasureShapeID()))
                continue;
            // A matching group is closed as well, in reverse of SelectMeasuresIn. A matching child
            // does not close its parent.
            if (record->HasChildren() && record->IsExpanded()) {
                record->SetExpanded(FALSE);
                collapsed = true;
            }
            report->UnSelectRow(row);
        }
        // Put off until the loop is over, because Populate rebuilds the rows that the loop is
        // indexing.
        if (collapsed)
            report->Populate();
    }
    m_bSelecting = 0;
}

void CGVLResultExportManager::UnselectAll()
{
    m_bSelecting = 1;
    for (CGVLResultWnd* window :
         {static_cast<CGVLResultWnd*>(m_pUser), static_cast<CGVLResultWnd*>(m_pBasic)})
        if (CLQReportControl* report = reportOf(window))
            report->UnSelectRows(nullptr);
    m_bSelecting = 0;
}

// Appends the shape IDs of the selected rows, each once per call, without clearing the array.
// Returns 0 only while the manager itself is changing the selection. A result of 1 does not mean
// that something was found: no window or no selected row also gives 1, so callers check the array.
int CGVLResultExportManager::CollectSelectedIds(CGVLResultWnd* window, CLQGUIDArray& shapeIds)
{
    if (m_bSelecting)
        return 0;
    GuidSet seen;
    forSelectedRecords(reportOf(window), [&](const CGVLResultRecord* record) {
        if (seen.insert(record->GetMeasureShapeID()).second)
            shapeIds.Add(record->GetMeasureShapeID());
    });
    return 1;
}

// The same contract as CollectSelectedIds, but compared by measure pointer. Duplicates are
// filtered within one call only: DeleteSelectedResults fills one array from two windows and has to
// filter again.
int CGVLResultExportManager::CollectSelectedMeasures(CGVLResultWnd* window, CGEMeasurePtrArray& measures)
{
    if (m_bSelecting)
        return 0;
    std::unordered_set<CGEMeasureBase*> seen;
    forSelectedRecords(reportOf(window), [&](const CGVLResultRecord* record) {
        if (seen.insert(record->GetMeasure()).second)
            measures.Add(record->GetMeasure());
    });
    return 1;
}

void CGVLResultExportManager::ShowSelectionInStatistic()
{
    if (!reportOf(m_pStatistic))
        return;
    lockPainting(m_pStatistic, true);
    // The old columns go before the selection is read, so an empty selection leaves a statistic
    // without measures instead of the previous one. The update below runs in both cases.
    m_pStatistic->RemoveStatisticColumns();
    CGEMeasurePtrArray measures;
    if (CollectSelectedMeasures(m_pBasic, measures) && measures.GetSize() > 0)
        m_pStatistic->AddMeasures(measures);
    m_pStatistic->UpdateStatistics();
    lockPainting(m_pStatistic, false);
}

void CGVLResultExportManager::SetLiveCopyRemover(std::function<void(const CLQGUIDArray& shapeIds)> remover)
{
    // An empty function brings the default back and does not switch the removal off.
    m_liveCopyRemover = remover ? std::move(remover) : removeLiveCopies;
}

void CGVLResultExportManager::SelectPane(UINT paneId)
{
    if (m_paneSelector)
        m_paneSelector(paneId);
}

// Removes the records the predicate picks, wherever they sit in the tree, and returns the report's
// own result, or 0 without a report. They are collected first because forEveryRecord must not run
// over a list that shrinks. Children come before their parent in the collected list.
int CGVLResultExportManager::RemoveRows(CGVLResultWnd* window,
                                        const std::function<bool(const CGVLResultRecord*)>& doomed)
{
    CLQReportControl* report = reportOf(window);
    if (!report)
        return 0;
    std::vector<LQUiReportRecord*> gone;
    forEveryRecord(report->GetRecords(), [&](CGVLResultRecord* record) {
        if (doomed(record))
            gone.push_back(record);
    });
    return report->RemoveRecordsEx(gone);
}

// Takes away rows only; the engine's measures stay. The columns are checked only when the basic
// window lost rows, which also proves that m_pBasic is not null.
void CGVLResultExportManager::RemoveResultRows(const CLQGUIDArray& shapeIds)
{
    const GuidSet ids = toSet(shapeIds);
    const auto doomed = [&ids](const CGVLResultRecord* r) { return ids.count(r->GetMeasureShapeID()) > 0; };
    RemoveRows(m_pUser, doomed);
    if (RemoveRows(m_pBasic, doomed) > 0)
        m_pBasic->RemoveEmptyResultColumns();
}

// Works in a fixed order: extend the selection to whole programs, collect the measures, copy their
// IDs, remove the rows, record the action, delete in the engine, then notify. Rows and action come
// first because both need the measures alive. The early returns all lie before m_bDeleting is set,
// so none of them can leave it on.
void CGVLResultExportManager::DeleteSelectedResults(BOOL keepLinkedObjects)
{
    // A selected row of a program group deletes the whole program, after asking.
    if (CLQReportControl* basic = reportOf(m_pBasic)) {
        std::vector<CGVLResultRecord*> groups;
        LQUiReportRows* rows = basic->GetRows();
        for (int i = 0; i < rows->GetCount(); ++i) {
            LQUiReportRow* row = rows->GetAt(i);
            CGVLResultRecord* record = row->IsSelected() ? resultRecord(row->GetRecord()) : nullptr;
            if (!record)
                continue;
            CGVLResultRecord* top = record->GetParentRecord() ? record->GetParentRecord() : record;
            // Comparing with the last group is enough, because the rows of one group lie together.
            // With a top and two of its children selected, the group is added once. A measure
            // without children adds no group and goes without a question.
            if (top->HasChildren() && (groups.empty() || groups.back() != top))
                groups.push_back(top);
        }
        if (!groups.empty()) {
            CString text;
            text.LoadString(IDS_DELETE_LINKED);
            if (AfxMessageBox(text.GetString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
                return;
            CLQGUIDArray ids;
            for (CGVLResultRecord* top : groups) {
                // The top row is itself the first measure of the program, so its ID belongs in the
                // list beside those of its children.
                ids.Add(top->GetMeasureShapeID());
                forEveryRecord(top->GetChilds(),
                               [&ids](CGVLResultRecord* child) { ids.Add(child->GetMeasureShapeID()); });
            }
            // Widening the selection makes the collection below find the whole program: with one
            // of three points selected, all three are selected from here on. The call also resets
            // m_bSelecting, without which the collection would refuse.
            SelectMeasures(ids);
        }
    }
    // The measures selected in either window: a measure with a basic row and no user row goes too.
    CGEMeasurePtrArray measures;
    if (!CollectSelectedMeasures(m_pUser, measures) || !CollectSelectedMeasures(m_pBasic, measures))
        return;
    // A measure selected in both windows is in the array twice. The set is also used below to
    // recognise its rows.
    std::unordered_set<CGEMeasureBase*> unique;
    CGEMeasurePtrArray doomedMeasures;
    for (INT_PTR i = 0; i < measures.GetSize(); ++i)
        if (unique.insert(measures[i]).second)
            doomedMeasures.Add(measures[i]);
    if (doomedMeasures.GetSize() == 0)
        return;
    // Everything the engine is about to free is read now.
    CLQGUIDArray shapeIds;
    CLQGUIDArray measureIds;
    std::vector<CLQGUID> programIds;
    std::unordered_set<const CGEProgramBase*> programs;
    for (INT_PTR i = 0; i < doomedMeasures.GetSize(); ++i) {
        CGEMeasureBase* measure = doomedMeasures[i];
        // Two kinds of ID are kept: the shape ID for the object manager and the live copies, and
        // the measure ID for the message.
        shapeIds.Add(measure->GetID());
        measureIds.Add(measure->GetMeasureID());
        // The set lets each program's ID through once, however many of its measures are deleted,
        // so DeleteProgram is called once per program.
        if (CGEProgramBase* program = measure->GetProgramBase(); program && programs.insert(program).second)
            programIds.push_back(program->GetID());
    }
    m_bDeleting = 1;
    // The rows of the measures and of their programs' other measures leave both windows first.
    const auto doomed = [&](const CGVLResultRecord* record) {
        return unique.count(record->GetMeasure()) > 0 ||
               (record->GetProgram() && programs.count(record->GetProgram()));
    };
    RemoveRows(m_pUser, doomed);
    RemoveRows(m_pBasic, doomed);
    if (m_pBasic)
        m_pBasic->RemoveEmptyResultColumns();
    // Must come before the deletions below, since it is handed the measure pointers. While a part
    // program is executing, no delete action is recorded.
    if (!GetGEProgramLogicManager().IsPartProgramExecuting())
        GetGVLActionManager().AddDeleteAction(doomedMeasures);
    for (const CLQGUID& id : programIds)
        GetGEProgramLogicManager().DeleteProgram(id);
    CGEMeasureObjectManager& objects = GetGEMeasureObjectManager();
    for (int i = 0; i < shapeIds.GetCount(); ++i)
        objects.DeleteObject(shapeIds[i]);
    if (IGVLHubDiagramPane* diagram = diagramPane())
        diagram->FitDiagram(TRUE);
    // The list is a local variable and only its address is passed, so a receiver that needs the
    // IDs later has to copy them during the call.
    GetGVLExtMessageManager().SendMessage(GVLMSG_RESULTS_DELETED, reinterpret_cast<WPARAM>(&measureIds), 0);
    // The live copies go only when object sync is on and the caller did not ask to keep linked
    // objects. The shape IDs collected earlier are used, as the measures are gone by now.
    if (CGVLImageWnd::GetObjectSyncLive() && !keepLinkedObjects && m_liveCopyRemover)
        m_liveCopyRemover(shapeIds);
    m_bDeleting = 0;
}
