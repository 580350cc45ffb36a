#pragma once
// The overlay objects of one display window: creation by kind and with the mouse, selection (click,
// rubber band, Ctrl toggles), moving, reshaping, deletion and drawing, with a notification to the
// receive window after every change (LQGraphicObjectManagerMessages.h). The display window hands it
// mouse, key, cursor and focus events in image pixels and calls Draw when it paints; engine managers
// derive from it and append their virtual operations after these.
//
// Ownership: the manager owns every listed object except the external-delete ones, and the object
// under creation; the selected and overlapped lists never own. The destructor frees neither: owners
// call RemoveAll, DeleteAllObjects or RemoveExternalAll first.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQGraphicObjectPtrArray.h>
#include <lqdisplay/LQGraphicObjectManagerState.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQSizeF.h>

#include <gdi/Bitmap.h>

#include <lqdata/LQSize.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <win32/Types.h>

#include <cstddef>

namespace Gdiplus {
class Graphics;
class Pen;
} // namespace Gdiplus
class CLQArchiveElement;
class CLQChartObjectBase;
class CLQDIMBaseData;
class CLQDIMObjectBase;
class CLQDisplayWnd;
class CLQGraphicObjectBaseProperty;
class CLQGUIDArray;
class CWnd;

class LQDISPLAY_EXPORT CLQGraphicObjectManager
{
public:
    CLQGraphicObjectManager();
    virtual ~CLQGraphicObjectManager();
    CLQGraphicObjectManager(const CLQGraphicObjectManager&) = delete;

protected:
    virtual void Initialize();

public:
    virtual void RemoveAll();
    virtual void RemoveExternalAll();
    virtual void SetShow(int show);
    virtual int IsShow();
    virtual void SetModified(int modified);
    virtual int IsModified();
    virtual CLQGraphicObjectBaseProperty* GetObjectDefaultProperty(const CLQGUID& kind);
    virtual CLQGraphicObjectBase* CreateObject(const CLQGUID& kind);
    virtual CLQDIMObjectBase* CreateDIMObject(CLQGraphicObjectBase* parent, const CLQGUID& kind,
                                              CLQDIMBaseData& data);
    virtual CLQDIMObjectBase* CreateDIMObject(const CLQGUID& kind);
    virtual CLQChartObjectBase* CreateChartObject(const CLQGUID& kind);
    virtual CLQDIMObjectBase* GetDIMObject(CLQGraphicObjectBase* object);
    virtual CLQChartObjectBase* GetChartObject(CLQGraphicObjectBase* object);
    // Appends the objects hit by rect (canvas pixels), last to first; the count of the array.
    virtual int GetObjectsInArea(LQRectF rect, CLQGraphicObjectPtrArray& objects, int selectedOnly);
    virtual int GetBoundOfAllObject(LQRectF& bound);
    virtual int GetCanvasImage(CLQImage& image, LQSizeF size);
    virtual int GetCanvasHBITMAP(HBITMAP& bitmap, LQSizeF size);
    virtual int PasteFromClipboard();
    virtual int CopyToClipboard();
    virtual int CutToClipboard();
    virtual int IsClipboardAvailable();
    virtual void CollectNestedObjects();
    virtual void CollectNestedObjects(CLQGraphicObjectBase* object);
    virtual int Read(CLQArchiveElement* element);
    virtual int Read(CString path);
    virtual int Write(CLQArchiveElement* element);
    virtual int Write(CString path);
    virtual void WriteDXF(void* model, void* blocks, void* layer);
    virtual int WriteDXF(CString path);
    virtual CLQGraphicObjectManager& operator=(CLQGraphicObjectManager& other);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual int OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnLButtonDblClk(UINT flags, const LQPointF& point);
    virtual void OnLButtonDown(UINT flags, const LQPointF& point);
    virtual void OnLButtonUp(UINT flags, const LQPointF& point);
    virtual void OnMouseMove(UINT flags, const LQPointF& point);
    virtual void OnRButtonDown(UINT flags, const LQPointF& point);
    virtual void OnRButtonUp(UINT flags, const LQPointF& point);
    virtual void OnContextMenu(CWnd* wnd, const LQPointF& point);

    void SetID(const CLQGUID& id) { m_ID = id; }
    const CLQGUID& GetID() const { return m_ID; }
    void SetDisplayWnd(CLQDisplayWnd* wnd) { m_displayWnd = wnd; }
    CLQDisplayWnd* GetDisplayWnd() const { return m_displayWnd; }
    void SetMSGReceiveWnd(CWnd* wnd) { m_receiveWnd = wnd; }
    CWnd* GetMSGReceiveWnd() const { return m_receiveWnd; }
    // A state with bit 8 cancels a pending creation (LQGOM_CREATE_CANCELLED) before it is stored.
    void SetState(LQGraphicObjectManagerState state);
    LQGraphicObjectManagerState GetState() const { return m_state; }

    CLQGraphicObjectBase* GetCreatingGraphicObject() const { return m_creating; }
    // The kind of the object under creation, or the null GUID.
    CLQGUID GetCreatingGraphicObjectShape() const;
    // Cancels a pending creation and starts one of the kind (state 2, LQGOM_CREATING); the new object,
    // or null for a kind no class answers (the state stays 2).
    CLQGraphicObjectBase* SetCreatingGraphicObjectShape(const CLQGUID& kind);
    // Adds the object when its OnCreate accepts it (LQGOM_CREATED), else destroys it; then state 8 or
    // the next object of the same kind (selection after creating).
    void FinishCreatingObject(CLQGraphicObjectBase* object);
    // State 1, LQGOM_CREATE_CANCELLED, then the object under creation is destroyed.
    void CancelCreatingObject();

    // Appends under the paint lock and takes ownership; no notification, modified untouched.
    void AddObject(CLQGraphicObjectBase* object);
    CLQGraphicObjectPtrArray& GetObjectList() { return m_objects; }
    // Throws CInvalidArgException for an index outside the list.
    CLQGraphicObjectBase* GetObject(int index) { return m_objects.GetAt(index); }
    // The first object of the ID, or null.
    CLQGraphicObjectBase* FindObject(const CLQGUID& id);
    // All objects when `all` is set, otherwise the finished ones.
    int GetObjectCount(int all);
    CLQGraphicObjectPtrArray& GetSelectedObjectList() { return m_selectedObjects; }
    int GetSelectedObjectCount() const { return static_cast<int>(m_selectedObjects.GetCount()); }
    // Null at or past the end.
    CLQGraphicObjectBase* GetSelectedObject(int index);
    // Replaces the selection silently by the first object of each ID, in the array's order.
    void SelectObjects(const CLQGUIDArray& ids);
    void UnSelectObject(CLQGraphicObjectBase* object);
    void UnSelectObjects();
    void ToggleOverlappedObjectSelectState(int index);
    void ToggleOverlappedObjectSelectState(CLQGraphicObjectBase* object);
    CLQGraphicObjectPtrArray& GetOverlappedObjectList() { return m_overlappedObjects; }

    // Marks the manager modified whether or not an object has the ID.
    void DeleteObject(const CLQGUID& id);
    void DeleteSelectedObjects();
    void DeleteAllObjects();
    // Empties the lists without destroying anything.
    void RemoveAllObjects();
    // Offset in image pixels, to every selected object; no notification.
    void MoveObjects(LQPointF offset);
    // Clones the top-level objects and their nested objects into the target; 1 when it then holds any.
    int CloneObjects(CLQGraphicObjectManager* target);

    void SetSelectionAfterCreating(int set) { m_selectionAfterCreating = set; }
    void SetUseOverlappedMenu(int use, int show)
    {
        m_useOverlappedMenu[0] = use;
        m_useOverlappedMenu[1] = show;
    }
    void SetUseControlKey(int use) { m_useControlKey = use; }
    int IsUseControlKey() const { return m_useControlKey; }
    void SetUseControlHandle(int use) { m_useControlHandle = use; }
    int IsUseControlHandle() const { return m_useControlHandle; }
    void SetDisplayQualityHigh(int high) { m_displayQualityHigh = high; }
    int IsDisplayQualityHigh() const { return m_displayQualityHigh; }
    void SetUseSelectionTracker(int use) { m_useSelectionTracker = use; }
    int IsUseSelectionTracker() const { return m_useSelectionTracker; }
    // Image pixels; each also sets the press point (start) or the last point (end).
    void SetTrackerStartPoint(LQPointF point);
    LQPointF GetTrackerStartPoint() const { return m_trackerStart; }
    void SetTrackerEndPoint(LQPointF point);
    LQPointF GetTrackerEndPoint() const { return m_trackerEnd; }
    int IsRubberBand() const { return m_rubberBand; }

    void LockPaint(int lock);
    // Invalidates the whole display window without erasing, when shown.
    void RepaintCanvas();
    // Rebuilds the canvas paths of every object (after a change of the display scale).
    void PrepareDrawPath();
    // Draws the objects, the handles of the selection, the rubber band and the object under creation in
    // canvas coordinates; a scale of -1 means the display window's.
    void Draw(Gdiplus::Graphics& graphics, float scale);
    // Image pixels; (0, 0) without a display window.
    LQSize GetCanvasSize() const;
    // Sends to the receive window under the paint lock; 0 without a receive window.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    static int IsClipboardPasteMode() { return m_bClipboardPasteMode; }

    // Programmatic insertion: no notification; 1 when the object was made and added.
    int InsertCreatingTextBoxObject(CString& text);
    int InsertCreatingCircle(CRect rect, COLORREF color, float weight, BYTE alpha);
    int InsertCreatingEllipse(LQPointF* points, COLORREF color, float weight, BYTE alpha);

protected:
    // Selects the objects r hits (canvas pixels), last to first: top-level ones marked selected (with
    // stopAtFirst only the topmost), then the nested ones r hits unmarked; LQGOM_SELECTED; the count.
    int SelectObjects(LQRectF rect, int unselectFirst, int stopAtFirst);
    // Marks and appends the object unless it is selected; no notification.
    void SelectObject(CLQGraphicObjectBase* object);
    // True when a selected object (last to first) has a handle at the centre of r or is hit by it.
    int HitTestSelectedObjects(LQRectF rect);
    // 0x602, 0x605, 0x606 and 0x607: sent only with a display window, a selection and a receive window
    // with a handle; repaints afterwards when shown.
    void NotifySelectedObjects(UINT message);

    // The paste of the private format from its archive bytes (the selection cleared, the objects added
    // with new IDs, moved by (10, 10) and selected); the number added, -1 for bytes that are no archive.
    int PasteArchiveBytes(const void* bytes, std::size_t size, CLQGraphicObjectPtrArray& added);

    // The clipboard format of overlay objects, shared by every manager.
    static UINT m_ClipboardFormat;
    // Set while PasteFromClipboard runs.
    static int m_bClipboardPasteMode;

    float m_version = 1.0f;
    CLQGUID m_ID;
    int m_show = 1;
    int m_modified = 0;
    CLQDisplayWnd* m_displayWnd = nullptr;
    CWnd* m_receiveWnd = nullptr;
    LQGraphicObjectManagerState m_state = LQGOM_STATE_SELECT_EDIT;
    CLQGraphicObjectPtrArray m_objects;
    CLQGraphicObjectPtrArray m_selectedObjects;
    CLQGraphicObjectBase* m_creating = nullptr;
    int m_selectionAfterCreating = 0;
    int m_useOverlappedMenu[2] = {0, 0};
    CLQGraphicObjectPtrArray m_overlappedObjects;
    int m_useControlKey = 1;
    int m_useControlHandle = 1;
    int m_batchDelete = 0;
    int m_displayQualityHigh = 1;
    int m_useSelectionTracker = 1;
    int m_rubberBand = 0;
    LQPointF m_pressPoint;
    LQPointF m_lastPoint;
    LQPointF m_trackerStart;
    LQPointF m_trackerEnd;
    Gdiplus::Pen* m_trackerPen = nullptr;
    CString m_tempName;

private:
    float DisplayScale() const;
    // The hit square of an image point: 10 x 10 canvas pixels centred on it.
    LQRectF HitRect(const LQPointF& point) const;
    int IsSelectedHere(CLQGraphicObjectBase* object) const;
    void ToggleSelection(CLQGraphicObjectBase* object);
    void Capture();
    void Release();
    void InvalidateWhenShown();
    // Sends with a temporary array holding the objects; needs a receive window with a handle when
    // `needHandle` is set.
    void NotifyObjects(UINT message, const CLQGraphicObjectPtrArray& objects, LPARAM lParam, bool needHandle);
    void DestroyObject(CLQGraphicObjectBase* object);
    void ForgetObject(CLQGraphicObjectBase* object);
    void OnLButtonDownSelect(UINT flags, const LQPointF& point);
    void OnMouseMoveSelect(UINT flags, const LQPointF& point);
    void OnLButtonUpSelect(UINT flags, const LQPointF& point);

    // An object of the element's kind that read it, or null (unknown kind, a record that does not read).
    CLQGraphicObjectBase* LoadObject(CLQArchiveElement* element);
    // Drops parent IDs naming no object of the list, and nested IDs naming none, repeated or closing a
    // cycle; resolves the rest into the nested pointers.
    static void CheckNesting(CLQGraphicObjectPtrArray& objects);
    // The pastes of a text and of a bitmap; 0 when the form cannot be read or its object made.
    int PasteText(CLQGraphicObjectPtrArray& added);
    int PasteBitmap(CLQGraphicObjectPtrArray& added);
    // The corners of a w x h box about the paste centre, finished.
    void AddCentredCorners(CLQGraphicObjectBase* object, float w, float h);
    // The display window's view centre (image pixels); (0, 0) without a window.
    LQPointF PasteCentre() const;

    // Set while RemoveAll runs: the destruction it causes notifies nobody.
    int m_quiet = 0;
};
