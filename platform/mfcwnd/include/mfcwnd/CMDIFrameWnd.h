#pragma once
// Frames of several documents: the MDI frame shows its child frames in a client (a QMdiArea; the UI kit's
// tab client installs its own with SetMDIClient), and a key goes to the active child's accelerators
// before the frame's own.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CFrameWnd.h>

#include <mfc/CMenu.h>

class CMDIChildWnd;
struct CRuntimeClass;
class QMdiArea;

class MFCWNDLAYER_EXPORT CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // The area the children go to; the frame does not own it (it is a descendant window). Children made
    // before keep their place.
    void SetMDIClient(QMdiArea* area);
    // The client; a plain area filling the frame is made on first use when none was set.
    QMdiArea* GetMDIClient();
    // The child last activated (also while the frame itself is not the active window); null without one.
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIActivate(CWnd* child);
    // The next child in activation order becomes active.
    void MDINext();
    // A child frame of the run-time class (a CMDIChildWnd), titled by string `resource` (its first line),
    // sharing the menu and accelerators, shown and active; it deletes itself once its window is gone.
    // Null for a class that makes no child frame or a child whose creation fails.
    CMDIChildWnd* CreateNewChild(const CRuntimeClass* runtimeClass, UINT resource, HMENU menu = nullptr,
                                 HACCEL accel = nullptr);

    // The active child's accelerators first, then the frame's.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QMdiArea* m_area = nullptr;
    bool m_ownArea = false;
};

class MFCWNDLAYER_EXPORT CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIChildWnd)

public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;
    using CFrameWnd::Create;

    // A child frame in the parent's client; FALSE without a parent or when the window exists.
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CMDIFrameWnd* parent);
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    void MDIActivate();
    // Closes and destroys the child's window.
    void MDIDestroy();
    // The menu and accelerators the child shares with its siblings; the child owns neither.
    void SetHandles(HMENU menu, HACCEL accel);
    HMENU GetSharedMenu() const { return m_hMenuShared; }
    HACCEL GetSharedAccel() const { return m_hAccelShared; }

    BOOL PreTranslateMessage(MSG* msg) override;
    // A command the child has no handler for goes on to its MDI frame (the shared accelerators send
    // their commands to the active child).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Set by CreateNewChild: the object is deleted after its window is destroyed.
    BOOL m_bAutoDelete = FALSE;

protected:
    void PostNcDestroy() override;

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelShared = nullptr;
};
