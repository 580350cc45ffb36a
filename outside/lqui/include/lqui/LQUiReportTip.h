#pragma once
// The kit's report tooltip: a small window showing a text over a hover rectangle (screen coordinates)
// while it is active.

#include <lqui/lquilayer_export.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <QLabel>
#include <QPointer>

class CFont;
class CWnd;

class LQUILAYER_EXPORT LQUiReportTip
{
public:
    LQUiReportTip();
    virtual ~LQUiReportTip();
    LQUiReportTip(const LQUiReportTip&) = delete;
    LQUiReportTip& operator=(const LQUiReportTip&) = delete;

    // Makes the window once, as a child of the parent; TRUE when it exists.
    BOOL Create(CWnd* parent);
    BOOL IsCreated() const;
    BOOL IsWindowVisible() const;
    void DestroyWindow();

    void SetTooltipText(const CString& text) { m_strTooltipText = text; }
    const CString& GetTooltipText() const { return m_strTooltipText; }
    void SetHoverRect(const CRect& rect) { m_rcHover = rect; }
    const CRect& GetHoverRect() const { return m_rcHover; }
    void SetFont(CFont* font);
    // Shows the text over the hover rectangle, or hides the window.
    void Activate(BOOL active);
    BOOL IsActive() const { return m_bActive; }
    // What the tip shows now (a column, an item), compared by address only.
    void SetTooltipOwner(const void* owner) { m_pOwner = owner; }
    const void* GetTooltipOwner() const { return m_pOwner; }
    // The window (for tests and styling), null before Create.
    QLabel* GetWindow() const { return m_label; }

private:
    QPointer<QLabel> m_label;
    CString m_strTooltipText;
    CRect m_rcHover;
    const void* m_pOwner = nullptr;
    BOOL m_bActive = FALSE;
};
