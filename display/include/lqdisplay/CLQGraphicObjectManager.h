#pragma once
// The overlay objects of one display window. The display window hands it mouse, key, cursor and focus
// events in image pixels and calls Draw when it paints; engine managers derive from it and append
// their virtual operations after these. Object handling comes with the overlay framework; here the
// operations have their designed slots and minimal bodies.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQGraphicObjectPtrArray.h>
#include <lqdisplay/LQGraphicObjectManagerState.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQSizeF.h>

#include <gdi/Bitmap.h>

#include <mfc/CString.h>

#include <win32/Types.h>

namespace Gdiplus {
class Graphics;
}
class CLQArchiveElement;
class CLQChartObjectBase;
class CLQDIMBaseData;
class CLQDIMObjectBase;
class CLQDisplayWnd;
class CLQGraphicObjectBaseProperty;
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
    void SetState(LQGraphicObjectManagerState state) { m_state = state; }
    LQGraphicObjectManagerState GetState() const { return m_state; }
    void UnSelectObjects();
    void LockPaint(int lock);
    void PrepareDrawPath();
    // Draws the objects into a graphics in canvas coordinates at the display scale.
    void Draw(Gdiplus::Graphics& graphics, float scale);

protected:
    float m_version = 1.0f;
    CLQGUID m_ID;
    int m_show = 1;
    int m_modified = 0;
    CLQDisplayWnd* m_displayWnd = nullptr;
    CWnd* m_receiveWnd = nullptr;
    LQGraphicObjectManagerState m_state = LQGOM_STATE_SELECT_EDIT;
};
