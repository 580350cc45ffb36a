/*
 * Measures the height difference between two 3D points and shows it as a line object. The class is
 * both the graphic line and the measure, so construction, assignment and calculation deal with
 * both sides. AddMeasures places the two points in device group 0, Calculate stores them as
 * results together with the absolute Z difference, and the dimension table describes how that
 * value is labelled. Line-specific drawing and DXF output are delegated to GEConstructLineKinds.
 */
#include <gaugeengine/CGEConstructObjectZDiff.h>

#include "GEConstructFrame.h"
#include "GEConstructLineKinds.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/CGEResultDiff.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/LQDIMStyle.h>

#include <cmath>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_ZDIFF, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectZDiff(manager));
});

using O = CGEConstructObjectZDiff;

constexpr UINT kStringDistanceDiffZ = 18706;

} // namespace

// Delegating with a null manager keeps the setup in one constructor.
CGEConstructObjectZDiff::CGEConstructObjectZDiff() : CGEConstructObjectZDiff(nullptr) {}

CGEConstructObjectZDiff::CGEConstructObjectZDiff(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ZDIFF));
    // The measure side is told that this same object is its graphic, since both roles live in one
    // instance.
    SetGraphicObject(this);
    CGEConstructObjectZDiff::Initialize();
}

CGEConstructObjectZDiff::CGEConstructObjectZDiff(CGEConstructObjectZDiff& other)
    : CGEConstructObjectZDiff(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectZDiff::Initialize()
{
    CLQGraphicObjectLine::Initialize();
    GEConstructLineKinds::InitializeShape(*this, true, false);
    SetMeasureStep(1);
    // Both points go into group 0, the group that Calculate and SetDevicePoints read.
    SetDeviceMinCount(2, 0);
    auto* diff = new CGEResultDiff(CLQGUID(GEID_RESULT_DISTANCE_DIFFERENCE), this);
    diff->SetUse(0, 0, 1);
    // This is the difference result that SetResultZDiff and GetResultZDiff address by index 0, so
    // its place among the difference results has to be kept.
    GetResults().Add(diff);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_ZDIFF, false);
    return 1;
}

int O::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    return measures.GetSize() == 2 && CGEHelper::Is3DPointObject(measures[0]) &&
                   CGEHelper::Is3DPointObject(measures[1])
               ? 1
               : 0;
}

void O::AddMeasures(CGEMeasurePtrArray& measures)
{
    for (CGEMeasureBase* m : measures) {
        LQPoint3D p;
        // The finished test comes before the measure is asked for a point, so nothing more is
        // added once two points are in. A measure that gives no point is passed over, and the
        // check after the loop reports the shortfall.
        if (m && !IsFinished() && m->GetConstructPoint(&p))
            GEConstructFrame::AddPoint(*this, p);
    }
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int O::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* group = GetDevicePointArray(0);
    if (!group || group->GetSize() < 2)
        return GEConstructFrame::Fail(*this);
    const LQPoint3D a = (*group)[0], b = (*group)[1];
    // The sign is dropped, so the order of the points does not matter: Z values 12.5 and 10 give
    // 2.5 either way.
    const double d = std::fabs(a.Z - b.Z);
    // A NaN or infinite Z in either point makes d non-finite, so testing d covers both heights. X
    // and Y do not enter the difference but are checked because the points themselves become
    // results.
    if (!std::isfinite(d) || !std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) ||
        !std::isfinite(b.Y))
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    AddResultPoint(a);
    AddResultPoint(b);
    SetResultZDiff(d);
    return 1;
}

// Adds one step to the base calculation: the drawn points are refreshed when GEMCALC_CHECK is
// among the flags. A failed base calculation returns 0 before that, leaving the drawing as it was.
int O::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

void O::ResetDrawPoints() { GEConstructLineKinds::ResetDrawPoints(*this, 2); }

void O::SetDevicePoints(LQPoint3DArray& points)
{
    LQPoint3DArray* group = GetDevicePointArray(0);
    if (!group)
        return;
    // Overwrites existing points without resizing the group. Three points given for a group of two
    // replace both and the third is ignored; one point leaves the second as it was.
    for (INT_PTR i = 0; i < std::min(points.GetSize(), group->GetSize()); ++i)
        (*group)[i] = points[i];
}

const std::vector<GEMeasureDIMGroup<O>>& O::DIMGroups()
{
    // Built on the first call and shared by all objects of the class, so the row must not hold
    // data of a single instance.
    static const std::vector<GEMeasureDIMGroup<O>> groups = {
        {{CLQGUID(GEID_RESULT_DISTANCE_DIFFERENCE_Z)},
         &O::AddDIMDiffZ,
         0,
         GEID_DIM_LENGTH,
         LQDIM_LENGTH_ALIGNED,
         20.0f,
         0.0f,
         0,
         kStringDistanceDiffZ},
    };
    return groups;
}

GE_DEFINE_DIM_ROW(CGEConstructObjectZDiff, DiffZ, 0)
GE_DEFINE_DIM_GROUP_HOOKS(CGEConstructObjectZDiff)

void O::SetResultZDiff(const double& value)
{
    // The difference travels as the third component of a size, with the first two zero; the getter
    // reads it back as Depth.
    CGEMeasureResults::SetDiff(*this, 0, LQSize3D(0.0, 0.0, value));
}

double O::GetResultZDiff() { return CGEMeasureResults::GetDiff(*this, 0).Depth; }

CLQGraphicObjectBase* O::GetGraphicClone(CLQGraphicObjectManager* target)
{
    return GEConstructLineKinds::GraphicClone(*this, new CLQGraphicObjectLine(target), 2, target);
}

int O::GetBoundRect(LQRectF& rect, int nested)
{
    // Until creation is complete the bounds come from the device points instead of the finished
    // graphic.
    return IsCreatingComplete() ? CLQGraphicObjectBase::GetBoundRect(rect, nested) : GetDeviceBoundRect(rect);
}

int O::Read(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Read(*this, *this, element, GE_ARCHIVE_CONSTRUCT_ZDIFF) ? 1 : 0;
}

int O::Write(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Write(*this, *this, element, GE_ARCHIVE_CONSTRUCT_ZDIFF) ? 1 : 0;
}

void* O::WriteDXF(void* model, void* layer)
{
    return GEConstructLineKinds::WriteLineDXF(*this, model, layer, "ZDiff", GEConstructLineKinds::kDXFByLayer,
                                              true);
}

CLQGraphicObjectBase& O::operator=(CLQGraphicObjectBase& other)
{
    if (&other == this)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The graphic part is copied from any source, but the measure part needs a source that is a
    // measure too; a plain graphic leaves the measure data here untouched.
    if (auto* measure = dynamic_cast<CGEMeasureBase*>(&other))
        CGEMeasureBase::operator=(*measure);
    return *this;
}

CGEMeasureBase& O::operator=(CGEMeasureBase& other)
{
    // Copies measure state alone; the graphic side is not assigned through this overload.
    if (&other != this)
        CGEMeasureBase::operator=(other);
    return *this;
}

CLQGraphicObjectBase* O::GetClone() { return new O(*this); }
