/*
 * Draws a report's column headers and turns mouse input on them into resizing, sorting, reordering
 * or hiding of columns. Qt mouse events are converted to control coordinates and passed to the
 * OnLButton and OnMouseMove handlers. The mouse mode kept in the control selects what each handler
 * does: a press starts a resize or a possible drag, movement past a threshold makes it a real
 * drag, and the release commits the result. Column order, width and visibility live in the column
 * objects, while the header holds just the state of the current gesture.
 */
#include <lqui/LQUiReportHeader.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportPaintManager.h>

#include <win32/WindowInput.h>

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace {

// Distance either side of a column's right edge that grabs it for resizing: with the edge at 100,
// x from 97 to 103 counts.
constexpr int kResizeEdge = 3;
// Horizontal plus vertical travel must exceed this before a press becomes a drag: moving by (2, 2)
// is still a click, (3, 2) starts dragging.
constexpr int kDragThreshold = 4;
// How far above and below the header a drop still counts as inside it.
constexpr int kDropSlack = 10;

// Paints the dragged column's caption as the drag image.
class DragImage : public QWidget
{
public:
    DragImage(LQUiReportHeader* header, LQUiReportColumn* column)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_header(header), m_column(column)
    {
        // Keeps the active window active while the image is shown.
        setAttribute(Qt::WA_ShowWithoutActivating);
        // The image is centred under the pointer, so it must not take the mouse events that drive
        // the drag.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const CRect r = column->GetRect();
        // An empty column rectangle still yields a widget of at least 1 by 1.
        resize(std::max(r.Width(), 1), std::max(r.Height(), 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        LQUiPaintDC dc(&painter);
        m_header->GetControl()->GetKitPaintManager()->DrawColumn(&dc, m_column, m_header,
                                                                 CRect(0, 0, width(), height()), TRUE);
    }

private:
    LQUiReportHeader* m_header;
    LQUiReportColumn* m_column;
};

// Builds the Win32 style flags from the button state after the event, so the release of the left
// button arrives without MK_LBUTTON.
UINT Flags(const QMouseEvent* e)
{
    UINT flags = 0;
    if (e->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (e->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

} // namespace

LQUiReportHeader::LQUiReportHeader(LQUiReportControl* control, LQUiReportColumns* columns)
    : QHeaderView(Qt::Horizontal), m_pControl(control), m_pColumns(columns)
{
    // Qt's own moving, clicking and sort indicator are turned off because the handlers below and
    // the paint manager do that work.
    setSectionsMovable(false);
    setSectionsClickable(false);
    setStretchLastSection(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // Without tracking, moves with no button held would not arrive and the resize cursor would not
    // appear on hover.
    setMouseTracking(true);
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

LQUiReportHeader::~LQUiReportHeader() = default;

QSize LQUiReportHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(m_pControl->GetKitPaintManager()->m_nHeaderHeight);
    return size;
}

// The handlers compare points with column rectangles and the header rectangle, so everything is
// brought into the control's coordinates first.
CPoint LQUiReportHeader::ToControl(const QPoint& p) const
{
    const QPoint c = mapTo(m_pControl, p);
    return CPoint(c.x(), c.y());
}

CRect LQUiReportHeader::GetHeaderRect() const
{
    const QPoint o = mapTo(m_pControl, QPoint(0, 0));
    return CRect(o.x(), o.y(), o.x() + width(), o.y() + height());
}

LQUiReportColumn* LQUiReportHeader::HitTest(CPoint point) const
{
    if (!GetHeaderRect().PtInRect(point))
        return nullptr;
    // Sections are looked up relative to the header's left edge, and the logical section index
    // doubles as the index into the columns.
    return m_pColumns->GetAt(logicalIndexAt(point.x - GetHeaderRect().left));
}

BOOL LQUiReportHeader::IsOnResizeEdge(CPoint point) const
{
    if (!GetHeaderRect().PtInRect(point))
        return FALSE;
    for (int i = 0; i < m_pColumns->GetCount(); ++i) {
        const CRect r = m_pColumns->GetAt(i)->GetRect();
        // Columns with an empty rectangle are skipped, so they offer no edge to grab.
        if (!r.IsRectEmpty() && std::abs(point.x - r.right) <= kResizeEdge)
            return TRUE;
    }
    return FALSE;
}

BOOL LQUiReportHeader::IsOverHeader(CPoint point) const
{
    CRect band = GetHeaderRect();
    // Only the vertical extent grows; a point beyond the left or right end is still outside.
    band.InflateRect(0, kDropSlack);
    return band.PtInRect(point);
}

void LQUiReportHeader::OnLButtonDown(UINT, CPoint point)
{
    if (m_pControl->GetMouseMode() != LQUI_REPORTMOUSE_NOTHING)
        return;
    if (IsOnResizeEdge(point)) {
        // The column whose right edge is nearest to the point.
        for (int i = 0; i < m_pColumns->GetCount(); ++i) {
            LQUiReportColumn* c = m_pColumns->GetAt(i);
            const CRect r = c->GetRect();
            if (!r.IsRectEmpty() && std::abs(point.x - r.right) <= kResizeEdge) {
                m_pResizeColumn = c;
                // Stores the pointer position minus the width, so a move can recover the width by
                // subtraction. A column 80 wide grabbed at x 201 stores 121, and moving to 221
                // gives 100.
                m_nResizeStart = point.x - r.Width();
            }
        }
        m_pControl->SetMouseMode(LQUI_REPORTMOUSE_RESIZING);
        return;
    }
    m_pPressedColumn = HitTest(point);
    if (!m_pPressedColumn)
        return;
    m_ptPressed = point;
    m_pControl->SetMouseMode(LQUI_REPORTMOUSE_PREPAREDRAG);
    // The grab keeps moves and the release coming here when the pointer leaves the header.
    // Resizing returns earlier and takes no explicit grab.
    grabMouse();
}

void LQUiReportHeader::OnLButtonUp(UINT, CPoint point)
{
    const int mode = m_pControl->GetMouseMode();
    // The mode is saved and reset first, so the parent and the control see an idle mouse during
    // the calls below.
    m_pControl->SetMouseMode(LQUI_REPORTMOUSE_NOTHING);
    if (mode == LQUI_REPORTMOUSE_RESIZING) {
        m_pResizeColumn = nullptr;
        return;
    }
    releaseMouse();
    if (mode == LQUI_REPORTMOUSE_DRAGCOLUMN && m_pDragColumn) {
        // Copied before CancelDrag, which clears both members.
        LQUiReportColumn* column = m_pDragColumn;
        const int divider = m_nDivider;
        CancelDrag();
        if (IsOverHeader(point)) {
            if (divider >= 0) {
                const int from = m_pColumns->GetVisualIndex(column);
                // The divider counts positions with the dragged column still in place, so targets
                // to its right shift down by one. Moving column 0 to divider 2 gives position 1;
                // for column 2, dividers 2 and 3 both leave it where it is, and no order change is
                // reported.
                m_pColumns->ChangeColumnOrder(divider > from ? divider - 1 : divider, column);
                if (m_pColumns->GetVisualIndex(column) != from) {
                    m_pControl->RedrawControl();
                    m_pControl->SendMessageToParent(nullptr, nullptr, column,
                                                    LQUI_NM_REPORT_COLUMNORDERCHANGED, &point);
                    return;
                }
            }
        } else if (m_pControl->IsAllowColumnRemove()) {
            // A drop outside the header band hides the column rather than deleting it.
            column->SetVisible(FALSE);
            m_pControl->RedrawControl();
            m_pControl->SendMessageToParent(nullptr, nullptr, column, LQUI_NM_REPORT_COLUMNREMOVED, &point);
            return;
        }
        m_pControl->RedrawControl();
        return;
    }
    LQUiReportColumn* column = m_pPressedColumn;
    m_pPressedColumn = nullptr;
    // A click sorts only if it is released over the column it was pressed on and both the column
    // and the control permit sorting.
    if (mode != LQUI_REPORTMOUSE_PREPAREDRAG || !column || HitTest(point) != column ||
        !column->IsSortable() || !m_pControl->IsAllowColumnSort())
        return;
    // The first click on an unsorted column sorts increasing; later clicks flip the direction.
    const BOOL increasing = column->IsSorted() ? !column->IsSortedIncreasing() : TRUE;
    m_pColumns->SetSortColumn(column, increasing);
    m_pControl->Populate();
}

void LQUiReportHeader::OnMouseMove(UINT flags, CPoint point)
{
    switch (m_pControl->GetMouseMode()) {
    case LQUI_REPORTMOUSE_RESIZING:
        if (m_pResizeColumn)
            m_pResizeColumn->SetWidth(point.x - m_nResizeStart);
        return;
    case LQUI_REPORTMOUSE_PREPAREDRAG:
        if ((flags & MK_LBUTTON) && m_pPressedColumn &&
            std::abs(point.x - m_ptPressed.x) + std::abs(point.y - m_ptPressed.y) > kDragThreshold)
            StartDrag(m_pPressedColumn);
        return;
    case LQUI_REPORTMOUSE_DRAGCOLUMN:
        MoveDragImage(point);
        // Passing a false second argument clears the divider, so a release there reorders nothing.
        UpdateDivider(point, IsOverHeader(point) && m_pControl->IsAllowColumnReorder());
        setCursor(IsOverHeader(point) || !m_pControl->IsAllowColumnRemove() ? Qt::ArrowCursor
                                                                            : Qt::ForbiddenCursor);
        return;
    default:
        setCursor(IsOnResizeEdge(point) ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
}

void LQUiReportHeader::StartDrag(LQUiReportColumn* column)
{
    m_pDragColumn = column;
    m_pControl->SetMouseMode(LQUI_REPORTMOUSE_DRAGCOLUMN);
    m_dragImage = std::make_unique<DragImage>(this, column);
    m_dragImage->show();
    viewport()->update();
}

void LQUiReportHeader::MoveDragImage(CPoint point)
{
    if (!m_dragImage)
        return;
    const QPoint global = m_pControl->mapToGlobal(QPoint(point.x, point.y));
    m_dragImage->move(global - QPoint(m_dragImage->width() / 2, m_dragImage->height() / 2));
}

// Finds the visual position before which the column would drop: -1 means no drop position, count()
// means after the last section.
void LQUiReportHeader::UpdateDivider(CPoint point, BOOL allowed)
{
    int divider = -1;
    if (allowed) {
        const int x = point.x - GetHeaderRect().left;
        divider = count();
        for (int v = 0; v < count(); ++v) {
            const int logical = logicalIndex(v);
            if (isSectionHidden(logical))
                continue;
            // The midpoint decides the side: for a section at 100 that is 60 wide, x 129 picks the
            // place before it, while 130 goes on to the next visible section.
            if (x < sectionViewportPosition(logical) + sectionSize(logical) / 2) {
                divider = v;
                break;
            }
        }
    }
    // Repaints only when the divider changes, not on every mouse move.
    if (divider != m_nDivider) {
        m_nDivider = divider;
        viewport()->update();
    }
}

// Returns the gesture to idle: frees the mouse, destroys the drag image and forgets the dragged
// and pressed columns. Callers that still need the column or divider must copy them first.
void LQUiReportHeader::CancelDrag()
{
    releaseMouse();
    m_pControl->SetMouseMode(LQUI_REPORTMOUSE_NOTHING);
    m_nDivider = -1;
    m_dragImage.reset();
    m_pDragColumn = nullptr;
    m_pPressedColumn = nullptr;
    unsetCursor();
    viewport()->update();
}

void LQUiReportHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    LQUiReportColumn* column = m_pColumns->GetAt(logicalIndex);
    if (!column)
        return;
    LQUiPaintDC dc(painter);
    m_pControl->GetKitPaintManager()->DrawColumn(
        &dc, column, const_cast<LQUiReportHeader*>(this),
        CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1), FALSE);
    if (m_nDivider >= 0 && visualIndex(logicalIndex) == m_nDivider)
        dc.Fill(CRect(rect.left(), rect.top(), rect.left() + 2, rect.bottom() + 1), 0);
}

void LQUiReportHeader::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        OnLButtonDown(Flags(e), ToControl(e->position().toPoint()));
    } else if (e->button() == Qt::RightButton) {
        const CPoint point = ToControl(e->position().toPoint());
        // The column passed is null when the click hits none.
        m_pControl->SendMessageToParent(nullptr, nullptr, HitTest(point), LQUI_NM_REPORT_HEADER_RCLICK,
                                        &point);
    }
}

void LQUiReportHeader::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        OnLButtonUp(Flags(e), ToControl(e->position().toPoint()));
}

void LQUiReportHeader::mouseMoveEvent(QMouseEvent* e)
{
    OnMouseMove(Flags(e), ToControl(e->position().toPoint()));
}

// Qt delivers the second press of a quick pair as a double click; treating it as a press lets two
// fast clicks toggle the sort twice.
void LQUiReportHeader::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void LQUiReportHeader::leaveEvent(QEvent* e)
{
    // The control hears the mouse leave its header, for the tooltip it shows there.
    if (m_pControl->GetSafeHwnd())
        m_pControl->SendMessage(WM_MOUSELEAVE, 0, 0);
    QHeaderView::leaveEvent(e);
}
