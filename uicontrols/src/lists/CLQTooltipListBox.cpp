/*
 * Shows the text of the list box item under the pointer as a tooltip. PreSubclassWindow hooks the
 * list's viewport, eventFilter receives its tooltip requests, and OnToolHitTest finds the item and
 * its text.
 */
#include <lquiex/CLQTooltipListBox.h>

#include <QHelpEvent>
#include <QListView>
#include <QToolTip>

CLQTooltipListBox::CLQTooltipListBox() = default;
CLQTooltipListBox::~CLQTooltipListBox() = default;

void CLQTooltipListBox::PreSubclassWindow()
{
    LQUiListBox::PreSubclassWindow();
    m_tips = true;
    // Qt delivers tooltip events to the viewport, not to the view around it, so the filter has to
    // sit there.
    if (QListView* view = GetListWidget())
        view->viewport()->installEventFilter(this);
}

// Searches from the first visible item, skipping any whose rectangle cannot be read. A miss sets
// outside to TRUE and returns -1.
int CLQTooltipListBox::ItemFromPoint2(CPoint point, BOOL& outside) const
{
    for (int i = GetTopIndex(), n = GetCount(); i < n; ++i) {
        RECT r{};
        if (GetItemRect(i, &r) != LB_ERR && CRect(r).PtInRect(point)) {
            outside = FALSE;
            return i;
        }
    }
    outside = TRUE;
    return -1;
}

// On a miss rect and text stay unchanged. The text is cut to MAX_TIP.
INT_PTR CLQTooltipListBox::OnToolHitTest(CPoint point, CRect& rect, CString& text) const
{
    BOOL outside = TRUE;
    const int item = ItemFromPoint2(point, outside);
    if (outside)
        return -1;
    RECT r{};
    GetItemRect(item, &r);
    rect = CRect(r);
    CString full;
    GetText(item, full);
    text = full.Left(MAX_TIP);
    return item;
}

bool CLQTooltipListBox::eventFilter(QObject* watched, QEvent* event)
{
    QListView* view = GetListWidget();
    if (m_tips && view && watched == view->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The event position is relative to the viewport, while the hit test expects coordinates
        // of this window.
        const QPoint client = view->viewport()->mapTo(this, help->pos());
        CRect rect;
        CString text;
        if (OnToolHitTest(CPoint(client.x(), client.y()), rect, text) >= 0 && !text.IsEmpty())
            QToolTip::showText(help->globalPos(), QString::fromUtf8(text.GetString()), view->viewport());
        else
            QToolTip::hideText();
        // The request counts as handled even with no tip to show, so it goes no further.
        return true;
    }
    return LQUiListBox::eventFilter(watched, event);
}
