/*
 * Runs the editing of a drawing: it creates objects by kind, takes mouse and key input, keeps the
 * selection, paints, and exports the picture as a bitmap. m_state decides whether the mouse adds
 * points to m_creating or selects and moves listed objects. Finished objects join m_objects, whose
 * order is the paint order, while the selected and overlapped lists hold further pointers to the
 * same objects and must be cleaned before one is destroyed. Events are reported as messages to
 * m_receiveWnd unless m_quiet is set, and painting is held back through the display window's lock.
 */
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQChartObjectBase.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include "annotations/LQDIMObjectKindFactory.h"
#include "reticles/LQChartObjectKindFactory.h"
#include "LQGraphicObjectKindFactory.h"
#include "LQShapeSupport.h"

#include <lqbase/CLQClipboard.h>

#include <lqdata/CLQGUIDArray.h>

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusPen.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

// Registered when the library loads, so every manager and every copy agree on it.
UINT CLQGraphicObjectManager::m_ClipboardFormat = CLQClipboard::RegisterFormat("LQ Graphic Manager");
// One value for all managers; a text box insertion that cannot create its object puts it back to
// 0.
int CLQGraphicObjectManager::m_bClipboardPasteMode = 0;

namespace {

// 0x605 goes out once per drag of the selection, whichever manager the drag runs in.
int g_movingNotified = 0;

// Holds the display window's paint lock for a scope; nothing without a window.
class ScopedPaintLock
{
public:
    // With take false the object does nothing, for callers already under an outer lock. The
    // display window must stay the same for the whole scope, because both LockPaint calls look it
    // up anew.
    explicit ScopedPaintLock(CLQGraphicObjectManager& manager, bool take = true)
        : m_manager(take ? &manager : nullptr)
    {
        if (m_manager)
            m_manager->LockPaint(1);
    }
    ~ScopedPaintLock()
    {
        if (m_manager)
            m_manager->LockPaint(0);
    }
    ScopedPaintLock(const ScopedPaintLock&) = delete;
    ScopedPaintLock& operator=(const ScopedPaintLock&) = delete;

private:
    CLQGraphicObjectManager* m_manager;
};

int indexOf(const CLQGraphicObjectPtrArray& objects, const CLQGraphicObjectBase* object)
{
    return static_cast<int>(objects.IndexOf(object));
}

void removeFrom(CLQGraphicObjectPtrArray& objects, const CLQGraphicObjectBase* object)
{
    objects.RemoveObject(object);
}

CLQGraphicObjectBase* findById(const CLQGraphicObjectPtrArray& objects, const CLQGUID& id)
{
    return objects.Find(id);
}

bool isFixed(CLQGraphicObjectBase* object)
{
    CLQGraphicObjectBaseProperty* property = object->GetObjectProperty();
    // No property means not fixed, while isDrawn reads the same case as visible.
    return property && property->IsFixed();
}

bool isDrawn(CLQGraphicObjectBase* object)
{
    CLQGraphicObjectBaseProperty* property = object->GetObjectProperty();
    return !property || property->IsShow();
}

Gdiplus::Pen* newTrackerPen()
{
    auto* pen = new Gdiplus::Pen(Gdiplus::Color(0xFF646464u), 1.0f);
    pen->SetDashStyle(Gdiplus::DashStyleDash);
    return pen;
}

// A top-down 32-bit section and its pixels; null on failure.
HBITMAP newSection(int width, int height, void*& bits)
{
    BITMAPINFO info{};
    // The negative height puts the top row first in memory; the row copies in the canvas methods
    // count on that.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bits = nullptr;
    HBITMAP section = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section && !bits) {
        ::DeleteObject(section);
        section = nullptr;
    }
    return section;
}

LQRectF spanned(const LQPointF& a, const LQPointF& b)
{
    // Works for a drag in any direction: (30,40) to (10,50) gives x 10, y 40, width 20, height 10.
    return LQRectF(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(b.X - a.X), std::fabs(b.Y - a.Y));
}

} // namespace

CLQGraphicObjectManager::CLQGraphicObjectManager() { CLQGraphicObjectManager::Initialize(); }

CLQGraphicObjectManager::~CLQGraphicObjectManager()
{
    // The object under creation is the manager's alone; listed objects are the owner's to free.
    delete m_creating;
    delete m_trackerPen;
}

void CLQGraphicObjectManager::Initialize()
{
    m_version = 1.0f;
    m_ID.Create();
    m_show = 1;
    m_modified = 0;
    m_displayWnd = nullptr;
    m_receiveWnd = nullptr;
    m_state = LQGOM_STATE_SELECT_EDIT;
    // The lists are emptied and m_creating is dropped without destroying an object; RemoveAll is
    // the call that does that.
    m_objects.RemoveAll();
    m_selectedObjects.RemoveAll();
    m_creating = nullptr;
    m_selectionAfterCreating = 0;
    m_useOverlappedMenu[0] = m_useOverlappedMenu[1] = 0;
    m_overlappedObjects.RemoveAll();
    m_useControlKey = 1;
    m_useControlHandle = 1;
    m_batchDelete = 0;
    m_displayQualityHigh = 1;
    m_useSelectionTracker = 1;
    m_rubberBand = 0;
    m_pressPoint = m_lastPoint = m_trackerStart = m_trackerEnd = LQPointF(0.0f, 0.0f);
    delete m_trackerPen;
    m_trackerPen = newTrackerPen();
    m_tempName = "C550D206-8DD5-477e-BA4F-E197FD828215";
}

// ---- deletion --------------------------------------------------------------------------------------

void CLQGraphicObjectManager::DestroyObject(CLQGraphicObjectBase* object)
{
    // OnDestroy runs first, while the object is still whole, because it deletes nested objects
    // through this manager. The object has to be off the lists by then.
    object->OnDestroy();
    delete object;
}

void CLQGraphicObjectManager::ForgetObject(CLQGraphicObjectBase* object)
{
    // Drops the pointer from all three lists without destroying or notifying; m_creating is not
    // one of them.
    removeFrom(m_objects, object);
    removeFrom(m_selectedObjects, object);
    removeFrom(m_overlappedObjects, object);
}

void CLQGraphicObjectManager::RemoveAll()
{
    // Clearing the window first turns the later lock and repaint calls into no-ops; it is not
    // restored here, so a manager that stays in use needs it set again.
    m_displayWnd = nullptr;
    // A counter, so silent sections can nest; NotifyObjects and DeleteObject look at it before
    // they send.
    ++m_quiet;
    if (CLQGraphicObjectBase* creating = m_creating) {
        // Detached before it is torn down, so calls made back from the object no longer find it as
        // the one being created.
        m_creating = nullptr;
        m_state = LQGOM_STATE_NONE;
        creating->RemoveAll();
        delete creating;
    }
    // A destroyed object must not stay reachable through the selection or the overlapped list.
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        if (m_selectedObjects[i])
            m_selectedObjects[i]->SetSelected(0);
    m_selectedObjects.RemoveAll();
    m_overlappedObjects.RemoveAll();
    // Destroying an object deletes its nested objects through the manager, so the list can shrink by
    // more than one per step.
    for (INT_PTR i = m_objects.GetCount() - 1; i >= 0; i = std::min(i - 1, m_objects.GetCount() - 1)) {
        // Example: with six objects, removing the last and two nested ones leaves three, so i goes
        // from 5 to 2 rather than 4.
        CLQGraphicObjectBase* object = m_objects[i];
        // Objects deleted from outside stay listed; RemoveExternalAll is the counterpart that
        // takes only those.
        if (object && object->IsExternalDelete())
            continue;
        // Off the list before it is destroyed, so a nested deletion cannot find it again.
        m_objects.RemoveAt(i);
        if (object)
            DestroyObject(object);
    }
    --m_quiet;
    // The manager stays usable: the tracker pen is kept.
    if (!m_trackerPen)
        m_trackerPen = newTrackerPen();
}

void CLQGraphicObjectManager::RemoveExternalAll()
{
    ScopedPaintLock lock(*this);
    for (INT_PTR i = m_objects.GetCount() - 1; i >= 0; i = std::min(i - 1, m_objects.GetCount() - 1)) {
        CLQGraphicObjectBase* object = m_objects[i];
        if (!object || !object->IsExternalDelete())
            continue;
        // Selection and overlapped list are not emptied up front as in RemoveAll, so each object
        // has to be taken out of them here.
        ForgetObject(object);
        DestroyObject(object);
    }
}

void CLQGraphicObjectManager::DeleteObject(const CLQGUID& idRef)
{
    // The reference may be the ID of the object about to be destroyed.
    const CLQGUID id = idRef;
    ScopedPaintLock lock(*this, !m_batchDelete);
    if (CLQGraphicObjectBase* object = findById(m_objects, id)) {
        // The unselect message carries the object pointer, so it has to go out while the object
        // still exists.
        UnSelectObject(object);
        ForgetObject(object);
        // An externally deleted object is only unlisted and loses its nested objects; freeing it
        // is left to whoever holds it.
        if (object->IsExternalDelete())
            object->DeleteNestedObjects();
        else
            DestroyObject(object);
        // By now the object may be gone, so the receiver gets its ID, in an array that lives only
        // for this call.
        if (m_receiveWnd && m_receiveWnd->GetSafeHwnd() && !m_quiet) {
            CLQGUIDArray ids;
            ids.Add(id);
            SendMessage(LQGOM_DELETED, reinterpret_cast<WPARAM>(&ids), 0);
        }
    }
    // Set even when no object has the ID.
    m_modified = 1;
    InvalidateWhenShown();
}

void CLQGraphicObjectManager::DeleteSelectedObjects()
{
    // The old value is put back at the end, so this can run inside another batch. While the flag
    // is set, DeleteObject skips its own lock and relies on the one taken below.
    const int batch = m_batchDelete;
    m_batchDelete = 1;
    {
        ScopedPaintLock lock(*this);
        // Sent before the loop, while the receiver can still read the selected objects.
        NotifySelectedObjects(LQGOM_DELETED_SELECTED);
        // Deleting a parent deletes its nested objects, which may be selected too: always take the last
        // one still selected.
        while (m_selectedObjects.GetCount() > 0) {
            const INT_PTR last = m_selectedObjects.GetCount() - 1;
            CLQGraphicObjectBase* object = m_selectedObjects[last];
            // Taken off the selection first, so UnSelectObject inside DeleteObject finds nothing
            // to do and sends no unselect message for it.
            m_selectedObjects.RemoveAt(last);
            if (!object)
                continue;
            object->SetSelected(0);
            const CLQGUID id = object->GetID();
            DeleteObject(id);
        }
    }
    m_batchDelete = batch;
}

void CLQGraphicObjectManager::DeleteAllObjects()
{
    const int batch = m_batchDelete;
    m_batchDelete = 1;
    {
        ScopedPaintLock lock(*this);
        UnSelectObjects();
        // Nested objects go with their parents; one whose parent is not here counts as top-level.
        CLQGUIDArray ids;
        // The IDs are gathered before anything is deleted, because each deletion can shorten
        // m_objects by several entries.
        for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
            if (CLQGraphicObjectBase* object = m_objects[i])
                if (object->GetParentID() == CLQGUID() || !findById(m_objects, object->GetParentID()))
                    ids.Add(object->GetID());
        for (int i = 0; i < ids.GetCount(); ++i)
            DeleteObject(ids[i]);
    }
    m_batchDelete = batch;
}

void CLQGraphicObjectManager::RemoveAllObjects()
{
    // Only forgets the pointers: no object is destroyed, told or unselected, so its owner keeps
    // the duty to free it.
    m_objects.RemoveAll();
    m_selectedObjects.RemoveAll();
    m_overlappedObjects.RemoveAll();
}

// ---- flags -----------------------------------------------------------------------------------------

void CLQGraphicObjectManager::SetShow(int show) { m_show = show; }
int CLQGraphicObjectManager::IsShow() { return m_show; }
void CLQGraphicObjectManager::SetModified(int modified) { m_modified = modified; }
int CLQGraphicObjectManager::IsModified() { return m_modified; }

void CLQGraphicObjectManager::SetState(LQGraphicObjectManagerState state)
{
    // Cancelling sets the state to none, so the new state has to be stored after it.
    if (state & LQGOM_STATE_SELECT_EDIT)
        CancelCreatingObject();
    m_state = state;
}

// The press point moves along with the tracker start, and the last point with the tracker end,
// because Draw builds the band from the press and last points.
void CLQGraphicObjectManager::SetTrackerStartPoint(LQPointF point) { m_trackerStart = m_pressPoint = point; }
void CLQGraphicObjectManager::SetTrackerEndPoint(LQPointF point) { m_trackerEnd = m_lastPoint = point; }

// ---- creation by kind ------------------------------------------------------------------------------

CLQGraphicObjectBaseProperty* CLQGraphicObjectManager::GetObjectDefaultProperty(const CLQGUID&)
{
    // Null tells callers to keep the property the new object made for itself.
    return nullptr;
}

CLQGraphicObjectBase* CLQGraphicObjectManager::CreateObject(const CLQGUID& kind)
{
    // The three factories are tried in turn and null means that none knows the kind. The result is
    // not listed yet, so the caller has to add it or destroy it.
    if (CLQGraphicObjectBase* shape = LQF_CreateShapeObject(kind, this))
        return shape;
    if (CLQGraphicObjectBase* annotation = CreateDIMObject(kind))
        return annotation;
    return CreateChartObject(kind);
}

CLQDIMObjectBase* CLQGraphicObjectManager::CreateDIMObject(CLQGraphicObjectBase* owner, const CLQGUID& kind,
                                                           CLQDIMBaseData& data)
{
    if (!owner)
        return nullptr;
    CLQDIMObjectBase* annotation = CreateDIMObject(kind);
    if (!annotation)
        return nullptr;
    // The owner fills data for the style it already carries, so the caller must set the style
    // first. If the owner refuses, the annotation is not yet listed and can simply be destroyed.
    if (!owner->GetDIMData(data, CLQGUID())) {
        annotation->OnDestroy();
        delete annotation;
        return nullptr;
    }
    annotation->SetParentID(owner->GetID());
    // Read before AddNestedID below: the first annotation gets index 0, the second 1. The other
    // order would start at 1.
    annotation->SetNestedIndex(static_cast<int>(owner->GetNestedIDs().GetCount()));
    annotation->SetDIMData(data);
    AddObject(annotation);
    owner->AddNestedID(annotation->GetID());
    return annotation;
}

CLQDIMObjectBase* CLQGraphicObjectManager::CreateDIMObject(const CLQGUID& kind)
{
    return LQF_CreateDIMObject(kind, this);
}

CLQChartObjectBase* CLQGraphicObjectManager::CreateChartObject(const CLQGUID& kind)
{
    return LQF_CreateChartObject(kind, this);
}

CLQDIMObjectBase* CLQGraphicObjectManager::GetDIMObject(CLQGraphicObjectBase* object)
{
    if (!object || !LQF_IsDIMKind(object->GetShape()))
        return nullptr;
    return dynamic_cast<CLQDIMObjectBase*>(object);
}

CLQChartObjectBase* CLQGraphicObjectManager::GetChartObject(CLQGraphicObjectBase* object)
{
    return object && LQF_IsChartKind(object->GetShape()) ? dynamic_cast<CLQChartObjectBase*>(object)
                                                         : nullptr;
}

// ---- interactive creation --------------------------------------------------------------------------

CLQGUID CLQGraphicObjectManager::GetCreatingGraphicObjectShape() const
{
    return m_creating ? m_creating->GetShape() : CLQGUID();
}

CLQGraphicObjectBase* CLQGraphicObjectManager::SetCreatingGraphicObjectShape(const CLQGUID& kindRef)
{
    // Copied because the reference may belong to the object that CancelCreatingObject destroys
    // next.
    const CLQGUID kind = kindRef;
    CancelCreatingObject();
    m_state = LQGOM_STATE_CREATING;
    // If the kind is unknown the state stays at creating with no object, which is why the mouse
    // code tests m_creating.
    m_creating = CreateObject(kind);
    if (!m_creating)
        return nullptr;
    CLQGraphicObjectBase* object = m_creating;
    if (CLQGraphicObjectBaseProperty* property = GetObjectDefaultProperty(kind))
        object->SetObjectProperty(property);
    object->SetFinished(0);
    object->OnPreCreate();
    CLQGraphicObjectPtrArray objects;
    objects.Add(object);
    NotifyObjects(LQGOM_CREATING, objects, 0, true);
    // Reads the member again: a receiver may have cancelled or replaced the object during the
    // message.
    return m_creating;
}

void CLQGraphicObjectManager::FinishCreatingObject(CLQGraphicObjectBase* object)
{
    if (!object)
        return;
    // Cleared before anything else, since SetCreatingGraphicObjectShape below cancels and deletes
    // whatever m_creating still holds.
    if (m_creating == object)
        m_creating = nullptr;
    // The kind is kept because a refused object is gone when the next one is started.
    const CLQGUID kind = object->GetShape();
    if (object->OnCreate()) {
        AddObject(object);
        CLQGraphicObjectPtrArray objects;
        objects.Add(object);
        NotifyObjects(LQGOM_CREATED, objects, 0, false);
    } else {
        // Refused as file reading and paste refuse it: the object is dropped, not listed.
        ScopedPaintLock lock(*this);
        DestroyObject(object);
    }
    // Either the mouse goes back to selecting or a new object of the same kind is started, so
    // several can be drawn in a row.
    if (m_selectionAfterCreating)
        m_state = LQGOM_STATE_SELECT_EDIT;
    else
        SetCreatingGraphicObjectShape(kind);
    Release();
    InvalidateWhenShown();
    m_modified = 1;
}

void CLQGraphicObjectManager::CancelCreatingObject()
{
    CLQGraphicObjectBase* object = m_creating;
    if (!object)
        return;
    m_state = LQGOM_STATE_NONE;
    Release();
    // Taken out first, so a receiver that cancels or starts again never sees it twice.
    m_creating = nullptr;
    CLQGraphicObjectPtrArray objects;
    objects.Add(object);
    // The receiver sees the object while it is intact; it is torn down only afterwards, and the
    // pointer must not be kept.
    NotifyObjects(LQGOM_CREATE_CANCELLED, objects, 0, true);
    ScopedPaintLock lock(*this);
    object->RemoveAll();
    delete object;
}

void CLQGraphicObjectManager::AddObject(CLQGraphicObjectBase* object)
{
    if (!object)
        return;
    ScopedPaintLock lock(*this);
    // Neither notifies nor sets m_modified; callers that need that do it themselves.
    m_objects.Add(object);
}

CLQGraphicObjectBase* CLQGraphicObjectManager::FindObject(const CLQGUID& id)
{
    return findById(m_objects, id);
}

int CLQGraphicObjectManager::GetObjectCount(int all)
{
    if (all)
        return static_cast<int>(m_objects.GetCount());
    int count = 0;
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        if (m_objects[i] && m_objects[i]->IsFinished())
            ++count;
    return count;
}

CLQGraphicObjectBase* CLQGraphicObjectManager::GetSelectedObject(int index)
{
    if (index < 0 || index >= m_selectedObjects.GetCount())
        return nullptr;
    return m_selectedObjects[index];
}

// ---- selection -------------------------------------------------------------------------------------

int CLQGraphicObjectManager::IsSelectedHere(CLQGraphicObjectBase* object) const
{
    return indexOf(m_selectedObjects, object) >= 0;
}

int CLQGraphicObjectManager::GetObjectsInArea(LQRectF rect, CLQGraphicObjectPtrArray& objects,
                                              int selectedOnly)
{
    const CLQGraphicObjectPtrArray& from = selectedOnly ? m_selectedObjects : m_objects;
    // From the end, because later objects are painted on top: the first entry is the topmost hit.
    // Hits are appended, so the count returned includes entries the caller passed in.
    for (INT_PTR i = from.GetCount() - 1; i >= 0; --i)
        if (from[i] && from[i]->HitTest(rect))
            objects.Add(from[i]);
    return static_cast<int>(objects.GetCount());
}

int CLQGraphicObjectManager::SelectObjects(LQRectF rect, int unselectFirst, int stopAtFirst)
{
    if (unselectFirst)
        UnSelectObjects();
    // A band may select many thousands: membership is looked up, not searched.
    std::unordered_set<const CLQGraphicObjectBase*> selected;
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        selected.insert(m_selectedObjects[i]);
    CLQGraphicObjectPtrArray nested;
    for (INT_PTR i = m_objects.GetCount() - 1; i >= 0; --i) {
        CLQGraphicObjectBase* object = m_objects[i];
        if (!object || !object->HitTest(rect))
            continue;
        // Top-level hits are selected at once and nested ones set aside. With stopAtFirst the scan
        // ends at the topmost top-level hit, also when that one was selected already.
        if (object->GetParentID() == CLQGUID()) {
            if (selected.insert(object).second) {
                m_selectedObjects.Add(object);
                object->SetSelected(1);
            }
            if (stopAtFirst)
                break;
        } else {
            nested.Add(object);
        }
    }
    for (INT_PTR i = 0; i < nested.GetCount(); ++i)
        if (nested[i]->HitTest(rect) && selected.insert(nested[i]).second)
            m_selectedObjects.Add(nested[i]);
    NotifySelectedObjects(LQGOM_SELECTED);
    return GetSelectedObjectCount();
}

void CLQGraphicObjectManager::SelectObject(CLQGraphicObjectBase* object)
{
    // Sends no message; callers that want LQGOM_SELECTED reported send it once they have added
    // everything.
    if (!object || IsSelectedHere(object))
        return;
    object->SetSelected(1);
    m_selectedObjects.Add(object);
    InvalidateWhenShown();
}

void CLQGraphicObjectManager::SelectObjects(const CLQGUIDArray& ids)
{
    // Replaces the selection without messages. Unknown and repeated IDs are skipped.
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        if (m_selectedObjects[i])
            m_selectedObjects[i]->SetSelected(0);
    m_selectedObjects.RemoveAll();
    for (int i = 0; i < ids.GetCount(); ++i)
        if (CLQGraphicObjectBase* object = findById(m_objects, ids[i]); object && !IsSelectedHere(object)) {
            object->SetSelected(1);
            m_selectedObjects.Add(object);
        }
    InvalidateWhenShown();
}

void CLQGraphicObjectManager::UnSelectObject(CLQGraphicObjectBase* object)
{
    if (!object || !IsSelectedHere(object))
        return;
    object->SetSelected(0);
    removeFrom(m_selectedObjects, object);
    InvalidateWhenShown();
    CLQGraphicObjectPtrArray objects;
    objects.Add(object);
    NotifyObjects(LQGOM_UNSELECTED, objects, 0, true);
}

void CLQGraphicObjectManager::UnSelectObjects()
{
    if (m_selectedObjects.GetCount() == 0)
        return;
    // The copy is what the receiver gets, since the selection is already empty when the single
    // message goes out.
    CLQGraphicObjectPtrArray objects = m_selectedObjects;
    for (INT_PTR i = m_selectedObjects.GetCount() - 1; i >= 0; --i) {
        if (m_selectedObjects[i])
            m_selectedObjects[i]->SetSelected(0);
        m_selectedObjects.RemoveAt(i);
    }
    NotifyObjects(LQGOM_UNSELECTED, objects, 0, false);
    InvalidateWhenShown();
}

void CLQGraphicObjectManager::ToggleSelection(CLQGraphicObjectBase* object)
{
    if (IsSelectedHere(object)) {
        UnSelectObject(object);
    } else {
        SelectObject(object);
        // UnSelectObject reports itself and SelectObject does not, hence a message in this branch
        // only.
        NotifySelectedObjects(LQGOM_SELECTED);
    }
}

void CLQGraphicObjectManager::ToggleOverlappedObjectSelectState(int index)
{
    if (index < 0 || index >= m_overlappedObjects.GetCount())
        return;
    CLQGraphicObjectBase* object = m_overlappedObjects[index];
    m_overlappedObjects.RemoveAll();
    if (object)
        ToggleSelection(object);
}

void CLQGraphicObjectManager::ToggleOverlappedObjectSelectState(CLQGraphicObjectBase* object)
{
    if (!object)
        return;
    m_overlappedObjects.RemoveAll();
    ToggleSelection(object);
}

int CLQGraphicObjectManager::HitTestSelectedObjects(LQRectF rect)
{
    const LQPointF centre(rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f);
    for (INT_PTR i = m_selectedObjects.GetCount() - 1; i >= 0; --i) {
        CLQGraphicObjectBase* object = m_selectedObjects[i];
        // Handles are tested at the centre of the area and the figure against all of it; a handle
        // may lie outside the figure, so either is enough.
        if (object && (object->GetControlHandle(centre) >= 0 || object->HitTest(rect)))
            return 1;
    }
    return 0;
}

void CLQGraphicObjectManager::MoveObjects(LQPointF offset)
{
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        if (m_selectedObjects[i])
            m_selectedObjects[i]->MoveOffset(offset);
    RepaintCanvas();
}

// ---- notifications ---------------------------------------------------------------------------------

LRESULT CLQGraphicObjectManager::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_receiveWnd)
        return 0;
    // Receivers run under the lock and may call back into the manager: the lock is re-entrant.
    ScopedPaintLock lock(*this);
    return m_receiveWnd->SendMessage(message, wParam, lParam);
}

void CLQGraphicObjectManager::NotifyObjects(UINT message, const CLQGraphicObjectPtrArray& objects,
                                            LPARAM lParam, bool needHandle)
{
    if (m_quiet || !m_receiveWnd || (needHandle && !m_receiveWnd->GetSafeHwnd()))
        return;
    // The receiver gets a copy that lives only for this call, so selecting or deleting in response
    // cannot disturb the list being sent.
    CLQGraphicObjectPtrArray temporary = objects;
    SendMessage(message, reinterpret_cast<WPARAM>(&temporary), lParam);
}

void CLQGraphicObjectManager::NotifySelectedObjects(UINT message)
{
    if (m_quiet || !m_displayWnd || m_selectedObjects.GetCount() == 0 || !m_receiveWnd ||
        !m_receiveWnd->GetSafeHwnd())
        return;
    // Objects get their own callbacks before the receiver hears of the move, and only the end of a
    // move marks the drawing as modified.
    if (message == LQGOM_MOVING) {
        for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
            if (m_selectedObjects[i])
                m_selectedObjects[i]->OnPrePosChange();
    } else if (message == LQGOM_MOVED) {
        for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i) {
            CLQGraphicObjectBase* object = m_selectedObjects[i];
            LQRectF r;
            if (object && object->GetBoundRect(r, 0)) {
                const LQRect bounds(r);
                object->OnPosChanged(bounds);
                object->OnSize(bounds.Width, bounds.Height);
            }
        }
        m_modified = 1;
    }
    NotifyObjects(message, m_selectedObjects, 0, true);
    RepaintCanvas();
}

// ---- mouse -----------------------------------------------------------------------------------------

float CLQGraphicObjectManager::DisplayScale() const { return m_displayWnd ? m_displayWnd->GetScale() : 1.0f; }

LQRectF CLQGraphicObjectManager::HitRect(const LQPointF& point) const
{
    const float s = DisplayScale();
    // The point is scaled before the margin is applied, so the target stays 10 by 10 on the
    // display at any zoom: (30,20) at scale 2 gives a box at (55,35).
    return LQRectF(point.X * s - 5.0f, point.Y * s - 5.0f, 10.0f, 10.0f);
}

void CLQGraphicObjectManager::Capture()
{
    if (m_displayWnd && m_displayWnd->GetSafeHwnd())
        m_displayWnd->SetCapture();
}

void CLQGraphicObjectManager::Release()
{
    if (m_displayWnd && CWnd::GetCapture() == m_displayWnd)
        CWnd::ReleaseCapture();
}

void CLQGraphicObjectManager::InvalidateWhenShown()
{
    if (m_show && m_displayWnd && m_displayWnd->GetSafeHwnd())
        m_displayWnd->InvalidateRect(nullptr, FALSE);
}

void CLQGraphicObjectManager::RepaintCanvas() { InvalidateWhenShown(); }

void CLQGraphicObjectManager::OnLButtonDown(UINT flags, const LQPointF& point)
{
    if (m_state == LQGOM_STATE_CREATING) {
        Capture();
        m_lastPoint = point;
        if (CLQGraphicObjectBase* object = m_creating) {
            object->AddPoint(point);
            InvalidateWhenShown();
            if (object->IsFinished())
                FinishCreatingObject(object);
        }
    } else if (m_state == LQGOM_STATE_SELECT_EDIT) {
        OnLButtonDownSelect(flags, point);
    } else {
        Capture();
    }
}

void CLQGraphicObjectManager::OnLButtonDownSelect(UINT flags, const LQPointF& point)
{
    Capture();
    m_lastPoint = point;
    // The handle index is shared by all objects, so one left from an earlier drag must be cleared
    // before the hit test.
    CLQGraphicObjectBase::SetSelectedControlHandle(-1);
    m_rubberBand = 0;
    // A new drag: a flag left over from one released with Ctrl must not give this one a stray 0x606.
    g_movingNotified = 0;
    const LQRectF hit = HitRect(point);
    // A press on something already selected keeps the selection, so several objects can be dragged
    // together.
    if (HitTestSelectedObjects(hit))
        return;
    // Without Ctrl the press selects the topmost hit. If nothing is hit, the old selection has
    // been cleared all the same and a rubber band starts below.
    if (m_useControlKey && !(flags & MK_CONTROL) && SelectObjects(hit, 1, 1) > 0) {
        RepaintCanvas();
        return;
    }
    CLQGraphicObjectPtrArray under;
    // With Ctrl down over an unselected object nothing happens yet; the button release toggles it.
    if (GetObjectsInArea(hit, under, 0) == 0) {
        m_rubberBand = 1;
        m_pressPoint = m_lastPoint = m_trackerStart = m_trackerEnd = point;
    }
}

void CLQGraphicObjectManager::OnMouseMove(UINT flags, const LQPointF& point)
{
    if (m_state == LQGOM_STATE_CREATING) {
        CLQGraphicObjectBase* object = m_creating;
        if (!object)
            return;
        if ((flags & MK_LBUTTON) && object->DoDragAddPoint() == 1)
            object->AddPoint(point);
        // A handle picked by the object itself, such as the trailing point of a three-point
        // circle, wins over the one under the cursor.
        int handle = CLQGraphicObjectBase::GetSelectedControlHandle();
        if (handle < 0) {
            const float s = DisplayScale();
            handle = object->GetControlHandle(LQPointF(point.X * s, point.Y * s));
        }
        if (handle >= 0) {
            object->MoveControlHandleOffset(handle,
                                            LQPointF(point.X - m_lastPoint.X, point.Y - m_lastPoint.Y));
            RepaintCanvas();
        }
        // Offsets are taken from the previous position, so it has to be moved on after each step.
        m_lastPoint = point;
    } else if (m_state == LQGOM_STATE_SELECT_EDIT && (flags & MK_LBUTTON)) {
        OnMouseMoveSelect(flags, point);
    }
}

void CLQGraphicObjectManager::OnMouseMoveSelect(UINT, const LQPointF& point)
{
    if (m_rubberBand) {
        m_lastPoint = m_trackerEnd = point;
        RepaintCanvas();
        return;
    }
    if (m_selectedObjects.GetCount() == 0)
        return;
    const LQPointF offset(point.X - m_lastPoint.X, point.Y - m_lastPoint.Y);
    const int handle = CLQGraphicObjectBase::GetSelectedControlHandle();
    // A handle is dragged only when one object is selected; otherwise all selected objects that
    // are not fixed move by the same offset.
    if (m_selectedObjects.GetCount() == 1 && handle >= 0) {
        CLQGraphicObjectBase* object = m_selectedObjects[0];
        if (!object || isFixed(object))
            return;
        object->MoveControlHandleOffset(handle, offset);
    } else {
        for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
            if (m_selectedObjects[i] && !isFixed(m_selectedObjects[i]))
                m_selectedObjects[i]->MoveOffset(offset);
        InvalidateWhenShown();
    }
    RepaintCanvas();
    if (!g_movingNotified) {
        g_movingNotified = 1;
        NotifySelectedObjects(LQGOM_MOVING);
    }
    m_lastPoint = point;
}

void CLQGraphicObjectManager::OnLButtonUp(UINT flags, const LQPointF& point)
{
    // While creating, the capture is kept between clicks; finishing or cancelling gives it back.
    if (m_state == LQGOM_STATE_SELECT_EDIT) {
        OnLButtonUpSelect(flags, point);
    } else if (m_state != LQGOM_STATE_CREATING) {
        Release();
    }
}

void CLQGraphicObjectManager::OnLButtonUpSelect(UINT flags, const LQPointF& point)
{
    Release();
    const bool replacing = m_useControlKey && !(flags & MK_CONTROL);
    if (m_rubberBand) {
        const float s = DisplayScale();
        LQRectF band = spanned(m_pressPoint, m_lastPoint);
        // Scaled and widened by 5 on each side like a click: a band from (10,10) to (60,40) at
        // scale 2 becomes (15,15) sized 110 by 70.
        band = LQRectF(band.X * s - 5.0f, band.Y * s - 5.0f, band.Width * s + 10.0f, band.Height * s + 10.0f);
        m_rubberBand = 0;
        if (replacing) {
            SelectObjects(band, 1, 0);
        } else {
            CLQGraphicObjectPtrArray collected;
            GetObjectsInArea(band, collected, 0);
            // With Ctrl, a band that touches the selection removes the selected hits, and the
            // remaining hits are then added, so it toggles.
            if (HitTestSelectedObjects(band)) {
                for (INT_PTR i = collected.GetCount() - 1; i >= 0; --i)
                    if (IsSelectedHere(collected[i])) {
                        CLQGraphicObjectBase* object = collected[i];
                        collected.RemoveAt(i);
                        UnSelectObject(object);
                    }
            }
            for (INT_PTR i = 0; i < collected.GetCount(); ++i)
                SelectObject(collected[i]);
            NotifySelectedObjects(LQGOM_SELECTED);
        }
        InvalidateWhenShown();
        return;
    }
    if (replacing) {
        // A plain release matters only after a real drag; a simple click was dealt with on the
        // press.
        if (g_movingNotified) {
            NotifySelectedObjects(LQGOM_MOVED);
            g_movingNotified = 0;
        }
        return;
    }
    m_overlappedObjects.RemoveAll();
    GetObjectsInArea(HitRect(point), m_overlappedObjects, 0);
    // One hit is toggled at once. Several stay in m_overlappedObjects, where
    // ToggleOverlappedObjectSelectState picks one later, and the receiver is told only if both
    // menu flags are set.
    if (m_overlappedObjects.GetCount() > 1) {
        if (m_useOverlappedMenu[0] && m_useOverlappedMenu[1] && m_displayWnd)
            NotifyObjects(LQGOM_OVERLAPPED, m_overlappedObjects, 0, false);
    } else if (m_overlappedObjects.GetCount() == 1) {
        ToggleSelection(m_overlappedObjects[0]);
    }
}

void CLQGraphicObjectManager::OnRButtonDown(UINT flags, const LQPointF& point)
{
    if (m_state != LQGOM_STATE_CREATING || !m_creating)
        return;
    CLQGraphicObjectBase* object = m_creating;
    object->OnRButtonDown(flags, point);
    // The object's own handler may have finished, cancelled or replaced it, so the pointer is used
    // again only if it is still current.
    if (m_state != LQGOM_STATE_CREATING || m_creating != object)
        return;
    // A right click ends a finished object, takes one point back from one that collects points
    // while dragging and has at least two, and cancels otherwise.
    if (object->IsFinished())
        FinishCreatingObject(object);
    else if (object->DoDragAddPoint() == 1 && object->GetPointCount() >= 2)
        object->DeletePoint(object->GetPointCount() - 1);
    else
        CancelCreatingObject();
}

void CLQGraphicObjectManager::OnRButtonUp(UINT, const LQPointF&) {}
void CLQGraphicObjectManager::OnContextMenu(CWnd*, const LQPointF&) {}
void CLQGraphicObjectManager::OnSize(UINT, int, int) {}

void CLQGraphicObjectManager::OnLButtonDblClk(UINT flags, const LQPointF& point)
{
    if (m_selectedObjects.GetCount() == 1 && m_selectedObjects[0])
        m_selectedObjects[0]->OnLButtonDblClk(flags, point);
}

// ---- keys, focus, cursor ---------------------------------------------------------------------------

void CLQGraphicObjectManager::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A key may delete objects: each one is asked only while it is still selected.
    const CLQGraphicObjectPtrArray objects = m_selectedObjects;
    for (INT_PTR i = 0; i < objects.GetCount(); ++i)
        if (objects[i] && IsSelectedHere(objects[i]))
            objects[i]->OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLQGraphicObjectManager::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const CLQGraphicObjectPtrArray objects = m_selectedObjects;
    for (INT_PTR i = 0; i < objects.GetCount(); ++i)
        if (objects[i] && IsSelectedHere(objects[i]))
            objects[i]->OnKeyUp(nChar, nRepCnt, nFlags);
}

void CLQGraphicObjectManager::OnKillFocus(CWnd*)
{
    if (m_displayWnd && CWnd::GetCapture() == m_displayWnd) {
        CWnd::ReleaseCapture();
        m_pressPoint = m_lastPoint = LQPointF(0.0f, 0.0f);
    }
}

int CLQGraphicObjectManager::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_useControlHandle || !m_displayWnd)
        return 0;
    const LQPoint cursor = m_displayWnd->GetCursorPos(1);
    const LQPointF point(static_cast<float>(cursor.X), static_cast<float>(cursor.Y));
    // The first selected object that accepts the position decides; during creation the answer is 1
    // whatever the object says.
    if (m_state & LQGOM_STATE_SELECT_EDIT)
        for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
            if (m_selectedObjects[i] && m_selectedObjects[i]->OnSetCursor(point))
                return 1;
    if ((m_state & LQGOM_STATE_CREATING) && m_creating) {
        m_creating->OnSetCursor(point);
        return 1;
    }
    return 0;
}

// ---- drawing ---------------------------------------------------------------------------------------

void CLQGraphicObjectManager::LockPaint(int lock)
{
    if (m_displayWnd)
        m_displayWnd->LockPaint(lock);
}

void CLQGraphicObjectManager::PrepareDrawPath()
{
    // Needed after each change of the display scale, because the shapes build their paths for it.
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        if (m_objects[i])
            m_objects[i]->PrepareDrawPath();
    if (m_creating)
        m_creating->PrepareDrawPath();
}

void CLQGraphicObjectManager::Draw(Gdiplus::Graphics& graphics, float scale)
{
    if (!m_show)
        return;
    graphics.SetSmoothingMode(m_displayQualityHigh ? Gdiplus::SmoothingModeHighQuality
                                                   : Gdiplus::SmoothingModeNone);
    // -1 stands for the window's own scale; other values are used as they are, for example by the
    // canvas export.
    if (scale == -1.0f)
        scale = DisplayScale();
    // Painting in list order puts later objects on top; handles and the band follow, and the
    // object being created comes last.
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        if (m_objects[i] && isDrawn(m_objects[i]))
            m_objects[i]->Draw(graphics, scale);
    if (m_state == LQGOM_STATE_SELECT_EDIT) {
        if (m_useControlHandle)
            for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
                if (m_selectedObjects[i])
                    m_selectedObjects[i]->DrawControlHandle(graphics, scale);
        if (m_rubberBand && m_useSelectionTracker && m_trackerPen) {
            const float s = DisplayScale();
            const LQRectF band = spanned(m_pressPoint, m_lastPoint);
            graphics.DrawRectangle(m_trackerPen,
                                   Gdiplus::RectF(band.X * s, band.Y * s, band.Width * s, band.Height * s));
        }
    }
    if (m_creating && isDrawn(m_creating))
        m_creating->Draw(graphics, scale);
}

LQSize CLQGraphicObjectManager::GetCanvasSize() const
{
    return m_displayWnd ? m_displayWnd->GetCanvasSize() : LQSize(0, 0);
}

// ---- canvas ----------------------------------------------------------------------------------------

int CLQGraphicObjectManager::GetBoundOfAllObject(LQRectF& bound)
{
    // Hidden counts as success and leaves bound untouched, whereas 0 means that no object has
    // bounds.
    if (!m_show)
        return 1;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i) {
        LQRectF r;
        if (!m_objects[i] || !m_objects[i]->GetBoundRect(r, 0))
            continue;
        if (!any) {
            // The first rectangle seeds the box; starting from zeros would pull the origin into
            // it.
            x0 = r.X, y0 = r.Y, x1 = r.X + r.Width, y1 = r.Y + r.Height;
            any = true;
        } else {
            x0 = std::min(x0, r.X), y0 = std::min(y0, r.Y);
            x1 = std::max(x1, r.X + r.Width), y1 = std::max(y1, r.Y + r.Height);
        }
    }
    if (!any)
        return 0;
    bound = LQRectF(x0, y0, x1 - x0, y1 - y0);
    return 1;
}

int CLQGraphicObjectManager::GetCanvasImage(CLQImage& image, LQSizeF size)
{
    if (!m_show)
        return 1;
    if (!m_displayWnd)
        return 0;
    ScopedPaintLock lock(*this);
    LQRectF bounds;
    if (!GetBoundOfAllObject(bounds))
        return 0;
    float target = 1000.0f;
    // The smaller side limits the longest side of the drawing. If only one side is given, the
    // other is 0 and the call fails below.
    if (size.Width != 0.0f || size.Height != 0.0f)
        target = std::trunc(std::min(size.Width, size.Height));
    const float longest = std::max(bounds.Width, bounds.Height);
    if (!(longest > 0.0f) || !(target > 0.0f))
        return 0;
    const float c = target / longest;
    // The extra 10 leaves a margin of 5 on each side: bounds of 400 by 200 with the default 1000
    // give c 2.5 and an image of 1010 by 510.
    const double w = std::floor(static_cast<double>(bounds.Width) * c + 10.0);
    const double h = std::floor(static_cast<double>(bounds.Height) * c + 10.0);
    // Checked in double before the conversion to int, where a huge value would overflow; the
    // negated form refuses NaN too.
    if (!(w * h * 4.0 <= static_cast<double>(GDI_MAX_BITMAP_BYTES)))
        return 0;
    const int width = static_cast<int>(w), height = static_cast<int>(h);

    void* bits = nullptr;
    HBITMAP section = newSection(width, height, bits);
    if (!section)
        return 0;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::memset(bits, 0xFF, rowBytes * static_cast<std::size_t>(height));
    HDC dc = ::CreateCompatibleDC(nullptr);
    // The old bitmap has to be selected back before the section is deleted, as GDI requires.
    HGDIOBJ old = ::SelectObject(dc, section);
    const float oldScale = m_displayWnd->GetScale();
    // The shapes read their scale from the window, so it is changed for the export and the paths
    // are built again, here and after it is restored. The paint lock keeps this from showing.
    m_displayWnd->SetScale(c);
    PrepareDrawPath();
    {
        // The inner scope ends the Graphics before the device context it draws on is deleted.
        Gdiplus::Graphics graphics(dc);
        // Moves the top left corner of the bounds to (5,5), matching the margin added to the size.
        if (QPainter* painter = graphics.Painter())
            painter->translate(5.0 - bounds.X * c, 5.0 - bounds.Y * c);
        Draw(graphics, c);
    }
    m_displayWnd->SetScale(oldScale);
    PrepareDrawPath();
    ::SelectObject(dc, old);
    ::DeleteDC(dc);

    int result = 0;
    if (image.Create(155, width, height, 0)) {
        // Copied row by row through GetLine, so the image's own row order and spacing do not
        // matter.
        for (int i = 0; i < height; ++i)
            std::memcpy(image.GetLine(i), static_cast<const BYTE*>(bits) + rowBytes * i, rowBytes);
        result = 1;
    }
    ::DeleteObject(section);
    return result;
}

int CLQGraphicObjectManager::GetCanvasHBITMAP(HBITMAP& bitmap, LQSizeF size)
{
    CLQImage image;
    // A hidden manager makes GetCanvasImage succeed with an untouched image; the size test catches
    // that.
    if (!GetCanvasImage(image, size) || image.Width() <= 0 || image.Height() <= 0)
        return 0;
    void* bits = nullptr;
    HBITMAP section = newSection(image.Width(), image.Height(), bits);
    if (!section)
        return 0;
    const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 4;
    for (int i = 0; i < image.Height(); ++i)
        std::memcpy(static_cast<BYTE*>(bits) + rowBytes * i, image.GetLine(i), rowBytes);
    // From here the caller owns the bitmap and must delete it; on failure the argument is not
    // written.
    bitmap = section;
    return 1;
}

// ---- nesting and copying ---------------------------------------------------------------------------

void CLQGraphicObjectManager::CollectNestedObjects()
{
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        CollectNestedObjects(m_objects[i]);
}

void CLQGraphicObjectManager::CollectNestedObjects(CLQGraphicObjectBase* object)
{
    if (!object)
        return;
    CLQGraphicObjectPtrArray& nested = object->GetNestedObjects();
    // Rebuilt from the IDs each time, so the pointers lead to objects of this manager; IDs without
    // a listed object, or whose object CanNest refuses, are skipped.
    nested.RemoveAll();
    const CLQGUIDArray& ids = object->GetNestedIDs();
    for (int i = 0; i < ids.GetCount(); ++i)
        if (CLQGraphicObjectBase* candidate = findById(m_objects, ids[i]);
            candidate && object->CanNest(candidate))
            nested.Add(candidate);
}

CLQGraphicObjectManager& CLQGraphicObjectManager::operator=(CLQGraphicObjectManager& other)
{
    if (this == &other)
        return *this;
    // Clears the display window as well, and leaves externally deleted objects in the list.
    RemoveAll();
    {
        ScopedPaintLock lock(*this);
        for (INT_PTR i = 0; i < other.m_objects.GetCount(); ++i) {
            CLQGraphicObjectBase* source = other.m_objects[i];
            if (!source || !source->IsFinished())
                continue;
            if (CLQGraphicObjectBase* clone = source->GetClone()) {
                clone->SetGraphicManager(this);
                m_objects.Add(clone);
            }
        }
    }
    // The selection is matched by ID, which counts on a clone keeping the ID of its source.
    for (INT_PTR i = 0; i < other.m_selectedObjects.GetCount(); ++i)
        if (CLQGraphicObjectBase* source = other.m_selectedObjects[i]; source && source->IsFinished())
            SelectObject(findById(m_objects, source->GetID()));
    CollectNestedObjects();
    return *this;
}

int CLQGraphicObjectManager::CloneObjects(CLQGraphicObjectManager* target)
{
    if (!target)
        return 0;
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i) {
        CLQGraphicObjectBase* source = m_objects[i];
        // Nested objects are skipped here and cloned with their parent below, one level deep.
        if (!source || source->GetParentID() != CLQGUID())
            continue;
        CLQGraphicObjectBase* clone = source->GetClone();
        if (!clone)
            continue;
        clone->SetGraphicManager(target);
        target->AddObject(clone);
        const CLQGraphicObjectPtrArray& nested = source->GetNestedObjects();
        for (INT_PTR k = 0; k < nested.GetCount(); ++k) {
            CLQGraphicObjectBase* nestedClone = nested[k] ? nested[k]->GetClone() : nullptr;
            if (!nestedClone)
                continue;
            nestedClone->SetGraphicManager(target);
            target->AddObject(nestedClone);
            // Links the clone to the cloned parent by ID before CollectNestedObjects turns the IDs
            // into pointers.
            nestedClone->SetParentID(clone->GetID());
            // A clone may carry its nested IDs already.
            if (clone->GetNestedIDs().Find(nestedClone->GetID()) < 0)
                clone->GetNestedIDs().Add(nestedClone->GetID());
        }
        target->CollectNestedObjects(clone);
    }
    // Looks at the target as a whole, so it is 1 also when the objects were there before.
    return target->GetObjectCount(1) > 0 ? 1 : 0;
}

// ---- programmatic insertion ------------------------------------------------------------------------

namespace {

// Adds a finished object the way creation does, without notifications; 1 when it was kept.
int insertFinished(CLQGraphicObjectManager& manager, CLQGraphicObjectBase* object)
{
    object->SetFinished(1);
    object->PrepareDrawPath();
    // An externally deleted object is listed even when OnCreate refuses it, since freeing it here
    // is not the manager's business.
    if (object->OnCreate() || object->IsExternalDelete()) {
        manager.AddObject(object);
        return 1;
    }
    object->OnDestroy();
    delete object;
    return 0;
}

void applyLine(CLQGraphicObjectBase* object, COLORREF color, float weight, BYTE alpha)
{
    if (CLQGraphicObjectBaseProperty* property = object->GetObjectProperty()) {
        property->SetLineColor(static_cast<DWORD>(color));
        property->SetLineWeight(weight);
        property->SetLineTransparent(alpha);
    }
}

} // namespace

int CLQGraphicObjectManager::InsertCreatingTextBoxObject(CString& text)
{
    CLQGraphicObjectBase* object = CreateObject(LQGUID_GRAPHIC_TEXTBOX);
    if (!object) {
        m_bClipboardPasteMode = 0;
        return 0;
    }
    if (!LQF_PrepareInsertedTextBox(*object, GetObjectDefaultProperty(LQGUID_GRAPHIC_TEXTBOX), text)) {
        // A class answering the kind that is no text box cannot take the text.
        object->OnDestroy();
        delete object;
        m_bClipboardPasteMode = 0;
        return 0;
    }
    return insertFinished(*this, object);
}

int CLQGraphicObjectManager::InsertCreatingCircle(CRect rect, COLORREF color, float weight, BYTE alpha)
{
    CLQGraphicObjectBase* object = CreateObject(LQGUID_GRAPHIC_CIRCLE);
    if (!object)
        return 0;
    if (CLQGraphicObjectBaseProperty* property = GetObjectDefaultProperty(LQGUID_GRAPHIC_CIRCLE))
        object->SetObjectProperty(property);
    // Applied after the default property, which would otherwise replace the colour, weight and
    // transparency just set.
    applyLine(object, color, weight, alpha);
    // The two points are the middles of the left and right sides: left 10, top 20, right 50,
    // bottom 41 give (10,30) and (50,30).
    const int y = rect.top + (rect.bottom - rect.top) / 2;
    object->AddPoint_Manual(LQPointF(static_cast<float>(rect.left), static_cast<float>(y)));
    object->AddPoint_Manual(LQPointF(static_cast<float>(rect.right), static_cast<float>(y)));
    return insertFinished(*this, object);
}

int CLQGraphicObjectManager::InsertCreatingEllipse(LQPointF* points, COLORREF color, float weight, BYTE alpha)
{
    if (!points)
        return 0;
    CLQGraphicObjectBase* object = CreateObject(LQGUID_GRAPHIC_ELLIPSE);
    if (!object)
        return 0;
    if (CLQGraphicObjectBaseProperty* property = GetObjectDefaultProperty(LQGUID_GRAPHIC_ELLIPSE))
        object->SetObjectProperty(property);
    applyLine(object, color, weight, alpha);
    // The array must hold six points in the ellipse's own order: two axis ends, then the four
    // corners.
    for (int i = 0; i < 6; ++i)
        object->AddPoint_Manual(points[i]);
    return insertFinished(*this, object);
}
