/*
 * Holds a set of separate line segments in one calibration object, taking the points two at a
 * time. Unlike the single line it derives directly from CLQGraphicObjectBase, so it installs its
 * own line property in Initialize. Nothing is drawn until the object is finished, and finishing
 * rebuilds the path from the points collected so far.
 */
#include <lquimanager/CLQCalibrationObjectLines.h>

#include <lquimanager/LQCalibrationObjectKinds.h>

#include "CalibrationObjectSupport.h"

#include <lqdisplay/CLQGraphicObjectLineProperty.h>

CLQCalibrationObjectLines::CLQCalibrationObjectLines()
{
    CLQCalibrationObjectLines::Initialize();
    SetShape(LQGUID_CALIBRATION_LINES);
}

CLQCalibrationObjectLines::CLQCalibrationObjectLines(CLQCalibrationObjectLines& other)
    : CLQGraphicObjectBase()
{
    CLQCalibrationObjectLines::Initialize();
    SetShape(LQGUID_CALIBRATION_LINES);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectLines::CLQCalibrationObjectLines(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectBase(manager)
{
    CLQCalibrationObjectLines::Initialize();
    SetShape(LQGUID_CALIBRATION_LINES);
}

int CLQCalibrationObjectLines::Initialize()
{
    // The property is installed before the colour is set, since the colour belongs to the
    // property.
    AdoptObjectProperty(new CLQGraphicObjectLineProperty);
    lqcal::SetQuietLineColor(*this, LQCAL_BLUE);
    return 1;
}

void CLQCalibrationObjectLines::AddPoint(const LQPointF& point)
{
    // NaN or infinite coordinates are dropped here, before they can reach the path.
    if (lqcal::Finite(point))
        AddPoint_Manual(point);
}

void CLQCalibrationObjectLines::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    const int count = PrepareDrawPoints(points, GetDisplayScale());
    // Stepping by two pairs points 0-1, 2-3 and so on. With five points, i takes 0 and 2, and the
    // fifth point is left undrawn for want of a partner.
    for (int i = 0; i + 1 < count; i += 2) {
        path.StartFigure();
        path.AddLine(Gdiplus::PointF(points[i].X, points[i].Y),
                     Gdiplus::PointF(points[i + 1].X, points[i + 1].Y));
    }
}

void CLQCalibrationObjectLines::Draw(Gdiplus::Graphics& g, float scale)
{
    if (IsFinished())
        CLQGraphicObjectBase::Draw(g, scale);
}

void CLQCalibrationObjectLines::SetFinished(int finished)
{
    CLQGraphicObjectBase::SetFinished(finished);
    if (IsFinished())
        PrepareDrawPath();
}

CLQGraphicObjectBase* CLQCalibrationObjectLines::GetClone() { return CloneAs<CLQCalibrationObjectLines>(); }
