/*
 * Supplies the neutral base of an object manager: it keeps the id, the show and modified flags,
 * the window pointers and the state. Requests to create or look up an object give null, file and
 * clipboard calls report 0, and mouse and key handlers do nothing. A derived manager replaces what
 * it supports. LockPaint is the one call passed on to the display window.
 */
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdisplay/CLQDisplayWnd.h>

// In a constructor this runs the version of this class, even where a derived manager has its own.
CLQGraphicObjectManager::CLQGraphicObjectManager() { Initialize(); }

CLQGraphicObjectManager::~CLQGraphicObjectManager() = default;

// Each run takes a new id and forgets both windows, so the windows must be attached afterwards.
void CLQGraphicObjectManager::Initialize()
{
    m_version = 1.0f;
    m_ID.Create();
    m_show = 1;
    m_modified = 0;
    m_displayWnd = nullptr;
    m_receiveWnd = nullptr;
    m_state = LQGOM_STATE_SELECT_EDIT;
}

void CLQGraphicObjectManager::RemoveAll() {}
void CLQGraphicObjectManager::RemoveExternalAll() {}
void CLQGraphicObjectManager::SetShow(int show) { m_show = show; }
int CLQGraphicObjectManager::IsShow() { return m_show; }
void CLQGraphicObjectManager::SetModified(int modified) { m_modified = modified; }
int CLQGraphicObjectManager::IsModified() { return m_modified; }
// Null means that the kind has no default property, so callers test the result.
CLQGraphicObjectBaseProperty* CLQGraphicObjectManager::GetObjectDefaultProperty(const CLQGUID&)
{
    return nullptr;
}
CLQGraphicObjectBase* CLQGraphicObjectManager::CreateObject(const CLQGUID&) { return nullptr; }
CLQDIMObjectBase* CLQGraphicObjectManager::CreateDIMObject(CLQGraphicObjectBase*, const CLQGUID&,
                                                           CLQDIMBaseData&)
{
    return nullptr;
}
CLQDIMObjectBase* CLQGraphicObjectManager::CreateDIMObject(const CLQGUID&) { return nullptr; }
CLQChartObjectBase* CLQGraphicObjectManager::CreateChartObject(const CLQGUID&) { return nullptr; }
CLQDIMObjectBase* CLQGraphicObjectManager::GetDIMObject(CLQGraphicObjectBase*) { return nullptr; }
CLQChartObjectBase* CLQGraphicObjectManager::GetChartObject(CLQGraphicObjectBase*) { return nullptr; }
int CLQGraphicObjectManager::GetObjectsInArea(LQRectF, CLQGraphicObjectPtrArray& objects, int)
{
    // Nothing is added, and the result counts what the caller's array already held: 3 entries on
    // entry give 3.
    return static_cast<int>(objects.GetCount());
}
// The rectangle is left untouched, so it must not be used when the result is 0.
int CLQGraphicObjectManager::GetBoundOfAllObject(LQRectF&) { return 0; }
int CLQGraphicObjectManager::GetCanvasImage(CLQImage&, LQSizeF) { return 0; }
int CLQGraphicObjectManager::GetCanvasHBITMAP(HBITMAP&, LQSizeF) { return 0; }
int CLQGraphicObjectManager::PasteFromClipboard() { return 0; }
int CLQGraphicObjectManager::CopyToClipboard() { return 0; }
int CLQGraphicObjectManager::CutToClipboard() { return 0; }
int CLQGraphicObjectManager::IsClipboardAvailable() { return 0; }
void CLQGraphicObjectManager::CollectNestedObjects() {}
void CLQGraphicObjectManager::CollectNestedObjects(CLQGraphicObjectBase*) {}
// Reports 0, unlike the Read and Write of CLQGraphicObjectBase, which report 1 without storing
// anything.
int CLQGraphicObjectManager::Read(CLQArchiveElement*) { return 0; }
int CLQGraphicObjectManager::Read(CString) { return 0; }
int CLQGraphicObjectManager::Write(CLQArchiveElement*) { return 0; }
int CLQGraphicObjectManager::Write(CString) { return 0; }
void CLQGraphicObjectManager::WriteDXF(void*, void*, void*) {}
int CLQGraphicObjectManager::WriteDXF(CString) { return 0; }
// Copies nothing: the target keeps its own id, flags, windows and state.
CLQGraphicObjectManager& CLQGraphicObjectManager::operator=(CLQGraphicObjectManager&) { return *this; }
void CLQGraphicObjectManager::OnSize(UINT, int, int) {}
int CLQGraphicObjectManager::OnSetCursor(CWnd*, UINT, UINT) { return 0; }
void CLQGraphicObjectManager::OnKillFocus(CWnd*) {}
void CLQGraphicObjectManager::OnKeyDown(UINT, UINT, UINT) {}
void CLQGraphicObjectManager::OnKeyUp(UINT, UINT, UINT) {}
void CLQGraphicObjectManager::OnLButtonDblClk(UINT, const LQPointF&) {}
void CLQGraphicObjectManager::OnLButtonDown(UINT, const LQPointF&) {}
void CLQGraphicObjectManager::OnLButtonUp(UINT, const LQPointF&) {}
void CLQGraphicObjectManager::OnMouseMove(UINT, const LQPointF&) {}
void CLQGraphicObjectManager::OnRButtonDown(UINT, const LQPointF&) {}
void CLQGraphicObjectManager::OnRButtonUp(UINT, const LQPointF&) {}
void CLQGraphicObjectManager::OnContextMenu(CWnd*, const LQPointF&) {}

void CLQGraphicObjectManager::UnSelectObjects() {}

// Does nothing while no display window is attached, so it can be called before then. The lock
// value is passed on unchanged.
void CLQGraphicObjectManager::LockPaint(int lock)
{
    if (m_displayWnd)
        m_displayWnd->LockPaint(lock);
}

void CLQGraphicObjectManager::PrepareDrawPath() {}

void CLQGraphicObjectManager::Draw(Gdiplus::Graphics&, float) {}
