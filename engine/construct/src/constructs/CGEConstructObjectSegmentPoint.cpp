/*
 * Places a point on a line at a given ratio, or on a circle at a given angle. For a line,
 * AddMeasures obtains the final point and stores it as the device point. For a circle it stores
 * the centre plus m_radius, and Calculate derives the point from those and the angle in the option
 * record. Because m_radius lies outside the device points, it is also carried through archiving
 * and assignment here.
 */
#include <gaugeengine/CGEConstructObjectSegmentPoint.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

#include <cmath>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_SEGMENT_POINT, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectSegmentPoint(manager));
});

} // namespace

CGEConstructObjectSegmentPoint::CGEConstructObjectSegmentPoint()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_SEGMENT_POINT));
    CGEConstructObjectSegmentPoint::Initialize();
}

CGEConstructObjectSegmentPoint::CGEConstructObjectSegmentPoint(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_SEGMENT_POINT));
    CGEConstructObjectSegmentPoint::Initialize();
}

CGEConstructObjectSegmentPoint::CGEConstructObjectSegmentPoint(CGEConstructObjectSegmentPoint& other)
    : CGEConstructObjectSegmentPoint(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectSegmentPoint::Initialize()
{
    // Zero means that no circle has been taken yet; Calculate refuses it in circle mode.
    m_radius = 0.0;
    CGEOptionDataSegmentPoint record;
    SetOptionData(record);
    GEConstructFrame::InitializePointOfKind(*this, GEID_CONSTRUCT_SEGMENT_POINT);
    return 1;
}

// Returns the option that fits the selection. Lines and distances give kOnLine, circles and arcs
// give kOnCircle, and a mix such as one line and one arc gives 0. Several measures of one family
// are accepted, although AddMeasures takes its data from the first.
int CGEConstructObjectSegmentPoint::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (measures.IsEmpty())
        return 0;
    int lines = 0, circles = 0;
    for (CGEMeasureBase* m : measures) {
        if (!m)
            return 0;
        const GEObjectType type = CGEHelper::GetObjectType(m);
        if (type == GEOBJECT_LINE || type == GEOBJECT_DISTANCE)
            ++lines;
        else if (type == GEOBJECT_CIRCLE || type == GEOBJECT_ARC)
            ++circles;
        else
            return 0;
    }
    if (lines && !circles)
        return kOnLine;
    if (circles && !lines)
        return kOnCircle;
    return 0;
}

void CGEConstructObjectSegmentPoint::AddMeasures(CGEMeasurePtrArray& measures)
{
    // A record of another class is as good as none.
    auto* option = dynamic_cast<CGEOptionDataSegmentPoint*>(GetOptionData());
    CGEMeasureBase* first = GEConstructFrame::FirstMeasure(measures);
    LQPoint3D p;
    if (option && first) {
        const double ratio = option->GetSegmentRatio();
        // The ratio is checked before the measure is asked for a point, so a NaN or infinite ratio
        // leaves the construct unfinished and it fails below.
        if (option->GetOption() == kOnLine && std::isfinite(ratio) &&
            first->GetConstructSegmentPoint(&p, ratio))
            GEConstructFrame::AddPoint(*this, p);
        else if (option->GetOption() == kOnCircle && first->GetConstructCenterPoint(&p)) {
            // The radius must be stored before the centre is added, since adding the last point
            // can trigger Calculate, which reads m_radius.
            m_radius = first->GetResultRadius();
            GEConstructFrame::AddPoint(*this, p);
        }
    }
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectSegmentPoint::Calculate()
{
    auto* option = dynamic_cast<CGEOptionDataSegmentPoint*>(GetOptionData());
    if (!option)
        return CGEMeasureBase::Calculate(), GEConstructFrame::Fail(*this);
    // In line mode the ratio was already applied in AddMeasures, so the inherited point
    // calculation is enough.
    if (option->GetOption() != kOnCircle)
        return CGEMeasureObjectPoint::Calculate();
    CGEMeasureBase::Calculate();
    LQPoint3DArray points;
    const double angle = option->GetSegmentAngle();
    // The centre must be available and both numbers finite; a radius of zero or below fails as
    // well, so points[0] is read only after PlanePoints has succeeded.
    if (!GEConstructFrame::PlanePoints(*this, -1, 1, points) || !std::isfinite(angle) ||
        !std::isfinite(m_radius) || !(m_radius > 0.0))
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    AddResultPoint(GetPointFromCircle(points[0], m_radius, angle));
    return 1;
}

int CGEConstructObjectSegmentPoint::Read(CLQArchiveElement* element)
{
    // The common measure data is read while the arguments are evaluated, before ReadRadius runs
    // and can fill m_radius. Read and Write name the same archive entries, so they must change
    // together.
    return GEConstructFrame::ReadRadius(element, CGEMeasureArchive::Read(*this, *this, element, kArchiveName),
                                        GE_ARCHIVE_CONSTRUCT_SEGMENT_POINT, m_radius);
}

int CGEConstructObjectSegmentPoint::Write(CLQArchiveElement* element)
{
    return GEConstructFrame::WriteRadius(element,
                                         CGEMeasureArchive::Write(*this, *this, element, kArchiveName),
                                         GE_ARCHIVE_CONSTRUCT_SEGMENT_POINT, m_radius);
}

CLQGraphicObjectBase& CGEConstructObjectSegmentPoint::operator=(CLQGraphicObjectBase& other)
{
    CGEMeasureObjectPoint::operator=(other);
    // The radius is not part of the base state. Without this step a copied circle point would keep
    // the 0 from Initialize and fail when recalculated. A source of another class leaves m_radius
    // unchanged.
    if (auto* same = dynamic_cast<CGEConstructObjectSegmentPoint*>(&other))
        m_radius = same->m_radius;
    return *this;
}

CGEMeasureBase& CGEConstructObjectSegmentPoint::operator=(CGEMeasureBase& other)
{
    // Assignment through a measure reference selects this overload, so the radius has to be copied
    // here too.
    CGEMeasureObjectPoint::operator=(other);
    if (auto* same = dynamic_cast<CGEConstructObjectSegmentPoint*>(&other))
        m_radius = same->m_radius;
    return *this;
}

CLQGraphicObjectBase* CGEConstructObjectSegmentPoint::GetClone()
{
    return new CGEConstructObjectSegmentPoint(*this);
}
