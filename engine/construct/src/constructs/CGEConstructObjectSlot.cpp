/*
 * Builds a slot from two circles, or from the same point and line selections that a rectangle
 * accepts. In circle mode AddMeasures stores the two centres in separate groups and averages the
 * radii into m_radius, and Calculate derives corners, size and area from them. The other modes go
 * through GEConstructFitted and the inherited slot calculation. The option value selects the path
 * in AddDevicePoint, GetDeviceMinCount, AddMeasures and Calculate alike.
 */
#include <gaugeengine/CGEConstructObjectSlot.h>

#include "GEConstructFitted.h"
#include "GEConstructFrame.h"

#include <gaugeengine/CGEConstructObjectRectangle.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/CGEOptionDataSlot.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

#include <cmath>
#include <numbers>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_SLOT, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectSlot(manager));
});

// A null measure maps to GEOBJECT_NONE and so counts as not round.
bool isRound(CGEMeasureBase* m)
{
    const GEObjectType type = m ? CGEHelper::GetObjectType(m) : GEOBJECT_NONE;
    return type == GEOBJECT_CIRCLE || type == GEOBJECT_ARC;
}

} // namespace

CGEConstructObjectSlot::CGEConstructObjectSlot()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_SLOT));
    CGEConstructObjectSlot::Initialize();
}

CGEConstructObjectSlot::CGEConstructObjectSlot(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectSlot(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_SLOT));
    CGEConstructObjectSlot::Initialize();
}

CGEConstructObjectSlot::CGEConstructObjectSlot(CGEConstructObjectSlot& other)
    : CGEConstructObjectSlot(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectSlot::Initialize()
{
    CGEOptionDataSlot record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_SLOT, false);
    return 1;
}

int CGEConstructObjectSlot::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() == 2 && isRound(measures[0]) && isRound(measures[1]))
        return kTwoCircles;
    // The rectangle's answer is later compared with this class's mode names in AddMeasures, so the
    // option values of the two classes must stay equal.
    return CGEConstructObjectRectangle::QueryCanConstruct(measures);
}

int CGEConstructObjectSlot::IsTwoCircles()
{
    CGEOptionDataBase* option = GetOptionData();
    return option && option->GetOption() == kTwoCircles;
}

int CGEConstructObjectSlot::AddDevicePoint(LQPoint3D point, int group)
{
    const int next = CGEMeasureObjectSlot::AddDevicePoint(point, group);
    // When the second centre completes the input, the step is held at 1, the group that received
    // it, instead of what the base call chose.
    if (!IsTwoCircles() || !IsFinished())
        return next;
    SetCurrentStep(1);
    return 1;
}

int CGEConstructObjectSlot::GetDeviceMinCount(int group)
{
    CGEOptionDataBase* option = GetOptionData();
    const unsigned long value = option ? option->GetOption() : 0;
    const int g = group < 0 ? GetCurrentStep() : group;
    // Two circles need one centre per group. In the minimal modes, groups 1 and 3 need one point,
    // while groups 0 and 2 keep the base class's count. A negative group stands for the current
    // step.
    if (value == kTwoCircles || ((value == k5Points || value == kLine3Points) && (g == 1 || g == 3)))
        return 1;
    return CGEMeasureObjectSlot::GetDeviceMinCount(group);
}

void CGEConstructObjectSlot::AddMeasures(CGEMeasurePtrArray& measures)
{
    auto* option = dynamic_cast<CGEOptionDataSlot*>(GetOptionData());
    const unsigned long value = option ? option->GetOption() : 0;
    if (value == kTwoCircles) {
        // There is one step for each centre, which is why Calculate reads groups 0 and 1.
        SetMeasureStep(2);
        double sum = 0.0;
        int circles = 0;
        for (CGEMeasureBase* m : measures) {
            LQPoint3D centre;
            if (!m || !m->GetConstructCenterPoint(&centre))
                continue;
            // The running mean covers just the measures that gave a centre. Radii 4 and 6 set
            // m_radius to 4 after the first circle and to 5 after the second.
            sum += m->GetResultRadius();
            ++circles;
            // The radius before the second centre, which calculates.
            m_radius = sum / circles;
            GEConstructFrame::AddPoint(*this, centre);
        }
    } else {
        const int lineFirst = value == kLine3Points || value == kLineMultiPoints;
        if ((value != k5Points && value != kMultiPoints && !lineFirst) ||
            !GEConstructFitted::AddByPointOrder(*this, measures, option->GetPointOrder2Ds(), lineFirst)) {
            GEConstructFrame::Fail(*this);
            return;
        }
    }
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

// Traced for centres (0,0) and (10,0) with r = 2: theta is 0, the normal points to 90 degrees and
// o is (0,2). The corners are (0,2), (10,2), (10,-2) and (0,-2), so width is 10, height is 4 and
// the area is 4 pi + 40, about 52.57.
int CGEConstructObjectSlot::Calculate()
{
    if (!IsTwoCircles())
        return CGEMeasureObjectSlot::Calculate();
    CGEMeasureBase::Calculate();
    LQPoint3DArray c0, c1;
    double theta = 0.0;
    const double r = m_radius;
    if (!GEConstructFrame::PlanePoints(*this, 0, 1, c0) || !GEConstructFrame::PlanePoints(*this, 1, 1, c1) ||
        !std::isfinite(r) || r <= 0.0)
        return GEConstructFrame::Fail(*this);
    // Centres that differ only by the fits' rounding coincide: the slot has no direction.
    const double scale = r + std::fabs(c0[0].X) + std::fabs(c0[0].Y);
    // The tolerance is relative: it grows with the radius and the coordinates, because rounding
    // error does too. With r = 2 and the first centre at the origin it is 2e-9.
    if (GetDistance(c0[0], c1[0]) <= 1e-9 * scale || !GetIntersectingAngleXAxis(c0[0], c1[0], theta))
        return GEConstructFrame::Fail(*this);
    const double normal = (theta + 90.0) * std::numbers::pi / 180.0;
    const LQPoint3D o(r * std::cos(normal), r * std::sin(normal), 0.0);
    const LQPoint3D a = c0[0], b = c1[0];
    // The order is relied on below: results 0 to 3 go round the corners, 4 and 5 are the centres,
    // and 6 is the midpoint. Width is measured from 2 to 3 and height from 3 to 0.
    AddResultPoint(LQPoint3D(a.X + o.X, a.Y + o.Y, 0.0));
    AddResultPoint(LQPoint3D(b.X + o.X, b.Y + o.Y, 0.0));
    AddResultPoint(LQPoint3D(b.X - o.X, b.Y - o.Y, 0.0));
    AddResultPoint(LQPoint3D(a.X - o.X, a.Y - o.Y, 0.0));
    AddResultPoint(a);
    AddResultPoint(b);
    AddResultPoint(GetMiddlePoint(a, b));
    const double width = GetDistance(GetResultPoint(2), GetResultPoint(3));
    const double height = GetDistance(GetResultPoint(3), GetResultPoint(0));
    SetCalcFailed(0);
    SetResultRadius(r);
    SetResultWidth(width);
    SetResultHeight(height);
    SetResultArea(CGEMeasureUnit::kPi * r * r + width * height);
    // The lengths are converted before they are multiplied; converting the finished area instead
    // would apply the length factor once rather than squared.
    const double rm = CGEMeasureUnit::ToMillimetre(r);
    const double wm = CGEMeasureUnit::ToMillimetre(width);
    const double hm = CGEMeasureUnit::ToMillimetre(height);
    SetResultCMILArea(CGEMeasureUnit::GetCMILArea(CGEMeasureUnit::kPi * rm * rm + wm * hm));
    return 1;
}

CLQGraphicObjectBase* CGEConstructObjectSlot::GetClone() { return new CGEConstructObjectSlot(*this); }
