#pragma once
// The MDI tab client of a frame: the frame's document windows as tabs (a QMdiArea in tabbed view).
// With tab groups on, the client may show its tabs in more than one group; this layer keeps the flag
// for the frame to read. A press on the tab row is first told to the window the client was attached to
// (LQUI_TABCLIENT_CLICK, lParam the point in the client's coordinates: x low, y high, both signed); a
// nonzero answer takes the press, so the client does nothing more with it.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CPoint.h>

#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;

constexpr UINT LQUI_TABCLIENT_CLICK = 0x484;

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

    // The tab under a point of the client's coordinates; -1 for none.
    int HitTest(const CPoint& point) const;
    // Repaints the tab row.
    void Refresh();
    // The row of tabs; null before Attach.
    QTabBar* GetTabBar() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    BOOL m_bEnableGroups = FALSE;

private:
    QMdiArea* m_area = nullptr;
    QPointer<CWnd> m_pNotify;
};
