/*
 * Gives the calibration objects their creation cursors, a way to change style without notifying
 * the owner, the report to the manager UI and the geometry of a tick. The cursors are painted in
 * code and registered once, on the first request for one, before the lookup by id. The LQF
 * functions at the end expose the same steps outside the namespace by forwarding to it, apart from
 * the creation check, which asks the manager UI directly.
 */
#include "CalibrationObjectSupport.h"

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationShape.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <mfcwnd/Cursor.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <mutex>

namespace lqcal {

namespace {

// A cross-hair at (7, 7) with the figure of the kind to the lower right, in red as the objects are.
QCursor Creating(const QPainterPath& figure)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QPainterPath cross;
    cross.moveTo(7, 0);
    cross.lineTo(7, 15);
    cross.moveTo(0, 7);
    cross.lineTo(15, 7);
    for (const QPainterPath* path : {static_cast<const QPainterPath*>(&cross), &figure}) {
        p.setPen(QPen(Qt::white, 3));
        p.drawPath(*path);
        p.setPen(QPen(QColor(255, 64, 64), 1));
        p.drawPath(*path);
    }
    p.end();
    // The hot spot (7, 7) is where the two strokes of the cross meet; moving one means moving the
    // other.
    return QCursor(QPixmap::fromImage(image), 7, 7);
}

void RegisterCursors()
{
    static std::once_flag once;
    // The flag makes registration happen once per process, even when several threads ask for a
    // cursor at the same time.
    std::call_once(once, [] {
        QPainterPath line;
        line.moveTo(17, 28);
        line.lineTo(29, 16);
        // The two short strokes are end marks across the line, centred on its ends: (15, 26) to
        // (19, 30) has its middle at (17, 28).
        line.moveTo(15, 26);
        line.lineTo(19, 30);
        line.moveTo(27, 14);
        line.lineTo(31, 18);
        RegisterCursorResource(IDC_LQCAL_CREATE_LINE, Creating(line));
        QPainterPath circle;
        circle.addEllipse(QPointF(23, 23), 7, 7);
        RegisterCursorResource(IDC_LQCAL_CREATE_CIRCLE, Creating(circle));
        QPainterPath rectangle;
        rectangle.addRect(16, 17, 14, 11);
        RegisterCursorResource(IDC_LQCAL_CREATE_RECTANGLE, Creating(rectangle));
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(23, 23), 8, 5);
        RegisterCursorResource(IDC_LQCAL_CREATE_ELLIPSE, Creating(ellipse));
        QPainterPath point;
        point.addEllipse(QPointF(22, 22), 3, 3);
        RegisterCursorResource(IDC_LQCAL_CREATE_POINT, Creating(point));
    });
}

} // namespace

// The style is detached from its object while the change runs and attached to this object
// afterwards, whoever owned it before. An object without a property is left alone and the change
// isn't called.
void QuietStyleChange(CLQGraphicObjectBase& object,
                      const std::function<void(CLQGraphicObjectBaseProperty&)>& change)
{
    CLQGraphicObjectBaseProperty* property = object.GetObjectProperty();
    if (!property)
        return;
    property->SetOwner(nullptr);
    change(*property);
    property->SetOwner(&object);
}

void SetQuietLineColor(CLQGraphicObjectBase& object, COLORREF color)
{
    QuietStyleChange(object, [color](CLQGraphicObjectBaseProperty& p) { p.SetLineColor(DWORD(color)); });
}

int SetCreationCursor(CLQGraphicObjectManager* manager, UINT id)
{
    // Has to come before LoadCursor, which finds these ids only once they are registered.
    RegisterCursors();
    const HCURSOR cursor = LoadCursor(nullptr, id);
    if (!cursor)
        return 0;
    ::SetCursor(cursor);
    // The display window gets the cursor as its own too, so Qt keeps showing it while the mouse
    // moves over that window. Without a manager or a created window only the current cursor
    // changes.
    if (CLQDisplayWnd* wnd = manager ? manager->GetDisplayWnd() : nullptr)
        if (wnd->GetSafeHwnd())
            wnd->setCursor(CursorFromHandle(cursor));
    return 1;
}

void Report(CLQGraphicObjectBase* object) { LQF_GetCalibrationManagerUI().OnGOCreate(object); }

int PerpendicularTick(LQPointF a, LQPointF b, LQPointF at, float half, LQPointF& from, LQPointF& to)
{
    const float dx = b.X - a.X;
    const float dy = b.Y - a.Y;
    const float length = std::hypot(dx, dy);
    // Written as a negated comparison so that a NaN length is refused as well as zero. On 0 the
    // outputs from and to stay untouched.
    if (!(length > 0.0f) || !Finite(length))
        return 0;
    // The direction turned by 90 degrees and scaled to half. For a (0, 0), b (10, 0), at (5, 0)
    // and half 2 this is (0, 2), so the tick runs from (5, -2) to (5, 2).
    const float nx = -dy / length * half;
    const float ny = dx / length * half;
    from = LQPointF(at.X - nx, at.Y - ny);
    to = LQPointF(at.X + nx, at.Y + ny);
    return 1;
}

} // namespace lqcal

void LQF_ReportCalibrationObject(CLQGraphicObjectBase* object) { lqcal::Report(object); }

int LQF_CheckCalibrationCreate() { return LQF_GetCalibrationManagerUI().CheckCreateGObject(); }

int LQF_SetCalibrationCursor(CLQGraphicObjectManager* manager, UINT id)
{
    return lqcal::SetCreationCursor(manager, id);
}

void LQF_SetCalibrationLineColor(CLQGraphicObjectBase& object, COLORREF color)
{
    lqcal::SetQuietLineColor(object, color);
}
