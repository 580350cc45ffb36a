#pragma once
// The popup bar of a command-bar control, opened below it: the bar's controls down a column, each drawn
// by its own Draw, the one under the mouse highlighted. A click on an enabled item closes the popup and
// runs the item through the owning bar; Escape or a click outside closes it. The window frees itself once
// hidden. An item's tooltip shows over it.

#include <mfcwnd/CWnd.h>

#include <QPointer>

class LQUiControl;
class LQUiToolBar;

class LQUiPopupBarWnd : public CWnd
{
public:
    LQUiPopupBarWnd(LQUiToolBar* owner, LQUiControl* control);
    ~LQUiPopupBarWnd() override;

    // Lays the items out and shows the popup below the control; FALSE when the control has no bar or
    // the window cannot be made.
    BOOL Open();
    LQUiControl* GetPopupControl() const { return m_pControl; }
    // Forgets the owner and its control (the owner is going); the popup then shows and runs nothing.
    void Detach();

protected:
    // Tips of the item under the mouse.
    bool event(QEvent* e) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // The control's popup bar while the control is still on the owner; null otherwise.
    LQUiToolBar* Bar() const;
    LQUiControl* ItemAt(CPoint point) const;
    void SetHot(CPoint point);
    CSize Layout();

    QPointer<LQUiToolBar> m_owner;
    LQUiControl* m_pControl;
};
