/*
 * Shows the popup bar of a control as a window of its own and turns mouse input on it into a
 * highlight or a command. Open refreshes the items, has Layout give them their rectangles, and
 * places the window beside the control. Rectangles and highlight are stored in the items
 * themselves, so painting and hit testing read what Layout and SetHot left there. The event
 * handlers reach the items through Bar, which gives null once the owner is gone or no longer holds
 * the control. Hiding the window ends its life.
 */
#include "LQUiPopupBarWnd.h"

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiControlPopupColor.h>
#include <lqui/LQUiTheme.h>
#include <lqui/LQUiToolBar.h>

#include <mfcwnd/CCmdTarget.h>
#include <mfcwnd/CPaintDC.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/PaintingFrames.h>
#include <gdi/SysColor.h>

#include <win32/WindowInput.h>

#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {
constexpr int kMargin = 2;
} // namespace

LQUiPopupBarWnd::LQUiPopupBarWnd(LQUiToolBar* owner, LQUiControl* control)
    : m_owner(owner), m_pControl(control)
{
}

LQUiPopupBarWnd::~LQUiPopupBarWnd() = default;

void LQUiPopupBarWnd::Detach()
{
    m_owner = nullptr;
    m_pControl = nullptr;
}

LQUiToolBar* LQUiPopupBarWnd::Bar() const
{
    // m_owner is a QPointer and reads null once the tool bar is destroyed, but m_pControl is a
    // plain pointer. It is dereferenced only after the owner has confirmed that it still holds it.
    if (!m_owner || !m_pControl || m_owner->GetControlIndex(m_pControl) < 0)
        return nullptr;
    return m_pControl->GetCommandBar();
}

CSize LQUiPopupBarWnd::Layout()
{
    LQUiToolBar* bar = m_pControl->GetCommandBar();
    HDC measure = CreateCompatibleDC(nullptr);
    int width = 0;
    std::vector<CSize> sizes;
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        LQUiControl* item = bar->GetControl(i);
        item->SetVerticalBar(FALSE);
        // Hidden items get an empty size instead of being skipped, so that sizes keeps the bar's
        // indexes, which the column layout below uses.
        const CSize size = item->IsVisible() ? item->GetSize(measure) : CSize(0, 0);
        sizes.push_back(size);
        width = std::max<int>(width, size.cx);
    }
    DeleteDC(measure);
    // A fixed-width bar that holds several of its items side by side lays them out in rows of that width
    // (a grid of icon buttons).
    const int fixed =
        bar->minimumWidth() > 0 && bar->minimumWidth() == bar->maximumWidth() ? bar->minimumWidth() : 0;
    // At least two columns must fit. With fixed 100 and width 24 there are 4 columns; 10 shown
    // items then need (10 + 3) / 4 = 3 rows, and the window is 4 * 24 + 4 = 100 wide.
    if (width > 0 && fixed >= 2 * width) {
        const int columns = fixed / width;
        int height = 22;
        for (const CSize& size : sizes)
            height = std::max<int>(height, size.cy);
        // Counts shown items only, so a hidden one leaves no gap in the grid.
        int shown = 0;
        for (int i = 0; i < bar->GetControlCount(); ++i) {
            LQUiControl* item = bar->GetControl(i);
            if (!item->IsVisible())
                continue;
            const int column = shown % columns, row = shown / columns;
            item->SetRect(CRect(kMargin + column * width, kMargin + row * height,
                                kMargin + (column + 1) * width, kMargin + (row + 1) * height));
            ++shown;
        }
        const int rows = (shown + columns - 1) / columns;
        return CSize(std::min(shown, columns) * width + 2 * kMargin, rows * height + 2 * kMargin);
    }
    // A fixed-width bar (as its maker sized it) is at least that wide.
    width = std::max<int>({width, bar->minimumWidth() - 2 * kMargin, 40});
    int top = kMargin;
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        LQUiControl* item = bar->GetControl(i);
        if (!item->IsVisible())
            continue;
        const int height = std::max<int>(sizes[static_cast<size_t>(i)].cy, 22);
        item->SetRect(CRect(kMargin, top, kMargin + width, top + height));
        top += height;
    }
    return CSize(width + 2 * kMargin, top + kMargin);
}

BOOL LQUiPopupBarWnd::Open()
{
    LQUiToolBar* bar = Bar();
    if (!bar)
        return FALSE;
    // The items show the site's state (checks, the current colour) as they open.
    CWnd* site = m_owner->GetCommandBars() ? m_owner->GetCommandBars()->GetSite() : nullptr;
    // Runs before Layout, which reads the visibility and size of the items.
    bar->UpdateControls(dynamic_cast<CCmdTarget*>(site));
    const CSize size = Layout();
    // The highlight is kept in the items; a point outside them all clears it.
    SetHot(CPoint(-1, -1));
    if (!Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, size.cx, size.cy}, m_owner, 0))
        return FALSE;
    // Qt::Popup makes a click outside close the window. Changing the parent hides a widget, so
    // show has to come later.
    setParent(m_owner, Qt::Popup);
    const CRect below = m_pControl->GetRect();
    QPoint at = m_owner->mapToGlobal(QPoint(below.left, below.bottom));
    // Kept on the screen: above the control when there is no room below it.
    if (const QScreen* screen = m_owner->screen()) {
        // With room down to 1079, a control from y 1040 to 1064 and a popup 100 high, 1064 + 100
        // is too low and the popup opens at 1040 - 100 = 940.
        const QRect room = screen->availableGeometry();
        if (at.y() + size.cy > room.bottom())
            at.setY(m_owner->mapToGlobal(QPoint(0, below.top)).y() - size.cy);
        // std::clamp needs an upper bound that is not below the lower one; the inner max sees to
        // that when the popup is wider than the screen.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.cx)));
        at.setY(std::max(at.y(), room.top()));
    }
    setGeometry(at.x(), at.y(), size.cx, size.cy);
    show();
    Invalidate(FALSE);
    setFocus();
    return TRUE;
}

LQUiControl* LQUiPopupBarWnd::ItemAt(CPoint point) const
{
    LQUiToolBar* bar = Bar();
    return bar ? bar->HitTest(point) : nullptr;
}

void LQUiPopupBarWnd::SetHot(CPoint point)
{
    LQUiToolBar* bar = Bar();
    if (!bar)
        return;
    const LQUiControl* hit = bar->HitTest(point);
    // Each item is written on every call, so the old highlight goes without anyone remembering
    // where it was.
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        LQUiControl* item = bar->GetControl(i);
        item->SetHot(item == hit && item->GetEnabled());
        if (auto* selector = dynamic_cast<LQUiControlColorSelector*>(item))
            selector->SetHotCell(item == hit ? selector->CellAt(point) : -1);
    }
    Invalidate(FALSE);
}

bool LQUiPopupBarWnd::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const LQUiControl* item = ItemAt(CPoint(help->pos().x(), help->pos().y()));
        if (item && !item->GetTooltip().IsEmpty())
            QToolTip::showText(help->globalPos(), QString::fromUtf8(item->GetTooltip().GetString()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return CWnd::event(e);
}

void LQUiPopupBarWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    FillSolidRect(dc, &client, LQUiTheme::GetColor(LQUI_COLOR_TOOLBAR_FACE));
    if (LQUiToolBar* bar = Bar()) {
        for (int i = 0; i < bar->GetControlCount(); ++i)
            if (bar->GetControl(i)->IsVisible())
                bar->GetControl(i)->Draw(dc);
    }
    HBRUSH border = CreateSolidBrush(LQUiTheme::GetColor(COLOR_3DSHADOW));
    FrameRect(dc, &client, border);
    DeleteObject(border);
}

void LQUiPopupBarWnd::OnMouseMove(UINT flags, CPoint point)
{
    CWnd::OnMouseMove(flags, point);
    SetHot(point);
}

void LQUiPopupBarWnd::OnLButtonUp(UINT flags, CPoint point)
{
    CWnd::OnLButtonUp(flags, point);
    LQUiControl* item = ItemAt(point);
    if (!item || !item->GetEnabled())
        return;
    if (auto* selector = dynamic_cast<LQUiControlColorSelector*>(item)) {
        const int cell = selector->CellAt(point);
        if (cell < 0)
            return;
        selector->SetColor(LQUiControlColorSelector::GetCellColor(cell));
    }
    // The command may rebuild the bars: the popup goes first.
    QPointer<LQUiToolBar> owner = m_owner;
    // close leads to hideEvent, where Detach clears both members, so they are copied beforehand.
    LQUiControl* control = m_pControl;
    close();
    if (owner)
        owner->ExecutePopupControl(control, item);
}

void LQUiPopupBarWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE) {
        close();
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void LQUiPopupBarWnd::leaveEvent(QEvent* e)
{
    CWnd::leaveEvent(e);
    SetHot(CPoint(-1, -1));
}

void LQUiPopupBarWnd::hideEvent(QHideEvent* e)
{
    CWnd::hideEvent(e);
    // The items keep no highlight once the popup is gone.
    SetHot(CPoint(-1, -1));
    // Comes after SetHot, which could no longer reach the items once Bar returns null.
    Detach();
    // Deferred, because the hiding may come from close inside a handler of this object that is
    // still running.
    deleteLater();
}
