/*
 * Maps MFC's MDI frame and child windows onto QMdiArea and QMdiSubWindow. The frame uses an area
 * handed to it or makes one on first demand, and each child is wrapped in a sub-window that
 * MDIDestroy() takes down with it. Accelerators are tried on the active child before the frame,
 * and commands the child does not handle are passed up to the frame.
 */
#include <mfcwnd/CMDIFrameWnd.h>

#include <mfcwnd/WindowFunctions.h>

#include <mfc/CRuntimeClass.h>
#include <mfc/CString.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

// The frame deletes only an area it made itself. One passed in stays the caller's and is no longer
// sized by resizeEvent().
void CMDIFrameWnd::SetMDIClient(QMdiArea* area)
{
    if (m_ownArea && m_area && m_area != area)
        delete m_area;
    m_area = area;
    m_ownArea = false;
}

QMdiArea* CMDIFrameWnd::GetMDIClient()
{
    if (!m_area) {
        m_area = new QMdiArea(this);
        m_area->setGeometry(rect());
        m_area->show();
        m_ownArea = true;
    }
    return m_area;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    // The current sub-window is used rather than the active one, because it stays set while the
    // application is inactive.
    QMdiSubWindow* sub = m_area ? m_area->currentSubWindow() : nullptr;
    if (maximized)
        *maximized = sub && sub->isMaximized();
    return sub ? dynamic_cast<CMDIChildWnd*>(sub->widget()) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    if (!m_area || !child)
        return;
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (sub->widget() == child)
            m_area->setActiveSubWindow(sub);
}

void CMDIFrameWnd::MDINext()
{
    if (m_area)
        m_area->activateNextSubWindow();
}

// Makes a child from its runtime class, returning null if the class is not an MDI child, cannot be
// created dynamically or fails in Create().
CMDIChildWnd* CMDIFrameWnd::CreateNewChild(const CRuntimeClass* runtimeClass, UINT resource, HMENU menu,
                                           HACCEL accel)
{
    if (!runtimeClass || !runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CMDIChildWnd)))
        return nullptr;
    CObject* made = runtimeClass->CreateObject();
    auto* child = dynamic_cast<CMDIChildWnd*>(made);
    if (!child) {
        delete made;
        return nullptr;
    }
    CString title;
    if (resource)
        title.LoadString(resource);
    // Only the first line of the resource string is the title: "Report\nData" gives "Report".
    const int newline = title.Find('\n');
    if (newline >= 0)
        title = title.Left(newline);
    child->SetHandles(menu, accel);
    const QSize area = GetMDIClient()->size();
    // Three quarters of the area, with a floor: 1000 by 800 gives 750 by 600, while 240 by 160
    // gives 200 by 150.
    const RECT rect{0, 0, std::max(area.width() * 3 / 4, 200), std::max(area.height() * 3 / 4, 150)};
    if (!child->Create(nullptr, title.GetString(), WS_CHILD | WS_VISIBLE, rect, this)) {
        delete child;
        return nullptr;
    }
    // Set only once Create() has succeeded: a failed child is deleted by hand above, a finished
    // one by PostNcDestroy().
    child->m_bAutoDelete = TRUE;
    return child;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg)
{
    if (CMDIChildWnd* child = MDIGetActive())
        if (HACCEL table = child->GetSharedAccel())
            if (msg && ::TranslateAccelerator(child->m_hWnd, table, msg))
                return TRUE;
    return CFrameWnd::PreTranslateMessage(msg);
}

void CMDIFrameWnd::resizeEvent(QResizeEvent* e)
{
    CFrameWnd::resizeEvent(e);
    if (m_ownArea && m_area)
        m_area->setGeometry(rect());
}

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd()
{
    if (m_hWnd)
        MDIDestroy();
}

BOOL CMDIChildWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                          CMDIFrameWnd* parent)
{
    if (!parent || m_hWnd)
        return FALSE;
    if (!CFrameWnd::Create(className, windowName, (style & ~WS_POPUP) | WS_CHILD, rect, parent))
        return FALSE;
    m_pMDIFrame = parent;
    const QSize asked(rect.right - rect.left, rect.bottom - rect.top);
    QMdiSubWindow* sub = parent->GetMDIClient()->addSubWindow(this);
    // Closing must not delete the sub-window, as the child inside would go with it; MDIDestroy()
    // deletes it instead.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    if (windowName)
        sub->setWindowTitle(QString::fromUtf8(windowName));
    if (style & WS_VISIBLE)
        sub->show();
    // The sub-window takes the size asked for around the child; left alone it would shrink to its own
    // least size and squeeze the child to nothing.
    if (!asked.isEmpty() && !sub->isMaximized()) {
        const QRect inner = sub->contentsRect();
        // Adds the frame's own thickness: 600 by 400 asked, with a sub-window of 210 by 130 around
        // contents of 200 by 100, gives 610 by 430.
        sub->resize(asked + sub->size() - inner.size());
    }
    parent->GetMDIClient()->setActiveSubWindow(sub);
    return TRUE;
}

void CMDIChildWnd::MDIActivate()
{
    if (m_pMDIFrame)
        m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy()
{
    // The sub-window frame around the child goes with it, so no empty tab remains.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (QMdiArea* area = sub->mdiArea()) {
            // The child is detached first; a sub-window deletes the widget it still holds, which
            // would be this object.
            area->removeSubWindow(this);
            area->removeSubWindow(sub);
        }
        delete sub;
    }
    DestroyWindow();
}

void CMDIChildWnd::PostNcDestroy()
{
    // The window may go inside one of its own handlers: the object goes once control is back in the loop.
    if (m_bAutoDelete)
        deleteLater();
}

void CMDIChildWnd::SetHandles(HMENU menu, HACCEL accel)
{
    m_hMenuShared = menu;
    m_hAccelShared = accel;
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && m_pMDIFrame) {
        // An accelerator puts 1 in the high word, yet handlers are registered under CN_COMMAND, so
        // it is translated; other codes pass unchanged.
        const int code = HIWORD(wParam) == 1 ? CN_COMMAND : static_cast<int>(HIWORD(wParam));
        if (OnCmdMsg(LOWORD(wParam), code, nullptr, nullptr))
            return 0;
        return m_pMDIFrame->SendMessage(message, wParam, lParam);
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* msg)
{
    // The MDI frame offers the child's table once the key reaches it.
    return CFrameWnd::PreTranslateMessage(msg);
}
