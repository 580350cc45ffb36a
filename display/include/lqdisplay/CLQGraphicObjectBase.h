#pragma once
// The overlay object: a figure defined by points in image pixels, drawn with GDI+ in canvas pixels with
// its own style property, living in a CLQGraphicObjectManager. Shapes, dimension annotations, reticles and
// the engine's objects derive from it, so its virtual operations keep their designed order; derived classes
// append theirs.
//
// Coordinates: points are image pixels; paths, hit rectangles and GetControlHandle take canvas pixels
// (image pixels times the display scale). Nesting: an object may hold other objects of its manager
// (nested IDs and the pointers resolved from them); nesting never forms a cycle (CanNest), so every
// walk through nested objects ends.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQRect.h>
#include <lqdata/LQRectF.h>

#include <gdi/CRgn.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>

#include <win32/Types.h>

class CLQArchiveElement;
class CLQDIMBaseData;
class CLQGraphicObjectBaseProperty;
class CLQGraphicObjectManager;
class CLQGraphicObjectMSGWnd;
class CWnd;

// How a control handle is drawn around its canvas point.
enum LQControlHandle
{
    LQCH_CIRCLE = 0,
    LQCH_CIRCLE_FILLED = 1,
    LQCH_SQUARE = 2,
    LQCH_SQUARE_FILLED = 3,
    LQCH_DIAMOND = 4,
    LQCH_DIAMOND_FILLED = 5,
};

class LQDISPLAY_EXPORT CLQGraphicObjectBase
{
public:
    CLQGraphicObjectBase();
    CLQGraphicObjectBase(CLQGraphicObjectBase& other);
    explicit CLQGraphicObjectBase(CLQGraphicObjectManager* manager);

    void SetShape(const CLQGUID& shape) { m_shape = shape; }
    const CLQGUID& GetShape() const { return m_shape; }
    void SetID(const CLQGUID& id) { assignID(id); }
    const CLQGUID& GetID() const { return m_id; }
    LQPointFArray& GetPointArray() { return m_points; }
    int GetPointCount() const { return static_cast<int>(m_points.GetSize()); }
    // (-1, -1) for an index outside the points.
    LQPointF GetPoint(int index) const;
    // Ignored for an index outside the points.
    void SetPoint(const LQPointF& point, int index);
    // 1, or 0 for an index outside the points.
    int DeletePoint(int index);
    void ResetPoints();
    void SetSelected(int selected) { m_selected = selected; }
    int IsSelected() const { return m_selected; }
    int IsFinished() const { return m_finished; }
    void SetExternalDelete(int external) { m_externalDelete = external; }
    int IsExternalDelete() const { return m_externalDelete; }
    void SetGraphicManager(CLQGraphicObjectManager* manager) { m_manager = manager; }
    CLQGraphicObjectManager* GetGraphicManager() const { return m_manager; }
    CLQGraphicObjectBaseProperty* GetObjectProperty() const { return m_property; }
    void SetParentID(CLQGUID id) { m_parentId = id; }
    const CLQGUID& GetParentID() const { return m_parentId; }
    void SetNestedIndex(int index) { m_nestedIndex = index; }
    int GetNestedIndex() const { return m_nestedIndex; }
    void SetNestedIDs(const CLQGUIDArray& ids) { m_nestedIds.Copy(ids); }
    CLQGUIDArray& GetNestedIDs() { return m_nestedIds; }
    CLQGraphicObjectPtrArray& GetNestedObjects() { return m_nestedObjects; }
    // Appends the ID and, when the manager holds an object of that ID, that object; the new index.
    // -1 with nothing added when the ID is this object's own or an ancestor's, or the object may not
    // be nested here (CanNest).
    int AddNestedID(const CLQGUID& id);
    // 0 when the ID is not nested here; else removes the ID and its object, renumbers the nested
    // indexes of the others 0, 1, ... and returns 1.
    int RemoveNestedID(const CLQGUID& id);
    void ResetNestedIDs();
    // Whether the object may become one of this object's nested objects: 0 for null, for this object,
    // for an ancestor (by parent IDs in the manager) and for an object that holds this one among its
    // nested objects at any depth. The manager's CollectNestedObjects asks it for every candidate.
    int CanNest(CLQGraphicObjectBase* object);

    virtual ~CLQGraphicObjectBase();

protected:
    // Creates the timer window on first use, then starts a timer of the id and period (ms) on it.
    void SetTimer(UINT id, UINT elapse);
    void KillTimer(UINT id);
    // The handle chosen by the mouse, shared by every object of the process (-1: none).
    static void SetSelectedControlHandle(int index);
    static int GetSelectedControlHandle();
    // The click, move, click creation of a figure of two points: the first click sets the start and an
    // end that follows the mouse (handle 1), a later click elsewhere fixes the end and finishes.
    void AddTwoPointClick(const LQPointF& point);
    // One handle at a canvas point in the handle style.
    void DrawControlHandle(Gdiplus::Graphics& g, LQPointF& point, Gdiplus::Pen& pen,
                           Gdiplus::SolidBrush& brush);
    // The rotation handle 20 units off the middle of the edge points[0]-points[1], perpendicular to it
    // (the side follows whether points[0] lies above points[3]); the middle goes to centre when not
    // null. Needs four points; 0 when the edge has no direction.
    int GetRotateControlHandlePoint(LQPointF* points, LQPointF& handle, LQPointF* centre);
    // The figure path emptied, made anew when there is none.
    Gdiplus::GraphicsPath& ResetFigurePath();
    // The display scale of the manager's display window; 1 without either.
    float GetDisplayScale() const;
    // Destroys the current property and owns the given one (not a clone), as a shape's Initialize does.
    void AdoptObjectProperty(CLQGraphicObjectBaseProperty* property);
    // A new object of the class with this object's manager, assigned from this one (GetClone).
    template <class T> CLQGraphicObjectBase* CloneAs()
    {
        T* clone = new T(m_manager);
        static_cast<CLQGraphicObjectBase&>(*clone) = *this;
        return clone;
    }

    virtual int Initialize();

public:
    virtual void RemoveAll();

protected:
    virtual int IsCreatingComplete() { return 0; }

public:
    virtual void AddPoint(const LQPointF&) {}
    virtual void AddPoint_Manual(const LQPointF& point) { m_points.Add(point); }
    virtual int DoDragAddPoint() { return 0; }

protected:
    virtual void CreateFigurePath();
    virtual void CreateTextPath();
    virtual void DeleteFigurePath();
    virtual void DeleteTextPath();
    virtual void DrawLine(Gdiplus::Graphics& g, float scale, Gdiplus::GraphicsPath& path);
    virtual void DrawXORLine(Gdiplus::Graphics& g, float scale, Gdiplus::GraphicsPath& path);
    virtual void DrawFill(Gdiplus::Graphics& g, float scale, Gdiplus::GraphicsPath& path);
    virtual void DrawText(Gdiplus::Graphics& g, float scale, Gdiplus::GraphicsPath& path);

public:
    virtual int PrepareDrawPoints(LQPointFArray& points, float scale);
    virtual void PrepareDrawPath() {}
    virtual void PrepareTextPath() {}
    virtual void Draw(Gdiplus::Graphics& g, float scale);
    virtual void SetControlHandleCount(int count) { m_handleCount = count; }
    virtual int GetControlHandleCount() { return m_handleCount; }
    virtual void SetControlHandleStyle(LQControlHandle style) { m_handleStyle = style; }
    virtual LQControlHandle GetControlHandleStyle() { return m_handleStyle; }

protected:
    virtual int GetControlHandle(LQPointF point);
    virtual int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre);

public:
    virtual void DrawControlHandle(Gdiplus::Graphics& g, float scale);
    virtual void MoveControlHandleOffset(int index, LQPointF offset);
    virtual int HitTest(LQRectF) { return 0; }
    virtual void SetFinished(int finished);
    virtual void MoveTo(LQPointF point);
    virtual void MoveOffset(LQPointF offset);
    virtual void MoveNestedOffset(LQPointF offset);
    virtual void MoveNestedObjects();
    virtual void MoveNestedObjects(LQPointF offset);
    virtual void ResetNestedPosition() {}

protected:
    virtual int PrepareBoundPath(Gdiplus::GraphicsPath&) { return 0; }

public:
    virtual int GetBoundRect(LQRectF& rect, int nested);
    // A new region of the bound path, owned by the caller; null without one.
    virtual CRgn* GetRegion();
    // Stores a clone of the property (which stays the caller's) and owns it; null is ignored.
    virtual void SetObjectProperty(CLQGraphicObjectBaseProperty* property);
    virtual void DeleteNestedObjects();
    virtual int GetDIMData(CLQDIMBaseData&, CLQGUID) { return 0; }
    virtual int SetSelectMoveCursor(LQPointF point);
    virtual int SetSelectRotateCursor();
    virtual int SetMovingCursor();
    virtual int SetRotatingCursor();
    virtual int SetSizeCursor(LQPointF a, LQPointF b);
    virtual int SetSizeCursorNS();
    virtual int SetSizeCursorWE();
    virtual int SetSizeCursorNESW();
    virtual int SetSizeCursorNWSE();
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual void* WriteDXF(void*, void*) { return nullptr; }
    virtual CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other);
    virtual CLQGraphicObjectBase* GetClone() { return nullptr; }
    virtual int OnPreCreate() { return 0; }
    virtual int OnCreate() { return 1; }
    virtual int OnDestroy();
    virtual int OnSize(int, int) { return 0; }
    virtual int OnPrePosChange() { return 0; }
    virtual int OnPosChanged(LQRect) { return 0; }
    virtual int OnSetCursor(const LQPointF&) { return 1; }
    virtual int OnTimer(UINT) { return 1; }
    virtual int OnKeyDown(UINT, UINT, UINT) { return 0; }
    virtual int OnKeyUp(UINT, UINT, UINT) { return 0; }
    virtual int OnLButtonDblClk(UINT, LQPointF) { return 0; }
    virtual int OnLButtonDown(UINT, LQPointF) { return 0; }
    virtual int OnLButtonUp(UINT, LQPointF) { return 0; }
    virtual int OnMouseMove(UINT, LQPointF) { return 0; }
    virtual int OnRButtonDown(UINT, LQPointF) { return 0; }
    virtual int OnRButtonUp(UINT, LQPointF) { return 0; }
    virtual int OnContextMenu(CWnd*, LQPointF) { return 0; }

private:
    // Loads the cursor of this library's resource id, makes it current (on the display window too) and
    // returns 1; 0 for an unknown id.
    int SetCursor(UINT id);
    // The manager's object of the ID, or null.
    CLQGraphicObjectBase* FindManagedObject(const CLQGUID& id) const;

    // The manager drives creation and the mouse through the protected operations.
    friend class CLQGraphicObjectManager;
    friend class CLQGraphicObjectMSGWnd;
    friend class CLQGraphicObjectPtrArray;

protected:
    CLQGUID m_shape;
    LQPointFArray m_points;
    Gdiplus::GraphicsPath* m_figurePath = nullptr;
    Gdiplus::GraphicsPath* m_textPath = nullptr;
    int m_handleCount = -1;
    int m_rotateHandleIndex = -1;
    LQControlHandle m_handleStyle = LQCH_CIRCLE_FILLED;
    int m_selected = 0;
    int m_finished = 0;
    int m_externalDelete = 0;
    CLQGraphicObjectManager* m_manager = nullptr;
    CLQGraphicObjectBaseProperty* m_property = nullptr;
    CLQGUID m_parentId;
    int m_nestedIndex = -1;
    CLQGUIDArray m_nestedIds;
    CLQGraphicObjectPtrArray m_nestedObjects;
    CLQGraphicObjectMSGWnd* m_timerWnd = nullptr;

private:
    // Every change of the ID goes through here, so that arrays indexing this object hear of it.
    void assignID(const CLQGUID& id)
    {
        if (m_indexed && id != m_id)
            CLQGraphicObjectPtrArray::NoteRenamed();
        m_id = id;
    }

    CLQGUID m_id;
    // Set once an array has indexed this object.
    bool m_indexed = false;
    // Set while a walk through the nested objects runs here, so a damaged nesting cannot recurse forever.
    bool m_walkingNested = false;
};
