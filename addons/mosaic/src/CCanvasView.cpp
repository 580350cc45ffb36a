/*
 * Shows the engine's display copy of the canvas in a scrollable viewport and turns mouse input
 * into tile moves and AOI edits. The engine owns the images and rectangles; the view keeps the
 * scroll position, the display flags and the handle being dragged. Presses pick up or release, and
 * moves go through pointerMoved, which scrolls near the border before it passes the new position
 * on. Painting reads afresh from the engine, but the scroll ranges change only in
 * UpdateFromEngine, so it has to run after the display copy changes size.
 */
#include <mosaicbuilder/CCanvasView.h>
#include <mosaicbuilder/CMosaicEngine.h>

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The canvas bytes are blue, green, red, coverage: a 32-bit RGB image that ignores its fourth byte.
QImage wrap(const cv::Mat& bgra)
{
    // The image borrows the matrix memory without copying it, so it must not outlive the matrix.
    // Passing the step keeps rows aligned when the matrix pads them.
    return QImage(bgra.data, bgra.cols, bgra.rows, static_cast<qsizetype>(bgra.step), QImage::Format_RGB32);
}

Qt::CursorShape handleCursor(int handle)
{
    switch (handle) {
    case 0:
    case 4:
        return Qt::SizeVerCursor;
    case 1:
    case 5:
        return Qt::SizeBDiagCursor;
    case 2:
    case 6:
        return Qt::SizeHorCursor;
    case 3:
    case 7:
        return Qt::SizeFDiagCursor;
    case 8:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

CCanvasView::CCanvasView(CMosaicEngine& engine, QWidget* parent)
    : QAbstractScrollArea(parent), m_engine(engine)
{
    // Painting covers every pixel, so the background is never erased first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Dragging is click, move, click, so moves must arrive with no button held.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
    // Bars that never hide keep the viewport size independent of the scroll ranges, so setting a
    // range in UpdateFromEngine cannot cause another resize.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CCanvasView::SetAOIShown(bool shown)
{
    m_aoiShown = shown;
    viewport()->update();
}

void CCanvasView::SetAOIEditing(bool editing)
{
    m_aoiEditing = editing;
    m_aoiHandle = -1;
    updateCursor();
    viewport()->update();
}

void CCanvasView::UpdateFromEngine()
{
    const cv::Mat& display = m_engine.CanvasDisplay();
    const QSize page = viewport()->size();
    // The range is what does not fit: a display 1000 wide in a 600 wide page scrolls 0 to 400, and
    // one narrower than the page gives 0.
    horizontalScrollBar()->setRange(0, std::max(display.cols - page.width(), 0));
    verticalScrollBar()->setRange(0, std::max(display.rows - page.height(), 0));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    viewport()->update();
}

QPoint CCanvasView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QRect CCanvasView::VisibleDisplayRect() const { return QRect(ScrollPosition(), viewport()->size()); }

// An axis scrolls only when the point lies outside it, and then centres the point as far as the
// range allows. With a page of 600, a display of 1000 and scroll 0, x = 900 asks for 600 and the
// bar stops at 400.
void CCanvasView::EnsureVisible(const QPoint& p)
{
    const QRect visible = VisibleDisplayRect();
    if (p.x() < visible.left() || p.x() > visible.right())
        horizontalScrollBar()->setValue(p.x() - visible.width() / 2);
    if (p.y() < visible.top() || p.y() > visible.bottom())
        verticalScrollBar()->setValue(p.y() - visible.height() / 2);
}

// Dividing by the zoom factor undoes the display scale, and the cast truncates: display x 101 at
// factor 0.5 becomes canvas x 202.
QPoint CCanvasView::toCanvas(const QPoint& window) const
{
    const QPoint d = toDisplay(window);
    const double f = m_engine.ZoomFactor();
    return {static_cast<int>(d.x() / f), static_cast<int>(d.y() / f)};
}

void CCanvasView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const cv::Mat& canvas = m_engine.CanvasDisplay();
    const QPoint scroll = ScrollPosition();
    if (canvas.rows == 0) {
        painter.fillRect(viewport()->rect(), Qt::black);
        return;
    }
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    painter.drawImage(-scroll, wrap(canvas));

    const cv::Mat& tile = m_engine.TileDisplay();
    const int state = m_engine.GetTileState();
    if ((state == CMosaicEngine::Dragged || state == CMosaicEngine::Placed) && !tile.empty()) {
        const cv::Rect& r = m_engine.TileRect();
        const QRect at(QPoint(r.x, r.y) - scroll, QSize(r.width, r.height));
        painter.setOpacity(0.5);
        painter.drawImage(at.topLeft(), wrap(tile));
        painter.setOpacity(1.0);
        painter.setPen(QColor(192, 192, 192));
        painter.drawRect(at.adjusted(0, 0, -1, -1));
    }

    if (m_engine.HasAOI() && (m_aoiShown || m_aoiEditing)) {
        const cv::Rect& a = m_engine.AOI();
        const double f = m_engine.ZoomFactor();
        // QRect takes an inclusive bottom right corner, hence the extra (1, 1): x 10, width 20 at
        // factor 0.5 spans 5 to 14 before scrolling.
        const QRect aoi(QPoint(int(a.x * f), int(a.y * f)) - scroll,
                        QPoint(int((a.x + a.width) * f), int((a.y + a.height) * f)) - scroll - QPoint(1, 1));
        QPen dotted(Qt::black);
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(aoi);
        if (m_aoiEditing) {
            const int cx = (aoi.left() + aoi.right() + 1) / 2, cy = (aoi.top() + aoi.bottom() + 1) / 2;
            const int r = aoi.right() + 1, b = aoi.bottom() + 1;
            const QPoint handles[8] = {{cx, aoi.top()}, {r, aoi.top()},  {r, cy},          {r, b},
                                       {cx, b},         {aoi.left(), b}, {aoi.left(), cy}, aoi.topLeft()};
            painter.setPen(Qt::black);
            for (const QPoint& h : handles)
                painter.fillRect(QRect(h - QPoint(4, 4), QSize(9, 9)), Qt::white);
        }
    }
}

void CCanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPoint window = event->position().toPoint();
    m_lastPointer = window;
    if (event->button() == Qt::LeftButton) {
        // In AOI editing a press either lets go of the held handle or grabs the one under the
        // pointer; the hit may be -1, which leaves nothing held.
        if (m_aoiEditing) {
            if (m_aoiHandle >= 0) {
                m_aoiHandle = -1;
            } else {
                const QPoint c = toCanvas(window);
                m_aoiHandle = m_engine.HitAOIHandle({c.x(), c.y()});
                m_aoiLast = c;
            }
        } else if (!m_stageOn) {
            const QPoint d = toDisplay(window);
            const cv::Point at(d.x(), d.y());
            if (m_engine.TileRect().contains(at)) {
                if (m_engine.GetTileState() == CMosaicEngine::Dragged) {
                    m_engine.DropTile();
                    viewport()->releaseMouse();
                } else if (m_engine.PickTile(at)) {
                    // The grab keeps moves coming when the pointer leaves the viewport. It is
                    // taken only if the engine accepted the pick, and both places that drop the
                    // tile must release it.
                    viewport()->grabMouse();
                }
            }
        }
    } else if (event->button() == Qt::RightButton) {
        if (m_aoiEditing) {
            SetAOIEditing(false);
            if (m_aoiEditEnded)
                m_aoiEditEnded();
        } else if (m_engine.GetTileState() == CMosaicEngine::Dragged) {
            const QPoint d = toDisplay(window);
            if (m_engine.TileRect().contains(cv::Point(d.x(), d.y()))) {
                m_engine.DropTile();
                viewport()->releaseMouse();
            }
        }
    }
    updateCursor();
    viewport()->update();
}

void CCanvasView::mouseMoveEvent(QMouseEvent* event) { pointerMoved(event->position().toPoint()); }

// Runs for real moves and for timer ticks with a resting pointer. autoScroll comes first because
// the conversion depends on the scroll position: at rest, a scroll step still moves the tile or
// handle over the canvas.
void CCanvasView::pointerMoved(const QPoint& window)
{
    const bool moved = window != m_lastPointer;
    m_lastPointer = window;
    if (m_aoiEditing && m_aoiHandle >= 0) {
        autoScroll(window);
        const QPoint c = toCanvas(window);
        m_engine.DragAOIHandle(m_aoiHandle, {c.x(), c.y()}, {c.x() - m_aoiLast.x(), c.y() - m_aoiLast.y()});
        m_aoiLast = c;
        viewport()->update();
    } else if (m_engine.GetTileState() == CMosaicEngine::Dragged) {
        autoScroll(window);
        const QPoint d = toDisplay(window);
        m_engine.MoveTile({d.x(), d.y()});
        // Without a move, only a scroll can change the picture, and scrollContentsBy repaints for
        // that.
        if (moved)
            viewport()->update();
    } else if (m_scrollTimer) {
        // The drag has ended but its timer may still run, so the next move or tick stops it.
        killTimer(m_scrollTimer);
        m_scrollTimer = 0;
    }
    updateCursor();
}

void CCanvasView::autoScroll(const QPoint& window)
{
    const cv::Mat& canvas = m_engine.CanvasDisplay();
    const QSize page = viewport()->size();
    bool scrolling = false;
    const auto near = [&](QScrollBar* bar, int extent, int page, int pos) {
        if (extent <= page)
            return;
        if (pos < kAutoScrollBorder && bar->value() > bar->minimum()) {
            bar->setValue(bar->value() - kAutoScrollStep);
            scrolling = true;
        } else if (pos > page - kAutoScrollBorder && bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + kAutoScrollStep);
            scrolling = true;
        }
    };
    near(horizontalScrollBar(), canvas.cols, page.width(), window.x());
    near(verticalScrollBar(), canvas.rows, page.height(), window.y());
    // Both axes share one timer. It starts with the first scroll step and stops once neither bar
    // moves, either because the pointer left the border or because the bars reached their ends.
    if (scrolling && !m_scrollTimer)
        m_scrollTimer = startTimer(kAutoScrollPeriodMs);
    else if (!scrolling && m_scrollTimer) {
        killTimer(m_scrollTimer);
        m_scrollTimer = 0;
    }
}

void CCanvasView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_scrollTimer)
        return QAbstractScrollArea::timerEvent(event);
    // The pointer rests near the border: keep scrolling as if it moved there.
    pointerMoved(viewport()->mapFromGlobal(QCursor::pos()));
}

void CCanvasView::scrollContentsBy(int, int) { viewport()->update(); }

void CCanvasView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateFromEngine();
}

void CCanvasView::updateCursor()
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (m_aoiEditing) {
        const QPoint c = toCanvas(m_lastPointer);
        // A held handle decides the shape even when the pointer is no longer over it, as after the
        // opposite side stopped the drag.
        shape = handleCursor(m_aoiHandle >= 0 ? m_aoiHandle : m_engine.HitAOIHandle({c.x(), c.y()}));
    } else if (m_engine.GetTileState() == CMosaicEngine::Dragged) {
        shape = Qt::SizeAllCursor;
    }
    viewport()->setCursor(shape);
}
