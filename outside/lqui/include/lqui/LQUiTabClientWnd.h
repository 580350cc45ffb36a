#pragma once
// The MDI tab client of a frame: the frame's document windows as tabs (a QMdiArea in tabbed view).
// With tab groups on, the client may show its tabs in more than one group; this layer keeps the flag
// for the frame to read.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CWnd.h>

class QMdiArea;
class QMdiSubWindow;

class LQUILAYER_EXPORT LQUiTabClientWnd : public CWnd
{
    DECLARE_DYNAMIC(LQUiTabClientWnd)

public:
    LQUiTabClientWnd();
    ~LQUiTabClientWnd() override;
    using CWnd::Create;

    // Fills the parent's client area; FALSE without a parent or when it exists already. An MDI frame
    // parent takes the client for its child frames.
    virtual BOOL Attach(CWnd* parent);
    // The window becomes a tab owned by the client; null when the client has no window (the caller
    // keeps it then).
    QMdiSubWindow* AddWindow(QWidget* window);
    int GetItemCount() const;
    QMdiArea* GetMdiArea() const { return m_area; }

    BOOL IsGroupsEnabled() const { return m_bEnableGroups; }

protected:
    void resizeEvent(QResizeEvent* e) override;

    BOOL m_bEnableGroups = FALSE;

private:
    QMdiArea* m_area = nullptr;
};
