/*
 * Lets the user arrange images on a page divided into equal cells, and draws that page for both
 * preview and print. Mouse positions pass through ToObject into object units, preview pixels
 * counted from the printable area's corner, and DrawPageContent scales the objects from there to
 * twips, 1440 to the inch. A press chooses between selecting, moving, resizing and a rubber band;
 * the moves carry it out, and the release ends it. The object list holds both the objects and the
 * selection that these gestures and the keys act on.
 */
#include "CKpGraphicWnd.h"

#include "PageFit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CKpGraphicWnd::CKpGraphicWnd(QWidget* parent) : CPrintWnd(parent) { m_objects.m_window = this; }

// At 96 pixels per inch, a page 12240 twips wide with margins of 1440 has 9360 * 96 / 1440 = 624
// printable pixels, so two columns are 312 wide each. A point 400 pixels into the area falls in
// column 400 / 312 = 1, and its cell runs from 312 to 624.
CRect CKpGraphicWnd::CellUnderPoint(CPoint clientPoint) const
{
    const int p = ObjectUnitsPerInch();
    const int x = clientPoint.x - (m_originX + p * m_marginLeft / 1440);
    const int y = clientPoint.y - (m_originY + p * m_marginTop / 1440);
    // The minimum of 1 keeps the divisions below valid when a small preview or a large table
    // leaves less than a pixel per cell.
    const int cellWidth = std::max(1, ((m_pageWidth - m_marginRight - m_marginLeft) * p / 1440) / m_columns);
    const int cellHeight = std::max(1, ((m_pageHeight - m_marginBottom - m_marginTop) * p / 1440) / m_rows);
    const int left = cellWidth * (x / cellWidth);
    const int top = cellHeight * (y / cellHeight);
    return CRect(left, top, left + cellWidth, top + cellHeight);
}

void CKpGraphicWnd::AddObject(CPageImageObject* object, CPoint clientPoint)
{
    if (!object)
        return;
    // Ownership passes to the list here, so the caller must not delete the object afterwards.
    m_objects.Add(std::unique_ptr<CPageObject>(object));
    m_objects.ClearSelection();
    m_objects.Select(object);
    CRect cell = CellUnderPoint(clientPoint);
    cell.DeflateRect(5, 5);
    // The object's own size is read before m_rect is replaced by the fitted rectangle.
    const double objectWidth = object->m_rect.Width();
    const double objectHeight = object->m_rect.Height();
    // The inset of 5 on each side can leave a tiny cell with no width, and these values are
    // divisors below.
    const double cellWidth = std::max(1, cell.Width());
    const double cellHeight = std::max(1, cell.Height());
    object->m_rect = FitIntoCell(cell, objectWidth, objectHeight);
    // The caption goes below when the width is the tighter limit, with its height counted in. An
    // object of 400 x 100 in a 200 x 200 cell compares (100 + caption) / 200 with 2, so captions
    // up to 300 high go below.
    object->m_captionBelow =
        !((objectHeight + CPageImageObject::kCaptionHeight) / cellHeight > objectWidth / cellWidth);
    update();
}

void CKpGraphicWnd::SetTable(int columns, int rows)
{
    // CellUnderPoint and DrawPageContent divide by these counts, so they must not fall below 1.
    // Objects already placed keep their positions.
    m_columns = std::max(1, columns);
    m_rows = std::max(1, rows);
    update();
}

void CKpGraphicWnd::ShowNames(int flag)
{
    // Goes through the whole list, not the selection; objects added later keep their own setting.
    for (int i = 0; i < m_objects.GetCount(); ++i)
        if (auto* image = dynamic_cast<CPageImageObject*>(m_objects.GetAt(i)))
            image->SetShowName(flag);
    update();
}

void CKpGraphicWnd::ShowSizes(int flag)
{
    for (int i = 0; i < m_objects.GetCount(); ++i)
        if (auto* image = dynamic_cast<CPageImageObject*>(m_objects.GetAt(i)))
            image->SetShowSize(flag);
    update();
}

void CKpGraphicWnd::UseOverlay(int flag)
{
    // Affects the selection alone, and sets the flag whether or not an image has an overlay copy;
    // AnySelectedHasOverlay answers that question.
    for (CPageObject* o : m_objects.Selected())
        if (auto* image = dynamic_cast<CPageImageObject*>(o))
            image->m_useOverlay = flag;
    update();
}

int CKpGraphicWnd::AnySelectedUsesOverlay() const
{
    for (CPageObject* o : m_objects.Selected())
        if (auto* image = dynamic_cast<CPageImageObject*>(o); image && image->m_useOverlay)
            return 1;
    return 0;
}

int CKpGraphicWnd::AnySelectedHasOverlay() const
{
    for (CPageObject* o : m_objects.Selected())
        if (auto* image = dynamic_cast<CPageImageObject*>(o); image && image->m_overlayBits)
            return 1;
    return 0;
}

void CKpGraphicWnd::DrawPageContent(QPainter& dc, int printableWidth, int printableHeight, int, bool printing)
{
    // Twips per object unit, by whole-number division: 96 pixels per inch give 15.
    const float s = static_cast<float>(1440 / ObjectUnitsPerInch());
    m_objects.m_scale = s;
    for (int i = 0; i < m_objects.GetCount(); ++i)
        m_objects.GetAt(i)->Draw(dc, s);
    // Handles and cell lines belong to the preview; paper gets the objects alone.
    if (printing)
        return;
    for (CPageObject* o : m_objects.Selected())
        o->DrawHandles(dc, s);
    dc.save();
    // As on the original device, a line never gets thinner than one device pixel.
    QPen pen(QColor(200, 200, 200), 2);
    // m11 is the device pixels per twip. At 96 pixels per inch the 2-twip pen would be about 0.13
    // pixels wide, so width 0 selects Qt's one-pixel cosmetic line.
    if (2 * std::abs(dc.transform().m11()) < 1)
        pen.setWidth(0);
    dc.setPen(pen);
    // Starting at 1 leaves out the outer edges, so a table of one column gets no vertical line.
    for (int k = 1; k < m_columns; ++k) {
        const int x = k * (printableWidth / m_columns);
        dc.drawLine(x, 0, x, printableHeight);
    }
    for (int k = 1; k < m_rows; ++k) {
        const int y = k * (printableHeight / m_rows);
        dc.drawLine(0, y, printableWidth, y);
    }
    dc.restore();
}

// Takes off the same offset as CellUnderPoint: with origin 10, a 1440-twip margin and 96 pixels
// per inch it is 106, so client x 206 becomes 100.
CPoint CKpGraphicWnd::ToObject(QPoint client) const
{
    const int p = ObjectUnitsPerInch();
    return CPoint(client.x() - (m_originX + p * m_marginLeft / 1440),
                  client.y() - (m_originY + p * m_marginTop / 1440));
}

namespace {

Qt::CursorShape HandleCursor(int handle)
{
    switch (handle) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    case 3:
    case 7:
        return Qt::SizeHorCursor;
    // Also covers -1, the value for no handle.
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

void CKpGraphicWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const CPoint point = ToObject(event->position().toPoint());
    CPageObject* hit = m_objects.HitTest(point, m_hitOnSelection);
    m_rubberBand = false;
    m_activeHandle = -1;
    // A press outside the selection replaces it, or adds to it with Ctrl held; a press that hits
    // nothing starts a rubber band.
    if (!m_hitOnSelection) {
        if (!(event->modifiers() & Qt::ControlModifier))
            m_objects.ClearSelection();
        if (hit)
            m_objects.Select(hit);
        else
            m_rubberBand = true;
        update();
    } else if (m_objects.Selected().size() == 1) {
        // A handle counts only with a single object selected; otherwise the index stays -1 and a
        // drag moves the selection.
        m_activeHandle = m_objects.Selected().front()->SetCursorAt(point);
    }
    m_lastPoint = m_anchor = point;
    // Arrow and Delete keys reach the page only while it has the focus.
    setFocus(Qt::MouseFocusReason);
}

void CKpGraphicWnd::mouseMoveEvent(QMouseEvent* event)
{
    const CPoint point = ToObject(event->position().toPoint());
    if (!(event->buttons() & Qt::LeftButton)) {
        if (m_objects.Selected().size() == 1)
            setCursor(HandleCursor(m_objects.Selected().front()->SetCursorAt(point)));
        return;
    }
    // The second test lets an object that was selected by this very press be dragged at once.
    if (!m_rubberBand && (m_hitOnSelection || !m_objects.Selected().empty())) {
        const int dx = point.x - m_lastPoint.x;
        const int dy = point.y - m_lastPoint.y;
        if (m_objects.Selected().size() == 1 && m_activeHandle >= 0) {
            setCursor(HandleCursor(m_activeHandle));
            m_objects.Selected().front()->ResizeByHandle(m_activeHandle, dx, dy);
        } else {
            m_objects.MoveSelected(dx, dy);
        }
        update();
    }
    // Also kept up during a rubber band, because the release takes it as the band's second corner.
    m_lastPoint = point;
}

void CKpGraphicWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_rubberBand) {
        CRect band(m_anchor.x, m_anchor.y, m_lastPoint.x, m_lastPoint.y);
        // A band drawn up or to the left has its corners swapped, which the comparisons below
        // could not handle.
        band.NormalizeRect();
        for (int i = 0; i < m_objects.GetCount(); ++i) {
            CRect outer = m_objects.GetAt(i)->GetOuterRect();
            outer.NormalizeRect();
            // Touching is enough: an object whose left edge is at 100 is selected by a band ending
            // at 100.
            if (outer.left <= band.right && band.left <= outer.right && outer.top <= band.bottom &&
                band.top <= outer.bottom)
                m_objects.Select(m_objects.GetAt(i));
        }
    }
    m_rubberBand = false;
    m_activeHandle = -1;
    update();
    if (m_onOverlayState)
        m_onOverlayState(AnySelectedUsesOverlay());
}

void CKpGraphicWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // One object unit is one preview pixel, so a key press moves less on paper at a higher zoom:
    // 1/96 inch at 96 pixels per inch.
    case Qt::Key_Left:
        m_objects.MoveSelected(-1, 0);
        break;
    case Qt::Key_Up:
        m_objects.MoveSelected(0, -1);
        break;
    case Qt::Key_Right:
        m_objects.MoveSelected(1, 0);
        break;
    case Qt::Key_Down:
        m_objects.MoveSelected(0, 1);
        break;
    case Qt::Key_Delete:
        m_objects.RemoveSelected();
        break;
    default:
        break;
    }
    update();
    // Every key reaching the page is its own, also those without effect.
    event->accept();
}
