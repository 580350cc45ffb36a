/*
 * Draws the cursors as vector paths on small transparent images and registers them in the cursor
 * table under their resource ids. Path builders such as doubleArrow and polyFigure make the
 * shapes; sizing, pointerWith, centred and creating turn a shape into a cursor with a fixed hot
 * spot. The first LQF_DisplayCursor call made with a GUI application draws the whole set, and
 * every later one goes straight to the table.
 */
#include "LQDisplayCursors.h"

#include <lqdisplay/LQDisplayResources.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

#include <mutex>

namespace {

// 32 x 32 monochrome look: black lines with a white outline so the cursor shows on any image.
QImage canvas()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the background has to be cleared before
    // painting.
    image.fill(Qt::transparent);
    return image;
}

// The wide white stroke has to come first: the thin black one then covers its middle and leaves a
// white rim of about a pixel on both sides. The painter's brush is left as the caller set it, so
// closed shapes are filled too if it has one.
void outlined(QPainter& p, const QPainterPath& path)
{
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QCursor openHand()
{
    QImage image = canvas();
    QPainter p(&image);
    QPainterPath hand;
    // Four fingers and a thumb round a palm, spread open.
    for (int f = 0; f < 4; ++f) {
        const qreal x = 5 + f * 3.5;
        // Fingers are 3 wide at a step of 3.5, at x = 5, 8.5, 12 and 15.5. The two outer ones
        // start at y = 4, the inner ones at y = 2.
        hand.addRoundedRect(QRectF(x, 2 + (f == 0 || f == 3 ? 2 : 0), 3, 10), 1.5, 1.5);
    }
    hand.addRoundedRect(QRectF(4, 10, 15, 9), 3, 3);
    hand.moveTo(4, 13);
    hand.lineTo(1, 9);
    // Merges the overlapping fingers and palm into one outline, so no strokes run across the
    // inside of the hand.
    outlined(p, hand.simplified());
    // Painting has to be finished before the image is converted to a pixmap.
    p.end();
    return QCursor(QPixmap::fromImage(image), 8, 8);
}

QCursor crossHair()
{
    QImage image = canvas();
    QPainter p(&image);
    QPainterPath cross;
    cross.moveTo(5, 0);
    cross.lineTo(5, 11);
    cross.moveTo(0, 5);
    cross.lineTo(11, 5);
    outlined(p, cross);
    // The small dotted frame to the lower right.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(QRect(13, 13, 10, 8));
    p.end();
    // The hot spot is the point where the two arms cross.
    return QCursor(QPixmap::fromImage(image), 5, 5);
}

// A double arrow through (16, 16) along the angle (degrees, 0 pointing right).
QPainterPath doubleArrow(qreal angle)
{
    QPainterPath arrow;
    arrow.moveTo(4, 16);
    arrow.lineTo(28, 16);
    for (const qreal tip : {4.0, 28.0}) {
        // The barbs start 5 inside the tip: tip 4 gives 9, tip 28 gives 23.
        const qreal back = tip < 16 ? tip + 5 : tip - 5;
        arrow.moveTo(back, 11);
        arrow.lineTo(tip, 16);
        arrow.lineTo(back, 21);
    }
    // The transform written last acts first: the centre moves to the origin, the arrow turns, then
    // it moves back. As y grows downward, a positive angle turns it clockwise on screen, so 45
    // runs from upper left to lower right.
    return QTransform().translate(16, 16).rotate(angle).translate(-16, -16).map(arrow);
}

QCursor sizing(qreal angle)
{
    QImage image = canvas();
    QPainter p(&image);
    outlined(p, doubleArrow(angle));
    p.end();
    return QCursor(QPixmap::fromImage(image), 16, 16);
}

// Arrows to the four sides about (cx, cy), arms of half length r.
QPainterPath fourWay(qreal cx, qreal cy, qreal r)
{
    // doubleArrow reaches 12 from its centre, so r / 12 makes the arms r long: r = 8 about 22
    // spans 14 to 30. Scaling the path and not the painter keeps the stroke widths unchanged.
    QPainterPath path =
        QTransform().translate(cx, cy).scale(r / 12, r / 12).translate(-16, -16).map(doubleArrow(0));
    path.addPath(
        QTransform().translate(cx, cy).scale(r / 12, r / 12).translate(-16, -16).map(doubleArrow(90)));
    return path;
}

// Three quarters of a circle about (cx, cy) ending in an arrow head.
QPainterPath turning(qreal cx, qreal cy, qreal r)
{
    QPainterPath path;
    path.arcMoveTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 90);
    // Qt counts arc angles counter-clockwise from the right, so the arc starts at the top, passes
    // left and bottom and ends at (cx + r, cy).
    path.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 90, 270);
    const QPointF end = path.currentPosition();
    path.moveTo(end + QPointF(-4, -4));
    path.lineTo(end);
    path.lineTo(end + QPointF(-4, 4));
    return path;
}

QPainterPath pointer()
{
    QPainterPath path;
    path.moveTo(1, 1);
    path.lineTo(1, 17);
    path.lineTo(5, 13);
    path.lineTo(8, 19);
    path.lineTo(10, 18);
    path.lineTo(7, 12);
    path.lineTo(12, 12);
    path.closeSubpath();
    return path;
}

QCursor pointerWith(const QPainterPath& badge)
{
    QImage image = canvas();
    QPainter p(&image);
    p.setBrush(Qt::white);
    outlined(p, pointer());
    // An open path is filled as if it were closed, so with the white brush still set the badge's
    // arc would become a solid patch.
    p.setBrush(Qt::NoBrush);
    outlined(p, badge);
    p.end();
    // Matches the tip of the arrow that pointer() draws at (1, 1).
    return QCursor(QPixmap::fromImage(image), 1, 1);
}

QCursor centred(const QPainterPath& shape)
{
    QImage image = canvas();
    QPainter p(&image);
    outlined(p, shape);
    p.end();
    // The hot spot is the centre of the canvas, so the shape has to be built about (16, 16).
    return QCursor(QPixmap::fromImage(image), 16, 16);
}

// A thin cross-hair at (7, 7) with the figure of the kind to the lower right.
QCursor creating(const QPainterPath& figure)
{
    QImage image = canvas();
    QPainter p(&image);
    QPainterPath cross;
    cross.moveTo(7, 0);
    cross.lineTo(7, 15);
    cross.moveTo(0, 7);
    cross.lineTo(15, 7);
    outlined(p, cross);
    outlined(p, figure);
    p.end();
    return QCursor(QPixmap::fromImage(image), 7, 7);
}

QPainterPath polyFigure(std::initializer_list<QPointF> points, bool closed)
{
    QPainterPath path;
    for (const QPointF& point : points)
        path.elementCount() == 0 ? path.moveTo(point) : path.lineTo(point);
    if (closed)
        path.closeSubpath();
    return path;
}

void registerObjectCursors()
{
    QPainterPath dot;
    dot.addEllipse(QPointF(22, 22), 3, 3);
    RegisterCursorResource(IDC_LQ_CREATE_POINT, creating(dot));
    RegisterCursorResource(IDC_LQ_CREATE_LINE, creating(polyFigure({{17, 28}, {29, 16}}, false)));
    QPainterPath circle;
    circle.addEllipse(QPointF(23, 23), 7, 7);
    RegisterCursorResource(IDC_LQ_CREATE_CIRCLE, creating(circle));
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(23, 23), 8, 5);
    RegisterCursorResource(IDC_LQ_CREATE_ELLIPSE, creating(ellipse));
    RegisterCursorResource(IDC_LQ_CREATE_RECTANGLE,
                           creating(polyFigure({{16, 17}, {30, 17}, {30, 28}, {16, 28}}, true)));
    QPainterPath slot;
    slot.addRoundedRect(QRectF(14, 18, 17, 10), 5, 5);
    RegisterCursorResource(IDC_LQ_CREATE_SLOT, creating(slot));
    QPainterPath arc;
    arc.arcMoveTo(QRectF(15, 17, 16, 16), 160);
    // A negative sweep runs clockwise: from 160 degrees over the top to 20.
    arc.arcTo(QRectF(15, 17, 16, 16), 160, -140);
    RegisterCursorResource(IDC_LQ_CREATE_ARC, creating(arc));
    // A box with the letter A in it.
    QPainterPath text = polyFigure({{15, 16}, {31, 16}, {31, 30}, {15, 30}}, true);
    text.addPath(polyFigure({{19, 27}, {23, 19}, {27, 27}}, false));
    text.moveTo(21, 24);
    text.lineTo(25, 24);
    RegisterCursorResource(IDC_LQ_CREATE_TEXTBOX, creating(text));
    RegisterCursorResource(IDC_LQ_CREATE_POLYLINE,
                           creating(polyFigure({{16, 28}, {20, 18}, {25, 25}, {30, 17}}, false)));
    RegisterCursorResource(IDC_LQ_CREATE_POLYGON,
                           creating(polyFigure({{17, 28}, {22, 17}, {30, 22}, {27, 29}}, true)));
    RegisterCursorResource(IDC_LQ_SIZE_NS, sizing(90));
    RegisterCursorResource(IDC_LQ_SIZE_WE, sizing(0));
    RegisterCursorResource(IDC_LQ_SIZE_NESW, sizing(-45));
    RegisterCursorResource(IDC_LQ_SIZE_NWSE, sizing(45));
    RegisterCursorResource(IDC_LQ_SELECT_MOVE, pointerWith(fourWay(22, 22, 8)));
    RegisterCursorResource(IDC_LQ_SELECT_ROTATE, pointerWith(turning(22, 22, 6)));
    RegisterCursorResource(IDC_LQ_MOVING, centred(fourWay(16, 16, 13)));
    RegisterCursorResource(IDC_LQ_ROTATING, centred(turning(16, 16, 10)));
}

} // namespace

HCURSOR LQF_DisplayCursor(UINT id)
{
    // Cursors are pixmaps, which need the GUI application; code without one (a batch run) gets none.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    // Set after the application check, so a call that comes too early does not use up the single
    // drawing and a later one still gets its cursors. Threads that arrive during the drawing wait
    // until the table is filled.
    static std::once_flag drawn;
    std::call_once(drawn, [] {
        RegisterCursorResource(IDC_LQ_HAND, openHand());
        RegisterCursorResource(IDC_LQ_CROSSHAIR, crossHair());
        registerObjectCursors();
    });
    return LoadCursor(nullptr, id);
}
