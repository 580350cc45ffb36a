/*
 * Finds where a gauge of given width fits between two crossing lines and reports the two contact
 * points as a line. AddMeasures stores the four line ends; Calculate finds the crossing and the
 * opening angle, then the distance from the crossing at which the opening is as wide as the gauge.
 * A circle of that radius about the crossing cuts each line at its contact point. Lines that do
 * not cross, or a width that is not positive, make it fail.
 */
#include <gaugeengine/CGEConstructObjectGageLine.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/Geometry3D.h>
#include <lqmath/GeometryConstruct.h>

#include <cmath>
#include <numbers>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_GAGE_LINE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectGageLine(manager));
});

// The crossing of the circle about x with the line nearer (in XY) to `towards`; the first on a tie.
bool nearerCrossing(const LQPoint3D& x, double r, const LQPoint3D& a, const LQPoint3D& b,
                    const LQPoint3D& towards, LQPoint3D& out)
{
    LQPoint3D p0, p1;
    // Two distinct crossings are required; a miss or a single touching point is refused.
    if (GetIntersectingPointFromCircleLine(x, r, a, b, p0, p1) != 2)
        return false;
    out = GetDistanceXY(p1, towards) < GetDistanceXY(p0, towards) ? p1 : p0;
    return true;
}

} // namespace

CGEConstructObjectGageLine::CGEConstructObjectGageLine()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_GAGE_LINE));
    CGEConstructObjectGageLine::Initialize();
}

CGEConstructObjectGageLine::CGEConstructObjectGageLine(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_GAGE_LINE));
    CGEConstructObjectGageLine::Initialize();
}

CGEConstructObjectGageLine::CGEConstructObjectGageLine(CGEConstructObjectGageLine& other)
    : CGEConstructObjectGageLine(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectGageLine::Initialize()
{
    CGEOptionDataGage record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_GAGE_LINE, false);
    return 1;
}

int CGEConstructObjectGageLine::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    return GEConstructFrame::IsTwoLines(measures);
}

// Folds the angle into -180 to 180 and answers the quarter turns exactly. For example 450 folds to
// 90 and gives 1, while 540 folds to -180, becomes 180 and gives 0.
double CGEConstructObjectGageLine::SineOfDegrees(double degrees)
{
    double h = std::remainder(degrees, 360.0);
    if (h == -180.0)
        h = 180.0;
    // The sine of pi in doubles is a tiny non-zero number, which would slip past the zero test in
    // Calculate.
    if (h == 0.0 || h == 180.0)
        return 0.0;
    if (h == 90.0)
        return 1.0;
    if (h == -90.0)
        return -1.0;
    return std::sin(h * std::numbers::pi / 180.0);
}

void CGEConstructObjectGageLine::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::AddLinePoints(*this, measures);
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectGageLine::Calculate()
{
    CGEMeasureBase::Calculate();
    auto* option = dynamic_cast<CGEOptionDataGage*>(GetOptionData());
    LQPoint3DArray p;
    if (!option || !GEConstructFrame::PlanePoints(*this, -1, 4, p))
        return GEConstructFrame::Fail(*this);
    LQPoint3D x;
    // Besides the class this call yields the crossing point x, which the steps below use as the
    // circle's centre.
    if (GetAngleBisectorLineType(p[0], p[1], p[2], p[3], x) != LQBLT_CROSSING)
        return GEConstructFrame::Fail(*this);
    LQPoint3D a0 = p[0], a1 = p[1], b0 = p[2], b1 = p[3];
    double angle = 0.0;
    if (!AlignLinePoints(x, a0, a1, b0, b1) || !GetIntersectingAngle(a0, a1, b0, b1, angle))
        return GEConstructFrame::Fail(*this);
    const double s = SineOfDegrees(angle / 2.0);
    const double g = option->GetGageDistance();
    // A zero sine would divide by zero below.
    if (s == 0.0 || !std::isfinite(g) || !(g > 0.0))
        return GEConstructFrame::Fail(*this);
    // Half the gauge divided by the sine of half the opening gives the radius. For a gauge of 10
    // in an opening of 60 degrees this is 10 / 0.5 / 2 = 10, and the chord between the contact
    // points is again 10.
    const double r = g / s / 2.0;
    LQPoint3D q0, q1;
    // The gauge rests in the opening the segments span: the ends towards their farther points.
    if (!std::isfinite(r) || !nearerCrossing(x, r, a0, a1, a1, q0) || !nearerCrossing(x, r, b0, b1, b1, q1))
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    AddResultPoint(q0);
    AddResultPoint(q1);
    // The length is measured from the points found, not copied from the option.
    SetResultDistance(GetDistance(q0, q1));
    SetResultStraightness(0.0);
    return 1;
}

CLQGraphicObjectBase* CGEConstructObjectGageLine::GetClone() { return new CGEConstructObjectGageLine(*this); }
